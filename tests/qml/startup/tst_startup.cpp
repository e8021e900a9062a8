#include "qml/qmltypes.h"
#include "sessionbuilder.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The program's run as main performs it, in this process and on the test's X display. One run
// per process: the type registration protects the module.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runQuitsCleanlyWithStoredSessions();

private:
    QString databasePath() const;
    int storedSessionsWithShots();

    QTemporaryDir m_home;
};

void TestStartup::initTestCase()
{
    QVERIFY(m_home.isValid());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (run under xvfb-run, as ./test does)");
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DataLocation)));
}

QString TestStartup::databasePath() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).filePath(QStringLiteral("storage.dat"));
}

int TestStartup::storedSessionsWithShots()
{
    QObject owner;
    sessionbuilder::makeTargets(&owner);
    Storage storage(&owner);
    if (!storage.createConnection(databasePath(), QStringLiteral("check")))
        return -1;
    int withShots = 0;
    for (int i = 0; i < storage.sessions()->count(); ++i) {
        if (storage.sessions()->at(i)->summaryShotCount() > 0)
            ++withShots;
    }
    return withShots;
}

void TestStartup::runQuitsCleanlyWithStoredSessions()
{
    {
        QObject owner;
        sessionbuilder::makeTargets(&owner);
        Storage storage(&owner);
        QVERIFY(storage.createConnection(databasePath(), QStringLiteral("build")));
        Shooter* shooter = storage.getShooter(QStringLiteral("Ann"), true);
        for (int i = 0; i < 2; ++i)
            QVERIFY(storage.writeSession(sessionbuilder::build(storage, shooter)));
    }
    QCOMPARE(storedSessionsWithShots(), 2);

    // Once the data start made the first range: a second range, the first one showing a stored
    // session, then the quit. Quitting deletes both ranges while the store still exists.
    QTemporaryDir qmlDir;
    QFile qml(qmlDir.filePath(QStringLiteral("main.qml")));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    qml.write(R"(
import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: window
    visible: true
    width: 320
    height: 240
    Component.onCompleted: app.window = window

    Timer {
        interval: 20
        repeat: true
        running: true
        onTriggered: {
            if (app.ranges.count !== 1 || app.storage.sessions.count < 3)
                return
            running = false
            app.newRange()
            for (var i = 0; i < app.storage.sessions.count; ++i) {
                var session = app.storage.sessions.get(i)
                if (session.summaryShotCount > 0) {
                    app.ranges.get(0).session = session
                    break
                }
            }
            if (app.ranges.count === 2 && app.ranges.get(0).session.summaryShotCount > 0
                    && app.diagnosticsGraphicsApi !== "")
                Qt.quit()
            else
                Qt.exit(4)
        }
    }
    Timer {
        interval: 20000
        running: true
        onTriggered: Qt.exit(3)
    }
}
)");
    qml.close();

    const int result = kq::runProgram(*qApp, QUrl::fromLocalFile(qml.fileName()));
    QCOMPARE(result, 0);
    QCOMPARE(storedSessionsWithShots(), 2);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
