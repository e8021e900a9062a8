/*
 * Tests Session's observable behaviour. It covers property and QML role order, defaults, which
 * setters mark the session dirty, and validity. It also covers uuid and target lookup, storage use
 * and unloading, breach position and score, pulse values and the summary rectangle. Most cases
 * build a session with the fixture's session() helper, fill traces with line(), add shots, and
 * read the session back; the _data functions drive one body over several rows. CriticalCatcher
 * records qCritical output, so tests can check that disallowed changes are logged yet still
 * applied. initTestCase creates one TargetManager that the whole run shares.
 */
#include "recordsfixture.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

using namespace fixture;

namespace {

// Starts at propertyOffset, so only properties the class itself declares are listed; for Session
// and Shooter that skips QObject's objectName at index 0.
QStringList ownProperties(const QMetaObject& meta)
{
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names << meta.property(i).name();
    return names;
}

// Collects only QtCriticalMsg texts for its lifetime and restores the previous handler on
// destruction. The list is static because a QtMessageHandler is a plain function with no object to
// write to. The constructor clears the list, so each catcher starts empty and only one should
// exist at a time.
struct CriticalCatcher {
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtCriticalMsg)
            messages() << text;
    }
    CriticalCatcher()
    {
        messages().clear();
        previous = qInstallMessageHandler(handler);
    }
    ~CriticalCatcher() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void propertyOrderIsRoleOrder();
    void defaults();
    void appendSegmentTimer();
    void dirtyReactions_data();
    void dirtyReactions();
    void validity();
    void targetChangeOnNonEmptySessionIsLogged();
    void sampleRateChangeWithTracesIsLogged();
    void filterCutoffClamped_data();
    void filterCutoffClamped();
    void uuidReplacedOnce();
    void targetUuidLookup();
    void setValueRules();
    void resets();
    void storageCalls();
    void unloadKeepsSummary();
    void unloadKeepsUnsavedData();
    void unloadKeepsUnsavedParts_data();
    void unloadKeepsUnsavedParts();
    void findSegment();

    void breachRawRates();
    void breachDisplayPoints_data();
    void breachDisplayPoints();
    void breachOnStraightLine_data();
    void breachOnStraightLine();
    void breachOutsideSamples();
    void breachScoreCalibre();

    void pulseValues_data();
    void pulseValues();
    void pulseSampleBeforeStart();
    void pulseCachedValues_data();
    void pulseCachedValues();

    void summaryRectangle_data();
    void summaryRectangle();

private:
    // Created once in initTestCase; targetUuidLookup registers a target here and expects a session
    // to resolve that target's uuid.
    std::unique_ptr<TargetManager> m_manager;
};

void TestSession::initTestCase()
{
    qRegisterMetaType<TargetDescriptor*>();
    qRegisterMetaType<Session::Position>();
    m_manager = std::make_unique<TargetManager>(QVector<TargetBuilder>(), nullptr);
}

void TestSession::propertyOrderIsRoleOrder()
{
    // Object lists number their roles by property index (256 + 1 + index), and the QML and the
    // storage's lists use those numbers: the declaration order is an interface.
    const QStringList session = { "storage", "checked", "live", "uuid", "targetDescriptor", "targetUuid", "shooter",
        "isValid", "isEmpty", "dirty", "caliber", "distance", "position", "timer", "dateTime", "comments", "sampleRate",
        "resampleRate", "filterCutoff", "F", "controlInterval1Sec", "controlInterval2Sec", "triggerDataAvailable",
        "pulseDataAvailable", "segments", "series", "shots", "stat", "requiresFetchMore", "summaryShotCount",
        "summaryShotsRect" };
    QCOMPARE(ownProperties(Session::staticMetaObject), session);
    QCOMPARE(Session::staticMetaObject.propertyOffset(), 1);
    const QStringList shooter
        = { "storage", "name", "storageId", "storageDirty", "sessionCount", "checkedSessionCount", "checkState" };
    QCOMPARE(ownProperties(Shooter::staticMetaObject), shooter);
    QCOMPARE(Shooter::staticMetaObject.propertyOffset(), 1);

    // Applying the rule above: uuid is the fourth own property, so with offset 1 its index is 4
    // and its role is 256 + 1 + 4 = 261; summaryShotCount at index 30 gives 287.
    QQmlObjectListModel<Session> sessions;
    QCOMPARE(sessions.roleForName("uuid"), 261);
    QCOMPARE(sessions.roleForName("targetDescriptor"), 262);
    QCOMPARE(sessions.roleForName("shooter"), 264);
    QCOMPARE(sessions.roleForName("timer"), 271);
    QCOMPARE(sessions.roleForName("dateTime"), 272);
    QCOMPARE(sessions.roleForName("summaryShotCount"), 287);
    QQmlObjectListModel<Shooter> shooters;
    // name is Shooter's second own property, at index 2, hence 259.
    QCOMPARE(shooters.roleForName("name"), 259);
}

