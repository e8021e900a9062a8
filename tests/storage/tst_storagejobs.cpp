/*
 * Drives the storage's background jobs (deletion, export and import) through the fixture's helpers
 * and checks what each step leaves behind. Each test opens its own database from newFile inside
 * one temporary folder and stores or builds sessions. It then starts a job, advances it with tick
 * or runJob, and inspects progress, stage, signals and the job folder that TempDirectory points
 * at. The refusal tests start one job and try a second operation against it. The clean-up tests
 * call jobfolder::removeLeftovers against folder contents made by hand, and the last test destroys
 * the storage in the middle of a job.
 */
#include "jobfixture.h"

#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <vector>

using namespace jobfixture;
using namespace sessionbuilder;

// One temporary folder serves the whole run; the databases, export targets and job folders the
// tests name are all placed under it.
class TestStorageJobs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Counter behind newFile; it only increases, so a name is never handed out twice within a run.
    int m_files = 0;

    // Pre-increments, so the first call returns db1.dat and the next db2.dat, and no two tests
    // open the same database.
    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files)); }

private slots:
    void initTestCase()
    {
        // Without a valid folder every path built below would point nowhere, so the run stops
        // here.
        QVERIFY(m_dir.isValid());
        makeTargets(this);
    }

    // Cancelling when no job runs must emit nothing at all, not even a reset of progress or stage.
    void idleCancelIsSilent()
    {
        Storage storage;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject* meta = storage.metaObject();
        // Starting at methodOffset skips the signals inherited from QObject, such as destroyed,
        // and spies only on those Storage declares itself.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&storage, method));
        }
        // Guards against an empty pass: if the loop found no signals, the zero counts below would
        // prove nothing.
        QVERIFY(spies.size() > 20);
        storage.jobCancel();
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
        QVERIFY(!storage.jobInProgress());
    }

    // Rows 5 and 11 are valid members; 12 and -1 lie outside the enum, and the expected name
    // JobStart shows the stage must stay at its initial value for them.
    void stageSetter_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("member") << 5 << "JobImportCopySession";
        QTest::newRow("last member") << 11 << "JobExportCleanup";
        QTest::newRow("past the end") << 12 << "JobStart";
        QTest::newRow("negative") << -1 << "JobStart";
    }

    void stageSetter()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        Storage storage;
        QSignalSpy changed(&storage, &Storage::jobStageChanged);
        // The int is cast to the enum without a check, so any range test has to happen inside
        // set_jobStage.
        storage.set_jobStage(Storage::JobStage(value));
        QCOMPARE(storage.jobStageName(), expected);
        // A change signal is expected only when the stage moves away from its starting JobStart; a
        // refused value leaves it there and emits nothing.
        QCOMPARE(changed.count(), expected == QLatin1String("JobStart") ? 0 : 1);
        // Whatever the row set, reset_jobStage must bring the stage back to JobStart.
        storage.reset_jobStage();
        QCOMPARE(storage.jobStage(), Storage::JobStart);
    }

    // Progress follows done/total at every step and drops back to 0 when the job ends.
    void progress()
    {
        // Four sessions make a total of 4, so each tick adds 0.25: after three ticks 3/4 = 0.75,
        // and the fourth ends the job.
        auto storage = open(newFile());
        QVERIFY(storage);
        QCOMPARE(storage->jobProgress(), 0.0);
        Shooter* anna = storage->getShooter(QStringLiteral("Anna"), true);
        QList<Session*> sessions;
        for (int i = 0; i < 4; ++i)
            sessions << build(*storage, anna);
        // The spy starts after the sessions are built, so only the deletion job's progress is
        // recorded.
        QSignalSpy progress(storage.get(), &Storage::jobProgressChanged);
        QVERIFY(storage->deleteSessions(sessions, {}));
        for (int i = 0; i < 3; ++i)
            tick(*storage);
        QCOMPARE(storage->jobProgress(), 0.75);
        tick(*storage);
        QVERIFY(!storage->jobInProgress());
        QList<double> seen;
        for (const QList<QVariant>& args : qAsConst(progress))
            seen << args.at(0).toDouble();
        // Five emissions in order, one per deleted session up to 1.0 and then the reset; a missing
        // or repeated emission changes the list.
        QCOMPARE(seen, (QList<double> { 0.25, 0.5, 0.75, 1.0, 0.0 }));
        // Done and total are cleared with the job instead of staying at 4 of 4.
        QCOMPARE(storage->jobTotal(), 0);
        QCOMPARE(storage->jobDone(), 0);
    }

    // While one job runs, the other start operations and the wholesale deletions are refused and
    // say so; the running job is left as it was.
    void refusedWhileJobRuns_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        // Messages are compared exactly, so any change of wording in Storage must be mirrored in
        // these rows.
        const QString deletion = QStringLiteral("The selection cannot be deleted while a storage job is running.");
        const QString exporting = QStringLiteral("The sessions cannot be exported while a storage job is running.");
        QTest::newRow("deletion during export") << "export"
                                                << "deleteSessions" << deletion;
        QTest::newRow("export during export") << "export"
                                              << "exportSessions" << exporting;
        QTest::newRow("export during import") << "import"
                                              << "exportSessions" << exporting;
        QTest::newRow("deletion during import") << "import"
                                                << "deleteSessions" << deletion;
        QTest::newRow("export during deletion") << "delete"
                                                << "exportSessions" << exporting;
        QTest::newRow("everything during deletion") << "delete"
                                                    << "deleteAll"
                                                    << "The database cannot be emptied while a storage job is running.";
        QTest::newRow("everything during import") << "import"
                                                  << "deleteAll"
                                                  << "The database cannot be emptied while a storage job is running.";
        QTest::newRow("shooter during export") << "export"
                                               << "deleteShooter"
                                               << "Shooter Bo cannot be deleted while a storage job is running.";
        // %1 and %2 are placeholders the test fills in: the import path and the time of Anna's
        // session.
        QTest::newRow("import during export") << "export"
                                              << "importFile"
                                              << "File %1 cannot be imported while a storage job is running.";
        QTest::newRow("session being exported")
            << "export"
            << "deleteSession"
            << "The session of Anna from %2 cannot be deleted while a storage job uses it.";
    }

    void refusedWhileJobRuns()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, running);
        QFETCH(QString, operation);
        QFETCH(QString, message);
        // Scoping the job folder under m_dir lets the end of the test check that cancelling leaves
        // no temporary file behind.
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-refused")));
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Session* anna = stored(*storage, QStringLiteral("Anna"));
        Session* bo = stored(*storage, QStringLiteral("Bo"));
        QVERIFY(anna && bo);
        // Nothing in this test creates the file; importFile must still accept it, and the
        // importFile row reuses the path so the expected message can name it.
        const QString importPath = m_dir.filePath(QStringLiteral("in.kavri-quorix"));

        // Each running job uses only Anna's session and leaves Bo's free, so a refusal of an
        // operation on Bo can come only from the running job.
        if (running == QLatin1String("export"))
            QVERIFY(storage->exportSessions({ anna }, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("out")))));
        else if (running == QLatin1String("import"))
            QVERIFY(storage->importFile(QUrl::fromLocalFile(importPath)));
        else
            QVERIFY(storage->deleteSessions({ anna }, {}));
        // Snapshots of the database and of the job's total are taken before the refused call; both
        // must come out unchanged.
        const QString census0 = census(file);
        const int total = storage->jobTotal();
        QSignalSpy errors(storage.get(), &Storage::error);

        // result must end false; the deleteAll branch reads no outcome and forces false, so its
        // refusal is judged by the error signal alone.
        bool result = true;
        // Each operation acts on Bo, except the final else, reached only by the
        // session-being-exported row, which targets Anna's session that the running export uses.
        if (operation == QLatin1String("deleteSessions"))
            result = storage->deleteSessions({ bo }, {});
        else if (operation == QLatin1String("exportSessions"))
            result = storage->exportSessions({ bo }, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("other"))));
        else if (operation == QLatin1String("deleteAll"))
            storage->deleteAll(), result = false;
        else if (operation == QLatin1String("deleteShooter"))
            result = storage->deleteShooter(bo->shooter());
        else if (operation == QLatin1String("importFile"))
            result = storage->importFile(QUrl::fromLocalFile(importPath));
        else
            result = storage->deleteSession(anna);
        QVERIFY(!result);
        QCOMPARE(errors.count(), 1);
        // The placeholders are filled with replace, and %2 uses the default locale's short format,
        // so the expected text matches whatever locale the test runs in.
        QCOMPARE(errors.at(0).at(0).toString(),
            QString(message)
                .replace(QLatin1String("%1"), importPath)
                .replace(QLatin1String("%2"), QLocale().toString(anna->dateTime(), QLocale::ShortFormat)));
        // The refused call must leave the file, the job's total, both sessions and the running job
        // exactly as they were.
        QCOMPARE(census(file), census0);
        QCOMPARE(storage->jobTotal(), total);
        QCOMPARE(storage->sessions()->count(), 2);
        QVERIFY(storage->jobInProgress());
        // Cancelling the surviving job is what must remove its temporary file, which the next line
        // checks.
        storage->jobCancel();
        QVERIFY(temp.leftovers().isEmpty());
    }

    // A deletion job with two empty lists starts nothing; an import file queued during an import
    // joins it.
    void startOperations()
    {
        auto storage = open(newFile());
        QVERIFY(storage);
        QSignalSpy running(storage.get(), &Storage::jobInProgressChanged);
        // Two empty lists succeed without starting a job, while an export of nothing is refused;
        // neither one emits jobInProgressChanged.
        QVERIFY(storage->deleteSessions({}, {}));
        QVERIFY(!storage->jobInProgress());
        QVERIFY(!storage->exportSessions({}, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("x")))));
        QCOMPARE(running.count(), 0);

        // The two files carry different extensions, yet both are queued into the same import.
        const QUrl first = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("a.kavri-quorix")));
        const QUrl second = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("b.kavri")));
        QVERIFY(storage->importFile(first));
        QVERIFY(storage->importFile(second));
        QCOMPARE(storage->importQueue(), (QList<QUrl> { first, second }));
        QCOMPARE(storage->jobTotal(), 2);
        QVERIFY(storage->jobImportInProgress());
        // One emission only: the second file joins the running import instead of starting a new
        // job.
        QCOMPARE(running.count(), 1);
        storage->jobCancel();
        // Cancelling also drops the files still waiting in the queue.
        QVERIFY(storage->importQueue().isEmpty());
    }

    // The jobs build their temporary files in the program's own folder, never in the system's
    // temporary folder, where a killed run would leave them for good.
    void tempFileInOwnFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("export") << "export";
        QTest::newRow("import") << "import";
    }

    // The export to a target named own and the import of own.kavri-quorix must both yield a
    // temporary name starting with own.kavri-quorix-.
    void tempFileInOwnFolder()
    {
        QFETCH(QString, kind);
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-own-%1").arg(kind)));
        auto storage = open(newFile());
        QVERIFY(storage);
        if (kind == QLatin1String("export")) {
            Session* session = stored(*storage, QStringLiteral("Anna"));
            QVERIFY(session);
            QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("own")))));
        } else {
            const QString file = m_dir.filePath(QStringLiteral("own.kavri-quorix"));
            // The import source is not a database; the test still expects the job to make its
            // temporary copy.
            QVERIFY(writeBytes(file, "not a database"));
            QVERIFY(storage->importFile(QUrl::fromLocalFile(file)));
        }
        // Stepping stops at the first step that has a temporary file; if the job ends without one,
        // the check below fails instead of looping forever.
        while (storage->jobInProgress() && !storage->jobTempFile())
            tick(*storage);
        QVERIFY(storage->jobTempFile());
        const QFileInfo file(storage->jobTempFile()->fileName());
        QCOMPARE(file.absolutePath(), temp.jobFolder());
        QVERIFY(file.fileName().startsWith(QStringLiteral("own.kavri-quorix-")));
        // The start-up clean-up recognises the file by this name.
        QVERIFY(jobfolder::isJobFileName(file.fileName()));
        // Exactly one entry in the job folder: the temporary file itself, with no companion beside
        // it.
        QCOMPARE(temp.leftovers(), QStringList { file.fileName() });
        // Running the job to its end must remove the file, whatever the job's outcome.
        runJob(*storage);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // At start-up the program that holds the data folder removes what the jobs of a killed run left
    // in their folder, and only that: other files, links (whatever their name and target) and
    // subfolders stay, and so does the data folder beside it.
    void leftoversOfKilledRunRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "link" (to the database), "dangling link", "folder"
        QTest::addColumn<bool>("removed");
        // The rows fix the pattern the clean-up matches: the job extension, a dash and six
        // characters, optionally followed by -journal. Five characters, another extension or an
        // extra suffix do not match, and neither do links or folders that bear a matching name.
        QTest::newRow("an export's database") << "export.kavri-quorix-a1B2c3"
                                              << "file" << true;
        QTest::newRow("its journal") << "export.kavri-quorix-a1B2c3-journal"
                                     << "file" << true;
        QTest::newRow("an import's copy") << "in.kavri-quorix-ZzyYxX"
                                          << "file" << true;
        QTest::newRow("a hidden import's copy") << ".kavri-quorix-Qq1Ww2"
                                                << "file" << true;
        QTest::newRow("the user's file") << "holiday.jpg"
                                         << "file" << false;
        QTest::newRow("a hidden file") << ".hidden-Qq1Ww2"
                                       << "file" << false;
        QTest::newRow("five random characters") << "export.kavri-quorix-a1B2c"
                                                << "file" << false;
        QTest::newRow("another extension") << "export.kavri-a1B2c3"
                                           << "file" << false;
        QTest::newRow("another file beside a job's") << "export.kavri-quorix-a1B2c3.txt"
                                                     << "file" << false;
        QTest::newRow("a link with a job's name") << "export.kavri-quorix-a1B2c3"
                                                  << "link" << false;
        QTest::newRow("a dangling link") << "export.kavri-quorix-a1B2c3"
                                         << "dangling link" << false;
        QTest::newRow("a folder with a job's name") << "export.kavri-quorix-a1B2c3"
                                                    << "folder" << false;
    }

    void leftoversOfKilledRunRemoved()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        // The data tag goes into the folder name, so each row starts from an empty job folder of
        // its own.
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-killed-%1").arg(QTest::currentDataTag())));
        QCOMPARE(jobfolder::removeLeftovers(), 0); // no folder yet
        const QDir jobs(temp.jobFolder());
        QVERIFY(jobs.mkpath(QStringLiteral(".")));
        // The database sits in the job folder's parent, standing for the data folder beside it;
        // the link rows point at this file, so a clean-up that followed a link would reach it.
        const QString database = QFileInfo(temp.jobFolder()).path() + QStringLiteral("/storage.dat");
        QVERIFY(writeBytes(database, "the user's sessions"));
        const QString entry = jobs.filePath(name);
        if (kind == QLatin1String("file"))
            QVERIFY(writeBytes(entry, "left by a killed run"));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(database, entry));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(jobs.filePath(QStringLiteral("gone")), entry));
        else
            QVERIFY(jobs.mkpath(name));

        // The return value counts removed entries: 1 for a matching plain file, 0 otherwise.
        QCOMPARE(jobfolder::removeLeftovers(), removed ? 1 : 0);
        QCOMPARE(temp.leftovers(), removed ? QStringList() : QStringList { name });
        // The database must keep its full length, 19 bytes for the text written, whatever was
        // removed next to it.
        QCOMPARE(QFileInfo(database).size(), qint64(qstrlen("the user's sessions")));
    }

    // A jobs' folder that is a symbolic link leads to files that are not the jobs': nothing in the
    // link's target is removed, not even a file with a job's name.
    void symlinkedJobFolderLeftAlone()
    {
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-linked")));
        const QDir elsewhere(m_dir.filePath(QStringLiteral("photos")));
        QVERIFY(elsewhere.mkpath(QStringLiteral(".")));
        const QStringList files { QStringLiteral("export.kavri-quorix-a1B2c3"), QStringLiteral("holiday.jpg") };
        for (const QString& file : files)
            QVERIFY(writeBytes(elsewhere.filePath(file), "not the jobs'"));
        // Only the parent is created; the job folder itself becomes the link on the next line.
        QVERIFY(QDir().mkpath(QFileInfo(temp.jobFolder()).path()));
        QVERIFY(QFile::link(elsewhere.absolutePath(), temp.jobFolder()));

        // The warning is required: QTest fails the test if no message matching symbolic link is
        // logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("symbolic link")));
        QCOMPARE(jobfolder::removeLeftovers(), 0);
        // entryList sorts by name by default, so it must equal files in the order written above,
        // with both files still present.
        QCOMPARE(elsewhere.entryList(QDir::Files), files);
        QVERIFY(QFileInfo(temp.jobFolder()).isSymLink());
    }

    // The main storage going away in the middle of a job closes the job's database and removes
    // its temporary file.
    void destroyedDuringJob()
    {
        TempDirectory temp(m_dir.filePath(QStringLiteral("tmp-destroyed")));
        auto storage = open(newFile());
        QVERIFY(storage);
        QList<Session*> sessions;
        for (int i = 0; i < 3; ++i)
            sessions << stored(*storage, QStringLiteral("Anna"));
        QVERIFY(storage->exportSessions(sessions, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone")))));
        // Four steps bring this three-session export into its copy stage, with the job's own
        // database open and its temporary file on disk.
        for (int i = 0; i < 4; ++i)
            tick(*storage);
        QCOMPARE(storage->jobStage(), Storage::JobExportCopySession);
        QVERIFY(storage->jobStorage());
        QCOMPARE(temp.leftovers().count(), 1);
        // The storage is destroyed while the job still holds its database and temporary file.
        storage.reset();
        flushDeletes();
        QVERIFY(temp.leftovers().isEmpty());
        // No exported file may appear at the target either; the name gains the .kavri-quorix
        // extension, as in the folder test above.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.kavri-quorix"))));
    }
};

QTEST_MAIN(TestStorageJobs)
#include "tst_storagejobs.moc"
