#include "app/appdata.h"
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
    QStringList storedComments();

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

QStringList TestStartup::storedComments()
{
    QObject owner;
    sessionbuilder::makeTargets(&owner);
    Storage storage(&owner);
    if (!storage.createConnection(databasePath(), QStringLiteral("comments")))
        return { QStringLiteral("not opened") };
    QStringList comments;
    for (int i = 0; i < storage.sessions()->count(); ++i) {
        if (!storage.sessions()->at(i)->comments().isEmpty())
            comments << storage.sessions()->at(i)->comments();
    }
    return comments;
}

void TestStartup::runQuitsCleanlyWithStoredSessions()
{
    {
        QObject owner;
        TargetManager* targets = sessionbuilder::makeTargets(&owner);
        // On a target of the program's catalogue, so that the program takes the sessions for valid
        // ones and writes them.
        auto* airRifle = new TargetDescriptor(targets);
        airRifle->set_uuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
        airRifle->set_rings({ 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 });
        targets->appendTarget(airRifle);
        Storage storage(&owner);
        QVERIFY(storage.createConnection(databasePath(), QStringLiteral("build")));
        Shooter* shooter = storage.getShooter(QStringLiteral("Ann"), true);
        for (int i = 0; i < 2; ++i) {
            Session* session = sessionbuilder::build(storage, shooter);
            session->set_targetUuid(airRifle->uuid());
            QVERIFY(session->isValid());
            QVERIFY(storage.writeSession(session));
        }
    }
    QCOMPARE(storedSessionsWithShots(), 2);

    // Once the data start made the first range: a second range, the first one showing a stored
    // session opened from the catalogue whose comment was changed and not yet written, then the
    // quit. Quitting deletes the window first, so that no view follows the session's objects as
    // they go, then both ranges while the store still exists, and the store writes the comment as
    // it goes.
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
                    var range = app.ranges.get(0)
                    range.gotoCatalogMode()
                    range.catalogSelectedSession = session
                    range.gotoSessionViewStep()
                    session.comments = "written at the quit"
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

    // What goes at the quit, in the order it goes.
    QStringList gone;
    QTimer::singleShot(0, [&gone] {
        AppData* app = AppData::instance();
        if (!app || !app->window() || !app->storage())
            return;
        QObject::connect(app->window(), &QObject::destroyed, [&gone] { gone << QStringLiteral("window"); });
        QObject::connect(app->storage(), &QObject::destroyed, [&gone] { gone << QStringLiteral("store"); });
        auto watchRange = [&gone](QObject* range) {
            QObject::connect(range, &QObject::destroyed, [&gone] { gone << QStringLiteral("range"); });
        };
        for (int i = 0; i < app->rangeList()->count(); ++i)
            watchRange(app->rangeList()->at(i));
        QObject::connect(app->rangeList(), &QAbstractItemModel::rowsInserted, app,
            [app, watchRange](const QModelIndex&, int first, int last) {
                for (int i = first; i <= last; ++i)
                    watchRange(app->rangeList()->at(i));
            });
    });

    const int result = kq::runProgram(*qApp, QUrl::fromLocalFile(qml.fileName()));
    QCOMPARE(result, 0);
    QCOMPARE(gone, (QStringList { "window", "range", "range", "store" }));
    QCOMPARE(storedSessionsWithShots(), 2);
    const QStringList comments = storedComments();
    QVERIFY2(comments.contains(QStringLiteral("written at the quit")), qPrintable(comments.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