void TestSession::defaults()
{
    Session s(nullptr, nullptr);
    // 38 is the 36 characters of uuid text plus two braces. A generated uuid is upper-case and
    // stays replaceable until a stored one is set.
    QCOMPARE(s.uuid().size(), 38);
    QCOMPARE(s.uuid(), s.uuid().toUpper());
    QVERIFY(s.uuid().startsWith('{') && s.uuid().endsWith('}'));
    QVERIFY(s.uuidReplaceable());
    // The timer stays -1 until appendSegment sets it.
    QCOMPARE(s.timer(), -1);
    QCOMPARE(s.resampleRate(), ushort(200));
    QCOMPARE(s.sampleRate(), ushort(0));
    QCOMPARE(s.filterCutoff(), 0.15);
    QCOMPARE(s.controlInterval1Sec(), 1.0);
    QCOMPARE(s.controlInterval2Sec(), 1);
    QCOMPARE(s.F(), 0);
    QCOMPARE(s.position(), Session::PositionUndefined);
    QVERIFY(!s.isValid() && s.isEmpty() && !s.dirty() && !s.checked() && !s.live());
    QVERIFY(s.caliber().units == RealValue::INVALID);
    QVERIFY(s.stat());
    QCOMPARE(s.stat()->parent(), &s);
    QCOMPARE(s.summaryShotsRect(), QRectF(0, 0, 0, 0));
    // Without storage, write() fails.
    QVERIFY(!s.write());
    // Each new session draws a fresh uuid.
    QVERIFY(Session(nullptr, nullptr).uuid() != s.uuid());
}

void TestSession::appendSegmentTimer()
{
    Session s(nullptr, nullptr);
    s.update_sampleRate(100);
    // A negative start is rejected and leaves both the segment list and the timer untouched.
    QVERIFY(!s.appendSegment(-1));
    QCOMPARE(s.segments()->count(), 0);
    QCOMPARE(s.timer(), -1);
    Trace* first = s.appendSegment(5000);
    QVERIFY(first);
    QCOMPARE(s.timer(), 5000);
    // Only the first segment sets the session timer; later ones keep it at 5000.
    Trace* second = s.appendSegment(9000);
    QCOMPARE(s.timer(), 5000);
    QCOMPARE(s.segments()->count(), 2);
    QCOMPARE(s.segments()->at(1), second);
    QVERIFY(!s.dirty()); // traces alone do not change the stored row
}

void TestSession::dirtyReactions_data()
{
    // The first rows are fields expected to mark the session dirty once. The rest are view or
    // processing settings expected to leave it clean.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("caliber") << "caliber" << true;
    QTest::newRow("distance") << "distance" << true;
    QTest::newRow("position") << "position" << true;
    QTest::newRow("comments") << "comments" << true;
    QTest::newRow("F") << "F" << true;
    QTest::newRow("shooter") << "shooter" << true;
    QTest::newRow("target") << "target" << true;
    QTest::newRow("checked") << "checked" << false;
    QTest::newRow("live") << "live" << false;
    QTest::newRow("controlInterval1Sec") << "controlInterval1Sec" << false;
    QTest::newRow("controlInterval2Sec") << "controlInterval2Sec" << false;
    QTest::newRow("resampleRate") << "resampleRate" << false;
    QTest::newRow("filterCutoff") << "filterCutoff" << false;
    QTest::newRow("sampleRate") << "sampleRate" << false;
}

void TestSession::dirtyReactions()
{
    QFETCH(QString, change);
    QFETCH(bool, dirty);
    Session s(nullptr, nullptr);
    Shooter shooter(nullptr, nullptr);
    TargetDescriptor* target = ringTarget(&s);
    QSignalSpy spy(&s, &Session::dirtyChanged);
    if (change == "caliber")
        s.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    else if (change == "distance")
        s.set_distance(RealValue(10, RealValue::METERS, 0));
    else if (change == "position")
        s.set_position(Session::PositionProne);
    else if (change == "comments")
        s.set_comments("wind");
    else if (change == "F")
        s.set_F(3);
    else if (change == "shooter")
        s.set_shooter(&shooter);
    else if (change == "target")
        s.set_targetDescriptor(target);
    else if (change == "checked")
        s.set_checked(true);
    else if (change == "live")
        s.update_live(true);
    else if (change == "controlInterval1Sec")
        s.set_controlInterval1Sec(0.5);
    else if (change == "controlInterval2Sec")
        s.set_controlInterval2Sec(2);
    else if (change == "resampleRate")
        s.update_resampleRate(100);
    else if (change == "filterCutoff")
        s.update_filterCutoff(0.3);
    else if (change == "sampleRate")
        s.update_sampleRate(120);
    // Exactly one dirtyChanged for the first group and none for the rest.
    QCOMPARE(s.dirty(), dirty);
    QCOMPARE(spy.count(), dirty ? 1 : 0);
    // The shooter is declared after s and destroyed first, so the link is dropped before it goes.
    s.set_shooter(nullptr);
}

