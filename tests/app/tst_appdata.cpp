/*
 * Unit tests for AppData, the application object that holds the persisted preferences. Before
 * every test the temporary settings store is cleared. A test may then seed keys, construct an
 * AppData, and check property values, notify-signal counts and which keys were written. A table of
 * preferences drives the data-driven tests through the meta-object system, so one test body reads,
 * writes and resets any preference by name. Further tests cover mode stepping, the navigation
 * slots, text helpers, the shared mode enum model, deriving the mains frequency from the country,
 * and passing values on to HardwareHost.
 */
#include "appfixture.h"

#include "app/appdata.h"
#include "hardware/hardwarehost.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// One row of the preference table. The property is read on AppData, the key in the store, and the
// default is what an empty store must give. The default's QVariant type also decides how
// otherValue and storedText treat the value.
struct Preference {
    const char* property;
    const char* key;
    QVariant defaultValue;
};

// Every writable persisted preference with its key and default, in the order of the settings
// editor's documentation.
const Preference Preferences[] = {
    { "mode", "mode", 0 },
    { "confirmQuit", "confirmQuit", true },
    { "autoReplayEnabled", "autoReplay", true },
    { "pinDistance", "pinDistance", false },
    { "pinCoordination", "pinCoordination", false },
    { "pinTimeShift", "pinTimeShift", false },
    { "pinSpeed", "pinSpeed", false },
    { "controlInterval1Sec", "controlInterval1Sec", 1.0 },
    { "controlInterval2Sec", "controlInterval2Sec", 1 },
    { "maxSecondsBeforeShot", "maxSecondsBeforeShot", 15 },
    { "maxSecondsAfterShot", "maxSecondsAfterShot", 1 },
    { "limitAimingTraceDisplay", "limitAimingTraceDisplay", true },
    { "aimingTraceDisplaySecondsBeforeShot", "aimingTraceDisplaySecondsBeforeShot", 5 },
    { "aimingTraceDisplaySecondsAfterShot", "aimingTraceDisplaySecondsAfterShot", 1 },
    { "autoReplayDelay", "autoReplayDelay", 0 },
    { "displayAimingZone", "displayAimingZone", true },
    { "displayAimingZoneType", "displayAimingZoneType", 0 },
    { "displayAverageAimingPoint", "displayAverageAimingPoint", true },
    { "displayAverageShotPoint", "displayAverageShotPoint", true },
    { "displayShotListIndex", "displayShotListIndex", true },
    { "displayShotListDirection", "displayShotListDirection", true },
    { "displayShotListResult", "displayShotListResult", true },
    { "displayShotListAimingTime", "displayShotListAimingTime", true },
    { "displayShotListHoldInside6aap", "displayShotListHoldInside6aap", false },
    { "displayShotListHoldInside9aap", "displayShotListHoldInside9aap", false },
    { "displayShotListHoldInside10", "displayShotListHoldInside10", true },
    { "displayShotListHoldInside10p5", "displayShotListHoldInside10p5", false },
    { "displayShotListHoldInside10aap", "displayShotListHoldInside10aap", true },
    { "displayShotListHoldInside10p5aap", "displayShotListHoldInside10p5aap", false },
    { "displayShotListTraceSpeed", "displayShotListTraceSpeed", true },
    { "displayShotListTraceSpeed250ms", "displayShotListTraceSpeed250ms", true },
    { "displayShotListBreachFromAAP", "displayShotListBreachFromAAP", true },
    { "shotSoundEnabled", "shotSoundEnabled", true },
    { "powerSupplyFrequencyMode", "powerSupplyFrequencyMode", 0 },
};

// A value that differs from the default, of the property's type, within the bounds of its control.
QVariant otherValue(const QVariant& defaultValue)
{
    // The switch goes by the default's runtime type, so an int default such as 1 gets an int
    // result and a double default such as 1.0 gets a double. For example, 1.0 gives 2.5, 15 gives
    // 16, 0 gives 1 and true gives false.
    switch (defaultValue.userType()) {
    case QMetaType::Bool:
        return !defaultValue.toBool();
    case QMetaType::Double:
        return defaultValue.toDouble() + 1.5;
    default:
        return defaultValue.toInt() + 1;
    }
}

// The text the store holds for a value: booleans as 0 and 1, numbers as themselves.
QString storedText(const QVariant& value)
{
    // Without this branch, QVariant::toString would turn a bool into "true" or "false". The tests
    // expect the store to hold "1" or "0".
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Numbers compare as text, so 2.5 must be stored as "2.5" and 16 as "16".
    return value.toString();
}

