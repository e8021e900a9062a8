#include "kq_seed_storage_sessions.h"

#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTextStream>

// Writes a small catalogue into <data folder>/storage.dat through the program's own storage: the
// shooter "Alice" with sessions on the "10m Air Rifle Target" at 10 m, 4.5 mm: two of builder traces,
// and two whose shots lie at chosen points (10 + 3 shots in two series; 4 shots with one miss). Used
// to look at the catalogue by hand (XDG_DATA_HOME/<organisation>/<application> is the program's data folder).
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
    // Two sessions whose shots lie at chosen points: ten and three shots in two series, and four.
    const QVector<QVector<QPointF>> heldFirst = { { { 0, 0 }, { 1.4, 0 }, { 0, -2 }, { -3, 1 }, { 2, 2 }, { 4, 0 },
                                                      { -1, -4 }, { 0.5, 0.5 }, { 6, -1 }, { -2, 3 } },
        { { 1, 1 }, { -1.5, 0 }, { 0, 3 } } };
    const QVector<QVector<QPointF>> heldSecond = { { { 0, 0 }, { 2.5, 0 }, { 0, 5 }, { 30, 0 } } };
    const struct {
        int minutes;
        const QVector<QVector<QPointF>>& series;
        QString comments;
    } held[] = { { 300, heldFirst, QStringLiteral("held shots") }, { 400, heldSecond, QStringLiteral("one miss") } };
    for (const auto& s : held) {
        Session* session
            = seedsessions::buildHeld(storage, alice, seedsessions::kAirRifleUuid, s.minutes, s.series, s.comments);
        if (!storage.writeSession(session)) {
            err << "cannot store a session\n";
            return 1;
        }
    }
    storage.closeConnection();
    return 0;
}