void TestSession::validity()
{
    Session s(nullptr, nullptr);
    Shooter shooter(nullptr, nullptr);
    QSignalSpy valid(&s, &Session::isValidChanged);
    // Target, shooter, caliber, distance and sample rate are not enough on their own. The session
    // also needs a segment, and only that last step emits isValidChanged.
    s.set_targetDescriptor(ringTarget(&s));
    s.set_shooter(&shooter);
    s.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    s.set_distance(RealValue(10, RealValue::METERS, 0));
    s.update_sampleRate(100);
    QVERIFY(!s.isValid());
    s.appendSegment(1000);
    QVERIFY(s.isValid());
    QCOMPARE(valid.count(), 1);
    // Losing any one requirement, here the caliber, makes the session invalid again.
    s.reset_caliber();
    QVERIFY(!s.isValid());
    s.set_shooter(nullptr);
}

void TestSession::targetChangeOnNonEmptySessionIsLogged()
{
    auto s = session(200, 200);
    TargetDescriptor* a = ringTarget(s.get());
    TargetDescriptor* b = ringTarget(s.get());
    CriticalCatcher catcher;
    // On an empty session the change is silent.
    s->set_targetDescriptor(a);
    QVERIFY(CriticalCatcher::messages().isEmpty());
    Trace* trace = s->appendSegment(0);
    line(trace, 5, 0, 0, 0, 0);
    trace->appendShot(0, 2, false, NaN);
    // The flag is cleared so the check below shows the second change raising it again.
    s->update_dirty(false);
    // With a shot recorded, the change is logged as critical but still applied, and it marks the
    // session dirty.
    s->set_targetDescriptor(b);
    QCOMPARE(CriticalCatcher::messages(),
        QStringList { "Changing targetDescriptor is not allowed if session is not empty!" });
    QCOMPARE(s->targetDescriptor(), b);
    QVERIFY(s->dirty());
}

void TestSession::sampleRateChangeWithTracesIsLogged()
{
    auto s = session(200, 200);
    CriticalCatcher catcher;
    // On an empty session: no message.
    s->update_sampleRate(100);
    QVERIFY(CriticalCatcher::messages().isEmpty());
    s->appendSegment(0);
    // Once a segment exists the change is logged and still applied, yet the session stays clean.
    s->update_sampleRate(120);
    QCOMPARE(
        CriticalCatcher::messages(), QStringList { "Changing sampleRate is not allowed if session is not empty!" });
    QCOMPARE(s->sampleRate(), ushort(120));
    QVERIFY(!s->dirty());
}

void TestSession::filterCutoffClamped_data()
{
    // The property keeps what was passed, while the filters run at the value clamped to [0.001,
    // 0.5]. So 0.7 becomes 0.5, NaN, 0 and 0.0001 become 0.001, and 0.2 passes through.
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<double>("applied");
    QTest::newRow("above 0.5") << 0.7 << 0.5;
    QTest::newRow("below 0.001") << 0.0001 << 0.001;
    QTest::newRow("NaN") << NaN << 0.001;
    QTest::newRow("inside") << 0.2 << 0.2;
    QTest::newRow("zero") << 0.0 << 0.001;
}

void TestSession::filterCutoffClamped()
{
    QFETCH(double, cutoff);
    QFETCH(double, applied);
    // A trace already exists, so the new cutoff must reach existing traces, not only new ones.
    auto s = session(200, 200, 0.15);
    Trace* trace = s->appendSegment(0);
    line(trace, 30, 0, 0, 1, 0);
    s->update_filterCutoff(cutoff);
    if (std::isnan(cutoff))
        QVERIFY(std::isnan(s->filterCutoff()));
    else
        QCOMPARE(s->filterCutoff(), cutoff);
    // The trace's filters run at the clamped cutoff: compare with a trace set to it directly.
    Trace* reference = s->appendSegment(0);
    line(reference, 30, 0, 0, 1, 0);
    reference->setXYCutoffFrequency(applied);
    QCOMPARE(trace->samplesDisplay(), reference->samplesDisplay());
    // A trace started after the change is filtered alike, and never with a degenerate cutoff.
    Trace* later = s->appendSegment(0);
    line(later, 30, 0, 0, 1, 0);
    QCOMPARE(later->samplesDisplay(), reference->samplesDisplay());
}

