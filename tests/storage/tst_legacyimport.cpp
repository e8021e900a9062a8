/*
 * Drives the storage's import of legacy KAVRI documents from start to finish. Each test builds
 * documents in memory, writes them into a temporary directory, queues them with importFile and
 * runs the job. It then checks the emitted errors, the closing confirmation, the listed sessions
 * and the database contents. Every test goes through the import helper, so a refused queue shows
 * up as a single "refused" message instead of an empty list. The cases are duplicates within a run
 * and after reopening, documents that cannot be read or converted, and a database that rejects the
 * save.
 */
#include "jobfixture.h"
#include "legacydocument.h"
#include "targets/catalogue.h"
#include "targets/targetmanager.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <ctime>

using namespace jobfixture;

namespace {

// Filled with the path of a document that opened but could not be converted; brokenDocuments
// expects it for the document whose only aiming is not a match.
const QString kNotValid = QStringLiteral("File %1 is not a valid KAVRI document.");

// One match aiming of 60 samples with three shots, at the given OLE start date.
legacy::Document matchDocument(double start = 43831.5, const QString& name = QStringLiteral("Lena Holm"))
{
    legacy::Document d;
    d.name = name;
    legacy::Aiming a;
    a.start = start;
    a.enter = start + 0.00001;
    // x runs from -300 to 290 in steps of 10 and y from 150 down to -145 in steps of 5, so the
    // shot indexes 20, 40 and 59 all fall inside the 60 samples, 59 being the last.
    for (int i = 0; i < 60; ++i) {
        a.x << i * 10 - 300;
        a.y << 150 - i * 5;
    }
    a.shots = { legacy::Shot { false, false, 20, start }, legacy::Shot { false, false, 40, start },
        legacy::Shot { true, false, 59, start } };
    d.aimings = { a };
    return d;
}

} // namespace

class TestLegacyImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counter behind newFile: the first call with ".kavri" yields "f1.kavri", the next with ".dat"
    // "f2.dat", so no two files in a run share a name.
    int m_files = 0;

    QString newFile(const QString& suffix)
    {
        return m_dir.filePath(QStringLiteral("f%1%2").arg(++m_files).arg(suffix));
    }

    QString legacyFile(const legacy::Document& d)
    {
        const QString path = newFile(QStringLiteral(".kavri"));
        // An empty path signals a failed write, which callers check with isEmpty before importing.
        return legacy::writeDocument(path, legacy::contents(d)) ? path : QString();
    }

    // Imports the files as one job and returns the error messages it emitted; the job's closing
    // confirmation goes to *confirmation.
    QStringList import(Storage& storage, const QStringList& files, QString* confirmation = nullptr)
    {
        QSignalSpy errors(&storage, &Storage::error);
        QSignalSpy confirms(&storage, &Storage::confirm);
        // The first file importFile refuses ends the helper at once, before any job runs, with a
        // message no test expects.
        for (const QString& f : files)
            if (!storage.importFile(QUrl::fromLocalFile(f)))
                return { QStringLiteral("refused") };
        // The job runs to completion here, so both spies hold every signal it emitted.
        runJob(storage);
        QStringList messages;
        for (const QList<QVariant>& e : errors)
            messages << e.at(0).toString();
        if (confirmation)
            *confirmation = confirms.isEmpty() ? QString() : confirms.last().at(0).toString();
        return messages;
    }

