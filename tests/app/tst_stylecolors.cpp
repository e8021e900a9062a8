/*
 * Checks that StyleColors starts from fixed default colours, writes each stored colour under a
 * "colors/<name>" key only while it differs from its default, and announces each real change
 * through the property's notify signal. Every test builds its own StyleColors against a
 * TempSettings store that init() empties before each test function and data row, so any key a test
 * sees came from that test alone. The Stored table drives the data-driven rows. Each entry names a
 * Qt property whose set_ and reset_ methods are reached by name through callBool, so one test body
 * covers every colour. The two window colours are not in the table and are checked never to reach
 * the store.
 */
#include "appfixture.h"

#include "app/stylecolors.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Pairs a property name with the text its name() should give at start, in the lower-case #rrggbb
// form that QColor::name() returns.
struct StoredColor {
    const char* name;
    const char* defaultName;
};

// Some entries share a default string, for example aimingPoint and traceAfterShot;
// sharedDefaultsStayApart relies on that.
const StoredColor Stored[] = {
    { "targetBackground", "#c0c0c0" },
    { "targetWhite", "#ffffff" },
    { "targetBlack", "#000000" },
    { "breach", "#ffffff" },
    { "breachBorder", "#aaaa7f" },
    { "activeBreach", "#ff00ff" },
    { "activeBreachBorder", "#ffaa00" },
    { "aimingPoint", "#ff0000" },
    { "averagePoint", "#ccb720" },
    { "trace", "#00ff00" },
    { "traceBeforeShot", "#ffff00" },
    { "traceJustBeforeShot", "#0000ff" },
    { "traceAfterShot", "#ff0000" },
    { "distanceGraph", "#fbffe7" },
    { "coordinationGraph", "#d1f6fa" },
    { "timeShiftGraph", "#93e1b2" },
    { "speedGraph", "#deffd6" },
};

// Reads a property by name through the meta-object. An unknown name gives an invalid QVariant, and
// so an invalid QColor, instead of failing.
QColor colorOf(const QObject& object, const char* name)
{
    return object.property(name).value<QColor>();
}

// Calls a set_ or reset_ method by name and returns the bool it reports. It passes one QColor when
// argument is non-null and no argument otherwise; the tests read the result as whether the value
// changed.
bool callBool(QObject* object, const QByteArray& method, const QColor* argument = nullptr)
{
    bool result = false;
    const bool ok = argument
        ? QMetaObject::invokeMethod(object, method.constData(), Q_RETURN_ARG(bool, result), Q_ARG(QColor, *argument))
        : QMetaObject::invokeMethod(object, method.constData(), Q_RETURN_ARG(bool, result));
    // A misspelt or missing method aborts the run, because a silent false would look like "nothing
    // changed".
    if (!ok)
        qFatal("no method %s", method.constData());
    return result;
}

} // namespace

class TestStyleColors : public QObject {
    Q_OBJECT

private slots:
    void init();

    void defaults();
    void storedColor_data();
    void storedColor();
    void setAndReset_data();
    void setAndReset();
    void sharedDefaultsStayApart();
    void alphaIsNotStored();
    void resetToDefaults_data();
    void resetToDefaults();
    void windowColorsNeverStored();

private:
    TempSettings m_settings { "tst_stylecolors" };
};

void TestStyleColors::init()
{
    m_settings.clear();
}

void TestStyleColors::defaults()
{
    StyleColors colors;
    QCOMPARE(colors.windowBackground(), QColor(214, 210, 208));
    QCOMPARE(colors.windowText(), QColor(34, 31, 30));
    for (const StoredColor& c : Stored)
        QCOMPARE(colorOf(colors, c.name).name(), QString::fromLatin1(c.defaultName));
    // Building the object and reading every default must leave the store empty, because defaults
    // are never written.
    QCOMPARE(m_settings.keys(), QStringList());
}

void TestStyleColors::storedColor_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<bool>("defaultAssignable");
    // Rows cover three cases. With a non-default value, setting the default changes it and drops
    // the key. With the default itself, setting it changes nothing and the key stays. With
    // unparsable text, the colour reads as invalid rather than as the default, so setting the
    // default still counts as a change.
    QTest::newRow("other colour") << "#123456" << QColor(0x12, 0x34, 0x56) << true;
    QTest::newRow("default in lower case") << "#fbffe7" << QColor(0xfb, 0xff, 0xe7) << false;
    QTest::newRow("not a colour") << "sunset" << QColor() << true;
}

void TestStyleColors::storedColor()
{
    QFETCH(QString, stored);
    QFETCH(QColor, expected);
    QFETCH(bool, defaultAssignable);

    m_settings.set(QStringLiteral("colors/distanceGraph"), stored);
    StyleColors colors;
    QCOMPARE(colors.distanceGraph(), expected);
    // The upper-case literal parses to the same colour as the lower-case default, so this assigns
    // exactly the default.
    QCOMPARE(colors.set_distanceGraph(QColor(QStringLiteral("#FBFFE7"))), defaultAssignable);
    // Whatever was read, the default colour is now in force and its key is gone, unless the
    // assignment changed nothing (then the store keeps what it had).
    QCOMPARE(m_settings.contains(QStringLiteral("colors/distanceGraph")), !defaultAssignable);
}

void TestStyleColors::setAndReset_data()
{
    QTest::addColumn<QString>("name");
    for (const StoredColor& c : Stored)
        QTest::newRow(c.name) << c.name;
}