void TestSession::uuidReplacedOnce()
{
    Session s(nullptr, nullptr);
    QSignalSpy uuid(&s, &Session::uuidChanged);
    // A malformed uuid is ignored, without a signal.
    s.set_uuid("not a uuid");
    QCOMPARE(uuid.count(), 0);
    const QString stored = "{0F8C2C3E-1B9A-4C1E-8B6F-0D1E2F3A4B5C}";
    // The first well-formed uuid replaces the generated one, marks the session dirty and ends
    // replaceability. The next one is therefore ignored, and the signal count stays 1.
    s.set_uuid(stored);
    QCOMPARE(s.uuid(), stored);
    QVERIFY(s.dirty() && !s.uuidReplaceable());
    s.set_uuid("{11111111-2222-3333-4444-555555555555}");
    QCOMPARE(s.uuid(), stored);
    QCOMPARE(uuid.count(), 1);
}

void TestSession::targetUuidLookup()
{
    // An unparented target, registered with the shared manager.
    TargetDescriptor* known = ringTarget(nullptr);
    known->set_uuid("{AAAAAAAA-0000-0000-0000-000000000001}");
    m_manager->appendTarget(known);
    Session s(nullptr, nullptr);
    // Setting the uuid resolves the descriptor registered in m_manager.
    s.set_targetUuid(known->uuid());
    QCOMPARE(s.targetDescriptor(), known);
    QCOMPARE(s.targetUuid(), known->uuid());

    QSignalSpy target(&s, &Session::targetDescriptorChanged);
    // Malformed text is ignored and the current target is kept.
    s.set_targetUuid("garbage");
    QCOMPARE(s.targetDescriptor(), known);
    // A well-formed uuid with no match clears the target with one signal, and targetUuid then
    // reads empty.
    s.set_targetUuid("{AAAAAAAA-0000-0000-0000-000000000099}");
    QCOMPARE(s.targetDescriptor(), nullptr);
    QCOMPARE(target.count(), 1);
    QCOMPARE(s.targetUuid(), QString());
}

void TestSession::setValueRules()
{
    Session s(nullptr, nullptr);
    // Removing a key that is absent changes nothing.
    s.setValue("absent", QVariant());
    QVERIFY(!s.dirty());
    s.setValue("k", "v");
    QVERIFY(s.dirty());
    s.update_dirty(false);
    // Storing an equal value leaves the session clean.
    s.setValue("k", "v");
    QVERIFY(!s.dirty());
    // A null QVariant removes the key, and the removal counts as a change.
    s.setValue("k", QVariant());
    QVERIFY(s.dirty());
    QVERIFY(!s.values().contains("k"));
}

void TestSession::resets()
{
    Session s(nullptr, nullptr);
    QSignalSpy interval(&s, &Session::controlInterval1SecChanged);
    // Resetting to the default it already holds emits nothing.
    s.reset_controlInterval1Sec();
    QCOMPARE(interval.count(), 0);
    QSignalSpy caliber(&s, &Session::caliberChanged);
    s.reset_caliber();
    s.reset_caliber();
    QCOMPARE(caliber.count(), 2); // an invalid value never equals another
    QSignalSpy position(&s, &Session::positionChanged);
    // set_position takes an int and stores 42 as given; the set and the reset account for the two
    // signals.
    s.set_position(42);
    QCOMPARE(int(s.position()), 42);
    s.reset_position();
    QCOMPARE(s.position(), Session::PositionUndefined);
    QCOMPARE(position.count(), 2);
}

void TestSession::storageCalls()
{
    FakeStore store;
    Session s(&store, nullptr);
    Shooter shooter(&store, nullptr);
    // set_checked and set_shooter each ask the store to update counts once.
    s.set_checked(true);
    QCOMPARE(store.updateCounts, 1);
    s.set_shooter(&shooter);
    QCOMPARE(store.updateCounts, 2);
    // write() returns what the store reports, and each call reaches the store: two writes.
    QVERIFY(s.write());
    store.writeResult = false;
    QVERIFY(!s.write());
    QCOMPARE(store.writes, 2);
    s.set_shooter(nullptr);
    {
        FakeStore temporary;
        s.set_storage(&temporary);
        QCOMPARE(s.storage(), &temporary);
    }
    QCOMPARE(s.storage(), nullptr);
    QVERIFY(!s.write());
}