private slots:
    void initTestCase()
    {
        // Fixes the process time zone, and tzset makes the C library reread it, so converting the
        // documents' dates does not depend on the machine's zone.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QVERIFY(m_dir.isValid());
        new TargetManager({ issf_10m_air_rifle_target, issf_50m_rifle_target, target_n4 }, this);
        // The manager's initialization finishes later, so the test polls until it reports ready.
        QTRY_VERIFY(TargetManager::instance() && TargetManager::instance()->initialized());
    }

    void storedOnceThenFoundAsDuplicate()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-dup")));
        const QString db = newFile(QStringLiteral(".dat"));
        auto storage = open(db);
        QVERIFY(storage);
        const QString file = legacyFile(matchDocument());
        QVERIFY(!file.isEmpty());
        // Kept so the end of the test can show that importing never rewrites the source document.
        const QByteArray fileBytes = bytes(file);

        QCOMPARE(import(*storage, { file }), QStringList());
        QCOMPARE(storage->sessions()->count(), 1);
        Session* session = storage->sessions()->at(0);
        QVERIFY(session->requiresFetchMore()); // stored and unloaded
        QCOMPARE(session->summaryShotCount(), 3);
        // The census taken after the first import is the baseline the duplicate import must leave
        // unchanged.
        QCOMPARE(census(db), QStringLiteral("1|1|1|3"));

        // The same document again: found as a duplicate, nothing stored, nothing reported.
        QString confirmation;
        QCOMPARE(import(*storage, { file }, &confirmation), QStringList());
        QCOMPARE(confirmation, QString());
        QCOMPARE(storage->sessions()->count(), 1);
        QCOMPARE(census(db), QStringLiteral("1|1|1|3"));
        QVERIFY(session->requiresFetchMore()); // the candidate loaded for the comparison is unloaded again

        // A document that differs only in its start is another session.
        QCOMPARE(import(*storage, { legacyFile(matchDocument(43832.5)) }), QStringList());
        QCOMPARE(storage->sessions()->count(), 2);
        QCOMPARE(census(db), QStringLiteral("1|2|2|6"));

        QCOMPARE(bytes(file), fileBytes);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // Sessions read back from the database must still be recognised after a restart: the loader
    // gives a distance that the target offers the target's own value (with the distance handed to
    // the sensor), the converter a bare one, and every other compared field comes back from its
    // column. Each row stores three shooters' documents, reopens the database and imports them again.
    void duplicatesFoundAfterReopen_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<QString>("comments");
        QTest::newRow("air rifle, offered 10 m") << "AR10" << 100 << QString();
        QTest::newRow("small-bore 50 m, comments") << "SBR50" << 200 << "steady  wind\n\nlate light";
        QTest::newRow("small-bore 25 m, not offered") << "SBR25" << 50 << "indoor";
        QTest::newRow("calibre 70 mm at 50 m") << "N4G50" << 256 << QString();
        QTest::newRow("calibre 9 mm at 25 m") << "N450" << 128 << QString();
    }

    void duplicatesFoundAfterReopen()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, event);
        QFETCH(int, sampleRate);
        QFETCH(QString, comments);
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-reopen")));
        const QString db = newFile(QStringLiteral(".dat"));
        QStringList files;
        const QStringList shooters { QStringLiteral("Lena Holm"), QStringLiteral("Bo Sand"),
            QStringLiteral("Ida Lund") };
        for (int i = 0; i < shooters.size(); ++i) {
            // Each shooter's start is one day later than the previous one's, so the documents
            // differ in start as well as in name.
            legacy::Document d = matchDocument(43831.5 + i, shooters.at(i));
            d.event = event;
            d.aimings[0].sampleRate = sampleRate;
            // A null comments value sets no attribute at all, whereas the other rows store their
            // text, including doubled spaces and a blank line.
            if (!comments.isNull())
                d.attributes.insert(QStringLiteral("_comments"), comments);
            files << legacyFile(d);
            QVERIFY(!files.last().isEmpty());
        }

        {
            // This storage lives only inside the block, so it is destroyed before the database is
            // counted and reopened.
            auto storage = open(db);
            QVERIFY(storage);
            QCOMPARE(import(*storage, files), QStringList());
            QCOMPARE(storage->sessions()->count(), 3);
            // Within the same run they are found too.
            QCOMPARE(import(*storage, files), QStringList());
            QCOMPARE(storage->sessions()->count(), 3);
        }
        flushDeletes();
        const QString stored = census(db);
        QCOMPARE(stored, QStringLiteral("3|3|3|9"));

        auto reopened = open(db);
        QVERIFY(reopened);
        QCOMPARE(reopened->sessions()->count(), 3);
        // Attached before the import so every jobDoneChanged of that job is captured.
        QSignalSpy done(reopened.get(), &Storage::jobDoneChanged);
        QString confirmation;
        QCOMPARE(import(*reopened, files, &confirmation), QStringList());
        QCOMPARE(confirmation, QString());
        // Every document counted as done: already stored, not failed.
        QVERIFY(!done.isEmpty());
        QCOMPARE(done.at(done.count() - 2).at(0).toInt(), 3);
        QCOMPARE(reopened->sessions()->count(), 3);
        QCOMPARE(census(db), stored);
        // The comparisons load stored candidates, yet all three sessions must end up unloaded
        // again.
        for (int i = 0; i < reopened->sessions()->count(); ++i)
            QVERIFY(reopened->sessions()->at(i)->requiresFetchMore());
        QVERIFY(temp.leftovers().isEmpty());
    }

    void brokenDocuments()
    {
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-broken")));
        const QString db = newFile(QStringLiteral(".dat"));
        auto storage = open(db);
        QVERIFY(storage);
        const QString notCompound = newFile(QStringLiteral(".kavri"));
        // Plain bytes fail at reading, which gives the "Error reading from" message rather than
        // the invalid-document one.
        QVERIFY(writeBytes(notCompound, "not a compound document"));
        legacy::Document sighting = matchDocument(43831.5, QStringLiteral("Only Sighting"));
        sighting.aimings[0].match = false;
        const QString unconvertible = legacyFile(sighting);
        const QString good = legacyFile(matchDocument());

        QString confirmation;
        const QStringList messages = import(*storage, { notCompound, unconvertible, good }, &confirmation);
        // Errors arrive in the order the files were queued, and the good file after them still
        // imports.
        QCOMPARE(messages,
            (QStringList { QStringLiteral("Error reading from %1.").arg(notCompound), kNotValid.arg(unconvertible) }));
        QCOMPARE(confirmation, QStringLiteral("Unable to import 2 file(s)."));
        QCOMPARE(storage->sessions()->count(), 1);
        // A rejected document leaves no shooter behind.
        QVERIFY(!storage->getShooter(QStringLiteral("Only Sighting"), false));
    }

    void failedSaveIsReportedAndNotListed()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-save")));
        const QString db = newFile(QStringLiteral(".dat"));
        {
            // Opening once creates the schema and closing releases the file, so the command-line
            // client can add a trigger to it.
            auto seed = open(db);
            QVERIFY(seed);
        }
        // The trigger aborts every insert into shots, so saving a session fails partway through
        // its writes.
        QVERIFY(sqlitecli::run(db,
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON shots BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END;"))
                    .isEmpty());
        auto storage = open(db);
        QVERIFY(storage);
        const QString file = legacyFile(matchDocument());

        QString confirmation;
        const QStringList messages = import(*storage, { file }, &confirmation);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(confirmation, QStringLiteral("Unable to import 1 file(s)."));
        flushDeletes();
        QCOMPARE(storage->sessions()->count(), 0);
        // The failed save leaves no sessions row behind, not just no listed session.
        QCOMPARE(rows(db, QStringLiteral("sessions")), 0);

        // Once the database takes it, the same file imports.
        QVERIFY(sqlitecli::run(db, QStringLiteral("DROP TRIGGER refuse;")).isEmpty());
        // The same storage object, still open, imports the file successfully once the trigger is
        // dropped by the command-line client.
        QCOMPARE(import(*storage, { file }), QStringList());
        QCOMPARE(storage->sessions()->count(), 1);
        QCOMPARE(rows(db, QStringLiteral("shots")), 3);
    }
};

QTEST_GUILESS_MAIN(TestLegacyImport)
#include "tst_legacyimport.moc"
