#include "jobfixture.h"

#include <QDataStream>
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