void TestSession::unloadKeepsSummary()
{
    FakeStore store;
    Session s(&store, nullptr);
    // Two shots give the summary count and rectangle that must survive unload.
    s.update_sampleRate(200);
    s.set_targetDescriptor(ringTarget(&s));
    Trace* trace = s.appendSegment(0);
    line(trace, 20, 1, 1, 0, 0);
    trace->appendShot(0, 5, false, NaN);
    trace->appendShot(0, 10, false, NaN);
    QCOMPARE(s.summaryShotCount(), 2);
    const QRectF rect = s.summaryShotsRect();
    QSignalSpy fetch(&s, &Session::requiresFetchMoreChanged);
    // unload writes once, then empties segments, series and shots and raises requiresFetchMore.
    // The session is still not empty, its summary and timer stay, and stat reads 0.
    s.unload();
    QCOMPARE(store.writes, 1);
    QVERIFY(s.requiresFetchMore());
    QCOMPARE(fetch.count(), 1);
    QCOMPARE(s.segments()->count(), 0);
    QCOMPARE(s.series()->count(), 0);
    QCOMPARE(s.shots()->count(), 0);
    QVERIFY(!s.isEmpty());
    QCOMPARE(s.summaryShotCount(), 2);
    QCOMPARE(s.summaryShotsRect(), rect);
    QCOMPARE(s.stat()->resultInt(), 0);
    QCOMPARE(s.timer(), 0);
}

void TestSession::unloadKeepsUnsavedData()
{
    FakeStore store;
    Session s(&store, nullptr);
    s.update_sampleRate(200);
    s.set_targetDescriptor(ringTarget(&s));
    Shooter shooter(&store, nullptr);
    s.set_shooter(&shooter);
    s.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    s.set_distance(RealValue(10, RealValue::METERS, 0));
    Trace* trace = s.appendSegment(1600000000000);
    line(trace, 20, 1, 1, 0, 0);
    trace->appendShot(0, 5, false, NaN);
    // The session is valid and dirty, so unload has something to write.
    s.markDirty();
    QVERIFY(s.isValid());

    // A refused write makes unload fail and keeps all 20 samples and the shot in memory.
    store.writeResult = false;
    QVERIFY(!s.unload());
    QVERIFY(!s.requiresFetchMore());
    QCOMPARE(s.segments()->count(), 1);
    QCOMPARE(s.shots()->count(), 1);
    QCOMPARE(s.segments()->at(0)->count(), 20);

    // Once the write succeeds, the data is released.
    store.writeResult = true;
    QVERIFY(s.unload());
    QVERIFY(s.requiresFetchMore());
    QCOMPARE(s.shots()->count(), 0);
}

void TestSession::unloadKeepsUnsavedParts_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing changed") << "none" << false;
    QTest::newRow("session changed") << "session" << true;
    QTest::newRow("stored trace got samples") << "samples" << true;
    QTest::newRow("new shot") << "shot" << true;
    QTest::newRow("stored shot changed") << "shotValue" << true;
    QTest::newRow("new trace") << "trace" << true;
}

// A stored session that is clean itself can still hold samples, shots or traces its rows lack;
// a refused write must not drop them.
void TestSession::unloadKeepsUnsavedParts()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);

    FakeStore store;
    Session s(&store, nullptr);
    s.update_sampleRate(200);
    s.set_targetDescriptor(ringTarget(&s));
    Shooter shooter(&store, nullptr);
    s.set_shooter(&shooter);
    s.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    s.set_distance(RealValue(10, RealValue::METERS, 0));
    Trace* trace = s.appendSegment(1600000000000);
    line(trace, 20, 1, 1, 0, 0);
    Shot* shot = trace->appendShot(0, 5, false, NaN);
    QVERIFY(shot);

    // What a successful write leaves behind.
    s.setStorageId(1);
    s.update_dirty(false);
    trace->setStorageId(1);
    trace->setDirtyFlag(false);
    shot->setStorageId(1);
    shot->setDirtyFlag(false);
    QVERIFY(!s.hasUnsavedData());

    // Each row changes one part: the session itself, new samples on the stored trace, a new shot,
    // a value on the stored shot, or a new trace.
    if (change == "session")
        s.set_comments("windy");
    else if (change == "samples")
        line(trace, 5, 2, 2, 0, 0);
    else if (change == "shot")
        trace->appendShot(0, 15, false, NaN);
    else if (change == "shotValue")
        shot->setValue("note", 3);
    else if (change == "trace")
        line(s.appendSegment(1600000005000), 10, 0, 0, 0, 0);
    // For the part rows the session flag is cleared, so only the parts' own unsaved state decides
    // hasUnsavedData.
    if (change != "session")
        s.update_dirty(false);
    QCOMPARE(s.hasUnsavedData(), kept);

    const int segments = s.segments()->count();
    const int shots = s.shots()->count();
    const int samples = trace->count();
    // Every row refuses the write, and unload still tries it once. With nothing unsaved it unloads
    // anyway and returns true; otherwise it returns false and keeps segments, shots and samples.
    store.writeResult = false;
    QCOMPARE(s.unload(), !kept);
    QCOMPARE(store.writes, 1);
    QCOMPARE(s.requiresFetchMore(), !kept);
    if (kept) {
        QCOMPARE(s.segments()->count(), segments);
        QCOMPARE(s.shots()->count(), shots);
        QCOMPARE(s.segments()->at(0)->count(), samples);
    } else {
        QCOMPARE(s.segments()->count(), 0);
    }
}