// Reads a property by name. The mode is brought to int so it compares equal to the plain integers
// in the tables.
QVariant read(const QObject& object, const char* property)
{
    QVariant v = object.property(property);
    // The mode is an enum property; compare it as the integer it is stored as.
    if (qstrcmp(property, "mode") == 0)
        return v.toInt();
    return v;
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies its rows. QtTest runs init
// before every test row, so each row starts from an empty store.
class TestAppData : public QObject {
    Q_OBJECT

private slots:
    void init();

    void emptyStoreGivesDefaults();
    void storedValues_data();
    void storedValues();
    void changeWritesItsKey_data();
    void changeWritesItsKey();
    void equalValueWritesNothing_data();
    void equalValueWritesNothing();
    void resetAfterSetKeepsValue_data();
    void resetAfterSetKeepsValue();
    void resetTakesExternallyStoredValue();
    void numbersKeptInBounds_data();
    void numbersKeptInBounds();
    void lastShooterNameWritten();
    void modeRejectsNonMembers();

    void modeStepping_data();
    void modeStepping();
    void gotoEmitsOnlyRealChanges();
    void attentionClearedByDiagnostics_data();
    void attentionClearedByDiagnostics();
    void secondsToString_data();
    void secondsToString();
    void countUtf8Bytes_data();
    void countUtf8Bytes();
    void instanceLifetime();
    void enumModel();

    void mainsByCountry_data();
    void mainsByCountry();
    void mainsOfThisSystem_data();
    void mainsOfThisSystem();
    void mainsModeChangeWritesBeforeDeriving();
    void hardwareSessionsSeeTheValues();

private:
    // The keys the application object wrote. The language service it owns records the system
    // language it starts with under "locale" (when a catalogue matches it); that is not a preference.
    QStringList writtenKeys() const
    {
        // Starts from every key in the shared store. Keys written while seeding a test are
        // included, which is why storedValues expects its own seeded key back.
        QStringList keys = m_settings.keys();
        keys.removeAll(QStringLiteral("locale"));
        return keys;
    }

    // The settings store that the AppData objects under test read from and write to. Seeding it
    // before constructing an AppData changes what that object loads. The one instance is shared by
    // all tests.
    TempSettings m_settings { "tst_appdata" };
};

void TestAppData::init()
{
    // Checks the store opened before anything else, so a store that cannot be used fails each test
    // here rather than later with misleading values.
    QVERIFY(m_settings.isValid());
    // Without this, keys from the previous row would remain and break every writtenKeys
    // comparison.
    m_settings.clear();
}

void TestAppData::emptyStoreGivesDefaults()
{
    // Built on the empty store left by init, so each property must fall back to its table default.
    AppData app;
    for (const Preference& p : Preferences)
        QCOMPARE(read(app, p.property), p.defaultValue);
    QCOMPARE(app.lastShooterName(), QString());
    QCOMPARE(app.enableForceFirmwareUpdate(), false);
    QCOMPARE(app.modeName(), QStringLiteral("ShootingViewMode"));
    QCOMPARE(app.diagnosticMode(), false);
    QCOMPARE(app.attentionNeeded(), false);
    QCOMPARE(app.message(), QString());
    // Only constructing and reading: no key may be written, apart from the ignored "locale".
    QCOMPARE(writtenKeys(), QStringList());
}

void TestAppData::storedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // Stored integers read as booleans by being non-zero, so 0 gives false and 2 gives true.
    // Unparsable text such as "abc" gives the default.
    QTest::newRow("bool 0") << "pinSpeed" << QVariant(0) << "pinSpeed" << QVariant(false);
    QTest::newRow("bool 1") << "pinSpeed" << QVariant(1) << "pinSpeed" << QVariant(true);
    QTest::newRow("bool 2 is true") << "pinDistance" << QVariant(2) << "pinDistance" << QVariant(true);
    QTest::newRow("bool text 0") << "confirmQuit" << QVariant("0") << "confirmQuit" << QVariant(false);
    QTest::newRow("bool abc is default") << "confirmQuit" << QVariant("abc") << "confirmQuit" << QVariant(true);
    // autoReplayEnabled is stored under "autoReplay". The next row seeds the property name instead
    // and expects the untouched default true.
    QTest::newRow("autoReplay key") << "autoReplay" << QVariant(0) << "autoReplayEnabled" << QVariant(false);
    QTest::newRow("property name is not the key")
        << "autoReplayEnabled" << QVariant(0) << "autoReplayEnabled" << QVariant(true);
    QTest::newRow("int abc is default") << "maxSecondsBeforeShot" << QVariant("abc") << "maxSecondsBeforeShot"
                                        << QVariant(15);
    QTest::newRow("int text 7") << "autoReplayDelay" << QVariant("7") << "autoReplayDelay" << QVariant(7);
    // The interval's control ends at 5, so 42 is clamped to 5 rather than rejected.
    QTest::newRow("int above its control clamped")
        << "controlInterval2Sec" << QVariant(42) << "controlInterval2Sec" << QVariant(5);
    QTest::newRow("mode 2") << "mode" << QVariant(2) << "mode" << QVariant(2);
    // The mode has three members, 0 to 2. The values 5, -1 and "x" all give ShootingViewMode, 0.
    QTest::newRow("mode 5 is not a member") << "mode" << QVariant(5) << "mode" << QVariant(0);
    QTest::newRow("mode -1") << "mode" << QVariant(-1) << "mode" << QVariant(0);
    QTest::newRow("mode text") << "mode" << QVariant("x") << "mode" << QVariant(0);
    // The real interval is clamped too, so 0.1 rises to the control's lowest value, 0.25.
    QTest::newRow("interval 0.1 below its control")
        << "controlInterval1Sec" << QVariant(0.1) << "controlInterval1Sec" << QVariant(0.25);
    QTest::newRow("interval text 2.75") << "controlInterval1Sec" << QVariant("2.75") << "controlInterval1Sec"
                                        << QVariant(2.75);
    QTest::newRow("interval x") << "controlInterval1Sec" << QVariant("x") << "controlInterval1Sec" << QVariant(1.0);
    // The shooter name lives under a nested key, not under its property name.
    QTest::newRow("shooter") << "shooters/default" << QVariant("Anna") << "lastShooterName" << QVariant("Anna");
    QTest::newRow("force firmware") << "enableForceFirmwareUpdate" << QVariant(1) << "enableForceFirmwareUpdate"
                                    << QVariant(true);
    // Storing mode 2 gives a powerSupplyFrequency of 60 as a ushort, matching the property's type
    // so QCOMPARE on the variants succeeds.
    QTest::newRow("frequency mode 2") << "powerSupplyFrequencyMode" << QVariant(2) << "powerSupplyFrequency"
                                      << QVariant(ushort(60));
}

