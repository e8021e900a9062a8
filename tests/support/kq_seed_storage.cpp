#include "kq_seed_storage_sessions.h"

#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTextStream>

// Writes a small catalogue into <data folder>/storage.dat through the program's own storage: the
// shooter "Alice" with two sessions on the "10m Air Rifle Target" at 10 m, 4.5 mm. Used to look at
// the catalogue by hand (XDG_DATA_HOME/<organisation>/<application> is the program's data folder).
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: kq_seed_storage <data folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        err << "cannot create " << folder << "\n";
        return 1;
    }

    // The built-in catalogue is built on the first turn of the event loop.
    TargetManager targets;
    if (!targets.initialized()) {
        QEventLoop loop;
        QObject::connect(&targets, &TargetManager::initializedChanged, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!targets.findByUuid(seedsessions::kAirRifleUuid)) {
        err << "the air rifle target is missing from the catalogue\n";
        return 1;
    }

    Storage storage;
    if (!storage.createConnection(QDir(folder).filePath(QStringLiteral("storage.dat")), QStringLiteral("seed"))
        || storage.state() != Storage::opened) {
        err << "cannot open the storage in " << folder << "\n";
        return 1;
    }
    Shooter* alice = storage.addShooter(QStringLiteral("Alice"));
    if (!alice) {
        err << "cannot store the shooter\n";
        return 1;
    }
    const struct {
        int minutes;
        int traces;
        QString comments;
    } sessions[] = { { 0, 2, QStringLiteral("morning") }, { 90, 3, QStringLiteral("evening") } };
    for (const auto& s : sessions) {
        Session* session
            = seedsessions::build(storage, alice, seedsessions::kAirRifleUuid, s.minutes, s.traces, 2, s.comments);
        if (!storage.writeSession(session)) {
            err << "cannot store a session\n";
            return 1;
        }
    }
    storage.closeConnection();
    return 0;
}