void TestSession::findSegment()
{
    // 100 samples at 100/s span 1000 ms, so a covers (1000, 2000]: its start is excluded and its
    // end included. The gap before b's start at 3000 matches nothing.
    auto s = session(100, 100);
    Trace* a = s->appendSegment(1000);
    line(a, 100, 0, 0, 0, 0); // 1000..2000
    Trace* b = s->appendSegment(3000);
    line(b, 100, 0, 0, 0, 0);
    QCOMPARE(s->_findSegment(1000), nullptr);
    QCOMPARE(s->_findSegment(1001), a);
    QCOMPARE(s->_findSegment(2000), a);
    QCOMPARE(s->_findSegment(2500), nullptr);
    QCOMPARE(s->_findSegment(3500), b);
}

void TestSession::breachRawRates()
{
    // At these rates the breach is the raw sample at the offset, whatever the phase or F. Sample 1
    // of x = 1 + 0.5·i, y = 2 − 0.25·i is (1.5, 1.75).
    for (ushort rate : { 128, 200, 256 }) {
        auto s = session(rate, 200, 0.15);
        Trace* trace = s->appendSegment(0);
        line(trace, 10, 1, 2, 0.5, -0.25);
        for (int F : { 0, 7, -3 }) {
            for (double phase : { NaN, 0.0, 0.3 })
                QCOMPARE(s->calcBreach(trace, 1, phase, F), QPointF(1.5, 1.75));
        }
    }
}

void TestSession::breachDisplayPoints_data()
{
    // Display points run at 200/s, so at 100/s raw offset 50 is display 100, x = 50. Phase 0 reads
    // one display point earlier, x = 49.5. At 120/s, display 11 lies 11·120/200 = 6.6 samples in.
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("phase");
    QTest::addColumn<int>("F");
    QTest::addColumn<double>("x");
    // Samples on x = i (one millimetre per sample); display points pass through the filter.
    QTest::newRow("100/s offset 50 reads display 100") << 100 << 50 << NaN << 0 << 50.0;
    QTest::newRow("100/s phase 0 reads display 99") << 100 << 50 << 0.0 << 0 << 49.5;
    QTest::newRow("100/s F 10 is 2 display points on") << 100 << 50 << 1.0 << 10 << 51.0;
    QTest::newRow("120/s offset 7 reads display 11") << 120 << 7 << NaN << 0 << 6.6;
    QTest::newRow("100/s offset 0") << 100 << 0 << NaN << 50 << 0.0;
}

void TestSession::breachDisplayPoints()
{
    QFETCH(int, sampleRate);
    QFETCH(int, offset);
    QFETCH(double, phase);
    QFETCH(int, F);
    QFETCH(double, x);
    // y is constant at 3, and every row expects it unchanged.
    auto s = session(ushort(sampleRate), 200, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 80, 0, 3, 1, 0);
    const QPointF b = s->calcBreach(trace, ushort(offset), phase, F);
    QVERIFY2(qAbs(b.x() - x) < 1e-6, qPrintable(QString::number(b.x())));
    QVERIFY(qAbs(b.y() - 3) < 1e-6);
}

void TestSession::breachOnStraightLine_data()
{
    QTest::addColumn<double>("phase");
    QTest::addColumn<int>("F");
    QTest::addColumn<double>("x");
    // x = 2·i at 200/s; offset 10: P0 = x(8) = 16, τ = phase + 1, D = F·200/1000 samples.
    QTest::newRow("phase 1, F 0") << 1.0 << 0 << 20.0;
    QTest::newRow("phase 0, F 0") << 0.0 << 0 << 18.0;
    QTest::newRow("phase 0.5, F 5") << 0.5 << 5 << 21.0;
    // F −10 gives D = −2, which cancels τ = 2, so x = 16. In the next row D = 4 000 000 and x = 16
    // + 2·4 000 002 = 8 000 020, although F·200 = 4·10⁹ does not fit an int.
    QTest::newRow("phase 1, F -10") << 1.0 << -10 << 16.0;
    // F·200 beyond the int range: the breach still runs on along the line, not back.
    QTest::newRow("phase 1, F 20 million") << 1.0 << 20000000 << 8000020.0;
}

