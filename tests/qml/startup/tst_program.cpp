#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// How long the program may take to create its storage and show its window: a sanitizer build sharing
// a busy machine with other tests has been seen to need more than 20 s.
constexpr int StartMs = 60000;

// The built program on the test's X display, with its own settings, data and runtime folders.
class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startsOnceAndCreatesTheDatabase();
    void quietWithoutSoundServer();

private:
    QProcessEnvironment environment() const;
    bool windowShown() const;

    QTemporaryDir m_home;
    QProcess m_first;
};

void TestProgram::initTestCase()
{
    QVERIFY(m_home.isValid());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (run under xvfb-run, as ./test does)");
}

void TestProgram::cleanup()
{
    if (m_first.state() != QProcess::NotRunning) {
        m_first.terminate();
        if (!m_first.waitForFinished(5000))
            m_first.kill();
        m_first.waitForFinished(5000);
    }
}

QProcessEnvironment TestProgram::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    QDir().mkpath(m_home.filePath(QStringLiteral("run")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// The main window as the X server lists it, by its title.
bool TestProgram::windowShown() const
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
    if (!tree.waitForFinished(5000))
        return false;
    for (const QByteArray& line : tree.readAllStandardOutput().split('\n')) {
        if (line.contains("\"KAVRI Quorix\": (\"kavri-quorix\"") && !line.contains(" 1x1+"))
            return true;
    }
    return false;
}

void TestProgram::startsOnceAndCreatesTheDatabase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("needs xwininfo (x11-utils)");
    const QString database = m_home.filePath(QStringLiteral("data/KAVRI Electronics/Kavri Quorix/storage.dat"));
    m_first.setProcessEnvironment(environment());
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(QStringLiteral(KQ_PROGRAM), QStringList());
    QVERIFY(m_first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(database).isFile(), StartMs);
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(), StartMs);

    // A second start of the same user wakes the first and ends at once with 0.
    QProcess second;
    second.setProcessEnvironment(environment());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(KQ_PROGRAM), QStringList());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTest::qWait(200);
    QCOMPARE(m_first.state(), QProcess::Running);
    QVERIFY(windowShown());
}

// Without a sound server, 35 s on the home screen (past the 30 s after which Qt's sound backend
// tries to connect again) leave hardly a line on stderr.
void TestProgram::quietWithoutSoundServer()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("needs xwininfo (x11-utils)");
    QProcessEnvironment env = environment();
    // No server can be reached at this address, whatever runs on the machine.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/kavri-test-no-sound-server"));
    m_first.setProcessEnvironment(env);
    m_first.setProcessChannelMode(QProcess::SeparateChannels);
    m_first.start(QStringLiteral(KQ_PROGRAM), QStringList());
    QVERIFY(m_first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(), StartMs);
    QTest::qWait(35000);
    QCOMPARE(m_first.state(), QProcess::Running);
    const QByteArray written = m_first.readAllStandardError();
    const QList<QByteArray> lines = written.trimmed().split('\n');
    QVERIFY2(written.trimmed().isEmpty() || lines.size() <= 2, written.constData());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
