#include "app/appstyle.h"
#include "app/powermanager.h"
#include "rangefixture.h"
#include "records/statshots.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"
#include "tests/storage/sessionbuilder.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every test runs on a fresh application object whose data folder and settings are temporary,
// with its store opened as the program opens it at start.
class TestRangeData : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppData> m_app;
    int m_files = 0;

    Storage* storage() const { return m_app->storage(); }

    // A written session of the named shooter with `shots` shots (none makes an empty session that
    // the catalogue does not list); `timer` orders the catalogue.
    Session* stored(const QString& shooter, int shots, qint64 timer)
    {
        sessionbuilder::Shape shape;
        shape.traces = 0;
        Session* session = sessionbuilder::build(*storage(), storage()->getShooter(shooter, true), shape);
        // The shot summary that the catalogue filters by needs the target first.
        session->set_targetDescriptor(qobject_cast<TargetDescriptor*>(m_app->targetManager()->allTargets()->get(0)));
        shape.shotsPerTrace = shots;
        if (shots > 0)
            sessionbuilder::appendTrace(session, 0, shape);
        session->update_timer(timer);
        return storage()->writeSession(session) ? session : nullptr;
    }

    std::unique_ptr<RangeData> range()
    {
        auto r = std::make_unique<RangeData>();
        return r;
    }