void TestSession::breachOnStraightLine()
{
    QFETCH(double, phase);
    QFETCH(int, F);
    QFETCH(double, x);
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    line(trace, 20, 0, 0, 2, 1);
    // y steps 1 per sample against x's 2, so the breach lies on y = x/2, even past the 20 samples.
    const QPointF b = s->calcBreach(trace, 10, phase, F);
    QVERIFY(qAbs(b.x() - x) < 1e-9);
    QVERIFY(qAbs(b.y() - x / 2) < 1e-9);
}

void TestSession::breachOutsideSamples()
{
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    line(trace, 5, 0, 0, 1, 1);
    // Offset 5 is one past the last of 5 samples and gives NaN, as does a null trace.
    const QPointF b = s->calcBreach(trace, 5, NaN, 0);
    QVERIFY(std::isnan(b.x()) && std::isnan(b.y()));
    QVERIFY(std::isnan(s->calcBreach(nullptr, 0, NaN, 0).x()));
    // Too few samples for a display point: the raw sample stands in.
    auto slow = session(100, 200, 0.5);
    Trace* shortTrace = slow->appendSegment(0);
    line(shortTrace, 2, 4, 5, 1, 0);
    // Sample 1 of x = 4 + i, y = 5 is (5, 5).
    QCOMPARE(slow->calcBreach(shortTrace, 1, NaN, 0), QPointF(5, 5));
}

void TestSession::breachScoreCalibre()
{
    auto s = session(200, 200);
    // Without a target the score is NaN.
    QVERIFY(std::isnan(s->calcBreachScore(QPointF(0, 0))));
    TargetDescriptor* target = ringTarget(s.get());
    s->set_targetDescriptor(target);
    s->set_caliber(RealValue(5.6, RealValue::CALIBER_MMS, 0));
    const QPointF p(2.8, 0);
    // The checks below mean something only if the two calibres score differently at this point.
    QVERIFY(target->breachScore(p, 4.5) != target->breachScore(p, 5.6));
    QCOMPARE(s->calcBreachScore(p), target->breachScore(p, 5.6));
    // A forced caliber on the target overrides the session's 5.6, and an invalid RealValue lifts
    // it.
    target->set_forcedCaliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    QCOMPARE(s->calcBreachScore(p), target->breachScore(p, 4.5));
    target->set_forcedCaliber(RealValue());
    QCOMPARE(s->calcBreachScore(p), target->breachScore(p, 5.6));
}

void TestSession::pulseValues_data()
{
    // Beats are in ms after the segment start, and in every row the first four beats read 0. With
    // 1000 ms intervals the value is 60. In the short-interval row, 69 fits 60000 over the mean of
    // the three preceding intervals (1000, 600, 1000), which is 866.7 ms. An interval of 150 ms or
    // 2500 ms leaves every value 0.
    QTest::addColumn<QVector<qint64>>("beats");
    QTest::addColumn<QVector<quint16>>("values");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<int>("pulse");
    const QVector<qint64> regular { 0, 1000, 2000, 3000, 4000, 5000, 6000 };
    // The expected lookups match the value of the first beat at or after the time: 4500 reads beat
    // 5, 2500 reads beat 3, and 6000 reads the last beat. Past the last beat or before the first,
    // the result is 0.
    QTest::newRow("regular, between beats 4 and 5")
        << regular << QVector<quint16> { 0, 0, 0, 0, 60, 60, 60 } << qint64(4500) << 60;
    QTest::newRow("regular, between beats 2 and 3")
        << regular << QVector<quint16> { 0, 0, 0, 0, 60, 60, 60 } << qint64(2500) << 0;
    QTest::newRow("regular, at the last beat")
        << regular << QVector<quint16> { 0, 0, 0, 0, 60, 60, 60 } << qint64(6000) << 60;
    QTest::newRow("regular, after the last beat")
        << regular << QVector<quint16> { 0, 0, 0, 0, 60, 60, 60 } << qint64(6001) << 0;
    QTest::newRow("regular, before the first beat")
        << regular << QVector<quint16> { 0, 0, 0, 0, 60, 60, 60 } << qint64(-1) << 0;
    QTest::newRow("one short interval") << QVector<qint64> { 0, 1000, 2000, 2600, 3600, 4600 }
                                        << QVector<quint16> { 0, 0, 0, 0, 69, 69 } << qint64(3000) << 69;
    QTest::newRow("150 ms interval") << QVector<qint64> { 0, 1000, 2000, 2150, 3150, 4150 }
                                     << QVector<quint16> { 0, 0, 0, 0, 0, 0 } << qint64(3000) << 0;
    QTest::newRow("2500 ms interval") << QVector<qint64> { 0, 1000, 2000, 4500, 5500, 6500 }
                                      << QVector<quint16> { 0, 0, 0, 0, 0, 0 } << qint64(5000) << 0;
}

