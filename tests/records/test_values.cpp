/*
 * Tests RealValue, a number tied to a unit code and a device distance in millimetres, through its
 * constructor, conversions to millimetres, metres and device millimetres, its text form and
 * parser, equality, comparison inside QVariant lists and its gadget properties. Each data-driven
 * test has a _data function that builds named rows and a partner that fetches one row, builds the
 * value and compares every result. Unit codes go in as raw ints in the conversion rows and as enum
 * values elsewhere, so both the constructor's int check and the enum names are exercised.
 */
#include "records/values.h"

#include <QVariant>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {
// Expected result for rows that give no number; since NaN never equals itself, the checks test it
// with std::isnan instead of comparing.
const double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestValues : public QObject {
    Q_OBJECT

private slots:
    void construction()
    {
        // A default value is INVALID with a NaN value and no device distance, which later rows
        // rely on when a conversion has nothing to work from.
        const RealValue none;
        QCOMPARE(none.units, RealValue::INVALID);
        QVERIFY(std::isnan(none.value));
        QCOMPARE(none.deviceDistanceMM, 0u);
        // Unit codes 9 and -1 are not accepted and fall back to INVALID, while 6 maps to
        // CALIBER_MMS.
        QCOMPARE(RealValue(5.6, 9, 0).units, RealValue::INVALID);
        QCOMPARE(RealValue(5.6, -1, 0).units, RealValue::INVALID);
        QCOMPARE(RealValue(5.6, 6, 0).units, RealValue::CALIBER_MMS);
    }

    void conversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("units");
        QTest::addColumn<uint>("device");
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("meters");
        QTest::addColumn<uint>("deviceMM");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unitName");
        // Worked rows: 50 ft is 50 × 304.8 = 15240 mm, 15.24 m and 15240 device mm; a given device
        // distance is kept for metres (9950) but dropped for a millimetre calibre. An inch calibre
        // takes its millimetres from a table (.22 gives 5.6, .308 gives 7.62), yet its metres are
        // the plain inch product (0.22 × 0.0254 = 0.005588); .38 is not in the table, so both use
        // 25.4 mm per inch (9.652). Text keeps six significant digits (1234567 becomes
        // 1.23457e+06), and an inch calibre below one drops its leading zero.
        QTest::newRow("invalid") << 3.0 << 0 << 0u << NaN << NaN << 0u << "nan"
                                 << "nan";
        QTest::newRow("mm") << 1500.0 << 1 << 0u << 1500.0 << 1.5 << 0u << "1500mm"
                            << "mm";
        QTest::newRow("10 m") << 10.0 << 2 << 0u << 10000.0 << 10.0 << 10000u << "10m"
                              << "m";
        QTest::newRow("10 m, device 9950") << 10.0 << 2 << 9950u << 10000.0 << 10.0 << 9950u << "10m"
                                           << "m";
        QTest::newRow("50 ft") << 50.0 << 3 << 0u << 15240.0 << 15.24 << 15240u << "50ft"
                               << "ft";
        QTest::newRow("inches") << 2.0 << 4 << 0u << 50.8 << 0.0508 << 50u << "2in"
                                << "in";
        QTest::newRow("yards") << 100.0 << 5 << 0u << 91440.0 << 91.44 << 91440u << "100yrd"
                               << "yrd";
        QTest::newRow("calibre mm, device ignored") << 5.6 << 6 << 9950u << 5.6 << 0.0056 << 0u << "5.6mm"
                                                    << "mm";
        QTest::newRow(".22") << 0.22 << 7 << 0u << 5.6 << 0.005588 << 0u << ".22"
                             << "in";
        QTest::newRow(".223") << 0.223 << 7 << 0u << 5.6 << 0.0056642 << 0u << ".223"
                              << "in";
        QTest::newRow(".308") << 0.308 << 7 << 0u << 7.62 << 0.0078232 << 0u << ".308"
                              << "in";
        QTest::newRow(".45") << 0.45 << 7 << 0u << 9.0 << 0.01143 << 0u << ".45"
                             << "in";
        QTest::newRow(".38 not in table") << 0.38 << 7 << 0u << 9.652 << 0.009652 << 0u << ".38"
                                          << "in";
        QTest::newRow("inch calibre of 1.5 keeps its digits") << 1.5 << 7 << 0u << 38.1 << 0.0381 << 0u << "1.5"
                                                              << "in";
        QTest::newRow("inch calibre of 0") << 0.0 << 7 << 0u << 0.0 << 0.0 << 0u << "0"
                                           << "in";
        QTest::newRow("NaN metres") << NaN << 2 << 0u << NaN << NaN << 0u << "nan"
                                    << "m";
        QTest::newRow("six digits") << 1234567.0 << 1 << 0u << 1234567.0 << 1234.567 << 0u << "1.23457e+06mm"
                                    << "mm";
        QTest::newRow("negative distance") << -5.0 << 2 << 0u << -5000.0 << -5.0 << 0u << "-5m"
                                           << "m";
    }

    void conversions()
    {
        QFETCH(double, value);
        QFETCH(int, units);
        QFETCH(uint, device);
        QFETCH(double, mm);
        QFETCH(double, meters);
        QFETCH(uint, deviceMM);
        QFETCH(QString, text);
        QFETCH(QString, unitName);
        const RealValue v(value, units, device);
        // NaN matches only NaN; other results may differ by up to 1e-9, and a failure prints the
        // actual value with 17 significant digits.
        auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= 1e-9; };
        QVERIFY2(same(v.toMM(), mm), qPrintable(QString::number(v.toMM(), 'g', 17)));
        QVERIFY2(same(v.toMeters(), meters), qPrintable(QString::number(v.toMeters(), 'g', 17)));
        QCOMPARE(v.toDeviceDistanceMM(), deviceMM);
        QCOMPARE(v.toString(), text);
        QCOMPARE(v.unitName(), unitName);
    }

    void parsing_data()
    {
        // The caliber flag picks the accepted forms: calibre mode takes "mm" or a leading-dot inch
        // figure and rejects "0.22", "22in" and "10m"; distance mode takes lower-case mm, m, ft,
        // in and yrd and rejects ".22" and "10M". A known suffix sets the unit even when the
        // number fails ("xm" gives METERS with NaN, "5,6mm" gives CALIBER_MMS with NaN, since a
        // decimal comma is not read as a number).
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caliber");
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("value");
        QTest::newRow("calibre mm") << "5.6mm" << true << int(RealValue::CALIBER_MMS) << 5.6;
        QTest::newRow("calibre .22") << ".22" << true << int(RealValue::CALIBER_INCHES) << 0.22;
        QTest::newRow("calibre without dot") << "0.22" << true << int(RealValue::INVALID) << NaN;
        QTest::newRow("calibre in inches") << "22in" << true << int(RealValue::INVALID) << NaN;
        QTest::newRow("calibre in metres") << "10m" << true << int(RealValue::INVALID) << NaN;
        QTest::newRow("distance mm") << "5.6mm" << false << int(RealValue::MMS) << 5.6;
        QTest::newRow("distance .22") << ".22" << false << int(RealValue::INVALID) << NaN;
        QTest::newRow("distance m") << "10m" << false << int(RealValue::METERS) << 10.0;
        QTest::newRow("distance ft") << "50ft" << false << int(RealValue::FOOTS) << 50.0;
        QTest::newRow("distance in") << "3in" << false << int(RealValue::INCHES) << 3.0;
        QTest::newRow("distance yrd") << "600yrd" << false << int(RealValue::YARDS) << 600.0;
        QTest::newRow("unparsable number") << "xm" << false << int(RealValue::METERS) << NaN;
        QTest::newRow("upper-case suffix") << "10M" << false << int(RealValue::INVALID) << NaN;
        QTest::newRow("nan") << "nan" << false << int(RealValue::INVALID) << NaN;
        QTest::newRow("empty") << "" << true << int(RealValue::INVALID) << NaN;
        QTest::newRow("decimal comma") << "5,6mm" << true << int(RealValue::CALIBER_MMS) << NaN;
    }

    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, caliber);
        QFETCH(int, units);
        QFETCH(double, value);
        const RealValue v = RealValue::fromString(text, caliber);
        QCOMPARE(int(v.units), units);
        if (std::isnan(value))
            QVERIFY(std::isnan(v.value));
        else
            QCOMPARE(v.value, value);
        // Parsing never fills the device distance, whatever the text.
        QCOMPARE(v.deviceDistanceMM, 0u);
    }

    void roundTrip_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("units");
        QTest::newRow("4.5mm") << 4.5 << int(RealValue::CALIBER_MMS);
        QTest::newRow("5.56mm") << 5.56 << int(RealValue::CALIBER_MMS);
        QTest::newRow(".177") << 0.177 << int(RealValue::CALIBER_INCHES);
        QTest::newRow(".308") << 0.308 << int(RealValue::CALIBER_INCHES);
    }

    void roundTrip()
    {
        QFETCH(double, value);
        QFETCH(int, units);
        const RealValue caliber(value, units, 0);
        // A calibre goes to text and back to an equal value.
        QVERIFY(RealValue::fromString(caliber.toString(), true) == caliber);
        // 25 yards is 22860 mm, but the text carries no device distance, so the parsed value comes
        // back with 0 and the fields are checked one by one instead of with ==.
        const RealValue distance(25, RealValue::YARDS, 22860);
        const RealValue back = RealValue::fromString(distance.toString(), false);
        QCOMPARE(back.units, RealValue::YARDS);
        QCOMPARE(back.value, 25.0);
        QCOMPARE(back.deviceDistanceMM, 0u);
    }

    void equality_data()
    {
        QTest::addColumn<RealValue>("a");
        QTest::addColumn<RealValue>("b");
        QTest::addColumn<bool>("expected");
        // Equality needs the same unit, fuzzy-equal values and the same device distance: 1 m and
        // 1000 mm differ, a 1e-15 difference does not, and two defaults are unequal because their
        // values are NaN.
        QTest::newRow("1 m vs 1000 mm") << RealValue(1, RealValue::METERS, 0) << RealValue(1000, RealValue::MMS, 0)
                                        << false;
        QTest::newRow("two defaults") << RealValue() << RealValue() << false;
        QTest::newRow("fuzzy value") << RealValue(10, RealValue::METERS, 0)
                                     << RealValue(10 + 1e-15, RealValue::METERS, 0) << true;
        QTest::newRow("device distance") << RealValue(10, RealValue::METERS, 0)
                                         << RealValue(10, RealValue::METERS, 9950) << false;
    }

    void equality()
    {
        QFETCH(RealValue, a);
        QFETCH(RealValue, b);
        QFETCH(bool, expected);
        // All three operators are checked so they cannot drift apart.
        QCOMPARE(a == b, expected);
        QCOMPARE(a.isEqual(b), expected);
        QCOMPARE(a != b, !expected);
    }

    // Equal values built in memory with different padding bytes must still compare equal inside
    // QVariants, or every calibre list written again would look changed.
    void variantListsIgnorePadding()
    {
        // Each value is built by placement new into a buffer pre-filled with a different byte
        // pattern, so any padding bytes differ while the fields match; the lists can compare equal
        // only if QVariant compares the values rather than their raw bytes.
        alignas(RealValue) unsigned char bufferA[sizeof(RealValue)];
        alignas(RealValue) unsigned char bufferB[sizeof(RealValue)];
        std::memset(bufferA, 0x00, sizeof bufferA);
        std::memset(bufferB, 0xA5, sizeof bufferB);
        auto* a = new (bufferA) RealValue(4.5, RealValue::CALIBER_MMS, 0);
        auto* b = new (bufferB) RealValue(4.5, RealValue::CALIBER_MMS, 0);
        const QVariantList first { QVariant::fromValue(*a) };
        const QVariantList second { QVariant::fromValue(*b) };
        QVERIFY(first == second);
        // Different values must still compare unequal, so a comparison that called everything
        // equal would fail here.
        QVERIFY(QVariant::fromValue(RealValue(4.5, RealValue::CALIBER_MMS, 0))
            != QVariant::fromValue(RealValue(4.6, RealValue::CALIBER_MMS, 0)));
        // Placement-new objects are not destroyed automatically, so their destructors are called
        // by hand before the buffers go out of scope.
        a->~RealValue();
        b->~RealValue();
    }

    void gadget()
    {
        const RealValue v(0.22, RealValue::CALIBER_INCHES, 0);
        const QMetaObject& mo = RealValue::staticMetaObject;
        // Properties are read by name through the static meta-object on a const instance; .22
        // reads as 5.6 mm from the calibre table.
        auto read = [&](const char* name) { return mo.property(mo.indexOfProperty(name)).readOnGadget(&v); };
        QCOMPARE(read("mms").toDouble(), 5.6);
        QCOMPARE(read("display").toString(), QStringLiteral(".22"));
        QCOMPARE(read("unitName").toString(), QStringLiteral("in"));
        QCOMPARE(read("isNaN").toBool(), false);
        QCOMPARE(read("units").toInt(), int(RealValue::CALIBER_INCHES));
    }
};

QTEST_MAIN(TestValues)
#include "test_values.moc"
