#include "app/eventlog.h"
#include "rangefixture.h"
#include "tests/storage/sqlitecli.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QString kAirPistol = QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}");

} // namespace

// Browsing the stored sessions of a window: opening them lazily, stepping, exporting and deleting.
class TestCatalog : public QObject {
    Q_OBJECT

private:
    rangetest::AppEnv m_env;
    Storage* storage() const { return m_env.storage(); }

    // A new session of the shooter in the store's list, on the air pistol target at 10 m, 4.5 mm.
    Session* listedSession(const QString& shooter)
    {
        auto* session = new Session(storage(), nullptr);
        storage()->sessions()->append(session);
        session->update_sampleRate(100);
        session->set_shooter(storage()->getShooter(shooter, true));
        session->set_targetDescriptor(m_env.target(kAirPistol));
        session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
        session->set_distance(RealValue(10, RealValue::METERS));
        return session;
    }

    // A written session of the shooter with one trace at `timer` holding `shots` shots; none makes
    // a session that the catalogue does not list.
    Session* stored(const QString& shooter, int shots, qint64 timer)
    {
        Session* session = listedSession(shooter);
        Trace* trace = session->appendSegment(timer);
        for (int i = 0; i < 40; ++i)
            trace->appendSample(-1, Trace::Sample(float(i) * 0.5f, 1.0f, 0.0f));
        for (int k = 0; k < shots; ++k)
            trace->appendShot(0, 10 + 5 * k, false, std::numeric_limits<double>::quiet_NaN());
        trace->update_readOnly(true);
        return storage()->writeSession(session) ? session : nullptr;
    }

    // A written and unloaded session of `traces` traces of 5,000 samples, one shot each: too long
    // to load at once when opened.
    Session* storedLong(const QString& shooter, int traces, qint64 timer)
    {
        Session* session = listedSession(shooter);
        for (int k = 0; k < traces; ++k) {
            Trace* trace = session->appendSegment(timer + k * 60000);
            for (int i = 0; i < 5000; ++i)
                trace->appendSample(-1, Trace::Sample(float(i % 40) * 0.5f, float(k), 0.0f));
            trace->appendShot(ushort(k / 10), 4990, false, std::numeric_limits<double>::quiet_NaN());
            trace->update_readOnly(true);
        }
        if (!storage()->writeSession(session) || !storage()->unloadSession(session))
            return nullptr;
        return session;
    }

    int events(EventLogItem::EventLevel level) const
    {
        int n = 0;
        QQmlObjectListModel<EventLogItem>* items = m_env.app->log()->itemList();
        for (int i = 0; i < items->count(); ++i)
            n += items->at(i)->level() == level ? 1 : 0;
        return n;
    }

    static int rows(const char* table)
    {
        return sqlitecli::value(
            rangetest::databasePath(), QStringLiteral("SELECT COUNT(*) FROM %1;").arg(QLatin1String(table)))
            .toInt();
    }

    std::unique_ptr<RangeData> catalogueRange()
    {
        auto r = std::make_unique<RangeData>();
        r->gotoCatalogMode();
        return r;
    }

    // A practice window fed by `s` whose live session holds one shot with its aiming ended.
    static Session* shotOnce(RangeData& practice, rangetest::Shooting& s)
    {
        s.start(&practice);
        s.fireShot();
        s.endAiming();
        Session* shooting = practice.session();
        return shooting && shooting->live() ? shooting : nullptr;
    }

private slots:
    void init()
    {
        QVERIFY(m_env.open("catalog"));
        QTRY_VERIFY(m_env.ready());
    }
    void cleanup() { m_env.close(); }

