#include "jobfixture.h"

#include <QDataStream>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <QUrl>

using namespace jobfixture;
using namespace sessionbuilder;

namespace {

const QString kExtension = QStringLiteral(".kavri-quorix");

// Reads a samples blob the long way, with the samples key of the file format written out here,
// so that the check does not lean on the program's own reader: returns the sample count and the
// first sample's position.
bool decodeSamples(const QByteArray& blob, int& count, float& x0, float& y0)
{
    static const QByteArray key = QByteArray::fromHex("4B512D73616D706C65732D6B65793136");
    if (blob.size() < 4 || quint8(blob.at(0)) != 0x01)
        return false;
    QByteArray plain(blob.size() - 1, '\0');
    quint8 previous = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const quint8 scrambled = quint8(blob.at(i + 1));
        plain[i] = char(scrambled ^ quint8(key.at(i % 16)) ^ previous);
        previous = scrambled;
    }
    const quint16 crc = quint16((quint8(plain.at(1)) << 8) | quint8(plain.at(2)));
    const QByteArray compressed = plain.mid(3);
    if (qChecksum(compressed.constData(), uint(compressed.size()), Qt::ChecksumIso3309) != crc)
        return false;
    QDataStream in(qUncompress(compressed));
    in.setVersion(QDataStream::Qt_5_9);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    qint32 magic = 0, kind = 0, version = 0;
    quint16 n = 0;
    qint8 flags = 0;
    float x = 0, y = 0;
    in >> magic >> kind >> version >> n >> flags >> x >> y;
    if (in.status() != QDataStream::Ok || magic != 0x0A0B0C0D || kind != 0x10000010 || version != 2)
        return false;
    count = n;
    x0 = x;
    y0 = y;
    return true;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files)); }
    QString tempFolder() { return m_dir.filePath(QStringLiteral("tmp%1").arg(++m_files)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        makeTargets(this);
    }

    // The export file, read by the sqlite3 program: the schema of version 4, exactly the exported
    // sessions with their traces and shots, their shooters and no other, and samples that decode
    // with the samples key.
    void exportReadBackIndependently()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        const QString file = newFile();
        {
            auto seed = open(file);
            QVERIFY(seed);
            QVERIFY(stored(*seed, QStringLiteral("Anna"), Shape { 2, 30, 2, true }));
            QVERIFY(stored(*seed, QStringLiteral("Anna"), Shape { 3, 40, 1, false }));
            QVERIFY(stored(*seed, QStringLiteral("Bo"), Shape { 1, 35, 3, true }));
            QVERIFY(stored(*seed, QStringLiteral("Cleo")));
        }
        auto storage = open(file);
        QVERIFY(storage);
        QCOMPARE(storage->sessions()->count(), 4);
        QList<Session*> chosen;
        for (int i = 0; i < 3; ++i)
            chosen << storage->sessions()->at(i);
        QVERIFY(storage->sessionFetchMore(chosen.at(0)));
        const QByteArray mainBefore = bytes(file);

        QSignalSpy done(storage.get(), &Storage::jobDoneChanged);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->exportSessions(chosen, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("coach")))));
        const QString target = m_dir.filePath(QStringLiteral("coach") + kExtension);
        QCOMPARE(storage->jobPath(), target);
        // a session and each of its traces once per phase: loaded, copied, let go; the first
        // session is loaded already
        const int total = 1 + 2 + 1 + 3 * 3 + 1 + 3 * 1;
        QCOMPARE(storage->jobTotal(), total);
        // a tick per small session, plus update, create, move and cleanup
        QCOMPARE(runJob(*storage), 3 + 4);
        QCOMPARE(done.last().at(0).toInt(), 0);
        QCOMPARE(done.at(done.count() - 2).at(0).toInt(), total);
        QCOMPARE(confirms.count(), 0);
        QVERIFY(temp.leftovers().isEmpty());

        // the catalogue's sessions are as loaded as before; the main file was only read
        QVERIFY(!chosen.at(0)->requiresFetchMore());
        QVERIFY(chosen.at(1)->requiresFetchMore());
        QVERIFY(chosen.at(2)->requiresFetchMore());
        QCOMPARE(bytes(file), mainBefore);

        QCOMPARE(sqlitecli::value(target, QStringLiteral("PRAGMA user_version;")), QStringLiteral("4"));
        const QString schema = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name;");
        QCOMPARE(sqlitecli::run(target, schema), sqlitecli::run(file, schema));
        QCOMPARE(sqlitecli::run(target,
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name "
                                    "NOT LIKE 'sqlite_%' ORDER BY name;")),
            (QStringList { "persons_name_ix", "sessions_person_id_ix", "sessions_timer_ix", "sessions_uuid_ix",
                "shots_timer_ix", "shots_trace_id_ix", "traces_session_id_ix", "traces_timer_ix" }));

        QStringList expectedUuids;
        for (Session* session : qAsConst(chosen))
            expectedUuids << session->uuid();
        expectedUuids.sort();
        QCOMPARE(sqlitecli::run(target, QStringLiteral("SELECT uuid FROM sessions ORDER BY uuid;")), expectedUuids);
        QCOMPARE(sqlitecli::run(target, QStringLiteral("SELECT name, name_uppercase FROM persons ORDER BY name;")),
            (QStringList { "Anna|ANNA", "Bo|BO" }));
        QCOMPARE(census(target), QStringLiteral("2|3|6|10"));
        // every child row names a parent row of the export file itself
        QCOMPARE(sqlitecli::value(target,
                     QStringLiteral("SELECT (SELECT count(*) FROM shots WHERE trace_id NOT IN "
                                    "(SELECT trace_id FROM traces)) + (SELECT count(*) FROM "
                                    "traces WHERE session_id NOT IN (SELECT session_id FROM "
                                    "sessions)) + (SELECT count(*) FROM sessions WHERE "
                                    "person_id NOT IN (SELECT person_id FROM persons));")),
            QStringLiteral("0"));
        QCOMPARE(sqlitecli::run(target,
                     QStringLiteral("SELECT p.name, s.shot_count, s.sample_rate, s.F FROM "
                                    "sessions s JOIN persons p USING (person_id) ORDER BY "
                                    "p.name, s.shot_count;")),
            (QStringList { "Anna|3|100|12", "Anna|4|100|12", "Bo|3|100|12" }));

        const QStringList blobs = sqlitecli::run(target,
            QStringLiteral("SELECT s.shot_count, t.timer, hex(t.data) FROM traces t JOIN sessions s USING "
                           "(session_id) ORDER BY s.shot_count, s.uuid, t.timer;"));
        QCOMPARE(blobs.count(), 6);
        for (const QString& line : blobs) {
            const QStringList fields = line.split(QLatin1Char('|'));
            const int k = int((fields.at(1).toLongLong() - kStart) / kTraceSpacing);
            int count = 0;
            float x0 = 0, y0 = 0;
            QVERIFY2(decodeSamples(QByteArray::fromHex(fields.at(2).toLatin1()), count, x0, y0), qPrintable(line));
            QVERIFY(count == 35 || count == 30 || count == 40);
            const Trace::Sample first = sampleAt(k, 0, true);
            QCOMPARE(x0, first.x());
            QCOMPARE(y0, first.y());
        }
    }

    // The extension is appended unless the name ends with it exactly (the test is case-sensitive).
    void targetName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "plain"
                                      << "plain.kavri-quorix";
        QTest::newRow("extension") << "given.kavri-quorix"
                                   << "given.kavri-quorix";
        QTest::newRow("capitals") << "loud.KAVRI-QUORIX"
                                  << "loud.KAVRI-QUORIX.kavri-quorix";
        QTest::newRow("other extension") << "other.db"
                                         << "other.db.kavri-quorix";
        QTest::newRow("blanks, hash and percent") << "a b#1 %20"
                                                  << "a b#1 %20.kavri-quorix";
    }

    void targetName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        TempDirectory temp(tempFolder());
        auto storage = open(newFile());
        QVERIFY(storage);
        Session* session = stored(*storage, QStringLiteral("Anna"));
        const QString folder = tempFolder();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(QDir(folder).filePath(chosen))));
        QCOMPARE(storage->jobPath(), QDir(folder).filePath(written));
        runJob(*storage);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { written });
        auto reader = open(QDir(folder).filePath(written));
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->count(), 1);
        QCOMPARE(reader->sessions()->at(0)->uuid(), session->uuid());
        QVERIFY(temp.leftovers().isEmpty());
    }

    // An existing file at the target stays as it is until the new file is complete.
    void replacesOnlyWhenComplete()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        auto storage = open(newFile());
        QVERIFY(storage);
        const QList<Session*> sessions { stored(*storage, QStringLiteral("Anna")),
            stored(*storage, QStringLiteral("Bo")) };
        const QString target = m_dir.filePath(QStringLiteral("existing") + kExtension);
        const QByteArray old("the coach's previous export");
        QVERIFY(writeBytes(target, old));

        QVERIFY(storage->exportSessions(sessions, QUrl::fromLocalFile(target)));
        while (storage->jobStage() != Storage::JobExportCopyFromTemp) {
            QVERIFY(storage->jobInProgress());
            tick(*storage);
            QCOMPARE(bytes(target), old);
        }
        tick(*storage);
        QVERIFY(bytes(target) != old);
        runJob(*storage);
        QCOMPARE(rows(target, QStringLiteral("sessions")), 2);
        QVERIFY(temp.leftovers().isEmpty());
        // nothing else was left in the target's folder either
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("existing*") }, QDir::AllEntries),
            QStringList { QStringLiteral("existing") + kExtension });
    }

    // A failed or cancelled export keeps the user's file, leaves no temporary file, and reports
    // a failure while the job still describes it.
    void failureKeepsExistingFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("reported");
        QTest::newRow("session cannot be written") << "write" << true;
        QTest::newRow("cancelled after one session") << "cancel" << false;
        QTest::newRow("temporary folder unusable") << "temp" << true;
        QTest::newRow("target folder missing") << "folder" << true;
    }

    void failureKeepsExistingFile()
    {
        QFETCH(QString, failure);
        QFETCH(bool, reported);
        TempDirectory temp(tempFolder());
        auto storage = open(newFile());
        QVERIFY(storage);
        QList<Session*> sessions { stored(*storage, QStringLiteral("Anna")), stored(*storage, QStringLiteral("Bo")),
            stored(*storage, QStringLiteral("Cleo")) };
        QString target = m_dir.filePath(QStringLiteral("kept-%1").arg(failure) + kExtension);
        const QByteArray old("previous export");
        QVERIFY(writeBytes(target, old));
        if (failure == QLatin1String("write"))
            sessions.at(1)->set_shooter(nullptr);
        if (failure == QLatin1String("temp"))
            QVERIFY(temp.blockJobFolder());
        if (failure == QLatin1String("folder"))
            target = m_dir.filePath(QStringLiteral("no-such-folder/kept") + kExtension);

        QStringList confirmed;
        bool describedJob = false;
        connect(storage.get(), &Storage::confirm, this, [&](const QString& message) {
            confirmed << message;
            describedJob = storage->jobInProgress() && storage->jobErrors() == 1 && storage->jobPath() == target;
        });
        QVERIFY(storage->exportSessions(sessions, QUrl::fromLocalFile(target)));
        if (failure == QLatin1String("cancel")) {
            for (int i = 0; i < 3; ++i)
                tick(*storage);
            // Anna's session (two traces, loaded already) is in the file
            QCOMPARE(storage->jobDone(), 3);
            storage->jobCancel();
        } else {
            QVERIFY(runJob(*storage) < 10);
        }
        QVERIFY(!storage->jobInProgress());
        QCOMPARE(confirmed.count(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(confirmed.at(0), QStringLiteral("Unable to export to file %1.").arg(target));
            QVERIFY(describedJob);
        }
        if (failure == QLatin1String("folder"))
            QVERIFY(!QFileInfo::exists(QFileInfo(target).path()));
        else
            QCOMPARE(bytes(target), old);
        if (failure != QLatin1String("temp"))
            QVERIFY(temp.leftovers().isEmpty());
        QCOMPARE(
            QDir(m_dir.path()).entryList({ QStringLiteral("kept-%1*").arg(failure) }, QDir::AllEntries).count(), 1);
        QVERIFY(!storage->jobStorage());
        QVERIFY(!storage->jobTempFile());
    }

    // A long session is exported over many steps, the progress moving at each one and never back,
    // and the file holds what writing the session into it at once holds: the same rows, samples
    // and values. The catalogue's session is left loaded or not as it was, its listed shot count
    // and square unchanged, the main file unwritten.
    // A kill after any step leaves no target file or a whole one, and nothing beside it that the
    // next start would not find.
    void longSessionInSteps_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("not loaded") << false;
        QTest::newRow("loaded") << true;
    }

    void longSessionInSteps()
    {
        REQUIRE_SQLITE3();
        QFETCH(bool, loaded);
        TempDirectory temp(tempFolder());
        const QString file = newFile();
        {
            auto seed = open(file);
            QVERIFY(seed);
            QVERIFY(stored(*seed, QStringLiteral("Cleo")));
            QVERIFY(stored(*seed, QStringLiteral("Anna Berg"), Shape { 60, 2000, 1, true }));
        }
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = storage->sessions()->at(1);
        QVERIFY(session->requiresFetchMore());
        if (loaded)
            QVERIFY(storage->sessionFetchMore(session));
        const QByteArray mainBefore = bytes(file);

        // What the export wrote in one step: the session written into an empty file at once.
        const QString reference = m_dir.filePath(QStringLiteral("reference%1").arg(++m_files) + kExtension);
        {
            auto writer = open(reference);
            QVERIFY(writer);
            QVERIFY(storage->sessionFetchMore(session));
            QVERIFY(writer->writeSession(session));
            if (!loaded)
                QVERIFY(session->unload());
        }
        QCOMPARE(bytes(file), mainBefore);
        // The catalogue's row: the stored count, and the square of the whole session, which a load
        // has taken. Letting the session go in steps after its copy changes neither.
        const int storedShots = sqlitecli::value(
            file, QStringLiteral("SELECT shot_count FROM sessions WHERE session_id = %1;").arg(session->storageId()))
                                    .toInt();
        QCOMPARE(storedShots, 60);
        QCOMPARE(session->summaryShotCount(), storedShots);
        const QRectF square = session->summaryShotsRect();
        QVERIFY(!square.isEmpty());
        QSignalSpy counts(session, &Session::summaryShotCountChanged);
        QSignalSpy squares(session, &Session::summaryShotsRectChanged);

        const QString folder = m_dir.filePath(QStringLiteral("out%1").arg(++m_files));
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(QStringLiteral("long") + kExtension);
        QSignalSpy progress(storage.get(), &Storage::jobProgressChanged);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(target)));
        int ticks = 0;
        int copyTicks = 0;
        bool whole = false;
        while (storage->jobInProgress()) {
            const bool copying = storage->jobStage() == Storage::JobExportCopySession;
            const int doneBefore = storage->jobDone();
            tick(*storage);
            ++ticks;
            if (copying && storage->jobInProgress()) {
                ++copyTicks;
                QVERIFY2(storage->jobDone() > doneBefore, qPrintable(QString::number(ticks)));
            }
            // What a kill now would leave: the jobs' files for the next start to remove, and at
            // the target nothing or the whole file.
            for (const QString& name : QDir(temp.jobFolder()).entryList(QDir::Files))
                QVERIFY2(jobfolder::isJobFileName(name), qPrintable(name));
            const QStringList beside = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            QVERIFY(beside.isEmpty() || beside == QStringList { QFileInfo(target).fileName() });
            if (!beside.isEmpty()) {
                const QString killed = m_dir.filePath(QStringLiteral("killed%1-%2.dat").arg(m_files).arg(ticks));
                QVERIFY(QFile::copy(target, killed));
                QCOMPARE(census(killed), census(reference));
                whole = true;
            }
        }
        QVERIFY(whole);
        QCOMPARE(confirms.count(), 0);
        QVERIFY2(copyTicks >= 8, qPrintable(QString::number(copyTicks)));
        double last = 0;
        for (int i = 0; i + 1 < progress.count(); ++i) {
            const double value = progress.at(i).at(0).toDouble();
            QVERIFY2(value >= last, qPrintable(QStringLiteral("%1 after %2").arg(value).arg(last)));
            last = value;
        }
        QCOMPARE(last, 1.0);
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);

        const QStringList tables {
            QStringLiteral("SELECT person_id, name, name_uppercase FROM persons ORDER BY person_id;"),
            QStringLiteral("SELECT session_id, uuid, person_id, target_uuid, distanceUnits, distance, caliberUnits, "
                           "caliber, timer, shot_count, sample_rate, position, comments, hex(properties), result, F "
                           "FROM sessions ORDER BY session_id;"),
            // a samples blob begins with a random byte: its samples are compared below
            QStringLiteral("SELECT trace_id, session_id, timer, timer_enter, length(data), hex(properties) FROM "
                           "traces ORDER BY trace_id;"),
            QStringLiteral("SELECT shot_id, trace_id, timer, trace_offset, phase, serie_index, missed, hex(properties) "
                           "FROM shots ORDER BY shot_id;"),
        };
        for (const QString& table : tables)
            QCOMPARE(sqlitecli::run(target, table), sqlitecli::run(reference, table));
        auto exported = open(target);
        auto expected = open(reference);
        QVERIFY(exported && expected);
        Session* got = exported->sessions()->at(0);
        Session* want = expected->sessions()->at(0);
        QVERIFY(exported->sessionFetchMore(got) && expected->sessionFetchMore(want));
        QCOMPARE(got->segments()->count(), want->segments()->count());
        for (int i = 0; i < want->segments()->count(); ++i) {
            const QVector<Trace::Sample>& a = got->segments()->at(i)->samples();
            const QVector<Trace::Sample>& b = want->segments()->at(i)->samples();
            QCOMPARE(a.size(), b.size());
            for (int k = 0; k < b.size(); ++k) {
                QCOMPARE(a.at(k).x(), b.at(k).x());
                QCOMPARE(a.at(k).y(), b.at(k).y());
                QCOMPARE(a.at(k).trigger(), b.at(k).trigger());
            }
        }
        QCOMPARE(session->requiresFetchMore(), !loaded);
        QCOMPARE(session->summaryShotCount(), storedShots);
        QCOMPARE(session->summaryShotsRect(), square);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(squares.count(), 0);
        QCOMPARE(bytes(file), mainBefore);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // A session still being shot in a window gains traces and shots between the steps of its export,
    // and is saved after each shot. The exported row's counts (shots, result) are those of the
    // traces and shots in the file, as writing the session at once then would have them.
    void growingSessionInSteps()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        // scored shots, for a result that grows with them
        TargetDescriptor* face = TargetManager::instance()->findByUuid(kTargetUuid);
        QVERIFY(face && !face->scoreCalculator());
        const QRectF world = face->world();
        auto* calculator = new SimpleScoreCalculator(face);
        // every shot of the traces below in its ten ring
        calculator->set_center(QPointF(35, 0));
        face->set_world(QRectF(-200, -200, 400, 400));
        face->set_scoreCalculator(calculator);
        const auto unscored = qScopeGuard([face, calculator, world] {
            face->set_scoreCalculator(nullptr);
            delete calculator;
            face->set_world(world);
        });
        auto storage = open(newFile());
        QVERIFY(storage);
        const Shape shape { 60, 2000, 1, true };
        Session* session = stored(*storage, QStringLiteral("Anna Berg"), shape);
        QVERIFY(session);
        const QString target = m_dir.filePath(QStringLiteral("growing") + kExtension);
        QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(target)));
        int traces = shape.traces;
        while (storage->jobInProgress()) {
            tick(*storage);
            // while the session is being copied
            if (storage->jobStage() == Storage::JobExportCopySession) {
                appendTrace(session, traces++, Shape { 1, 50, 3, true });
                QVERIFY(storage->writeSession(session));
            }
        }
        QVERIFY(traces > shape.traces + 1);
        const QString reference = m_dir.filePath(QStringLiteral("growing-reference") + kExtension);
        {
            auto writer = open(reference);
            QVERIFY(writer);
            QVERIFY(writer->writeSession(session));
        }

        // the session as a whole went into the file, the counts with it
        const QString counts = QStringLiteral("SELECT count(*), (SELECT count(*) FROM shots), (SELECT shot_count FROM "
                                              "sessions), (SELECT result FROM sessions) FROM traces;");
        const QString written = sqlitecli::value(target, counts);
        QCOMPARE(written, sqlitecli::value(reference, counts));
        const QStringList fields = written.split(QLatin1Char('|'));
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(0).toInt(), traces);
        QCOMPARE(fields.at(2), fields.at(1));
        QVERIFY(fields.at(3).toInt() > 0);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // A cancel in any phase of a long session's export leaves the session as it was found (not
    // loaded, and whole when loaded again), the main file unwritten and no file behind.
    void cancelDuringLongSession_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("loading") << "loading";
        QTest::newRow("copying") << "copying";
        QTest::newRow("letting go") << "releasing";
    }

    void cancelDuringLongSession()
    {
        QFETCH(QString, phase);
        TempDirectory temp(tempFolder());
        const QString file = newFile();
        {
            auto seed = open(file);
            QVERIFY(seed);
            QVERIFY(stored(*seed, QStringLiteral("Anna Berg"), Shape { 60, 2000, 1, true }));
        }
        auto storage = open(file);
        QVERIFY(storage);
        Session* session = storage->sessions()->at(0);
        const QByteArray mainBefore = bytes(file);
        const QString target = m_dir.filePath(QStringLiteral("cancelled-%1").arg(phase) + kExtension);
        QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(target)));
        auto reached = [&] {
            const int traces = session->segments()->count();
            if (phase == QLatin1String("loading"))
                return session->requiresFetchMore() && traces > 0;
            if (phase == QLatin1String("copying"))
                return !session->requiresFetchMore() && storage->jobDone() > 60 + 1;
            return !session->requiresFetchMore() && traces < 60;
        };
        while (!reached()) {
            QVERIFY(storage->jobInProgress());
            tick(*storage);
        }
        QCOMPARE(storage->jobStage(), Storage::JobExportCopySession);
        storage->jobCancel();
        flushDeletes();

        QVERIFY(session->requiresFetchMore());
        QVERIFY(storage->sessionFetchMore(session));
        QCOMPARE(session->segments()->count(), 60);
        QCOMPARE(session->shots()->count(), 60);
        QCOMPARE(bytes(file), mainBefore);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(temp.leftovers().isEmpty());
    }

    // The temporary folder may lie on another file system than the target.
    void temporaryFolderOnAnotherFileSystem()
    {
        const QString shm = QStringLiteral("/dev/shm");
        if (!QFileInfo(shm).isWritable() || QStorageInfo(shm).device() == QStorageInfo(m_dir.path()).device())
            QSKIP("needs a writable /dev/shm on another file system than the test folder");
        QTemporaryDir other(shm + QStringLiteral("/kq-export-XXXXXX"));
        QVERIFY(other.isValid());
        TempDirectory temp(other.filePath(QStringLiteral("tmp")));
        auto storage = open(newFile());
        QVERIFY(storage);
        Session* session = stored(*storage, QStringLiteral("Anna"));
        const QString target = m_dir.filePath(QStringLiteral("across") + kExtension);
        QVERIFY(writeBytes(target, "older"));
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(target)));
        runJob(*storage);
        QCOMPARE(confirms.count(), 0);
        auto reader = open(target);
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->count(), 1);
        QVERIFY(temp.leftovers().isEmpty());
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