void TestAppData::storedValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    // Seeds the store before construction, so the value comes from loading and not from a setter.
    m_settings.set(key, stored);
    AppData app;
    const QVariant actual = read(app, property.toLatin1().constData());
    // Doubles are compared fuzzily, and the message prints the actual value when the check fails.
    if (expected.userType() == QMetaType::Double)
        QVERIFY2(qFuzzyCompare(actual.toDouble(), expected.toDouble()), qPrintable(actual.toString()));
    else
        QCOMPARE(actual, expected);
    // Reading writes nothing back, not even a value it had to replace by the default.
    QCOMPARE(writtenKeys(), QStringList { key });
    // The stored text stays as seeded. For example "abc" is not overwritten with the default true.
    QCOMPARE(m_settings.value(key).toString(), stored.toString());
}

void TestAppData::changeWritesItsKey_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    for (const Preference& p : Preferences) {
        // The mode row uses 2, AboutMode, and its second change goes back to 0. Every other row
        // uses otherValue, so each row changes the value away from the empty-store default.
        const QVariant value = qstrcmp(p.property, "mode") == 0 ? QVariant(2) : otherValue(p.defaultValue);
        QTest::newRow(p.property) << p.property << p.key << value;
    }
}

void TestAppData::changeWritesItsKey()
{
    QFETCH(QString, property);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    AppData app;
    const QByteArray name = property.toLatin1();
    // Looks up the property's notify signal by name, so the same body works for every row without
    // naming each signal.
    const QMetaProperty meta = app.metaObject()->property(app.metaObject()->indexOfProperty(name));
    QSignalSpy changed(&app, meta.notifySignal());
    // setProperty returns true only when the property exists and accepted the value.
    QVERIFY(app.setProperty(name, value));
    // Exactly one emission and one written key: the setter persists under the key from the table
    // and nowhere else.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(writtenKeys(), QStringList { key });
    // For example, setting pinSpeed to true must leave "1" in the store.
    QCOMPARE(m_settings.value(key).toString(), storedText(value));

    // A second change writes again, in the same stored form.
    const QVariant back = qstrcmp(name, "mode") == 0 ? QVariant(0) : otherValue(value);
    QVERIFY(app.setProperty(name, back));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_settings.value(key).toString(), storedText(back));
}