void TestSession::pulseValues()
{
    QFETCH(QVector<qint64>, beats);
    QFETCH(QVector<quint16>, values);
    QFETCH(qint64, at);
    QFETCH(int, pulse);
    auto s = session(100, 100);
    // Pulse samples need a segment, which here starts at 10000.
    s->appendSegment(10000);
    QSignalSpy available(s.get(), &Session::pulseDataAvailableChanged);
    for (qint64 beat : beats)
        QVERIFY(s->appendPulseSample(10000 + beat));
    // pulseDataAvailable changes once, however many beats follow.
    QCOMPARE(available.count(), 1);
    QCOMPARE(int(s->findPulseByTimer(10000 + at)), pulse);
    QCOMPARE(s->pulseValues(), values);
    // The beats are also kept under _pulse_samples in values(), one entry per beat.
    QCOMPARE(s->values().value("_pulse_samples").toList().size(), beats.size());
}

void TestSession::pulseSampleBeforeStart()
{
    auto s = session(100, 100);
    // A sample is rejected with no segment and before the segment's start; nothing is stored and
    // the session stays clean.
    QVERIFY(!s->appendPulseSample(5));
    s->appendSegment(1000);
    QVERIFY(!s->appendPulseSample(999));
    QVERIFY(!s->values().contains("_pulse_samples"));
    QVERIFY(!s->dirty());
    QCOMPARE(int(s->findPulseByTimer(2000)), 0);
}

void TestSession::pulseCachedValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("count");
    // Numeric texts are accepted, but one non-numeric entry discards the whole list.
    QTest::newRow("numbers") << QVariant(QVariantList { 0, 1000, qint64(2000) }) << 3;
    QTest::newRow("a text among them") << QVariant(QVariantList { 0, "abc", 2000 }) << 0;
    QTest::newRow("number texts") << QVariant(QVariantList { "0", "1000" }) << 2;
}

void TestSession::pulseCachedValues()
{
    QFETCH(QVariant, stored);
    QFETCH(int, count);
    auto s = session(100, 100);
    s->appendSegment(0);
    // Pulse data starts out present, so the rows with count 0 show it being switched off.
    s->appendPulseSample(500);
    QVERIFY(s->pulseDataAvailable());
    QHash<QString, QVariant> values;
    values.insert("_pulse_samples", stored);
    // _updateCachedValues rebuilds pulseSamples from the installed _pulse_samples entry.
    s->installValues(values);
    s->_updateCachedValues();
    QCOMPARE(s->pulseSamples().size(), count);
    QCOMPARE(s->pulseDataAvailable(), count > 0);
}

void TestSession::summaryRectangle_data()
{
    // The samples sit at (3, −4), 5 from the centre. With ten rings the rectangle is ring 8's 15
    // square, and with ring 8 missing, ring 7's 20 is used. The last ring never frames the shot,
    // and where no ring does, both rows expect the same 12.5 square.
    QTest::addColumn<QVector<qreal>>("rings");
    QTest::addColumn<QRectF>("rect");
    const QVector<qreal> ten { 50, 45, 40, 35, 30, 25, 20, 15, 10, 5 };
    QTest::newRow("ring 8 frames it") << ten << QRectF(-7.5, -7.5, 15, 15);
    QTest::newRow("no ten rings") << QVector<qreal> { 50, 40 } << QRectF(-6.25, -6.25, 12.5, 12.5);
    QVector<qreal> gaps = ten;
    gaps[7] = NaN;
    QTest::newRow("missing ring skipped") << gaps << QRectF(-10, -10, 20, 20);
    QTest::newRow("ring 10 never frames")
        << QVector<qreal> { 5, 5, 5, 5, 5, 5, 5, 5, 5, 100 } << QRectF(-6.25, -6.25, 12.5, 12.5);
}

void TestSession::summaryRectangle()
{
    QFETCH(QVector<qreal>, rings);
    QFETCH(QRectF, rect);
    auto s = session(200, 200);
    s->set_targetDescriptor(ringTarget(s.get(), rings));
    s->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS, 0));
    Trace* trace = s->appendSegment(0);
    line(trace, 10, 3, -4, 0, 0);
    QSignalSpy count(s.get(), &Session::summaryShotCountChanged);
    // The first shot raises summaryShotCount with one signal and sets the rectangle.
    trace->appendShot(0, 5, false, NaN);
    QCOMPARE(s->summaryShotCount(), 1);
    QCOMPARE(count.count(), 1);
    QCOMPARE(s->summaryShotsRect(), rect);
    // Removing the shots leaves the summary as it was.
    s->shots()->clear();
    QCOMPARE(s->summaryShotCount(), 1);
    QCOMPARE(s->summaryShotsRect(), rect);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