    // A stored session is loaded when it is first opened and never again; the empty practice
    // session it replaces leaves the store's list.
    void openingLoadsOnce()
    {
        Session* first = stored(QStringLiteral("Ann"), 2, 1700000000000);
        Session* second = stored(QStringLiteral("Ann"), 3, 1700000100000);
        QVERIFY(first && second);
        QVERIFY(storage()->unloadSession(first));
        QVERIFY(storage()->unloadSession(second));
        QVERIFY(first->requiresFetchMore() && first->shots()->isEmpty());

        auto r = catalogueRange();
        QCOMPARE(r->catalogSelectedShooter()->name(), QStringLiteral("Ann"));
        QCOMPARE(r->catalogSelectedSession(), first);
        Session* practice = r->session();
        QCOMPARE(practice->summaryShotCount(), 0);
        QSignalSpy loads(first, &Session::requiresFetchMoreChanged);

        r->gotoSessionViewStep();
        QCOMPARE(r->catalogStep(), RangeData::SessionViewStep);
        QCOMPARE(r->session(), first);
        QVERIFY(!first->requiresFetchMore());
        QCOMPARE(first->shots()->count(), 2);
        QCOMPARE(loads.count(), 1);
        QVERIFY(!storage()->sessions()->contains(practice));
        QVERIFY(!r->hardware()->session());
        QCOMPARE(r->selectedShot(), first->shots()->first());
        QVERIFY(!first->live());

        r->gotoNextSession();
        QCOMPARE(r->session(), second);
        QCOMPARE(r->catalogSelectedSession(), second);
        QCOMPARE(second->shots()->count(), 3);
        // A current session with shots stays listed.
        QVERIFY(storage()->sessions()->contains(first));
        r->gotoPreviousSession();
        QCOMPARE(r->session(), first);
        QCOMPARE(loads.count(), 1);

        // Back to the list: a new empty session with the viewed one's conditions.
        r->gotoSelectSessionStep();
        QCOMPARE(r->catalogStep(), RangeData::SelectSessionStep);
        QVERIFY(r->session() != first);
        QCOMPARE(r->session()->shooter(), first->shooter());
        QCOMPARE(r->session()->targetDescriptor(), first->targetDescriptor());
        QVERIFY(storage()->sessions()->contains(first));
        QCOMPARE(r->hardware()->session(), r->session());
    }

    void viewRefused_data()
    {
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<int>("shots");
        QTest::newRow("selected session without shots") << true << 0;
        QTest::newRow("outside the catalogue") << false << 2;
    }

    void viewRefused()
    {
        QFETCH(bool, catalogue);
        QFETCH(int, shots);
        Session* session = stored(QStringLiteral("Ann"), shots, 1700000000000);
        auto r = std::make_unique<RangeData>();
        if (catalogue)
            r->gotoCatalogMode();
        r->set_catalogSelectedSession(session);
        Session* current = r->session();
        r->gotoSessionViewStep();
        QCOMPARE(r->catalogStep(), RangeData::SelectSessionStep);
        QCOMPARE(r->session(), current);
        r->set_catalogSelectedSession(nullptr);
        r->gotoSessionViewStep();
        QCOMPARE(r->catalogStep(), RangeData::SelectSessionStep);
    }

    void neighbours_data()
    {
        QTest::addColumn<int>("open"); // 0 to 2 in the list, 3 a session of another shooter
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("afterPrevious");
        QTest::addColumn<int>("afterNext");

        QTest::newRow("first") << 0 << false << true << 0 << 1;
        QTest::newRow("middle") << 1 << true << true << 0 << 2;
        QTest::newRow("last") << 2 << true << false << 1 << 2;
        QTest::newRow("not in the list") << 3 << false << true << 3 << 0;
    }

    // The step buttons follow the position of the open session in the filtered, ordered list.
    void neighbours()
    {
        QFETCH(int, open);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QFETCH(int, afterPrevious);
        QFETCH(int, afterNext);
        QVector<Session*> sessions { stored(QStringLiteral("Ann"), 1, 1700000300000),
            stored(QStringLiteral("Ann"), 2, 1700000100000), stored(QStringLiteral("Ann"), 1, 1700000500000),
            stored(QStringLiteral("Zoe"), 1, 1700000200000) };
        stored(QStringLiteral("Ann"), 0, 1700000400000); // not listed: no shots
        std::sort(
            sessions.begin(), sessions.begin() + 3, [](Session* a, Session* b) { return a->timer() < b->timer(); });

        auto r = catalogueRange();
        QCOMPARE(r->catalogSelectedShooter()->name(), QStringLiteral("Ann"));
        QCOMPARE(r->catalogSessions()->count(), 3);
        r->gotoSessionViewStep();
        r->gotoSession(sessions[open]);
        QCOMPARE(r->session(), sessions[open]);
        QCOMPARE(r->previousSessionAvailable(), previous);
        QCOMPARE(r->nextSessionAvailable(), next);
        r->gotoPreviousSession();
        QCOMPARE(r->session(), sessions[afterPrevious]);
        r->gotoSession(sessions[open]);
        r->gotoNextSession();
        QCOMPARE(r->session(), sessions[afterNext]);
    }