void TestAppData::equalValueWritesNothing_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    for (const Preference& p : Preferences)
        QTest::newRow(p.property) << p.property << p.defaultValue;
    // 1.0 + 1e-14 must count as equal to the default 1.0, so the setter compares doubles with a
    // tolerance and writes nothing.
    QTest::newRow("interval within the fuzzy tolerance") << "controlInterval1Sec" << QVariant(1.0 + 1e-14);
}

void TestAppData::equalValueWritesNothing()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    AppData app;
    const QByteArray name = property.toLatin1();
    const QMetaProperty meta = app.metaObject()->property(app.metaObject()->indexOfProperty(name));
    QSignalSpy changed(&app, meta.notifySignal());
    // The result of setProperty is not checked. Only the absence of a signal and of a write
    // matters here.
    app.setProperty(name, value);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(writtenKeys(), QStringList());
}

void TestAppData::resetAfterSetKeepsValue_data()
{
    // Reuses the change rows, so every preference is covered with a value that differs from its
    // default.
    changeWritesItsKey_data();
}

void TestAppData::resetAfterSetKeepsValue()
{
    QFETCH(QString, property);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    AppData app;
    const QByteArray name = property.toLatin1();
    // The setter writes the value to the store, and the reset below reloads from the store.
    app.setProperty(name, value);
    const QMetaProperty meta = app.metaObject()->property(app.metaObject()->indexOfProperty(name));
    // The spy is created after the set, so only emissions caused by the reset are counted.
    QSignalSpy changed(&app, meta.notifySignal());
    // A reset that reloads the value it just wrote sees no change, so it emits nothing and keeps
    // the value.
    QVERIFY(meta.reset(&app));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(read(app, name), value);
}

void TestAppData::resetTakesExternallyStoredValue()
{
    AppData app;
    QSignalSpy changed(&app, &AppData::maxSecondsAfterShotChanged);
    // Changing the store behind the object's back is not noticed until a reset, which then picks
    // up 4 and emits once.
    m_settings.set(QStringLiteral("maxSecondsAfterShot"), 4);
    app.reset_maxSecondsAfterShot();
    QCOMPARE(app.maxSecondsAfterShot(), 4);
    QCOMPARE(changed.count(), 1);

    // This write is overwritten by set_mode, which is why 7 is written again before the reset.
    m_settings.set(QStringLiteral("mode"), 7);
    app.set_mode(AppData::AboutMode);
    m_settings.set(QStringLiteral("mode"), 7);
    // The reset reads 7. That is not a member, so it falls back to the default ShootingViewMode
    // and does not keep the AboutMode set before.
    app.reset_mode();
    QCOMPARE(app.mode(), AppData::ShootingViewMode);
}

// The settings file can be edited by hand: every numeric preference reads a value that is not a
// finite number of its type as its default, and any other within the bounds of its control.
void TestAppData::numbersKeptInBounds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("expected");
    // Each numeric preference with its default and the lowest and highest values of its control.
    struct Bounded {
        const char* key;
        QVariant defaultValue, lowest, highest;
    };
    const Bounded numbers[] = {
        { "controlInterval1Sec", 1.0, 0.25, 5.0 },
        { "controlInterval2Sec", 1, 1, 5 },
        { "maxSecondsBeforeShot", 15, 15, 60 },
        { "maxSecondsAfterShot", 1, 1, 5 },
        { "aimingTraceDisplaySecondsBeforeShot", 5, 5, 60 },
        { "aimingTraceDisplaySecondsAfterShot", 1, 1, 5 },
        { "autoReplayDelay", 0, 0, 10 },
        { "displayAimingZoneType", 0, 0, 1 },
        { "powerSupplyFrequencyMode", 0, 0, 2 },
    };
    for (const Bounded& n : numbers) {
        const bool real = n.defaultValue.userType() == QMetaType::Double;
        // Zero clamped into the bounds. For example, maxSecondsBeforeShot 0 gives 15,
        // controlInterval1Sec 0.0 gives 0.25, and autoReplayDelay 0 stays 0.
        const QVariant zero = real ? QVariant(qBound(n.lowest.toDouble(), 0.0, n.highest.toDouble()))
                                   : QVariant(qBound(n.lowest.toInt(), 0, n.highest.toInt()));
        // Values outside the bounds are clamped, and unparsable or non-finite text gives the
        // default. For example, "-7" gives the lowest value, and "2147483647", which still fits an
        // int, gives the highest.
        const QVector<QPair<const char*, QVariant>> rows {
            { "nan", n.defaultValue },
            { "inf", n.defaultValue },
            { "-inf", n.defaultValue },
            { "not a number", n.defaultValue },
            // too large for an integer, so no integer at all; a real one is clamped
            { "1e300", real ? n.highest : n.defaultValue },
            { "-7", n.lowest },
            { "0", zero },
            { "2147483647", n.highest },
        };
        for (const auto& row : rows)
            QTest::addRow("%s %s", n.key, row.first) << n.key << row.first << row.second;
    }
}