private slots:
    // One application object for the whole program, as in the program itself; each test gets a
    // store of its own on a fresh file of the temporary data folder.
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        rangetest::useFolders(m_dir->path(), "range");
        QSettings().clear();
        QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).exists());
        m_app = std::make_unique<AppData>();
        QVERIFY(AppData::instance());
        QVERIFY(storage());
        qRegisterMetaType<RangeData::Mode>();
        qRegisterMetaType<RangeData::PracticeStep>();
        qRegisterMetaType<RangeData::CatalogStep>();
        // The data start runs once the target catalogue is ready, on the first turn of the loop.
        QTRY_COMPARE(storage()->state(), Storage::opened);
        QVERIFY(m_app->targetManager()->targets()->count() > 0);
    }

    void init()
    {
        // The store reads a new file into its lists; what an earlier test left there goes first.
        storage()->sessions()->clear();
        storage()->shooters()->clear();
        rangetest::flushDeletes();
        QVERIFY(storage()->createConnection(
            m_dir->filePath(QStringLiteral("data/store%1.dat").arg(++m_files)), QStringLiteral("kavri")));
        QCOMPARE(storage()->sessions()->count(), 0);
        m_app->reset_controlInterval1Sec();
        m_app->reset_controlInterval2Sec();
    }

    void cleanup() { rangetest::flushDeletes(); }

    void cleanupTestCase()
    {
        m_app.reset();
        rangetest::flushDeletes();
    }

    // What a new range is: its own objects, a first session in the store at twice the mains
    // frequency with the application's control intervals and the first target, and the trace
    // selection's limits from the preferences.
    void construction()
    {
        m_app->set_controlInterval1Sec(2.5);
        m_app->set_controlInterval2Sec(3);
        m_app->set_limitAimingTraceDisplay(false);
        m_app->set_aimingTraceDisplaySecondsBeforeShot(7);
        m_app->set_aimingTraceDisplaySecondsAfterShot(2);
        auto r = range();
        QCOMPARE(r->mode(), RangeData::UndefinedMode);
        QCOMPARE(r->modeName(), QStringLiteral("UndefinedMode"));
        QCOMPARE(r->practiceStepName(), QStringLiteral("SelectShooterStep"));
        QCOMPARE(r->catalogStepName(), QStringLiteral("SelectSessionStep"));
        QVERIFY(r->displayShotlist() && r->displayTimeline() && r->displayTarget());
        QVERIFY(r->displaySerieOnTraceTarget());
        QVERIFY(!r->displayPanel());
        QVERIFY(!r->savedTargetZoomLevel().isValid() && !r->savedTargetCenter().isValid());
        const QList<QObject*> owned { r->traceSelection(), r->distanceChartState(), r->coordinationChartState(),
            r->timeShiftChartState(), r->speedChartState(), r->hardware(), r->catalogSessions() };
        for (QObject* o : owned) {
            QVERIFY(o);
            QCOMPARE(o->parent(), r.get());
        }
        QCOMPARE(r->hardware()->state(), HardwareData::Stoped);

        Session* session = r->session();
        QVERIFY(session);
        QVERIFY(storage()->sessions()->contains(session));
        QCOMPARE(r->hardware()->session(), session);
        QCOMPARE(int(session->sampleRate()), 2 * m_app->powerSupplyFrequency());
        QVERIFY(!session->live());
        QCOMPARE(session->controlInterval1Sec(), 2.5);
        QCOMPARE(session->controlInterval2Sec(), 3);
        TargetDescriptor* first = qobject_cast<TargetDescriptor*>(m_app->targetManager()->targets()->get(0));
        QCOMPARE(session->targetDescriptor(), first);
        QCOMPARE(session->distance().toMeters(), first->defaultDistance().toMeters());

        QVERIFY(!r->traceSelection()->limitInterval());
        QCOMPARE(r->traceSelection()->limitSecondsBeforeShot(), 7);
        QCOMPARE(r->traceSelection()->limitSecondsAfterShot(), 2);
        m_app->set_limitAimingTraceDisplay(true);
        m_app->set_aimingTraceDisplaySecondsBeforeShot(11);
        m_app->set_aimingTraceDisplaySecondsAfterShot(4);
        QVERIFY(r->traceSelection()->limitInterval());
        QCOMPARE(r->traceSelection()->limitSecondsBeforeShot(), 11);
        QCOMPARE(r->traceSelection()->limitSecondsAfterShot(), 4);

        // The control intervals follow the preferences into the current session.
        m_app->set_controlInterval1Sec(0.5);
        m_app->set_controlInterval2Sec(5);
        QCOMPARE(session->controlInterval1Sec(), 0.5);
        QCOMPARE(session->controlInterval2Sec(), 5);
    }

    void enumSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("changes");

        QTest::newRow("mode practice") << QByteArray("mode") << 1 << true;
        QTest::newRow("mode catalogue") << QByteArray("mode") << 2 << true;
        QTest::newRow("mode unchanged") << QByteArray("mode") << 0 << false;
        QTest::newRow("mode 7") << QByteArray("mode") << 7 << false;
        QTest::newRow("mode -1") << QByteArray("mode") << -1 << false;
        QTest::newRow("practice step shooting") << QByteArray("practiceStep") << 4 << true;
        QTest::newRow("practice step 5") << QByteArray("practiceStep") << 5 << false;
        QTest::newRow("catalogue step view") << QByteArray("catalogStep") << 1 << true;
        QTest::newRow("catalogue step 2") << QByteArray("catalogStep") << 2 << false;
    }

    // A member of the enum changes the value with JustChanged(new, previous) before Changed; the
    // current value or a value outside the enum emits nothing; the reset goes back to 0.
    void enumSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(bool, changes);

        auto r = range();
        const QByteArray just = "2" + property + "JustChanged(RangeData::"
            + (property == "mode"                ? QByteArray("Mode,RangeData::Mode")
                    : property == "practiceStep" ? QByteArray("PracticeStep,RangeData::PracticeStep")
                                                 : QByteArray("CatalogStep,RangeData::CatalogStep"))
            + ")";
        const int index = r->metaObject()->indexOfProperty(property);
        QVERIFY(index >= 0);
        const QMetaProperty meta = r->metaObject()->property(index);
        QSignalSpy justSpy(r.get(), just.constData());
        QVERIFY(justSpy.isValid());
        QSignalSpy changedSpy(r.get(), QByteArray("2" + QByteArray(meta.notifySignal().methodSignature())).constData());
        QVector<QByteArray> order;
        QObject recorder;
        connect(r.get(), &RangeData::modeJustChanged, &recorder, [&] { order << "just"; });
        connect(r.get(), &RangeData::practiceStepJustChanged, &recorder, [&] { order << "just"; });
        connect(r.get(), &RangeData::catalogStepJustChanged, &recorder, [&] { order << "just"; });
        connect(r.get(), &RangeData::modeChanged, &recorder, [&] { order << "changed"; });
        connect(r.get(), &RangeData::practiceStepChanged, &recorder, [&] { order << "changed"; });
        connect(r.get(), &RangeData::catalogStepChanged, &recorder, [&] { order << "changed"; });

        QVERIFY(r->setProperty(property.constData(), value) || !changes);
        QCOMPARE(r->property(property.constData()).toInt(), changes ? value : 0);
        QCOMPARE(justSpy.count(), changes ? 1 : 0);
        QCOMPARE(changedSpy.count(), changes ? 1 : 0);
        if (!changes)
            return;
        QCOMPARE(order, (QVector<QByteArray> { "just", "changed" }));
        QCOMPARE(justSpy.at(0).at(0).toInt(), value);
        QCOMPARE(justSpy.at(0).at(1).toInt(), 0);

        QVERIFY(meta.reset(r.get()));
        QCOMPARE(r->property(property.constData()).toInt(), 0);
        QCOMPARE(justSpy.count(), 2);
        QCOMPARE(justSpy.at(1).at(1).toInt(), value);
        QVERIFY(meta.reset(r.get()));
        QCOMPARE(justSpy.count(), 2);
        QCOMPARE(changedSpy.count(), 2);
    }

    void valueSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QVariant>("other");

        QTest::newRow("displayShotlist") << QByteArray("displayShotlist") << QVariant(true) << QVariant(false);
        QTest::newRow("displayTimeline") << QByteArray("displayTimeline") << QVariant(true) << QVariant(false);
        QTest::newRow("displayTarget") << QByteArray("displayTarget") << QVariant(true) << QVariant(false);
        QTest::newRow("displayPanel") << QByteArray("displayPanel") << QVariant(false) << QVariant(true);
        QTest::newRow("calibrationPreviewMode")
            << QByteArray("calibrationPreviewMode") << QVariant(false) << QVariant(true);
        QTest::newRow("message") << QByteArray("message") << QVariant(QString()) << QVariant(QStringLiteral("Hold"));
        QTest::newRow("savedTargetZoomLevel") << QByteArray("savedTargetZoomLevel") << QVariant() << QVariant(2.5);
        QTest::newRow("savedTargetCenter")
            << QByteArray("savedTargetCenter") << QVariant() << QVariant(QPointF(1.5, -3));
    }

    // Writing the current value or resetting at the initial value emits nothing; a reset after a
    // change emits the initial value once.
    void valueSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, initial);
        QFETCH(QVariant, other);

        auto r = range();
        const QMetaProperty meta = r->metaObject()->property(r->metaObject()->indexOfProperty(property));
        QSignalSpy spy(r.get(), QByteArray("2" + QByteArray(meta.notifySignal().methodSignature())).constData());
        QVERIFY(spy.isValid());
        QCOMPARE(r->property(property.constData()), initial);
        QVERIFY(meta.reset(r.get()));
        if (initial.isValid())
            r->setProperty(property.constData(), initial);
        QCOMPARE(spy.count(), 0);
        r->setProperty(property.constData(), other);
        r->setProperty(property.constData(), other);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0), other);
        QVERIFY(meta.reset(r.get()));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(r->property(property.constData()), initial);
        QVERIFY(meta.reset(r.get()));
        QCOMPARE(spy.count(), 2);
    }

    // Object setters: PreChanged with the old object, the old object's connections to the range
    // cut, and a destroyed object cleared with Changed(null) alone.
    void objectSetter()
    {
        auto r = range();
        Session* first = r->session();
        auto* other = new Session(storage(), nullptr);
        storage()->sessions()->append(other);
        QSignalSpy pre(r.get(), &RangeData::sessionPreChanged);
        QSignalSpy changed(r.get(), &RangeData::sessionChanged);
        bool reached = false;
        connect(first, &Session::commentsChanged, r.get(), [&] { reached = true; });

        r->set_selectedShot(nullptr);
        r->set_session(other);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0).at(0).value<Session*>(), first);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Session*>(), other);
        first->set_comments(QStringLiteral("after"));
        QVERIFY(!reached);
        r->set_session(other);
        QCOMPARE(changed.count(), 1);

        QSignalSpy shooterChanged(r.get(), &RangeData::catalogSelectedShooterChanged);
        QSignalSpy shooterPre(r.get(), &RangeData::catalogSelectedShooterPreChanged);
        auto* shooter = new Shooter(nullptr, nullptr);
        r->set_catalogSelectedShooter(shooter);
        QCOMPARE(shooterChanged.count(), 1);
        delete shooter;
        QCOMPARE(r->catalogSelectedShooter(), nullptr);
        QCOMPARE(shooterChanged.count(), 2);
        QCOMPARE(shooterChanged.at(1).at(0).value<Shooter*>(), nullptr);
        QCOMPARE(shooterPre.count(), 0);
    }

    // A new range selects the first shooter of the sorted list and that shooter's first session
    // in catalogue order; a shooter without sessions selects none.
    void catalogueSelection()
    {
        QVERIFY(stored(QStringLiteral("Bo"), 2, sessionbuilder::kStart));
        Session* annaLater = stored(QStringLiteral("anna"), 1, sessionbuilder::kStart + 5000);
        Session* annaEarlier = stored(QStringLiteral("anna"), 2, sessionbuilder::kStart + 1000);
        QVERIFY(stored(QStringLiteral("anna"), 0, sessionbuilder::kStart - 5000));
        QVERIFY(annaLater && annaEarlier);
        Shooter* cid = storage()->getShooter(QStringLiteral("Cid"), true);

        auto r = range();
        QCOMPARE(r->catalogSelectedShooter(), storage()->getShooter(QStringLiteral("Anna"), false));
        QCOMPARE(r->catalogSessions()->count(), 2);
        QCOMPARE(r->catalogSelectedSession(), annaEarlier);

        QSignalSpy selected(r.get(), &RangeData::catalogSelectedSessionChanged);
        r->set_catalogSelectedShooter(cid);
        QCOMPARE(r->catalogSessions()->count(), 0);
        QCOMPARE(r->catalogSelectedSession(), nullptr);
        QCOMPARE(selected.count(), 1);
    }

    // With no shooter stored the first one added is selected; a second one changes nothing.
    void firstShooterAdded()
    {
        auto r = range();
        QCOMPARE(r->catalogSelectedShooter(), nullptr);
        QSignalSpy spy(r.get(), &RangeData::catalogSelectedShooterChanged);
        Shooter* first = storage()->getShooter(QStringLiteral("Mia"), true);
        QCOMPARE(r->catalogSelectedShooter(), first);
        storage()->getShooter(QStringLiteral("Abe"), true);
        QCOMPARE(r->catalogSelectedShooter(), first);
        QCOMPARE(spy.count(), 1);
    }

    // A shooter deleted by a storage job leaves the catalogue without a selection until the job
    // ends; then the first remaining shooter is selected.
    void shooterDeletedByJob()
    {
        QVERIFY(stored(QStringLiteral("Anna"), 1, sessionbuilder::kStart));
        Session* bo = stored(QStringLiteral("Bo"), 1, sessionbuilder::kStart);
        QVERIFY(bo);
        auto r = range();
        Shooter* anna = storage()->getShooter(QStringLiteral("Anna"), false);
        QCOMPARE(r->catalogSelectedShooter(), anna);
        QVERIFY(storage()->deleteSessions({}, { anna }));
        QTRY_VERIFY(!storage()->jobInProgress());
        QTRY_COMPARE(r->catalogSelectedShooter(), bo->shooter());
        QCOMPARE(r->catalogSelectedSession(), bo);
    }

    // A session without a target takes the first target when the list comes back from empty; a
    // session with a target keeps it.
    void targetListGrows()
    {
        TargetsProxyModel* targets = m_app->targetManager()->targets();
        targets->set_tags1({ QStringLiteral("no-such-tag") });
        QCOMPARE(targets->count(), 0);
        auto r = range();
        Session* bare = r->session();
        bare->set_targetDescriptor(nullptr);
        auto withTarget = range();
        TargetDescriptor* own = qobject_cast<TargetDescriptor*>(m_app->targetManager()->allTargets()->get(3));
        withTarget->session()->set_targetDescriptor(own);

        targets->set_tags1(QStringList());
        QVERIFY(targets->count() > 0);
        QCOMPARE(bare->targetDescriptor(), qobject_cast<TargetDescriptor*>(targets->get(0)));
        QCOMPARE(withTarget->session()->targetDescriptor(), own);
    }

    // Ten zoom and pan changes within a burst set the pending flag once; it is cleared by the one
    // store that runs 500 ms after the first change.
    void zoomSaveScheduling()
    {
        auto r = range();
        QSignalSpy pending(r.get(), &RangeData::saveTargetZoomPendingChanged);
        for (int i = 0; i < 5; ++i) {
            r->set_savedTargetZoomLevel(1.0 + i);
            r->set_savedTargetCenter(QPointF(i, -i));
        }
        QCOMPARE(pending.count(), 1);
        QCOMPARE(pending.at(0).at(0).toBool(), true);
        QVERIFY(r->saveTargetZoomPending());
        QTRY_VERIFY_WITH_TIMEOUT(!r->saveTargetZoomPending(), 2000);
        QCOMPARE(pending.count(), 2);
        QTest::qWait(700);
        QCOMPARE(pending.count(), 2);
        // The next burst schedules again.
        r->set_savedTargetZoomLevel(9.0);
        QCOMPARE(pending.count(), 3);
    }

    // The catalogue buttons follow the check counts on the next turn of the event loop.
    void selectionButtons()
    {
        Session* session = stored(QStringLiteral("Anna"), 1, sessionbuilder::kStart);
        QVERIFY(session);
        auto r = range();
        QVERIFY(!r->catalogExportEnabled() && !r->catalogDeleteEnabled());
        QSignalSpy exportSpy(r.get(), &RangeData::catalogExportEnabledChanged);
        session->set_checked(true);
        QTRY_VERIFY(r->catalogExportEnabled());
        QVERIFY(r->catalogDeleteEnabled());
        QCOMPARE(exportSpy.count(), 1);
        session->set_checked(false);
        QTRY_VERIFY(!r->catalogExportEnabled());
        QVERIFY(!r->catalogDeleteEnabled());
    }

    void correctionEndClearsMessage()
    {
        auto r = range();
        r->set_message(QStringLiteral("Move the breach"));
        emit r->hardware()->correctionModeChanged(true);
        QCOMPARE(r->message(), QStringLiteral("Move the breach"));
        emit r->hardware()->correctionModeChanged(false);
        QCOMPARE(r->message(), QString());
    }

    // A replaced session without shots leaves the store; one with shots stays in the catalogue.
    void replacedSession()
    {
        auto r = range();
        Session* empty = r->session();
        r->_resetSession();
        QVERIFY(r->session() != empty);
        QVERIFY(!storage()->sessions()->contains(empty));

        Session* withShots = stored(QStringLiteral("Anna"), 1, sessionbuilder::kStart);
        r->set_session(withShots);
        r->_resetSession();
        QVERIFY(storage()->sessions()->contains(withShots));
        QCOMPARE(r->session()->shooter(), withShots->shooter());
    }

    // The current session going away, or losing its shooter, gives a new session and the home
    // screen.
    void sessionLost()
    {
        auto r = range();
        Session* withShots = stored(QStringLiteral("Anna"), 1, sessionbuilder::kStart);
        r->set_session(withShots);
        r->set_mode(RangeData::CatalogMode);
        r->set_catalogStep(RangeData::SessionViewStep);
        withShots->set_shooter(nullptr);
        QVERIFY(r->session() && r->session() != withShots);
        QCOMPARE(r->mode(), RangeData::UndefinedMode);
        QCOMPARE(r->catalogStep(), RangeData::SelectSessionStep);

        r->set_mode(RangeData::CatalogMode);
        Session* current = r->session();
        storage()->sessions()->remove(current);
        rangetest::flushDeletes();
        QVERIFY(r->session());
        QVERIFY(r->session() != current);
        QVERIFY(storage()->sessions()->contains(r->session()));
        QCOMPARE(r->mode(), RangeData::UndefinedMode);
    }

    void destroyRange_data()
    {
        QTest::addColumn<int>("shots");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no shots") << 0 << false;
        QTest::newRow("with shots") << 2 << true;
    }

    // A range that goes takes its session along only when it holds no shots.
    void destroyRange()
    {
        QFETCH(int, shots);
        QFETCH(bool, kept);

        auto r = range();
        Session* session = r->session();
        if (shots > 0) {
            session->set_shooter(storage()->getShooter(QStringLiteral("Anna"), true));
            sessionbuilder::Shape shape;
            shape.traces = 1;
            shape.shotsPerTrace = shots;
            sessionbuilder::appendTrace(session, 0, shape);
            QCOMPARE(session->summaryShotCount(), shots);
        }
        r->set_mode(RangeData::PracticeMode);
        session->update_live(true);
        QPointer<Session> guard(session);
        r.reset();
        QCOMPARE(storage()->sessions()->contains(session), kept);
        rangetest::flushDeletes();
        QCOMPARE(bool(guard), kept);
        if (kept)
            QVERIFY(!session->live());
    }

    void keepAwake_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("awake");
        QTest::newRow("Stoped") << int(HardwareData::Stoped) << false;
        QTest::newRow("ConfigureSelectDevice") << int(HardwareData::ConfigureSelectDevice) << false;
        QTest::newRow("ConfigureTarget") << int(HardwareData::ConfigureTarget) << false;
        QTest::newRow("Calibration") << int(HardwareData::Calibration) << true;
        QTest::newRow("CalibrationPreview") << int(HardwareData::CalibrationPreview) << true;
        QTest::newRow("Shooting") << int(HardwareData::Shooting) << true;
    }

    // The hardware state decides the keep-awake request; a range that goes returns its request
    // exactly once.
    void keepAwake()
    {
        QFETCH(int, state);
        QFETCH(bool, awake);

        PowerManager* power = m_app->powerManager();
        const int before = power->_count();
        auto r = range();
        QSignalSpy requests(power, &PowerManager::_countChanged);
        r->hardware()->set_state(state);
        QCOMPARE(r->screenSaverDisabled(), awake);
        QCOMPARE(power->_count(), before + (awake ? 1 : 0));
        // Entering the same group of states again asks nothing more.
        if (awake) {
            r->hardware()->set_state(
                state == int(HardwareData::Shooting) ? int(HardwareData::Calibration) : int(HardwareData::Shooting));
            QCOMPARE(power->_count(), before + 1);
        }
        const int asked = requests.count();
        r.reset();
        QCOMPARE(requests.count() - asked, awake ? 1 : 0);
        QCOMPARE(power->_count(), before);
    }

    // Chart rebuilds: a colour change repaints that chart only, a font change all four on the next
    // turn, a new span rebuilds the time marks, and a session made current gets the current spans.
    void chartEvents()
    {
        Session* stored1 = stored(QStringLiteral("Anna"), 2, sessionbuilder::kStart);
        QVERIFY(stored1);
        auto r = range();
        QList<ChartState*> states { r->distanceChartState(), r->coordinationChartState(), r->timeShiftChartState(),
            r->speedChartState() };
        m_app->set_controlInterval2Sec(2);
        r->set_session(stored1);
        r->set_selectedShot(stored1->shots()->first());
        QCOMPARE(stored1->controlInterval2Sec(), 2);
        QTRY_VERIFY(r->speedChartState()->axisX() != nullptr);
        QCOMPARE(r->distanceChartState()->curves()->count(), 1);
        QCOMPARE(r->coordinationChartState()->axisX()->grid()->count(), 3);
        QCOMPARE(r->coordinationChartState()->axisX()->min(), -2.0);
        QCOMPARE(r->coordinationChartState()->curves()->count(), 1);

        // The rebuilds deferred by the session changes run before counting.
        QCoreApplication::processEvents();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (ChartState* s : states)
            spies.push_back(std::make_unique<QSignalSpy>(s, &ChartState::stateChanged));
        auto counts = [&] {
            QVector<int> c;
            for (auto& s : spies)
                c << s->count();
            return c;
        };
        StyleColors* colors = m_app->style()->colors();
        colors->set_timeShiftGraph(QColor(Qt::red));
        QCOMPARE(counts(), (QVector<int> { 0, 0, 1, 0 }));
        colors->set_coordinationGraph(QColor(Qt::blue));
        QCOMPARE(counts(), (QVector<int> { 0, 1, 1, 0 }));
        QCOMPARE(r->coordinationChartState()->curves()->first()->points().first().color, QColor(Qt::blue));

        QFont font = m_app->style()->font();
        font.setPointSize(font.pointSize() + 3);
        m_app->style()->set_font(font);
        QCOMPARE(counts(), (QVector<int> { 0, 1, 1, 0 }));
        QTRY_COMPARE(counts(), (QVector<int> { 1, 2, 2, 1 }));
        QCOMPARE(r->speedChartState()->axisX()->labelsFont(), m_app->style()->smallFont());

        m_app->set_controlInterval2Sec(4);
        QCOMPARE(r->coordinationChartState()->axisX()->grid()->count(), 5);
        QCOMPARE(r->coordinationChartState()->axisX()->min(), -4.0);
        QCOMPARE(r->speedChartState()->axisX()->grid()->count(), 5);
        QCOMPARE(r->distanceChartState()->axisX()->grid()->count(), 5);

        // Once replaced, the old session and its statistics drive no chart.
        r->_resetSession();
        QCoreApplication::processEvents();
        const QVector<int> settled = counts();
        emit stored1->stat()->curvesChanged();
        stored1->set_controlInterval2Sec(1);
        QCOMPARE(counts(), settled);
        QCOMPARE(r->session()->controlInterval2Sec(), 4);
    }
};

QTEST_MAIN(TestRangeData)
#include "tst_rangedata.moc"
