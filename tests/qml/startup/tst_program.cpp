#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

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
    void secondSessionOnSameDataFolder_data();
    void secondSessionOnSameDataFolder();
    void unwritableTrainingFiles_data();
    void unwritableTrainingFiles();

private:
    // The folders of one session of the user; another session has a runtime folder of its own.
    QProcessEnvironment environment(
        const QString& runtime = QStringLiteral("run"), const QString& config = QStringLiteral("config")) const;
    int windowsShown() const;
    bool windowShown() const { return windowsShown() > 0; }
    // Whether the window came up within the start time. The server's list is read once a try: read
    // again after a try that found it, a list taken while a window is being mapped could miss it.
    bool waitForWindow() const
    {
        return QTest::qWaitFor([this] { return windowShown(); }, StartMs);
    }
    // Starts the first program and waits until it has created its database and shows its window.
    void startFirst(const QString& database);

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

QProcessEnvironment TestProgram::environment(const QString& runtime, const QString& config) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(config));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    QDir().mkpath(m_home.filePath(runtime));
    QFile::setPermissions(
        m_home.filePath(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(runtime));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// The main windows as the X server lists them, by their title.
int TestProgram::windowsShown() const
{
    // Other tests' windows come and go on the same display: a window destroyed while xwininfo walks
    // the tree ends it with an X error and a partial list, which is read again.
    QProcess tree;
    for (int attempt = 0; attempt < 5; ++attempt) {
        tree.start(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
        if (!tree.waitForFinished(5000))
            return 0;
        if (tree.exitStatus() == QProcess::NormalExit && tree.exitCode() == 0)
            break;
    }
    int shown = 0;
    for (const QByteArray& line : tree.readAllStandardOutput().split('\n')) {
        if (line.contains("\"KAVRI Quorix\": (\"kavri-quorix\"") && !line.contains(" 1x1+"))
            ++shown;
    }
    return shown;
}

void TestProgram::startFirst(const QString& database)
{
    m_first.setProcessEnvironment(environment());
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(QStringLiteral(KQ_PROGRAM), QStringList());
    QVERIFY(m_first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(database).isFile(), StartMs);
    QVERIFY(waitForWindow());
}

void TestProgram::startsOnceAndCreatesTheDatabase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("needs xwininfo (x11-utils)");
    const QString database = m_home.filePath(QStringLiteral("data/KAVRI Electronics/Kavri Quorix/storage.dat"));
    startFirst(database);
    if (QTest::currentTestFailed())
        return;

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
    QVERIFY(waitForWindow());
    QTest::qWait(35000);
    QCOMPARE(m_first.state(), QProcess::Running);
    const QByteArray written = m_first.readAllStandardError();
    const QList<QByteArray> lines = written.trimmed().split('\n');
    QVERIFY2(written.trimmed().isEmpty() || lines.size() <= 2, written.constData());
}

void TestProgram::secondSessionOnSameDataFolder_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("first window within reach") << true;
    QTest::newRow("first window out of reach") << false;
}

// A start of the same user from another session (another runtime folder) on the same data folder:
// it raises the running program's window and ends, or, when it cannot reach that program, shows
// only that the training files are in use. It neither opens the database nor touches the running
// program's job files nor writes any setting.
void TestProgram::secondSessionOnSameDataFolder()
{
    QFETCH(bool, reachable);
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("needs xwininfo (x11-utils)");
    const QDir data(m_home.filePath(QStringLiteral("data/KAVRI Electronics/Kavri Quorix")));
    const QString database = data.filePath(QStringLiteral("storage.dat"));
    startFirst(database);
    if (QTest::currentTestFailed())
        return;

    // The running program's export has its database in the jobs' folder.
    QVERIFY(data.mkpath(QStringLiteral("jobs")));
    const QString job = data.filePath(QStringLiteral("jobs/out.kavri-quorix-QwErTy"));
    QFile file(job);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("an export under way") > 0);
    file.close();
    if (!reachable) {
        const QDir run(m_home.filePath(QStringLiteral("run")));
        for (const QString& socket : run.entryList({ QStringLiteral("*.sock") }, QDir::System | QDir::Files))
            QVERIFY(QFile::remove(run.filePath(socket)));
    }
    const QFileInfo stored(database);
    const QString config = QStringLiteral("config-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), '-');

    QProcess second;
    second.setProcessEnvironment(environment(QStringLiteral("run-%1").arg(config), config));
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(KQ_PROGRAM), QStringList());
    QVERIFY(second.waitForStarted(10000));
    if (reachable) {
        QVERIFY2(second.waitForFinished(10000), "the second start ran on beside the first");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(windowsShown(), 2, StartMs);
        // The window's first moves and sizes are behind it.
        QTest::qWait(1000);
        QCOMPARE(second.state(), QProcess::Running);
    }
    QCOMPARE(m_first.state(), QProcess::Running);
    QVERIFY2(QFile::exists(job), "the running export's file was removed");
    const QFileInfo after(database);
    QCOMPARE(after.size(), stored.size());
    QCOMPARE(after.lastModified(), stored.lastModified());
    QDirIterator written(m_home.filePath(config), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished(5000);
    }
    QVERIFY(QFile::remove(job));
}