void TestAppData::numbersKeptInBounds()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    // The store is seeded as text, the form a hand edit would leave.
    m_settings.set(key, stored);
    AppData app;
    QCOMPARE(read(app, key.toLatin1().constData()), expected);
    // a reset reads the same way
    app.setProperty(key.toLatin1().constData(), otherValue(expected));
    // Written again because the setter just replaced the seeded text with its own value.
    m_settings.set(key, stored);
    QMetaProperty meta = app.metaObject()->property(app.metaObject()->indexOfProperty(key.toLatin1()));
    QVERIFY(meta.reset(&app));
    QCOMPARE(read(app, key.toLatin1().constData()), expected);

    if (key == QLatin1String("controlInterval1Sec")) {
        // The trace measures divide by the interval: a shot's speed stays a finite positive number.
        Session session(nullptr, nullptr);
        session.update_sampleRate(200);
        session.update_resampleRate(200);
        // The interval comes from the app after loading, so rows such as "0" feed the clamped 0.25
        // into the speed calculation.
        session.set_controlInterval1Sec(app.controlInterval1Sec());
        Trace* trace = session.appendSegment(1);
        // Samples move steadily by 0.1 each on the first coordinate, so the trace has a non-zero
        // speed to measure.
        for (int i = 0; i < 400; ++i)
            trace->appendSample(-1, Trace::Sample(0.1f * float(i), 1.0f));
        Shot* shot = trace->appendShot(0, 300, false, std::nan(""));
        QVERIFY(shot);
        // The message prints the speed when it is infinite, NaN, zero or negative.
        QVERIFY2(std::isfinite(shot->speed()) && shot->speed() > 0, qPrintable(QString::number(shot->speed())));
    }
}

void TestAppData::lastShooterNameWritten()
{
    AppData app;
    QSignalSpy changed(&app, &AppData::lastShooterNameChanged);
    app.update_lastShooterName(QStringLiteral("Ola"));
    // An equal second update is ignored, so the count stays at one.
    app.update_lastShooterName(QStringLiteral("Ola"));
    QCOMPARE(changed.count(), 1);
    // The name is persisted under "shooters/default", the same key storedValues loads it from.
    QCOMPARE(m_settings.value(QStringLiteral("shooters/default")).toString(), QStringLiteral("Ola"));
}

void TestAppData::modeRejectsNonMembers()
{
    AppData app;
    QSignalSpy changed(&app, &AppData::modeChanged);
    // The int 3 and -1 are not members, whether passed through the typed setter or through
    // setProperty. They neither change the mode nor write the key.
    app.set_mode(AppData::Mode(3));
    app.set_mode(AppData::Mode(-1));
    app.setProperty("mode", 3);
    QCOMPARE(app.mode(), AppData::ShootingViewMode);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(writtenKeys(), QStringList());
}

void TestAppData::modeStepping_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    QTest::newRow("next 0") << 0 << true << 1;
    QTest::newRow("next 1") << 1 << true << 2;
    // Stepping wraps around the three modes in both directions: forward from AboutMode, 2, goes to
    // 0, and backward from 0 goes to 2.
    QTest::newRow("next wraps from about") << 2 << true << 0;
    QTest::newRow("prev wraps from shooting") << 0 << false << 2;
    QTest::newRow("prev 2") << 2 << false << 1;
    QTest::newRow("prev 1") << 1 << false << 0;
}

