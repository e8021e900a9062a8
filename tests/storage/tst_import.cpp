#include "blobstream.h"
#include "jobfixture.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace jobfixture;
using namespace sessionbuilder;

namespace {

const QString kNotValid = QStringLiteral("File %1 is not a valid KAVRI document.");
const QString kReinstall
    = QStringLiteral("Please reinstall the latest software for access to saved sessions in a newer format.");

} // namespace

class TestImport : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString newFile(const QString& suffix = QStringLiteral(".dat"))
    {
        return m_dir.filePath(QStringLiteral("f%1%2").arg(++m_files).arg(suffix));
    }
    QString tempFolder() { return m_dir.filePath(QStringLiteral("tmp%1").arg(++m_files)); }

    // An export file with the given shooters' sessions (one session per name), written directly
    // through a storage on that file.
    QString exportFile(const QStringList& shooters, QStringList* uuids = nullptr)
    {
        const QString file = newFile(QStringLiteral(".kavri-quorix"));
        auto storage = open(file);
        if (!storage)
            return QString();
        int k = 0;
        for (const QString& name : shooters) {
            Session* session = stored(*storage, name, Shape { 1 + k % 3, 40, 1 + k % 2, true });
            ++k;
            if (!session)
                return QString();
            if (uuids)
                *uuids << session->uuid();
        }
        return file;
    }

    // An export file with one session of the shooter that takes several import steps: traces of
    // long aimings with a shot each.
    QString largeExportFile(const QString& shooter, int traces, QStringList* uuids = nullptr)
    {
        const QString file = newFile(QStringLiteral(".kavri-quorix"));
        auto storage = open(file);
        Session* session = storage ? stored(*storage, shooter, Shape { traces, 2000, 1, true }) : nullptr;
        if (!session)
            return QString();
        if (uuids)
            *uuids << session->uuid();
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        makeTargets(this);
    }

    // Sessions arrive with their uuids, traces, shots and shooters (a shooter already here is
    // found by name ignoring case); the import file is only read.
    void importExportFile()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString source
            = exportFile({ QStringLiteral("Anna"), QStringLiteral("Bo"), QStringLiteral("Anna") }, &uuids);
        QVERIFY(!source.isEmpty());
        const QByteArray sourceBytes = bytes(source);
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        Shooter* anna = storage->getShooter(QStringLiteral("ANNA"), true);

        QSignalSpy done(storage.get(), &Storage::jobDoneChanged);
        QSignalSpy total(storage.get(), &Storage::jobTotalChanged);
        QSignalSpy progress(storage.get(), &Storage::jobProgressChanged);
        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        // dequeue, copy, open, one per session, cleanup
        QCOMPARE(runJob(*storage), 3 + 4);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(confirms.count(), 0);
        QCOMPARE(total.at(total.count() - 2).at(0).toInt(), 4);
        QCOMPARE(done.at(done.count() - 2).at(0).toInt(), 4);
        QCOMPARE(progress.at(progress.count() - 2).at(0).toDouble(), 1.0);
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);
        QCOMPARE(bytes(source), sourceBytes);
        QVERIFY(temp.leftovers().isEmpty());

        flushDeletes();
        uuids.sort();
        QCOMPARE(jobfixture::uuids(storage->sessions()), uuids);
        QCOMPARE(storage->shooters()->count(), 2);
        QCOMPARE(census(file), census(source));
        QCOMPARE(sqlitecli::run(file,
                     QStringLiteral("SELECT p.name, count(*) FROM sessions JOIN persons p USING "
                                    "(person_id) GROUP BY p.name ORDER BY p.name;")),
            (QStringList { "ANNA|2", "Bo|1" }));
        auto original = open(source);
        QVERIFY(original);
        for (const QString& uuid : qAsConst(uuids)) {
            Session* copied = byUuid(*storage, uuid);
            Session* from = byUuid(*original, uuid);
            QVERIFY(copied && from);
            QVERIFY(copied->requiresFetchMore());
            QVERIFY(storage->sessionFetchMore(copied));
            QVERIFY(original->sessionFetchMore(from));
            QCOMPARE(copied->segments()->count(), from->segments()->count());
            QCOMPARE(copied->shots()->count(), from->shots()->count());
            QCOMPARE(copied->segments()->at(0)->count(), 40);
            QCOMPARE(copied->shots()->at(0)->offset(), from->shots()->at(0)->offset());
            QCOMPARE(copied->values(), from->values());
        }
        QVERIFY(storage->shooters()->contains(anna));
    }

    // A file of an older version is upgraded in the temporary copy; the user's file stays as it is.
    void olderFileIsUpgradedInTheCopyOnly()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString source = exportFile({ QStringLiteral("Anna") }, &uuids);
        QVERIFY(sqlitecli::run(source, QStringLiteral("ALTER TABLE sessions DROP COLUMN F; PRAGMA user_version=3;"))
                    .isEmpty());
        const QByteArray sourceBytes = bytes(source);
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QSignalSpy errors(storage.get(), &Storage::error);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        runJob(*storage);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(bytes(source), sourceBytes);
        QCOMPARE(sqlitecli::value(source, QStringLiteral("PRAGMA user_version;")), QStringLiteral("3"));
        QVERIFY(byUuid(*storage, uuids.at(0)));
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT F FROM sessions;")), QStringLiteral("0"));
        QVERIFY(temp.leftovers().isEmpty());
    }

    // A session whose uuid is stored already is skipped without a tick: importing a file twice,
    // or into the database it was exported from, copies nothing and reports nothing.
    void presentSessionsAreSkipped()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QList<Session*> sessions { stored(*storage, QStringLiteral("Anna")), stored(*storage, QStringLiteral("Bo")) };
        const QString exported = m_dir.filePath(QStringLiteral("back.kavri-quorix"));
        QVERIFY(storage->exportSessions(sessions, QUrl::fromLocalFile(exported)));
        runJob(*storage);
        const QString census0 = census(file);

        QSignalSpy done(storage.get(), &Storage::jobDoneChanged);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(exported)));
        // dequeue, copy, open, one tick that skips both, cleanup
        QCOMPARE(runJob(*storage), 5);
        QCOMPARE(done.at(done.count() - 2).at(0).toInt(), 3);
        QCOMPARE(storage->jobTotal(), 0);
        QCOMPARE(confirms.count(), 0);
        QCOMPARE(census(file), census0);
        QCOMPARE(storage->sessions()->count(), 2);

        // a file holding one new and one present session brings only the new one
        QStringList uuids;
        const QString mixed = exportFile({ QStringLiteral("Cleo") }, &uuids);
        {
            auto writer = open(mixed);
            QVERIFY(writer);
            QVERIFY(writer->writeSession(sessions.at(0)));
        }
        QVERIFY(storage->importFile(QUrl::fromLocalFile(mixed)));
        runJob(*storage);
        QCOMPARE(confirms.count(), 0);
        QCOMPARE(storage->sessions()->count(), 3);
        QVERIFY(byUuid(*storage, uuids.at(0)));
        QVERIFY(temp.leftovers().isEmpty());
    }

    // A session whose values hold a date-time in a zone Qt does not know arrives without those
    // values, with one warning; its copy here is then exported and saved like any other.
    void unsafeValuesAreLeftBehind()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString source = exportFile({ QStringLiteral("Anna") }, &uuids);
        QVERIFY(!source.isEmpty());
        const QByteArray blob = blobstream::valuesBlob(1, [](QDataStream& s) {
            s << QStringLiteral("when");
            blobstream::unknownZoneTime(s);
        });
        QVERIFY(sqlitecli::run(
            source, QStringLiteral("UPDATE sessions SET properties=X'%1';").arg(QString::fromLatin1(blob.toHex())))
                    .isEmpty());
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy warnings(storage.get(), &Storage::warning);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        runJob(*storage);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(warnings.count(), 1);
        Session* session = byUuid(*storage, uuids.at(0));
        QVERIFY(session);
        QVERIFY(storage->sessionFetchMore(session));
        QVERIFY(session->values().isEmpty());
        QCOMPARE(session->shots()->count(), 1);

        const QString exported = m_dir.filePath(QStringLiteral("unsafe-again.kavri-quorix"));
        QVERIFY(storage->exportSessions({ session }, QUrl::fromLocalFile(exported)));
        runJob(*storage);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(rows(exported, QStringLiteral("sessions")), 1);
        session->set_comments(QStringLiteral("saved"));
        QVERIFY(storage->writeSession(session));
        QCOMPARE(sqlitecli::value(file, QStringLiteral("SELECT comments FROM sessions;")), QStringLiteral("saved"));
        QCOMPARE(warnings.count(), 1);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // Each broken file gives its message and changes nothing here; the file itself is not written.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer schema") << "newer" << kNotValid + QLatin1Char(' ') + kReinstall << true;
        QTest::newRow("not a database") << "garbage" << kNotValid << false;
        QTest::newRow("empty file") << "empty" << kNotValid << false;
        QTest::newRow("no sessions") << "nosessions" << kNotValid << false;
        QTest::newRow("missing file") << "missing" << QStringLiteral("Error reading from %1.") << false;
        QTest::newRow("unreadable trace") << "damaged" << kNotValid << false;
        QTest::newRow("trace of 2^27 + 1 samples") << "oversized" << kNotValid << false;
        QTest::newRow("serie index beyond the shots") << "serie" << kNotValid << false;
        QTest::newRow("missing legacy file") << "legacy" << QStringLiteral("Error reading from %1.") << false;
    }

    void brokenFiles()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, newer);
        TempDirectory temp(tempFolder());
        QString source = newFile(QStringLiteral(".kavri-quorix"));
        if (kind == QLatin1String("newer")) {
            QVERIFY(
                sqlitecli::run(source, QStringLiteral("CREATE TABLE sessions (a); PRAGMA user_version=5;")).isEmpty());
        } else if (kind == QLatin1String("garbage")) {
            QVERIFY(writeBytes(source, QByteArray("this is no database, only words. ").repeated(200)));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(writeBytes(source, QByteArray()));
        } else if (kind == QLatin1String("nosessions")) {
            QVERIFY(open(source));
        } else if (kind == QLatin1String("damaged")) {
            source = exportFile({ QStringLiteral("Anna") });
            QVERIFY(sqlitecli::run(source, QStringLiteral("UPDATE traces SET data=X'01020304';")).isEmpty());
        } else if (kind == QLatin1String("oversized")) {
            source = exportFile({ QStringLiteral("Anna") });
            const QString blob = newFile(QStringLiteral(".blob"));
            QVERIFY(writeBytes(blob, blobstream::oversizedSamplesBlob()));
            QVERIFY(
                sqlitecli::run(source, QStringLiteral("UPDATE traces SET data=readfile('%1');").arg(blob)).isEmpty());
        } else if (kind == QLatin1String("serie")) {
            source = exportFile({ QStringLiteral("Anna") });
            QVERIFY(sqlitecli::run(source, QStringLiteral("UPDATE shots SET serie_index=65535;")).isEmpty());
        } else if (kind == QLatin1String("legacy")) {
            source = m_dir.filePath(QStringLiteral("absent.kavri"));
        } else {
            source = m_dir.filePath(QStringLiteral("absent.kavri-quorix"));
        }
        const QByteArray sourceBytes = bytes(source);
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QVERIFY(stored(*storage, QStringLiteral("Anna")));
        const QByteArray mainBytes = bytes(file);

        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy unsupported(storage.get(), &Storage::jobErrorsUnsupportedFormatVersionChanged);
        QStringList confirmed;
        connect(storage.get(), &Storage::confirm, this, [&](const QString& text) { confirmed << text; });
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        QVERIFY(runJob(*storage) < 10);

        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), message.arg(source));
        QCOMPARE(confirmed,
            QStringList {
                QStringLiteral("Unable to import 1 file(s).") + (newer ? QLatin1Char(' ') + kReinstall : QString()) });
        QCOMPARE(unsupported.count(), newer ? 2 : 0);
        QCOMPARE(bytes(file), mainBytes);
        QCOMPARE(bytes(source), sourceBytes);
        QCOMPARE(storage->sessions()->count(), 1);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // The queue goes on after a failed file; the summary counts the failures in plural form and
    // adds the reinstall sentence when one file came from a newer version. A file chosen while
    // the import runs joins the queue.
    void queueGoesOnAfterFailures()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString first = exportFile({ QStringLiteral("Anna"), QStringLiteral("Bo") }, &uuids);
        const QString newer = newFile(QStringLiteral(".kavri-quorix"));
        QVERIFY(sqlitecli::run(newer, QStringLiteral("CREATE TABLE t (a); PRAGMA user_version=7;")).isEmpty());
        const QString garbage = newFile(QStringLiteral(".kavri-quorix"));
        QVERIFY(writeBytes(garbage, QByteArray(5000, 'x')));
        const QString last = exportFile({ QStringLiteral("Cleo") }, &uuids);
        auto storage = open(newFile());
        QVERIFY(storage);

        QSignalSpy errors(storage.get(), &Storage::error);
        QSignalSpy confirms(storage.get(), &Storage::confirm);
        for (const QString& path : { first, newer, garbage })
            QVERIFY(storage->importFile(QUrl::fromLocalFile(path)));
        for (int i = 0; i < 4; ++i)
            tick(*storage);
        QCOMPARE(storage->jobPath(), first);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(last)));
        runJob(*storage);

        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).at(0).toString(), kNotValid.arg(newer) + QLatin1Char(' ') + kReinstall);
        QCOMPARE(errors.at(1).at(0).toString(), kNotValid.arg(garbage));
        QCOMPARE(confirms.count(), 1);
        QCOMPARE(confirms.at(0).at(0).toString(), QStringLiteral("Unable to import 2 file(s). ") + kReinstall);
        flushDeletes();
        uuids.sort();
        QCOMPARE(jobfixture::uuids(storage->sessions()), uuids);
        QVERIFY(temp.leftovers().isEmpty());
    }

    void acceptedNames_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("export file") << QUrl::fromLocalFile(QStringLiteral("/x/a.kavri-quorix")) << true;
        QTest::newRow("legacy document") << QUrl::fromLocalFile(QStringLiteral("/x/a.kavri")) << true;
        QTest::newRow("capitals") << QUrl::fromLocalFile(QStringLiteral("/x/a.KAVRI-QUORIX")) << false;
        QTest::newRow("legacy in capitals") << QUrl::fromLocalFile(QStringLiteral("/x/a.KAVRI")) << false;
        QTest::newRow("other extension") << QUrl::fromLocalFile(QStringLiteral("/x/a.dat")) << false;
        QTest::newRow("not a local file") << QUrl(QStringLiteral("https://127.0.0.1/a.kavri-quorix")) << false;
    }

    void acceptedNames()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, accepted);
        Storage storage;
        QCOMPARE(storage.importFile(url), accepted);
        QCOMPARE(storage.importQueue().count(), accepted ? 1 : 0);
        QCOMPARE(storage.jobInProgress(), accepted);
        storage.jobCancel();
    }

    // A cancel keeps what was copied, drops the queued files and the temporary copy, and reports
    // the failures counted so far.
    void cancelKeepsFinishedWork()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        const QString broken = newFile(QStringLiteral(".kavri-quorix"));
        QVERIFY(writeBytes(broken, QByteArray()));
        QStringList uuids;
        const QString three
            = exportFile({ QStringLiteral("Anna"), QStringLiteral("Bo"), QStringLiteral("Cleo") }, &uuids);
        const QString queued = exportFile({ QStringLiteral("Dan") });
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);

        QSignalSpy confirms(storage.get(), &Storage::confirm);
        for (const QString& path : { broken, three, queued })
            QVERIFY(storage->importFile(QUrl::fromLocalFile(path)));
        while (storage->sessions()->count() < 2) {
            QVERIFY(storage->jobInProgress());
            tick(*storage);
        }
        QCOMPARE(storage->jobPath(), three);
        QVERIFY(storage->jobStorage());
        QCOMPARE(temp.leftovers().count(), 1);
        storage->jobCancel();

        QCOMPARE(confirms.count(), 1);
        QCOMPARE(confirms.at(0).at(0).toString(), QStringLiteral("Unable to import 1 file(s)."));
        QVERIFY(!storage->jobInProgress());
        QVERIFY(storage->importQueue().isEmpty());
        QVERIFY(temp.leftovers().isEmpty());
        QCOMPARE(rows(file, QStringLiteral("sessions")), 2);
        QCOMPARE(storage->sessions()->count(), 2);
        QVERIFY(byUuid(*storage, uuids.at(0)) && byUuid(*storage, uuids.at(1)));
    }

    // A shooter that this database does not know comes with the session's rows: when they are
    // refused (here by a trigger, as a full disk or a kill before the commit would), no shooter
    // without sessions stays, in the file or in the list. A small session is copied in one step,
    // a large one over several; the row written last is refused.
    void refusedCopyLeavesNoShooter_data()
    {
        QTest::addColumn<int>("traces");
        QTest::addColumn<QString>("refused");
        QTest::newRow("one step, session row refused") << 2 << "INSERT";
        QTest::newRow("several steps, last step refused") << 40 << "UPDATE";
    }

    void refusedCopyLeavesNoShooter()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, traces);
        QFETCH(QString, refused);
        TempDirectory temp(tempFolder());
        const QString source = largeExportFile(QStringLiteral("Anna Berg"), traces);
        QVERIFY(!source.isEmpty());
        const QString file = newFile();
        {
            auto storage = open(file);
            QVERIFY(stored(*storage, QStringLiteral("Cleo")));
        }
        QVERIFY(sqlitecli::run(file,
            QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON sessions BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                .arg(refused))
                    .isEmpty());
        const QString census0 = census(file);
        auto storage = open(file);
        QVERIFY(storage);
        QSignalSpy errors(storage.get(), &Storage::error);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        runJob(*storage);

        QCOMPARE(errors.count(), 1);
        QCOMPARE(census(file), census0);
        QVERIFY(!storage->getShooter(QStringLiteral("Anna Berg"), false));
        QCOMPARE(storage->shooters()->count(), 1);
        QCOMPARE(storage->sessions()->count(), 1);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // A large session is copied over several steps, and the progress moves at each. The program
    // killed after any of them loses and damages nothing: the file as it is then opens with the
    // sessions it had, or with these and the whole imported one, and the shooter only with it.
    void largeSessionInStepsSurvivesKill()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString source = largeExportFile(QStringLiteral("Anna Berg"), 60, &uuids);
        QVERIFY(!source.isEmpty());
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QVERIFY(stored(*storage, QStringLiteral("Cleo")));
        const QString census0 = census(file);
        auto original = open(source);
        QVERIFY(original);
        Session* from = byUuid(*original, uuids.at(0));
        QVERIFY(from && original->sessionFetchMore(from));
        const QString census1
            = QStringLiteral("2|2|%1|%2").arg(2 + from->segments()->count()).arg(4 + from->shots()->count());

        QSignalSpy progress(storage.get(), &Storage::jobProgressChanged);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        int ticks = 0;
        bool complete = false;
        while (storage->jobInProgress()) {
            // From the first read of the session on, no step leaves the progress bar where it was:
            // the reading of a large session takes as many steps as its copy.
            const bool copying = storage->jobStage() == Storage::JobImportCopySession;
            const double before = storage->jobProgress();
            tick(*storage);
            ++ticks;
            if (copying && storage->jobInProgress())
                QVERIFY2(storage->jobProgress() > before,
                    qPrintable(QStringLiteral("step %1 left the progress at %2").arg(ticks).arg(before)));
            // What a kill now would leave: the file as it is between two steps, opened anew.
            const QString killed = m_dir.filePath(QStringLiteral("killed%1.dat").arg(ticks));
            QVERIFY(QFile::copy(file, killed));
            auto reopened = open(killed);
            QVERIFY(reopened);
            const bool imported = byUuid(*reopened, uuids.at(0)) != nullptr;
            QVERIFY(!complete || imported);
            complete = imported;
            QCOMPARE(reopened->sessions()->count(), imported ? 2 : 1);
            QCOMPARE(reopened->shooters()->count(), imported ? 2 : 1);
            reopened.reset();
            QCOMPARE(census(killed), imported ? census1 : census0);
        }
        QVERIFY(complete);
        // dequeue, copy, open, load, 2 copy steps at least, cleanup
        QVERIFY2(ticks >= 7, qPrintable(QString::number(ticks)));
        // The progress moves on at the steps, never back, and is whole before it closes.
        QSet<double> seen;
        double last = 0;
        for (int i = 0; i + 1 < progress.count(); ++i) {
            const double value = progress.at(i).at(0).toDouble();
            QVERIFY2(value >= last, qPrintable(QStringLiteral("%1 after %2").arg(value).arg(last)));
            last = value;
            if (value > 0 && value < 1)
                seen.insert(value);
        }
        QCOMPARE(last, 1.0);
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);
        QVERIFY(seen.size() >= 4);

        Session* copied = byUuid(*storage, uuids.at(0));
        QVERIFY(copied && storage->sessionFetchMore(copied));
        QCOMPARE(copied->segments()->count(), from->segments()->count());
        QCOMPARE(copied->shots()->count(), from->shots()->count());
        const QVector<Trace::Sample> copiedSamples = copied->segments()->last()->samples();
        const QVector<Trace::Sample> fromSamples = from->segments()->last()->samples();
        QCOMPARE(copiedSamples.size(), fromSamples.size());
        QCOMPARE(copiedSamples.last().x(), fromSamples.last().x());
        QCOMPARE(copiedSamples.last().trigger(), fromSamples.last().trigger());
        QCOMPARE(copied->shooter()->name(), QStringLiteral("Anna Berg"));
        QVERIFY(temp.leftovers().isEmpty());
    }

    // Two programs on one file where the data folder's lock is not taken: the second one's open
    // takes the first one's copy under way for a killed one's and removes it. The import then
    // fails and says why, instead of ending without its session, and leaves no rows of it, nor a
    // shooter; the file opens with what it had. afterSteps: the copy steps done before that open.
    // storedMeanwhile: the second program then stores a session, which takes the row ids the
    // copy's rows had (no table counts its ids up); it keeps every trace and shot.
    void secondOpenDuringCopy_data()
    {
        QTest::addColumn<int>("afterSteps");
        QTest::addColumn<bool>("storedMeanwhile");
        QTest::newRow("after the first step") << 1 << false;
        QTest::newRow("before the last step") << -1 << false;
        QTest::newRow("after the first step, a session stored meanwhile") << 1 << true;
        QTest::newRow("before the last step, a session stored meanwhile") << -1 << true;
    }

    void secondOpenDuringCopy()
    {
        REQUIRE_SQLITE3();
        QFETCH(int, afterSteps);
        QFETCH(bool, storedMeanwhile);
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString source = largeExportFile(QStringLiteral("Anna Berg"), 60, &uuids);
        QVERIFY(!source.isEmpty());
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QVERIFY(stored(*storage, QStringLiteral("Cleo")));
        const QString census0 = census(file);

        QSignalSpy errors(storage.get(), &Storage::error);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        // The copy is under way once its stand-in row is in the file.
        while (rows(file, QStringLiteral("sessions")) < 2) {
            QVERIFY(storage->jobInProgress());
            tick(*storage);
        }
        tick(*storage);
        const int perStep = rows(file, QStringLiteral("traces")) - 2;
        QVERIFY(perStep > 0 && perStep < 60);
        const int steps = afterSteps > 0 ? afterSteps : (60 + perStep - 1) / perStep - 1;
        for (int i = 1; i < steps; ++i)
            tick(*storage);
        QCOMPARE(rows(file, QStringLiteral("sessions")), 2);
        const QString copyRows = sqlitecli::value(file,
            QStringLiteral("SELECT max(session_id), (SELECT min(trace_id) FROM traces WHERE session_id=2), (SELECT "
                           "min(shot_id) FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE "
                           "session_id=2)) FROM sessions;"));
        QString meanwhile;
        {
            auto second = open(file);
            QVERIFY(second);
            QCOMPARE(second->sessions()->count(), 1);
            QCOMPARE(second->shooters()->count(), 1);
            if (storedMeanwhile) {
                // Written as a window writes, without an event loop that would run the import meanwhile.
                Session* session
                    = build(*second, second->getShooter(QStringLiteral("Dan"), true), Shape { 3, 30, 2, true });
                QVERIFY(second->writeSession(session));
                meanwhile = session->uuid();
            }
        }
        const QString census1 = census(file);
        if (storedMeanwhile) {
            // Dan's session stands where the copy's rows stood.
            QCOMPARE(census1, QStringLiteral("2|2|5|10"));
            QCOMPARE(sqlitecli::value(file,
                         QStringLiteral("SELECT session_id, min(trace_id), (SELECT min(shot_id) FROM shots WHERE "
                                        "trace_id IN (SELECT trace_id FROM traces WHERE session_id=2)) FROM traces "
                                        "WHERE session_id=2;")),
                copyRows);
        } else {
            QCOMPARE(census1, census0);
        }
        runJob(*storage);

        QCOMPARE(errors.count(), 1);
        QVERIFY2(errors.at(0).at(0).toString().contains(QStringLiteral("another program")),
            qPrintable(errors.at(0).at(0).toString()));
        QCOMPARE(census(file), census1);
        QVERIFY(!byUuid(*storage, uuids.at(0)));
        QCOMPARE(storage->shooters()->count(), 1);
        storage.reset();
        auto reopened = open(file);
        QVERIFY(reopened);
        QCOMPARE(reopened->sessions()->count(), storedMeanwhile ? 2 : 1);
        QCOMPARE(census(file), census1);
        if (storedMeanwhile) {
            Session* session = byUuid(*reopened, meanwhile);
            QVERIFY(session && reopened->sessionFetchMore(session));
            QCOMPARE(session->segments()->count(), 3);
            QCOMPARE(session->shots()->count(), 6);
        }
        QVERIFY(temp.leftovers().isEmpty());
    }

    // What copies cut short left is removed at the next open: a stand-in session row with its
    // traces and shots (a killed program), and traces with shots whose session row is gone (a copy
    // whose stand-in another program removed, written by an earlier version that went on
    // writing). The sessions and shooters of the file stay.
    void leftoversRemovedAtOpen_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("killed copy") << QStringLiteral(
            "INSERT INTO sessions (uuid, person_id, target_uuid, distance, caliber, timer, shot_count, sample_rate, "
            "position, comments, properties, result) SELECT '*' || substr(uuid, 2, 36) || '*', 0, target_uuid, "
            "distance, caliber, timer, shot_count, sample_rate, position, comments, properties, result FROM sessions "
            "WHERE session_id=2; UPDATE traces SET session_id=(SELECT max(session_id) FROM sessions) WHERE "
            "session_id=2;");
        QTest::newRow("traces without their session")
            << QStringLiteral("UPDATE traces SET session_id=77 WHERE session_id=2;");
    }

    void leftoversRemovedAtOpen()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, sql);
        const QString file = newFile();
        {
            auto storage = open(file);
            QVERIFY(storage);
            QVERIFY(stored(*storage, QStringLiteral("Anna")));
            QVERIFY(stored(*storage, QStringLiteral("Bo"), Shape { 3, 30, 2, true }));
        }
        // Bo's session becomes what a copy left: its rows go, its shooter stays.
        QVERIFY(sqlitecli::run(file, sql + QStringLiteral("DELETE FROM sessions WHERE session_id=2;")).isEmpty());
        auto storage = open(file);
        QVERIFY(storage);
        QCOMPARE(storage->sessions()->count(), 1);
        QCOMPARE(storage->shooters()->count(), 2);
        QCOMPARE(census(file), QStringLiteral("2|1|2|4"));
        QVERIFY(storage->sessionFetchMore(storage->sessions()->at(0)));
    }

    // A stored phase is a number from 0 to 1, or NULL for none. The load refuses a session with any
    // other (the schema's check is not in every file: a file of another program, or an older one),
    // as the import refuses the file: such a phase made the breach infinite and its direction
    // undefined.
    void phaseOutsideRange_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("loads");
        QTest::newRow("far above") << "1e308" << false;
        QTest::newRow("far below") << "-1e308" << false;
        QTest::newRow("infinite") << "9e999" << false;
        QTest::newRow("minus infinite") << "-9e999" << false;
        QTest::newRow("just above one") << "1.0000001" << false;
        QTest::newRow("just below zero") << "-0.0000001" << false;
        QTest::newRow("text") << "'half'" << false;
        QTest::newRow("zero") << "0.0" << true;
        QTest::newRow("one") << "1.0" << true;
        QTest::newRow("none") << "NULL" << true;
    }

    void phaseOutsideRange()
    {
        REQUIRE_SQLITE3();
        QFETCH(QString, phase);
        QFETCH(bool, loads);
        TempDirectory temp(tempFolder());
        QStringList uuids;
        const QString source = exportFile({ QStringLiteral("Anna") }, &uuids);
        QVERIFY(!source.isEmpty());
        QVERIFY(sqlitecli::run(
            source, QStringLiteral("PRAGMA ignore_check_constraints=ON; UPDATE shots SET phase=%1;").arg(phase))
                    .isEmpty());

        // whole, and in pieces as the jobs load
        for (bool pieces : { false, true }) {
            auto file = open(source);
            QVERIFY(file);
            Session* session = byUuid(*file, uuids.at(0));
            QVERIFY(session);
            bool done = false;
            QCOMPARE(pieces ? file->sessionFetchPiece(session, 1, done) : file->sessionFetchMore(session), loads);
        }

        auto storage = open(newFile());
        QVERIFY(storage);
        QSignalSpy errors(storage.get(), &Storage::error);
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        runJob(*storage);
        QCOMPARE(errors.count(), loads ? 0 : 1);
        if (!loads)
            QCOMPARE(errors.at(0).at(0).toString(), kNotValid.arg(source));
        QCOMPARE(storage->sessions()->count(), loads ? 1 : 0);
        QVERIFY(temp.leftovers().isEmpty());
    }

    // The windows' writes go on between the steps of a large session; a cancel in the middle
    // takes the session's rows back at once and keeps what the windows wrote.
    void windowWritesDuringLargeSession()
    {
        REQUIRE_SQLITE3();
        TempDirectory temp(tempFolder());
        const QString source = largeExportFile(QStringLiteral("Anna Berg"), 60);
        QVERIFY(!source.isEmpty());
        const QString file = newFile();
        auto storage = open(file);
        QVERIFY(storage);
        QVERIFY(stored(*storage, QStringLiteral("Cleo")));
        QVERIFY(storage->importFile(QUrl::fromLocalFile(source)));
        while (rows(file, QStringLiteral("traces")) < 10) {
            QVERIFY(storage->jobInProgress());
            tick(*storage);
        }
        // Written as a window writes, without an event loop that would run the job meanwhile.
        QVERIFY(storage->writeSession(build(*storage, storage->getShooter(QStringLiteral("Dan"), true))));
        tick(*storage);
        QVERIFY(rows(file, QStringLiteral("traces")) > 12);
        storage->jobCancel();
        // Cleo's and Dan's sessions: two traces of two shots each
        QCOMPARE(census(file), QStringLiteral("2|2|4|8"));
        QCOMPARE(storage->sessions()->count(), 2);
        QVERIFY(temp.leftovers().isEmpty());
    }
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