void TestStyleColors::setAndReset()
{
    QFETCH(QString, name);
    const QByteArray property = name.toLatin1();
    // For example, the row "trace" uses the key "colors/trace".
    const QString key = QStringLiteral("colors/") + name;

    StyleColors colors;
    const QColor defaultColor = colorOf(colors, property);
    // Finds the notify signal through the meta-object so that one spy works for whichever property
    // the row names.
    const QMetaProperty meta = colors.metaObject()->property(colors.metaObject()->indexOfProperty(property));
    QSignalSpy changed(&colors, meta.notifySignal());

    // Differs from every default in the table, so the first set always changes the value; it is
    // stored as "#010203".
    const QColor other(0x01, 0x02, 0x03);
    QVERIFY(callBool(&colors, "set_" + property, &other));
    QCOMPARE(m_settings.value(key).toString(), QStringLiteral("#010203"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), other);

    // Setting the value already in force returns false and emits nothing.
    QVERIFY(!callBool(&colors, "set_" + property, &other));
    QCOMPARE(changed.count(), 1);

    // Choosing the default colour removes the key but still announces the change.
    QVERIFY(callBool(&colors, "set_" + property, &defaultColor));
    QVERIFY(!m_settings.contains(key));
    QCOMPARE(changed.count(), 2);

    // One change away from the default and one reset raise the count from 2 to 4.
    QVERIFY(callBool(&colors, "set_" + property, &other));
    QVERIFY(callBool(&colors, "reset_" + property));
    QCOMPARE(colorOf(colors, property), defaultColor);
    QVERIFY(!m_settings.contains(key));
    QCOMPARE(changed.count(), 4);
    // A second reset finds the default already in force, so it returns false and stays quiet.
    QVERIFY(!callBool(&colors, "reset_" + property));
    QCOMPARE(changed.count(), 4);

    // The next start reads the stored colour back.
    QVERIFY(callBool(&colors, "set_" + property, &other));
    // A fresh instance reads back the key that the earlier instance wrote.
    StyleColors next;
    QCOMPARE(colorOf(next, property), other);
}

void TestStyleColors::sharedDefaultsStayApart()
{
    StyleColors colors;
    // Both colours move away from their shared default first, so a reset of one would show if it
    // leaked into the other.
    colors.set_aimingPoint(Qt::blue);
    colors.set_traceAfterShot(Qt::green);
    QSignalSpy trace(&colors, &StyleColors::traceAfterShotChanged);
    QVERIFY(colors.reset_aimingPoint());
    QCOMPARE(colors.aimingPoint(), QColor(QStringLiteral("#ff0000")));
    QCOMPARE(colors.traceAfterShot(), QColor(Qt::green));
    QCOMPARE(trace.count(), 0);
    QVERIFY(m_settings.contains(QStringLiteral("colors/traceAfterShot")));
}

void TestStyleColors::alphaIsNotStored()
{
    StyleColors colors;
    const QColor translucent(10, 20, 30, 128);
    // Alpha is kept in memory, so the getter returns the translucent colour exactly as it was set.
    QVERIFY(colors.set_breach(translucent));
    QCOMPARE(colors.breach(), translucent);
    // Only #rrggbb is written: 10, 20 and 30 become 0a, 14 and 1e, and the alpha 128 is dropped,
    // so the next instance reads an opaque colour.
    QCOMPARE(m_settings.value(QStringLiteral("colors/breach")).toString(), QStringLiteral("#0a141e"));
    StyleColors next;
    QCOMPARE(next.breach(), QColor(10, 20, 30));
}

void TestStyleColors::resetToDefaults_data()
{
    QTest::addColumn<bool>("changeAveragePoint");
    QTest::newRow("all at default") << false;
    QTest::newRow("average point changed") << true;
}

void TestStyleColors::resetToDefaults()
{
    QFETCH(bool, changeAveragePoint);
    StyleColors colors;
    if (changeAveragePoint)
        colors.set_averagePoint(Qt::cyan);
    QStringList announced;
    const QMetaObject* meta = colors.metaObject();
    QList<QSignalSpy*> spies;
    // Starts at propertyOffset to skip the properties inherited from QObject, so spies[i] belongs
    // to property propertyOffset()+i.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        spies << new QSignalSpy(&colors, meta->property(i).notifySignal());
    colors.resetToDefaults();
    for (int i = 0; i < spies.size(); ++i) {
        if (spies.at(i)->count())
            announced << QString::fromLatin1(meta->property(meta->propertyOffset() + i).name());
    }
    qDeleteAll(spies);
    // Only properties whose value really changed announce the reset; with every colour at its
    // default, no signal fires.
    QCOMPARE(announced, changeAveragePoint ? QStringList { "averagePoint" } : QStringList());
    QCOMPARE(colors.averagePoint(), QColor(QStringLiteral("#ccb720")));
    QCOMPARE(m_settings.keys(), QStringList());
}

void TestStyleColors::windowColorsNeverStored()
{
    StyleColors colors;
    QSignalSpy changed(&colors, &StyleColors::windowTextChanged);
    // The second identical set emits nothing, and windowBackground has its own signal, so the spy
    // counts exactly one.
    colors.set_windowText(Qt::white);
    colors.set_windowText(Qt::white);
    colors.set_windowBackground(Qt::black);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_settings.keys(), QStringList());
    // The first reset brings the text colour back and emits; the second finds the default already
    // in force and emits nothing.
    colors.reset_windowText();
    colors.reset_windowText();
    QCOMPARE(colors.windowText(), QColor(34, 31, 30));
    QCOMPARE(changed.count(), 2);
    // resetToDefaults also restores the window colours, even though they are never stored.
    colors.resetToDefaults();
    QCOMPARE(colors.windowBackground(), QColor(214, 210, 208));
}

QTEST_MAIN(TestStyleColors)
#include "tst_stylecolors.moc"