void TestAppData::modeStepping()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);

    AppData app;
    // The start mode is set before the spy exists, so only the step itself is counted.
    app.set_mode(AppData::Mode(from));
    QSignalSpy changed(&app, &AppData::modeChanged);
    forward ? app.nextMode() : app.prevMode();
    QCOMPARE(int(app.mode()), to);
    QCOMPARE(changed.count(), 1);
    // modeName must match the enum key of the new value, looked up through QMetaEnum.
    QCOMPARE(app.modeName(), QString::fromLatin1(QMetaEnum::fromType<AppData::Mode>().valueToKey(to)));
    // Each step is persisted under "mode".
    QCOMPARE(m_settings.value(QStringLiteral("mode")).toInt(), to);
}

void TestAppData::gotoEmitsOnlyRealChanges()
{
    AppData app;
    // The first call changes the mode from the default. The spy only sees the repeat, which must
    // not emit.
    app.gotoSettings();
    QSignalSpy changed(&app, &AppData::modeChanged);
    app.gotoSettings();
    QCOMPARE(changed.count(), 0);

    QSignalSpy diagnostic(&app, &AppData::diagnosticModeChanged);
    QStringList order;
    connect(&app, &AppData::modeChanged, this, [&] { order << QStringLiteral("mode"); });
    connect(&app, &AppData::diagnosticModeChanged, this, [&] { order << QStringLiteral("diagnostic"); });
    // gotoDiagnistics changes the mode to AboutMode and then turns diagnosticMode on, and the
    // order list expects the mode signal first.
    app.gotoDiagnistics();
    QCOMPARE(order, (QStringList { "mode", "diagnostic" }));
    QCOMPARE(app.mode(), AppData::AboutMode);
    QCOMPARE(app.diagnosticMode(), true);
    // The mode is already AboutMode, so gotoAbout only turns diagnosticMode off. That gives one
    // mode emission in total and two diagnostic ones, on and off.
    app.gotoAbout();
    QCOMPARE(app.diagnosticMode(), false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(diagnostic.count(), 2);
    // diagnosticMode is not a preference.
    QCOMPARE(writtenKeys(), QStringList { "mode" });
}

void TestAppData::attentionClearedByDiagnostics_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("attention");
    QTest::newRow("gotoDiagnistics clears") << "gotoDiagnistics" << false;
    QTest::newRow("gotoAbout keeps") << "gotoAbout" << true;
    QTest::newRow("gotoSettings keeps") << "gotoSettings" << true;
    // Setting diagnosticMode directly does not clear attention. Only the gotoDiagnistics slot
    // does.
    QTest::newRow("diagnostic mode alone keeps") << "diagnosticOnly" << true;
}

void TestAppData::attentionClearedByDiagnostics()
{
    QFETCH(QString, action);
    QFETCH(bool, attention);

    AppData app;
    // Raised before the spy is created, so only the action's effect is counted.
    app.update_attentionNeeded(true);
    QSignalSpy changed(&app, &AppData::attentionNeededChanged);
    if (action == QLatin1String("diagnosticOnly"))
        app.set_diagnosticMode(true);
    else
        QVERIFY(QMetaObject::invokeMethod(&app, action.toLatin1().constData()));
    QCOMPARE(app.attentionNeeded(), attention);
    QCOMPARE(changed.count(), attention ? 0 : 1);
    if (!attention)
        QCOMPARE(changed.at(0).at(0).toBool(), false);
}

void TestAppData::secondsToString_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Hours are not zero-padded, while minutes and seconds are. Under an hour the format is mm:ss,
    // and under a minute only :ss is left. For example, 3725 is 1 h 2 min 5 s, giving "1:02:05".
    QTest::newRow("hours") << 3725 << "1:02:05";
    QTest::newRow("minutes") << 125 << "02:05";
    QTest::newRow("seconds") << 5 << ":05";
    QTest::newRow("zero") << 0 << ":00";
    QTest::newRow("ten hours") << 36000 << "10:00:00";
    QTest::newRow("one hour exactly") << 3600 << "1:00:00";
    QTest::newRow("one minute exactly") << 60 << "01:00";
}

void TestAppData::secondsToString()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    AppData app;
    QCOMPARE(app.secondsToString(seconds), text);
}

void TestAppData::countUtf8Bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("ascii") << "abc" << 3;
    // The count is taken in UTF-8, not in QString's UTF-16 units: a, ö and b take 1 + 2 + 1 = 4
    // bytes.
    QTest::newRow("one two-byte letter") << QString::fromUtf8("aöb") << 4;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("three-byte letter") << QString::fromUtf8("€") << 3;
    // This four-byte UTF-8 sequence is one character held as two UTF-16 units, and it must still
    // count as 4.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x8E\xAF") << 4;
}

