// Storage timings: saving a session of 60 shots with their traces, the write after a shot that
// ends a long aiming (65 s at 256 Hz), eight windows writing after one shot each, and opening a catalogue of 10,000
// sessions (shooters and session rows only). Opening is compared with its floor: reading every column of every session
// row of the same file with one query and building no objects. Then loading one long session (1,000, 3,000 and
// 10,000 shots, ten to a serie) that the storage itself wrote, and last importing an export file of one session of
// 1,000, 3,000 and 10,000 shots: the whole import and its longest job step.
//
// Run by hand: ./bench_storage [repetitions] [folder for the files] [open|import]
// ("open" skips the saving timings, for profiling the opening alone; "import" runs the import of
// long sessions alone).

#include "longsession.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kTargetUuid = QStringLiteral("{5E0F3C1A-9B7D-4E2F-8A61-0C9D2B4E6F10}");
constexpr int kShots = 60;
constexpr int kSamplesPerTrace = 600; // 6 s of aiming at 100 samples per second
constexpr int kLongRate = 256;
constexpr int kLongSeconds = 65;
constexpr int kCatalogueSessions = 10000;
constexpr qint64 kStart = 1700000000000;

// What the GUI thread spends in its event loop over the given time, idle waits left out: here,
// storing what the storage's workers packed.
double eventLoopMs(int forMs)
{
    QElapsedTimer wall;
    wall.start();
    double busy = 0;
    while (wall.elapsed() < forMs) {
        QThread::msleep(1);
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents();
        busy += double(t.nsecsElapsed()) / 1e6;
    }
    return busy;
}