void TestProgram::unwritableTrainingFiles_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("locale");
    QTest::newRow("12 pt en") << 12 << "en";
    QTest::newRow("72 pt en") << 72 << "en";
    QTest::newRow("12 pt ja") << 12 << "ja";
    QTest::newRow("72 pt ja") << 72 << "ja";
}

// A start on training files that cannot be written: the program says so in its event log, and the
// top bar's attention mark shows from the first frame on. The start leaves no QML warning at the
// smallest and the largest font. (The mark, come up before the bar was first laid out, made the
// bar's row print a binding loop at every such start.)
void TestProgram::unwritableTrainingFiles()
{
    QFETCH(int, points);
    QFETCH(QString, locale);
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("needs xwininfo (x11-utils)");
    QDir data(m_home.filePath(QStringLiteral("data/KAVRI Electronics/Kavri Quorix")));
    QVERIFY(data.removeRecursively() && data.mkpath(QStringLiteral(".")));
    const QString database = data.filePath(QStringLiteral("storage.dat"));
    {
        // The database, made by a first run of the program.
        startFirst(database);
        if (QTest::currentTestFailed())
            return;
        cleanup();
    }

    const QString config = QStringLiteral("config-unwritable");
    QDir(m_home.filePath(config)).removeRecursively();
    QVERIFY(QDir().mkpath(m_home.filePath(config + QStringLiteral("/KAVRI Electronics"))));
    QFile settings(m_home.filePath(config + QStringLiteral("/KAVRI Electronics/Kavri Quorix.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[General]\nlocale=%1\n\n[window]\nwidth=1920\nheight=1080\n\n[appearance]\n"
                                  "font=\"DejaVu Sans,%2,-1,5,50,0,0,0,0,0\"\n")
                       .arg(locale)
                       .arg(points)
                       .toUtf8());
    settings.close();

    // Root writes through any file permission: as root the file is mounted read-only in a mount
    // namespace of the program's own.
    QString program = QStringLiteral(KQ_PROGRAM);
    QStringList arguments;
    if (geteuid() == 0) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        const QString readOnly = QStringLiteral(
            "mount --bind \"$0\" \"$0\" 2>/dev/null && mount -o remount,ro,bind \"$0\" \"$0\" 2>/dev/null");
        // (access() refuses root a write on a read-only mount)
        if (unshare.isEmpty()
            || QProcess::execute(unshare, { "--mount", "sh", "-c", readOnly + " && test ! -w \"$0\"", database }) != 0)
            QSKIP("a file cannot be made read-only for root here (needs unshare and mount namespaces)");
        arguments = QStringList { "--mount", "sh", "-c", readOnly + " && exec \"$1\"", database, program };
        program = unshare;
    } else {
        QVERIFY(QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    m_first.setProcessEnvironment(environment(QStringLiteral("run"), config));
    m_first.setProcessChannelMode(QProcess::SeparateChannels);
    m_first.start(program, arguments);
    QVERIFY(m_first.waitForStarted(10000));
    QVERIFY(waitForWindow());
    // The event log's entry and the mark come with the data start after the window.
    QTest::qWait(1500);
    const bool running = m_first.state() == QProcess::Running;
    cleanup();
    const QString written = QString::fromLocal8Bit(m_first.readAllStandardError());
    QVERIFY2(running, qPrintable(written));
    QStringList warnings;
    for (const QString& line : written.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("qrc:/")) || line.contains(QLatin1String("QML")))
            warnings << line;
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY(QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