void TestAppData::countUtf8Bytes()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    AppData app;
    QCOMPARE(app.countUtf8Bytes(text), bytes);
}

void TestAppData::instanceLifetime()
{
    // No AppData exists between tests, so instance is null until one is constructed and null again
    // once it is destroyed.
    QCOMPARE(AppData::instance(), nullptr);
    {
        AppData app;
        QCOMPARE(AppData::instance(), &app);
    }
    QCOMPARE(AppData::instance(), nullptr);
}

void TestAppData::enumModel()
{
    AppData app;
    QQmlVariantListModel* model = app.enumAppDataMode();
    QVERIFY(model);
    QCOMPARE(app.property("enumAppDataMode").value<QQmlVariantListModel*>(), model);
    // The model is parented to the application object, not to the AppData, which is why the second
    // AppData below gets the same pointer.
    QCOMPARE(model->parent(), QCoreApplication::instance());
    QCOMPARE(model->count(), 3);
    const QStringList keys { "ShootingViewMode", "SettingsEditorMode", "AboutMode" };
    for (int i = 0; i < 3; ++i) {
        // Each row is a map of exactly two entries, the enum key and its integer value, in
        // declaration order.
        const QVariantMap row = model->get(i).toMap();
        QCOMPARE(row.size(), 2);
        QCOMPARE(row.value("key").toString(), keys.at(i));
        QCOMPARE(row.value("value").toInt(), i);
    }
    AppData second;
    QCOMPARE(second.enumAppDataMode(), model);
}

void TestAppData::mainsByCountry_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("dual");

    // Mode 0 derives the frequency from the country, mode 1 forces 50 and mode 2 forces 60. An
    // unknown mode such as 7 gives 50, even for a 60 Hz country.
    QTest::newRow("Canada auto") << int(QLocale::Canada) << 0 << 60 << false;
    QTest::newRow("Canada 50") << int(QLocale::Canada) << 1 << 50 << false;
    QTest::newRow("Canada 60") << int(QLocale::Canada) << 2 << 60 << false;
    QTest::newRow("Canada unknown mode") << int(QLocale::Canada) << 7 << 50 << false;
    QTest::newRow("Germany auto") << int(QLocale::Germany) << 0 << 50 << false;
    QTest::newRow("Germany 60") << int(QLocale::Germany) << 2 << 60 << false;
    // The dual flag depends only on the country and not on the mode, as Japan shows with true
    // under both auto and 50.
    QTest::newRow("Japan auto") << int(QLocale::Japan) << 0 << 60 << true;
    QTest::newRow("Japan 50") << int(QLocale::Japan) << 1 << 50 << true;
    QTest::newRow("NorthKorea auto") << int(QLocale::NorthKorea) << 0 << 60 << true;
    QTest::newRow("Liberia auto") << int(QLocale::Liberia) << 0 << 60 << true;
    QTest::newRow("Guyana auto") << int(QLocale::Guyana) << 0 << 60 << true;
    QTest::newRow("SouthKorea auto") << int(QLocale::SouthKorea) << 0 << 60 << false;
    QTest::newRow("UnitedStates auto") << int(QLocale::UnitedStates) << 0 << 60 << false;
    QTest::newRow("Taiwan auto") << int(QLocale::Taiwan) << 0 << 60 << false;
    QTest::newRow("UnitedKingdom auto") << int(QLocale::UnitedKingdom) << 0 << 50 << false;
    // No country falls back to 50 and not dual.
    QTest::newRow("no country auto") << int(QLocale::AnyCountry) << 0 << 50 << false;
}

void TestAppData::mainsByCountry()
{
    QFETCH(int, country);
    QFETCH(int, mode);
    QFETCH(int, frequency);
    QFETCH(bool, dual);
    QCOMPARE(int(AppData::mainsFrequency(QLocale::Country(country), mode)), frequency);
    QCOMPARE(AppData::mainsFrequencyDual(QLocale::Country(country)), dual);
}