    void deletion_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("sessions"); // stored rows left
        QTest::addColumn<int>("persons");

        QTest::newRow("everything: only the sessions go") << "all" << 0 << 2;
        QTest::newRow("one session") << "session" << 2 << 2;
        QTest::newRow("a shooter without any checked session") << "shooter" << 1 << 1;
        QTest::newRow("nothing") << "none" << 3 << 2;
    }

    void deletion()
    {
        QFETCH(QString, checked);
        QFETCH(int, sessions);
        QFETCH(int, persons);
        REQUIRE_SQLITE3();
        Session* a1 = stored(QStringLiteral("Ann"), 1, 1700000000000);
        stored(QStringLiteral("Ann"), 2, 1700000100000);
        stored(QStringLiteral("Zoe"), 1, 1700000200000);
        QCOMPARE(rows("sessions"), 3);
        QCOMPARE(rows("persons"), 2);
        auto r = catalogueRange();
        if (checked == QLatin1String("all"))
            storage()->setChecked(true);
        else if (checked == QLatin1String("session"))
            a1->set_checked(true);
        else if (checked == QLatin1String("shooter"))
            a1->shooter()->update_checkState(Qt::Checked);
        storage()->_updateCounts();
        QSignalSpy jobs(storage(), &Storage::jobInProgressChanged);
        r->catalogDeleteSelection();
        QTRY_VERIFY(!storage()->jobInProgress());
        QCOMPARE(jobs.count(), checked == QLatin1String("none") ? 0 : 2);
        QCOMPARE(rows("sessions"), sessions);
        QCOMPARE(rows("persons"), persons);
    }

    void exportNothingChecked()
    {
        stored(QStringLiteral("Ann"), 1, 1700000000000);
        auto r = catalogueRange();
        QSignalSpy jobs(storage(), &Storage::jobInProgressChanged);
        r->exportSessions(QUrl::fromLocalFile(m_env.dir->filePath(QStringLiteral("out"))));
        QCOMPARE(jobs.count(), 0);
        QVERIFY(!QFile::exists(m_env.dir->filePath(QStringLiteral("out.kavri-quorix"))));
    }

    // A file that is not on this computer cannot be exported to: a warning instead of silence.
    void exportToARemoteUrl()
    {
        Session* session = stored(QStringLiteral("Ann"), 1, 1700000000000);
        auto r = catalogueRange();
        session->set_checked(true);
        const int warnings = events(EventLogItem::Warning);
        QSignalSpy jobs(storage(), &Storage::jobInProgressChanged);
        r->exportSessions(QUrl(QStringLiteral("https://example.invalid/sessions")));
        QCOMPARE(jobs.count(), 0);
        QCOMPARE(events(EventLogItem::Warning), warnings + 1);
    }

    void deletingTheViewedShooter_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("as stored") << false;
        QTest::newRow("with an unsaved comment") << true;
    }

    // Deleting the shooter of the session on view takes the session with it: the window goes on
    // with a new session from its home screen. Nothing the user keeps is lost, so nothing is
    // reported, not even for an edit that was never saved.
    void deletingTheViewedShooter()
    {
        QFETCH(bool, edited);
        REQUIRE_SQLITE3();
        Session* zoe = stored(QStringLiteral("Zoe"), 2, 1700000000000);
        stored(QStringLiteral("Ann"), 1, 1700000100000);
        auto r = catalogueRange();
        r->set_catalogSelectedShooter(zoe->shooter());
        QCOMPARE(r->catalogSelectedSession(), zoe);
        r->gotoSessionViewStep();
        QCOMPARE(r->session(), zoe);
        if (edited) {
            zoe->set_comments(QStringLiteral("windy"));
            QVERIFY(zoe->hasUnsavedData());
        }
        const int errors = events(EventLogItem::Error);
        zoe->shooter()->update_checkState(Qt::Checked);
        storage()->_updateCounts();
        r->catalogDeleteSelection();
        QTRY_VERIFY(!storage()->jobInProgress());
        rangetest::flushDeletes();
        QTRY_COMPARE(r->mode(), RangeData::UndefinedMode);
        QVERIFY(r->session());
        QVERIFY(!r->session()->shooter());
        QVERIFY(storage()->sessions()->contains(r->session()));
        QCOMPARE(r->hardware()->session(), r->session());
        QCOMPARE(events(EventLogItem::Error), errors);
        QCOMPARE(rows("sessions"), 1);
        QCOMPARE(rows("persons"), 1);
    }

    void viewingAnotherWindowsPracticeSession_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("home") << "home";
        QTest::newRow("back to the list") << "list";
        QTest::newRow("another session") << "another";
        QTest::newRow("window closed") << "close";
    }

    // Another window's practice session, viewed and left in the catalogue, stays in use by the
    // window that records into it: it cannot be deleted, and that window goes on storing its shots.
    void viewingAnotherWindowsPracticeSession()
    {
        QFETCH(QString, leave);
        REQUIRE_SQLITE3();
        Session* other = stored(QStringLiteral("Ann"), 1, 1600000000000);
        auto practice = std::make_unique<RangeData>();
        rangetest::Shooting s;
        Session* shooting = shotOnce(*practice, s);
        QVERIFY(shooting);

        auto r = catalogueRange();
        r->set_catalogSelectedSession(shooting);
        r->gotoSessionViewStep();
        QCOMPARE(r->session(), shooting);
        if (leave == QLatin1String("home"))
            r->gotoHome();
        else if (leave == QLatin1String("list"))
            r->gotoSelectSessionStep();
        else if (leave == QLatin1String("another"))
            r->gotoSession(other);
        else
            r.reset();
        if (r)
            QVERIFY(r->session() != shooting);
        QVERIFY(shooting->live());

        QSignalSpy errors(storage(), &Storage::error);
        QVERIFY(!storage()->deleteSession(shooting));
        rangetest::flushDeletes();
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.at(0).at(0).toString().endsWith(
            QStringLiteral("is open in a shooting window and was not deleted.")));
        QVERIFY(storage()->sessions()->contains(shooting));

        s.stream.lost();
        s.fireShot();
        s.endAiming();
        QCOMPARE(practice->mode(), RangeData::PracticeMode);
        QCOMPARE(practice->session(), shooting);
        QCOMPARE(shooting->shots()->count(), 2);
        QTRY_COMPARE(sqlitecli::value(rangetest::databasePath(),
                         QStringLiteral("SELECT COUNT(*) FROM shots JOIN traces USING (trace_id) JOIN sessions "
                                        "USING (session_id) WHERE uuid = '%1';")
                             .arg(shooting->uuid())),
            QStringLiteral("2"));
    }

    void deletionRefusedSaysWhy_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("left");
        QTest::newRow("the open session") << true << ""
                                          << "Unable to delete 1 item(s): they are open in a shooting window." << 1;
        QTest::newRow("the open session and a stored one")
            << true << "deleted"
            << "Unable to delete 1 item(s): they are open in a shooting window." << 1;
        QTest::newRow("the open session and one the database keeps")
            << true << "kept"
            << "Unable to delete 2 item(s). 1 of them are open in a shooting window." << 2;
        QTest::newRow("one the database keeps") << false << "kept"
                                                << "Unable to delete 1 item(s)." << 2;
    }

    // The message that ends a refused deletion says why when another window has a session open,
    // so that the user knows to close that window first.
    void deletionRefusedSaysWhy()
    {
        QFETCH(bool, open);
        QFETCH(QString, other);
        QFETCH(QString, message);
        QFETCH(int, left);
        REQUIRE_SQLITE3();
        auto practice = std::make_unique<RangeData>();
        rangetest::Shooting s;
        Session* shooting = shotOnce(*practice, s);
        QVERIFY(shooting);
        Session* stored1 = other.isEmpty() ? nullptr : stored(QStringLiteral("Ann"), 1, 1600000000000);
        if (other == QLatin1String("kept")) {
            QVERIFY(sqlitecli::run(rangetest::databasePath(),
                QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON traces BEGIN SELECT RAISE(ABORT, 'kept'); END;"))
                        .isEmpty());
        }
        QCOMPARE(rows("sessions"), stored1 ? 2 : 1);

        auto r = catalogueRange();
        shooting->set_checked(open);
        if (stored1)
            stored1->set_checked(true);
        storage()->_updateCounts();
        QSignalSpy confirms(storage(), &Storage::confirm);
        r->catalogDeleteSelection();
        QTRY_VERIFY(!storage()->jobInProgress());
        rangetest::flushDeletes();
        QCOMPARE(confirms.count(), 1);
        QCOMPARE(confirms.at(0).at(0).toString(), message);
        QCOMPARE(rows("sessions"), left);
        QVERIFY(storage()->sessions()->contains(shooting));
        if (other == QLatin1String("kept"))
            QVERIFY(sqlitecli::run(rangetest::databasePath(), QStringLiteral("DROP TRIGGER keep;")).isEmpty());
    }

    void interruptedAimingOpensClosed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("gotoHome") << "gotoHome";
        QTest::newRow("back to target selection") << "selectTarget";
        QTest::newRow("deleteAllShots") << "deleteAllShots";
        QTest::newRow("mains frequency") << "mains";
    }

    // Shooting left 0.2 s after a shot, before the aiming ended: the session opened from the
    // catalogue shows a closed trace with its distance chart.
    void interruptedAimingOpensClosed()
    {
        QFETCH(QString, path);
        auto r = std::make_unique<RangeData>();
        rangetest::Shooting s;
        s.start(r.get());
        s.fireShot();
        Session* fired = r->session();
        Trace* trace = s.trace();
        QVERIFY(trace && !trace->readOnly());
        QCOMPARE(trace->shots()->count(), 1);

        if (path == QLatin1String("gotoHome"))
            r->gotoHome();
        else if (path == QLatin1String("selectTarget"))
            r->gotoSelectTargetStep();
        else if (path == QLatin1String("deleteAllShots"))
            r->deleteAllShots();
        else if (path == QLatin1String("mains"))
            m_env.app->set_powerSupplyFrequencyMode(m_env.app->powerSupplyFrequency() == 50 ? 2 : 1);
        QVERIFY(r->session() != fired);
        QVERIFY(trace->readOnly());

        r->gotoHome();
        r->gotoCatalogMode();
        r->set_catalogSelectedSession(fired);
        r->gotoSessionViewStep();
        QCOMPARE(r->session(), fired);
        QCOMPARE(r->selectedShot(), trace->shots()->first());
        QTRY_COMPARE(r->distanceChartState()->curves()->count(), 1);
        const QVector<ChartCurvePoint> points = r->distanceChartState()->curves()->first()->points();
        QVERIFY(std::any_of(points.begin(), points.end(), [](const ChartCurvePoint& p) { return !std::isnan(p.y); }));
    }

    // While a storage job runs, export and deletion are refused with a warning that says why;
    // nothing else starts and nothing is lost.
    // A long session loads in steps between which the window draws; the list goes on showing the
    // stored count meanwhile, and the session is shown once whole. In the session view, paging to a
    // long session keeps the current one shown until the next is loaded.
    void longSessionOpensInSteps()
    {
        Session* first = storedLong(QStringLiteral("Ann"), 30, 1700000000000);
        Session* second = storedLong(QStringLiteral("Ann"), 30, 1700100000000);
        QVERIFY(first && second);
        auto r = catalogueRange();
        QCOMPARE(r->catalogSelectedSession(), first);
        Session* practice = r->session();
        QSignalSpy counts(first, &Session::summaryShotCountChanged);
        QSignalSpy progress(r.get(), &RangeData::sessionLoadProgressChanged);

        r->gotoSessionViewStep();
        QVERIFY(r->sessionLoading());
        QCOMPARE(r->catalogStep(), RangeData::SelectSessionStep);
        QCOMPARE(r->session(), practice);
        QVERIFY(first->requiresFetchMore());
        QTRY_VERIFY_WITH_TIMEOUT(!r->sessionLoading(), 20000);
        QCOMPARE(r->catalogStep(), RangeData::SessionViewStep);
        QCOMPARE(r->session(), first);
        QVERIFY(!first->requiresFetchMore());
        QCOMPARE(first->segments()->count(), 30);
        QCOMPARE(first->shots()->count(), 30);
        QCOMPARE(first->summaryShotCount(), 30);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(r->selectedShot(), first->shots()->first());
        double last = 0;
        for (const QList<QVariant>& change : qAsConst(progress)) {
            const double value = change.at(0).toDouble();
            QVERIFY(value == 0 || (value >= last && value <= 1));
            last = value;
        }
        QCOMPARE(r->sessionLoadProgress(), 0.0);

        r->gotoNextSession();
        QVERIFY(r->sessionLoading());
        QCOMPARE(r->session(), first);
        QCOMPARE(r->catalogSelectedSession(), first);
        QTRY_VERIFY_WITH_TIMEOUT(!r->sessionLoading(), 20000);
        QCOMPARE(r->session(), second);
        QCOMPARE(r->catalogSelectedSession(), second);
        QCOMPARE(second->shots()->count(), 30);
    }

    // Leaving the list, choosing another session or going back from the session view while a long
    // session loads gives the load up: nothing is shown, the part read is let go, and opening it
    // again loads it whole.
    void longSessionLoadGivenUp_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("home") << QStringLiteral("home");
        QTest::newRow("another session chosen") << QStringLiteral("choose");
        QTest::newRow("back from the session view") << QStringLiteral("back");
    }
    void longSessionLoadGivenUp()
    {
        QFETCH(QString, action);
        Session* shortOne = stored(QStringLiteral("Ann"), 2, 1699000000000);
        Session* longOne = storedLong(QStringLiteral("Ann"), 30, 1700000000000);
        QVERIFY(shortOne && longOne);
        QVERIFY(storage()->unloadSession(shortOne));
        auto r = catalogueRange();
        QCOMPARE(r->catalogSelectedSession(), shortOne);
        if (action == QLatin1String("back")) {
            r->gotoSessionViewStep();
            QCOMPARE(r->session(), shortOne);
            r->gotoNextSession();
        } else {
            r->set_catalogSelectedSession(longOne);
            r->gotoSessionViewStep();
        }
        QVERIFY(r->sessionLoading());
        QTRY_VERIFY(longOne->segments()->count() > 0);
        QVERIFY(longOne->requiresFetchMore());
        QSignalSpy loading(r.get(), &RangeData::sessionLoadingChanged);

        if (action == QLatin1String("home"))
            r->gotoHome();
        else if (action == QLatin1String("choose"))
            r->set_catalogSelectedSession(shortOne);
        else
            r->gotoSelectSessionStep();
        QVERIFY(!r->sessionLoading());
        QCOMPARE(loading.count(), 1);
        QCOMPARE(r->sessionLoadProgress(), 0.0);
        QVERIFY(longOne->requiresFetchMore());
        QCOMPARE(longOne->segments()->count(), 0);
        QCOMPARE(longOne->summaryShotCount(), 30);
        QTest::qWait(50);
        QVERIFY(r->session() != longOne);
        QCOMPARE(longOne->segments()->count(), 0);

        if (r->mode() != RangeData::CatalogMode)
            r->gotoCatalogMode();
        r->gotoSelectSessionStep();
        r->set_catalogSelectedSession(longOne);
        r->gotoSessionViewStep();
        QTRY_VERIFY_WITH_TIMEOUT(!r->sessionLoading(), 20000);
        QCOMPARE(r->session(), longOne);
        QCOMPARE(longOne->segments()->count(), 30);
        QCOMPARE(longOne->shots()->count(), 30);
    }

    // Two windows opening the same long session share its load, and a job that copies it meanwhile
    // has the windows wait, without a step while it runs (the load that had begun takes at most the
    // one that finds the job): each shows it whole in the end. The job lets its copy of the session
    // go in steps; the list and the loads' progress go on counting the stored shots.
    void longSessionSharedLoad()
    {
        Session* longOne = storedLong(QStringLiteral("Ann"), 30, 1700000000000);
        QVERIFY(longOne);
        QSignalSpy counts(longOne, &Session::summaryShotCountChanged);
        auto left = catalogueRange();
        auto right = catalogueRange();
        std::vector<std::unique_ptr<QSignalSpy>> steps;
        for (RangeData* range : { left.get(), right.get() }) {
            auto* timer = range->findChild<QTimer*>(QStringLiteral("sessionLoadTimer"), Qt::FindDirectChildrenOnly);
            QVERIFY(timer);
            steps.push_back(std::make_unique<QSignalSpy>(timer, &QTimer::timeout));
        }
        left->gotoSessionViewStep();
        QTRY_VERIFY(longOne->segments()->count() > 0);
        longOne->set_checked(true);
        storage()->_updateCounts();
        const QString file = m_env.dir->filePath(QStringLiteral("long.kavri-quorix"));
        left->exportSessions(QUrl::fromLocalFile(file));
        QVERIFY(storage()->jobInProgress());
        right->gotoSessionViewStep();
        QVERIFY(left->sessionLoading() && right->sessionLoading());
        for (const auto& spy : steps)
            spy->clear();
        // At the job's end: each window's steps while it ran, and the count the loads take as total.
        QVector<int> atTheEnd;
        QVector<QPair<double, int>> shown;
        QObject watching; // goes before what its connections fill
        connect(storage(), &Storage::jobInProgressChanged, &watching, [&](bool running) {
            if (!running && atTheEnd.isEmpty())
                atTheEnd = { steps.at(0)->count(), steps.at(1)->count(), longOne->summaryShotCount() };
        });
        // The share of the shots loaded, as the progress shows it after the job.
        connect(left.get(), &RangeData::sessionLoadProgressChanged, &watching, [&](double progress) {
            shown.append({ progress, longOne->shots() ? longOne->shots()->count() : 0 });
        });
        QTRY_VERIFY_WITH_TIMEOUT(!storage()->jobInProgress(), 20000);
        QVERIFY(QFile::exists(file));
        QCOMPARE(atTheEnd.size(), 3);
        QVERIFY2(atTheEnd.at(0) <= 1, qPrintable(QString::number(atTheEnd.at(0))));
        QCOMPARE(atTheEnd.at(1), 0);
        QCOMPARE(atTheEnd.at(2), 30);
        QTRY_VERIFY_WITH_TIMEOUT(!left->sessionLoading(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!right->sessionLoading(), 20000);
        for (RangeData* range : { left.get(), right.get() }) {
            QCOMPARE(range->session(), longOne);
            QCOMPARE(range->catalogStep(), RangeData::SessionViewStep);
        }
        QVERIFY(!longOne->requiresFetchMore());
        QCOMPARE(longOne->segments()->count(), 30);
        QCOMPARE(longOne->shots()->count(), 30);
        QCOMPARE(counts.count(), 0);
        for (const QPair<double, int>& p : qAsConst(shown)) {
            if (p.first > 0)
                QCOMPARE(p.first, p.second / 30.0);
        }
    }

    void refusedWhileAJobRuns()
    {
        Session* session = stored(QStringLiteral("Ann"), 1, 1700000000000);
        stored(QStringLiteral("Zoe"), 1, 1700000100000);
        auto r = catalogueRange();
        session->set_checked(true);
        storage()->_updateCounts();
        const QString file = m_env.dir->filePath(QStringLiteral("first.kavri-quorix"));
        r->exportSessions(QUrl::fromLocalFile(file));
        QVERIFY(storage()->jobInProgress());
        const int warnings = events(EventLogItem::Warning);
        const int errors = events(EventLogItem::Error);

        r->exportSessions(QUrl::fromLocalFile(m_env.dir->filePath(QStringLiteral("second"))));
        QCOMPARE(events(EventLogItem::Warning), warnings + 1);
        QCOMPARE(storage()->jobUrl(), QUrl::fromLocalFile(file));
        r->catalogDeleteSelection();
        QCOMPARE(events(EventLogItem::Warning), warnings + 2);
        QCOMPARE(events(EventLogItem::Error), errors);
        QQmlObjectListModel<EventLogItem>* items = m_env.app->log()->itemList();
        QVERIFY(items->at(items->count() - 1)->message().contains(QStringLiteral("storage job")));

        QTRY_VERIFY(!storage()->jobInProgress());
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(m_env.dir->filePath(QStringLiteral("second.kavri-quorix"))));
        QVERIFY(storage()->sessions()->contains(session));
        QCOMPARE(storage()->checkedSessions().size(), 1);
    }
};

QTEST_MAIN(TestCatalog)
#include "tst_catalog.moc"