QString connectionName()
{
    return QStringLiteral("kavri-bench-%1").arg(QUuid::createUuid().toString());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of one call of work, the median of `repetitions` runs; setup runs untimed before each.
double timeMs(int repetitions, const std::function<void()>& setup, const std::function<void()>& work)
{
    std::vector<double> runs;
    for (int i = 0; i < repetitions; ++i) {
        setup();
        QElapsedTimer t;
        t.start();
        work();
        runs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(runs);
}

void addShot(Session* session, int k)
{
    Trace* trace = session->appendSegment(kStart + qint64(k) * 10000);
    for (int i = 0; i < kSamplesPerTrace; ++i)
        trace->appendSample(-1, Trace::Sample(std::sin(i * 0.01f) * 3.0f, std::cos(i * 0.013f) * 3.0f));
    trace->update_timerEnter(kStart + qint64(k) * 10000 + 500);
    trace->appendShot(ushort(k / 10), kSamplesPerTrace - 2, false, std::nan(""));
}

// Samples as the sensor delivers them: a wandering aiming point and the weapon's angle.
void appendLongSamples(Trace* trace, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const float t = float(i) / kLongRate;
        trace->appendSample(-1,
            Trace::Sample(std::sin(t * 1.7f) * 4.0f + std::sin(t * 23.0f) * 0.3f,
                std::cos(t * 1.3f) * 4.0f + std::cos(t * 19.0f) * 0.3f, 0.02f * std::sin(t * 0.7f)));
    }
}

Session* newSession(Storage& storage, Shooter* shooter, int sampleRate = 100)
{
    auto* session = new Session(&storage, nullptr);
    storage.sessions()->append(session);
    session->update_sampleRate(ushort(sampleRate));
    session->set_shooter(shooter);
    session->set_targetUuid(kTargetUuid);
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    return session;
}

// Fills a file with shooters and session rows (one small trace each) in one transaction.
bool fillCatalogue(const QString& file, int sessions)
{
    Storage storage;
    if (!storage.createConnection(file, connectionName()))
        return false;
    QSqlDatabase db = QSqlDatabase::database(storage.connectionName());
    const QByteArray properties = serializeValues({ { QStringLiteral("note"), QStringLiteral("bench") } });
    const QByteArray samples = serializeSamples(QVector<Trace::Sample>(200, Trace::Sample(1.0f, 2.0f)));
    db.transaction();
    QSqlQuery person(db), session(db), trace(db);
    person.prepare(QStringLiteral("INSERT INTO persons (person_id, name, name_uppercase) VALUES (?, ?, ?);"));
    for (int p = 1; p <= 20; ++p) {
        person.addBindValue(p);
        person.addBindValue(QStringLiteral("Shooter %1").arg(p));
        person.addBindValue(QStringLiteral("SHOOTER %1").arg(p));
        person.exec();
    }
    session.prepare(QStringLiteral(
        "INSERT INTO sessions (session_id, uuid, person_id, target_uuid, distance, caliber, timer, shot_count, "
        "sample_rate, position, comments, properties, result, F) VALUES (?, ?, ?, ?, 10.0, 4.5, ?, 60, 100, 3, "
        "'bench', ?, 0, 0);"));
    trace.prepare(QStringLiteral("INSERT INTO traces (session_id, timer, data, properties) VALUES (?, ?, ?, ?);"));
    for (int s = 1; s <= sessions; ++s) {
        session.addBindValue(s);
        session.addBindValue(QUuid::createUuid().toString().toUpper());
        session.addBindValue(1 + s % 20);
        session.addBindValue(kTargetUuid);
        session.addBindValue(kStart + qint64(s) * 60000);
        session.addBindValue(properties);
        if (!session.exec())
            return false;
        trace.addBindValue(s);
        trace.addBindValue(kStart + qint64(s) * 60000);
        trace.addBindValue(samples);
        trace.addBindValue(properties);
        trace.exec();
    }
    return db.commit();
}

Session* makeLongSession(Storage& storage, int shots)
{
    return longsession::write(storage, kTargetUuid, shots);
}

// Importing a long session: an export file holding one session of `shots` shots, written through
// the storage as the program itself stores such a session.
bool buildImportFile(const QString& file, int shots)
{
    Storage storage;
    return storage.createConnection(file, connectionName()) && makeLongSession(storage, shots);
}

// The import as the program runs it: the job's steps one after the other, each with the event
// loop's turn that follows it (the objects it let go are deleted there). Prints the whole import's
// time (the sum of its steps, the job timer's waits left out) and its longest step, next to the
// time the same session takes to load.
void importCase(QTextStream& out, const QString& folder, int repetitions)
{
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    // The job's temporary copy goes into the bench's folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    for (int shots : { 1000, 3000, 10000 }) {
        const QString source = QDir(folder).filePath(QStringLiteral("import-%1.kavri-quorix").arg(shots));
        if (!buildImportFile(source, shots)) {
            out << "cannot build the import file\n";
            continue;
        }
        std::unique_ptr<Storage> file;
        const double loadMs = timeMs(
            repetitions,
            [&] {
                file = std::make_unique<Storage>();
                file->createConnection(source, connectionName());
            },
            [&] {
                if (!file->sessionFetchMore(file->sessions()->at(0)))
                    out << "load failed\n";
            });
        file.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        std::vector<double> totals;
        std::vector<double> longest;
        int steps = 0;
        for (int r = 0; r < repetitions; ++r) {
            const QString target = QDir(folder).filePath(QStringLiteral("import-%1-%2.dat").arg(shots).arg(r));
            Storage storage;
            if (!storage.createConnection(target, connectionName()) || !storage.importFile(QUrl::fromLocalFile(source)))
                out << "import failed\n";
            double total = 0;
            double worst = 0;
            steps = 0;
            while (storage.jobInProgress()) {
                QElapsedTimer t;
                t.start();
                QMetaObject::invokeMethod(&storage, "_jobTimer", Qt::DirectConnection);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                total += ms;
                worst = std::max(worst, ms);
                ++steps;
            }
            if (storage.sessions()->count() != 1)
                out << "import lost the session\n";
            totals.push_back(total);
            longest.push_back(worst);
        }
        out << QStringLiteral("import session of %1 shots: %2 ms\n").arg(shots).arg(median(totals), 0, 'f', 1);
        out << QStringLiteral("import session of %1 shots: longest step %2 ms (%3 steps; loading the session "
                              "alone: %4 ms, the import %5 times that)\n")
                   .arg(shots)
                   .arg(median(longest), 0, 'f', 1)
                   .arg(steps)
                   .arg(loadMs, 0, 'f', 1)
                   .arg(median(totals) / loadMs, 0, 'f', 1);
    }
    qputenv("XDG_DATA_HOME", previousData);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    QTextStream out(stdout);
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));

    TargetManager targets(QVector<TargetBuilder>(), nullptr);
    auto* target = new TargetDescriptor(&targets);
    target->set_uuid(kTargetUuid);
    targets.appendTarget(target);

    const bool openOnly = argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("open");
    if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("import")) {
        importCase(out, dir.path(), repetitions);
        return 0;
    }

    // Saving: a whole session of 60 shots written at once (a new session, every row inserted),
    // and the same session written after each shot as the range does (only the new rows).
    if (!openOnly) {
        Storage storage;
        if (!storage.createConnection(dir.filePath(QStringLiteral("write.dat")), connectionName())) {
            out << "cannot open the database\n";
            return 1;
        }
        Shooter* shooter = storage.addShooter(QStringLiteral("Bench"));
        Session* session = nullptr;
        const double whole = timeMs(
            repetitions,
            [&] {
                session = newSession(storage, shooter);
                for (int k = 0; k < kShots; ++k)
                    addShot(session, k);
            },
            [&] {
                if (!storage.writeSession(session))
                    out << "write failed\n";
            });

        std::vector<double> perShot;
        std::vector<double> totals;
        for (int r = 0; r < repetitions; ++r) {
            Session* live = newSession(storage, shooter);
            double total = 0;
            for (int k = 0; k < kShots; ++k) {
                addShot(live, k);
                QElapsedTimer t;
                t.start();
                storage.writeSession(live);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                perShot.push_back(ms);
                total += ms;
            }
            totals.push_back(total);
        }
        out << QStringLiteral("write session, %1 shots x %2 samples, all rows new: %3 ms (median of %4)\n")
                   .arg(kShots)
                   .arg(kSamplesPerTrace)
                   .arg(whole, 0, 'f', 2)
                   .arg(repetitions);
        out << QStringLiteral("write after each shot: %1 ms per write (median), %2 ms for all %3 writes\n")
                   .arg(median(perShot), 0, 'f', 3)
                   .arg(median(totals), 0, 'f', 1)
                   .arg(kShots);

        // The range's write right after a shot that ends a long aiming, into a session already
        // stored, and its write a second later when the aiming ends; each timed as the GUI thread
        // spends it.
        std::vector<double> afterShot;
        std::vector<double> aimingEnd;
        std::vector<double> repacking;
        const int longSamples = kLongSeconds * kLongRate;
        for (int r = 0; r < repetitions; ++r) {
            Session* live = newSession(storage, shooter, kLongRate);
            addShot(live, 0);
            storage.writeSession(live);
            Trace* trace = live->appendSegment(kStart + 20000);
            appendLongSamples(trace, 0, longSamples);
            trace->update_timerEnter(kStart + 21000);
            trace->appendShot(1, longSamples - 2, false, std::nan(""));
            QElapsedTimer t;
            t.start();
            if (!storage.writeSession(live))
                out << "write failed\n";
            afterShot.push_back(double(t.nsecsElapsed()) / 1e6);
            // The aiming goes on for a second: the samples are packed tightly meanwhile.
            repacking.push_back(eventLoopMs(200));
            appendLongSamples(trace, longSamples, longSamples + kLongRate);
            t.restart();
            if (!storage.writeSession(live))
                out << "write failed\n";
            aimingEnd.push_back(double(t.nsecsElapsed()) / 1e6);
            repacking.push_back(eventLoopMs(200));
        }
        out << QStringLiteral("write after a shot, trace of %1 s at %2 Hz: %3 ms of the GUI thread (median); "
                              "at the aiming's end: %4 ms; storing the samples packed tightly: %5 ms\n")
                   .arg(kLongSeconds)
                   .arg(kLongRate)
                   .arg(median(afterShot), 0, 'f', 2)
                   .arg(median(aimingEnd), 0, 'f', 2)
                   .arg(median(repacking), 0, 'f', 2);

        // Eight shooting windows writing their sessions right after a shot, back to back as one
        // round of shots does, each write adding a trace of 8 s at 256 Hz; then the event loop,
        // in which the packed samples are stored. Both timed as the GUI thread spends them.
        constexpr int kWindows = 8;
        constexpr int kWindowSamples = 8 * kLongRate;
        std::vector<Session*> windows;
        for (int w = 0; w < kWindows; ++w) {
            windows.push_back(newSession(storage, shooter, kLongRate));
            addShot(windows.back(), 0);
            storage.writeSession(windows.back());
        }
        eventLoopMs(600);
        std::vector<double> rounds;
        std::vector<double> together;
        std::vector<double> writes;
        std::vector<double> storing;
        for (int r = 0; r < 6 * repetitions; ++r) {
            for (int w = 0; w < kWindows; ++w) {
                Trace* trace = windows[size_t(w)]->appendSegment(kStart + qint64(r + 1) * 10000);
                appendLongSamples(trace, 0, kWindowSamples);
                trace->update_timerEnter(kStart + qint64(r + 1) * 10000 + 500);
                trace->appendShot(ushort(r + 1), kWindowSamples - 2, false, std::nan(""));
            }
            // Every other round as the windows write when they shot in the same turn: all in one go.
            if (r % 2) {
                QElapsedTimer t;
                t.start();
                const QVector<Session*> all(windows.begin(), windows.end());
                if (storage.writeSessions(all).contains(false))
                    out << "write failed\n";
                together.push_back(double(t.nsecsElapsed()) / 1e6);
            } else {
                double round = 0;
                for (Session* live : windows) {
                    QElapsedTimer t;
                    t.start();
                    if (!storage.writeSession(live))
                        out << "write failed\n";
                    const double ms = double(t.nsecsElapsed()) / 1e6;
                    writes.push_back(ms);
                    round += ms;
                }
                rounds.push_back(round);
            }
            storing.push_back(eventLoopMs(600));
        }
        out << QStringLiteral("%1 windows writing after a shot, traces of %2 samples: %3 ms of the GUI thread "
                              "per round (median), %4 ms per write (median), worst write %5 ms; written "
                              "together in one transaction: %7 ms per round (median); storing the "
                              "samples packed tightly: %6 ms per round\n")
                   .arg(kWindows)
                   .arg(kWindowSamples)
                   .arg(median(rounds), 0, 'f', 2)
                   .arg(median(writes), 0, 'f', 2)
                   .arg(*std::max_element(writes.begin(), writes.end()), 0, 'f', 2)
                   .arg(median(storing), 0, 'f', 2)
                   .arg(median(together), 0, 'f', 2);
    }

    // Opening: a catalogue of 10,000 sessions against an empty file; both are opened through
    // the whole createConnection (schema check, shooters, session rows).
    {
        const QString empty = dir.filePath(QStringLiteral("empty.dat"));
        const QString catalogue = dir.filePath(QStringLiteral("catalogue.dat"));
        {
            Storage storage;
            storage.createConnection(empty, connectionName());
        }
        if (!fillCatalogue(catalogue, kCatalogueSessions)) {
            out << "cannot build the catalogue\n";
            return 1;
        }
        auto openTime = [&](const QString& file) {
            std::unique_ptr<Storage> storage;
            return timeMs(
                repetitions, [&] { storage = std::make_unique<Storage>(); },
                [&] {
                    if (!storage->createConnection(file, connectionName()))
                        out << "open failed\n";
                });
        };
        // The floor: the same columns the loader reads, through the same driver, into nothing.
        auto floorTime = [&](const QString& file) {
            const QString name = connectionName();
            double ms = 0;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(file);
                db.open();
                qint64 checksum = 0;
                ms = timeMs(
                    repetitions, [] {},
                    [&] {
                        checksum = 0;
                        QSqlQuery q(db);
                        q.setForwardOnly(true);
                        q.exec(QStringLiteral("SELECT session_id, uuid, person_id, target_uuid, distanceUnits, "
                                              "distance, caliberUnits, caliber, timer, shot_count, sample_rate, "
                                              "position, comments, properties, F FROM sessions;"));
                        while (q.next()) {
                            for (int c = 0; c < 15; ++c)
                                checksum += q.value(c).isNull() ? 0 : 1;
                        }
                    });
                if (checksum != qint64(kCatalogueSessions) * 15)
                    out << "floor read " << checksum << " values\n";
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
            return ms;
        };
        // Closing: destroying a storage with every session row loaded (the application's exit).
        auto closeTime = [&](const QString& file) {
            std::unique_ptr<Storage> storage;
            return timeMs(
                repetitions,
                [&] {
                    storage = std::make_unique<Storage>();
                    storage->createConnection(file, connectionName());
                },
                [&] {
                    storage.reset();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                });
        };
        const double emptyMs = openTime(empty);
        const double floorMs = floorTime(catalogue);
        const double catalogueMs = openTime(catalogue);
        out << QStringLiteral("open empty database: %1 ms\n").arg(emptyMs, 0, 'f', 2);
        out << QStringLiteral("read every column of %1 session rows (floor): %2 ms\n")
                   .arg(kCatalogueSessions)
                   .arg(floorMs, 0, 'f', 1);
        out << QStringLiteral("open database of %1 sessions: %2 ms (ratio to the floor %3)\n")
                   .arg(kCatalogueSessions)
                   .arg(catalogueMs, 0, 'f', 1)
                   .arg(catalogueMs / floorMs, 0, 'f', 1);
        out << QStringLiteral("close database of %1 sessions: %2 ms\n")
                   .arg(kCatalogueSessions)
                   .arg(closeTime(catalogue), 0, 'f', 1);
    }

    // Loading a long session: its traces, series and shots read into a storage that has just
    // listed it, as the catalogue does when the session is opened.
    for (const int shots : { 1000, 3000, 10000 }) {
        const QString file = dir.filePath(QStringLiteral("long-%1.dat").arg(shots));
        {
            Storage storage;
            if (!storage.createConnection(file, connectionName()) || !makeLongSession(storage, shots)) {
                out << "cannot build the long session\n";
                return 1;
            }
        }
        std::unique_ptr<Storage> storage;
        const double ms = timeMs(
            std::min(repetitions, 3),
            [&] {
                storage = std::make_unique<Storage>();
                storage->createConnection(file, connectionName());
            },
            [&] {
                if (storage->sessions()->count() != 1 || !storage->sessionFetchMore(storage->sessions()->at(0)))
                    out << "load failed\n";
            });
        storage.reset();
        out << QStringLiteral("load session of %1 shots: %2 ms\n").arg(shots).arg(ms, 0, 'f', 1);
    }

    if (!openOnly)
        importCase(out, dir.path(), std::min(repetitions, 3));
    return 0;
}