// The system country comes from the environment (LC_ALL), so this test runs again under several
// locales; each run checks the rows of its own country.
void TestAppData::mainsOfThisSystem_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("dual");
    // rerun is the sequence of signals expected when the frequency is derived a second time.
    QTest::addColumn<QString>("rerun");

    QTest::newRow("Canada auto") << int(QLocale::Canada) << 0 << 60 << false << "50 60";
    QTest::newRow("Canada 50") << int(QLocale::Canada) << 1 << 50 << false << "";
    QTest::newRow("Japan auto") << int(QLocale::Japan) << 0 << 60 << true << "false true 50 60";
    QTest::newRow("Japan 50") << int(QLocale::Japan) << 1 << 50 << true << "false true";
    QTest::newRow("Germany auto") << int(QLocale::Germany) << 0 << 50 << false << "";
    QTest::newRow("Germany 60") << int(QLocale::Germany) << 2 << 60 << false << "";
    QTest::newRow("no country auto") << int(QLocale::AnyCountry) << 0 << 50 << false << "";
}

void TestAppData::mainsOfThisSystem()
{
    QFETCH(int, country);
    QFETCH(int, mode);
    QFETCH(int, frequency);
    QFETCH(bool, dual);
    QFETCH(QString, rerun);

    // Rows for other countries are skipped, so each locale run checks only its own rows.
    if (QLocale::system().country() != country)
        QSKIP("another country's row");
    // The mode is seeded before construction, so the first derivation happens while the object
    // loads.
    m_settings.set(QStringLiteral("powerSupplyFrequencyMode"), mode);
    AppData app;
    QCOMPARE(int(app.powerSupplyFrequency()), frequency);
    QCOMPARE(app.powerSupplyFrequencyDual(), dual);

    QStringList seen;
    connect(&app, &AppData::powerSupplyFrequencyDualChanged, this,
        [&](bool v) { seen << (v ? QStringLiteral("true") : QStringLiteral("false")); });
    connect(&app, &AppData::powerSupplyFrequencyChanged, this, [&](ushort v) { seen << QString::number(v); });
    // Going by the expected sequences, a second derivation first passes through 50 and not dual
    // and then derives again. So Canada auto emits "50 60", Japan auto emits "false true 50 60",
    // and Germany, already 50 and not dual, emits nothing.
    app.updatePowerSupplyFrequency();
    QCOMPARE(seen.join(QLatin1Char(' ')), rerun);
}

void TestAppData::mainsModeChangeWritesBeforeDeriving()
{
    AppData app;
    const ushort before = app.powerSupplyFrequency();
    QVariant storedWhenDerived;
    connect(&app, &AppData::powerSupplyFrequencyChanged, this,
        [&] { storedWhenDerived = m_settings.value(QStringLiteral("powerSupplyFrequencyMode")); });
    // Picks the forced mode that differs from the current frequency, so
    // powerSupplyFrequencyChanged is sure to fire.
    app.set_powerSupplyFrequencyMode(before == 60 ? 1 : 2);
    QCOMPARE(int(app.powerSupplyFrequency()), before == 60 ? 50 : 60);
    // The handler read the store during the signal: the new mode must already be written, for
    // example 1 when 60 drops to 50.
    QCOMPARE(storedWhenDerived.toInt(), before == 60 ? 1 : 2);
}

void TestAppData::hardwareSessionsSeeTheValues()
{
    // Seeded before the AppData exists, so the host must see the loaded values, and mode 2 gives
    // 60.
    m_settings.set(QStringLiteral("maxSecondsBeforeShot"), 25);
    m_settings.set(QStringLiteral("powerSupplyFrequencyMode"), 2);
    {
        AppData app;
        HardwareHost* host = HardwareHost::instance();
        QCOMPARE(host, app.hardwareHost());
        QCOMPARE(host->maxSecondsBeforeShot(), 25);
        QCOMPARE(host->maxSecondsAfterShot(), 1);
        QCOMPARE(host->powerSupplyFrequency(), 60);

        app.set_maxSecondsBeforeShot(20);
        app.set_maxSecondsAfterShot(3);
        // Setter changes reach the host at once: mode 1 gives 50.
        app.set_powerSupplyFrequencyMode(1);
        QCOMPARE(host->maxSecondsBeforeShot(), 20);
        QCOMPARE(host->maxSecondsAfterShot(), 3);
        QCOMPARE(host->powerSupplyFrequency(), 50);
    }
    // Gone with the application object: the defaults apply again.
    HardwareHost* fallback = HardwareHost::instance();
    QVERIFY(fallback);
    // Without the application object, the host reports the preference defaults, 15 seconds and 50
    // Hz.
    QCOMPARE(fallback->maxSecondsBeforeShot(), 15);
    QCOMPARE(fallback->powerSupplyFrequency(), 50);
}

// Creates the application object that enumModel expects as the model's parent, and runs every test
// slot.
QTEST_MAIN(TestAppData)
#include "tst_appdata.moc"
