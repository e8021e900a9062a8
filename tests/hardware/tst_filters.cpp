/*
 * Unit tests for the recursive filter ChebFilter, the two resamplers Resampler and Resampler2, and
 * the Dft helper, run under Qt Test with no GUI. Each slot builds its object with a null parent,
 * feeds values by hand and checks the output against reference coefficients, exact echoes or known
 * analytic signals. The filter tests depend on one rule: the first input after construction,
 * reset() or a real cutoff change is returned unchanged and seeds the history. Resampler tests
 * count the outputs each feed returns. Dft tests register harmonic tables with add() before
 * calling proceed().
 */
#include "hardware/filters.h"

#include <QtTest>

#include <cmath>

namespace {

// The tolerance is relative when |b| exceeds 1 and absolute otherwise. For example, b = 1000 with
// tol 1e-12 allows a difference of 1e-9, while b = 0.01 allows only 1e-12.
bool near(double a, double b, double tol = 1e-12)
{
    return std::abs(a - b) <= tol * std::max(1.0, std::abs(b));
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestFilters : public QObject {
    Q_OBJECT

private slots:
    void designMatchesReference();
    void passThroughKeepsNoHistory();
    void firstInputSeedsAndDcPassesUnchanged_data();
    void firstInputSeedsAndDcPassesUnchanged();
    void sameCutoffDoesNotReseed();
    void fewerThanTwoPolesIsIdentity();
    void highPassBlocksConstant();
    void angleModeUnwrapsAcrossPi_data();
    void angleModeUnwrapsAcrossPi();

    void resamplerTimes_data();
    void resamplerTimes();
    void resamplerFollowsParabola();
    void resamplerRestartForgetsInputs();
    void resamplerZeroRateYieldsNothing_data();
    void resamplerZeroRateYieldsNothing();
    void resampler2_data();
    void resampler2();

    void dftHarmonics();
    void dftEmptySlotsAndShortBlocks();
};

void TestFilters::designMatchesReference()
{
    // The hardware session's angle smoother: low-pass, cutoff 0.05, 0.5 % ripple, 2 poles.
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, false);
    // The coefficients satisfy a0 + a1 + a2 = 1 − b1 − b2 (both are about 0.07475), so a constant
    // input comes out with gain 1, which the DC test below relies on.
    QVERIFY(near(f.a(0), 0.018688224302480877));
    QVERIFY(near(f.a(1), 0.037376448604961754));
    QVERIFY(near(f.a(2), 0.018688224302480877));
    QVERIFY(near(f.b(1), 1.5939373638949277));
    QVERIFY(near(f.b(2), -0.6686902611048512));
    QVERIFY(!f.isPassThrough());
}

void TestFilters::passThroughKeepsNoHistory()
{
    // With cutoff 0.5 the filter reports pass-through and returns every input exactly as given.
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.5, 0.5, 2, false);
    QVERIFY(f.isPassThrough());
    for (double v : { 1.0, -7.5, 100.0, 3.25 })
        QCOMPARE(f.next(v), v);

    // Leaving pass-through designs the filter; the next input is the seed, returned unchanged,
    // and only then does filtering start.
    f.setCutoffFrequency(0.05);
    QVERIFY(!f.isPassThrough());
    // The 42 is the seed. The next output lies strictly between 0 and 42 because the history still
    // holds 42 while the input has dropped to 0.
    QCOMPARE(f.next(42.0), 42.0);
    const double y = f.next(0.0);
    QVERIFY(y > 0 && y < 42.0);
}

void TestFilters::firstInputSeedsAndDcPassesUnchanged_data()
{
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<double>("ripple");
    // The cutoffs run from 0.001 to 0.2. The ripple-0 row covers the design with no passband
    // ripple.
    QTest::newRow("0.05 chebyshev") << 0.05 << 0.5;
    QTest::newRow("0.15 chebyshev") << 0.15 << 0.5;
    QTest::newRow("0.001 chebyshev") << 0.001 << 0.5;
    QTest::newRow("0.2 butterworth") << 0.2 << 0.0;
}

void TestFilters::firstInputSeedsAndDcPassesUnchanged()
{
    QFETCH(double, cutoff);
    QFETCH(double, ripple);
    ChebFilter f(nullptr, ChebFilter::LowPass, cutoff, ripple, 2, false);
    // Because seeding fills the history with the first value, a constant input shows no start-up
    // transient: every later output stays within 1e-9 of it.
    QCOMPARE(f.next(5.0), 5.0);
    for (int i = 0; i < 50; ++i)
        QVERIFY(near(f.next(5.0), 5.0, 1e-9));

    // After reset the first input is returned as is and the filter settles at the new level.
    f.reset();
    QCOMPARE(f.next(-3.0), -3.0);
    for (int i = 0; i < 50; ++i)
        QVERIFY(near(f.next(-3.0), -3.0, 1e-9));
}

void TestFilters::sameCutoffDoesNotReseed()
{
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, false);
    f.next(0.0);
    const double y1 = f.next(10.0);
    // A relative change of 1e-14 counts as the same cutoff. The filter is not re-seeded, so 10 is
    // not echoed back and the output keeps rising from y1 towards 10.
    f.setCutoffFrequency(0.05 * (1 + 1e-14));
    // A re-seed would return the input unchanged.
    const double y2 = f.next(10.0);
    QVERIFY(y2 != 10.0);
    QVERIFY(y2 > y1);
    f.setCutoffFrequency(0.1);
    QCOMPARE(f.cutoffFrequency(), 0.1);
    // A real change to 0.1 redesigns and re-seeds the filter, so 77 is returned as given.
    QCOMPARE(f.next(77.0), 77.0);
}

void TestFilters::fewerThanTwoPolesIsIdentity()
{
    // With fewer than two poles the coefficients are the identity (a0 = 1, b1 = 0), so after the
    // seed every input passes unchanged.
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.1, 0.5, 1, false);
    QCOMPARE(f.a(0), 1.0);
    QCOMPARE(f.b(1), 0.0);
    f.next(1.0);
    for (double v : { 2.0, -4.0, 8.5 })
        QCOMPARE(f.next(v), v);
}

void TestFilters::highPassBlocksConstant()
{
    // The seed is 0, then a step to 1 is held for 400 samples. The high-pass output must decay to
    // below 1e-6.
    ChebFilter f(nullptr, ChebFilter::HighPass, 0.1, 0.5, 2, false);
    f.next(0.0);
    double y = 0;
    for (int i = 0; i < 400; ++i)
        y = f.next(1.0);
    QVERIFY2(std::abs(y) < 1e-6, qPrintable(QString::number(y)));
}

void TestFilters::angleModeUnwrapsAcrossPi_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("+pi to -pi") << 3.1 << -3.1;
    QTest::newRow("-pi to +pi") << -3.1 << 3.1;
}

void TestFilters::angleModeUnwrapsAcrossPi()
{
    QFETCH(double, from);
    QFETCH(double, to);
    // Angle mode (last argument true) treats 3.1 to −3.1 as one short step of 2π − 6.2 ≈ 0.083 rad
    // rather than a jump of 6.2.
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, true);
    for (int i = 0; i < 20; ++i)
        f.next(from);
    // Unwrapped, the step is 0.083 rad across ±π; the output must never swing toward 0.
    for (int i = 0; i < 100; ++i) {
        const double y = f.next(to);
        QVERIFY2(std::abs(y) > 3.0, qPrintable(QString::number(y)));
    }

    ChebFilter plain(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, false);
    for (int i = 0; i < 20; ++i)
        plain.next(from);
    bool crossedZero = false;
    for (int i = 0; i < 100; ++i)
        crossedZero |= std::abs(plain.next(to)) < 1.0;
    // Without angle mode the output moves straight through 0 from one value to the other, so at
    // least one output has magnitude below 1.
    QVERIFY(crossedZero);
}

void TestFilters::resamplerTimes_data()
{
    QTest::addColumn<double>("outputPeriod");
    QTest::addColumn<double>("inputPeriod");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<QList<int>>("outputsPerFeed");
    // Periods are in milliseconds. The first two feeds return nothing because three points are
    // needed. Here the third feed covers input times 0 to 10, giving outputs at 0, 5 and 10, and
    // then one output per feed.
    QTest::newRow("equal periods") << 5.0 << 5.0 << 6 << QList<int> { 0, 0, 3, 1, 1, 1 };
    // Here the third feed covers input times 0 to 20 at a 5 ms output period: 0, 5, 10, 15 and 20
    // give 5 outputs, then 2 per 10 ms feed.
    QTest::newRow("100 to 200 per second") << 5.0 << 10.0 << 6 << QList<int> { 0, 0, 5, 2, 2, 2 };
    // Here the third input is at 10 ms, so outputs fall at 0 and 10. After that a 10 ms output
    // falls due on every second 5 ms input.
    QTest::newRow("200 to 100 per second") << 10.0 << 5.0 << 7 << QList<int> { 0, 0, 2, 0, 1, 0, 1 };
}

void TestFilters::resamplerTimes()
{
    QFETCH(double, outputPeriod);
    QFETCH(double, inputPeriod);
    QFETCH(int, inputs);
    QFETCH(QList<int>, outputsPerFeed);
    Resampler r(nullptr, outputPeriod, inputPeriod);
    QList<int> counts;
    for (int i = 0; i < inputs; ++i)
        counts.append(r.feed(i * 2.0).size());
    QCOMPARE(counts, outputsPerFeed);
}

void TestFilters::resamplerFollowsParabola()
{
    // Inputs on x² at 10 ms; outputs every 4 ms must lie on the same parabola, since each window
    // of three points defines it exactly.
    Resampler r(nullptr, 4.0, 10.0);
    QList<double> out;
    for (int i = 0; i < 10; ++i) {
        const double t = i * 10.0;
        out += r.feed(t * t);
    }
    // Ten inputs span 0 to 90 ms. Outputs every 4 ms up to 88 ms give 23 values.
    QCOMPARE(out.size(), 23); // times 0, 4, ... 88 ≤ 90
    for (int k = 0; k < out.size(); ++k) {
        const double t = k * 4.0;
        QVERIFY2(near(out[k], t * t, 1e-9), qPrintable(QString("%1: %2").arg(k).arg(out[k])));
    }
    // With equal periods the outputs are the inputs themselves.
    Resampler same(nullptr, 5.0, 5.0);
    QList<double> echoed;
    for (double v : { 3.0, -1.0, 4.0, 1.5, 9.0 })
        echoed += same.feed(v);
    QCOMPARE(echoed, (QList<double> { 3.0, -1.0, 4.0, 1.5, 9.0 }));
}

void TestFilters::resamplerRestartForgetsInputs()
{
    Resampler r(nullptr, 5.0, 5.0);
    r.feed(1);
    r.feed(2);
    r.feed(3);
    // After restart() the resampler needs three fresh inputs again. The third feed then returns
    // the outputs for all three new points and none of the old ones.
    r.restart();
    QVERIFY(r.feed(10).isEmpty());
    QVERIFY(r.feed(20).isEmpty());
    QCOMPARE(r.feed(30), (QList<double> { 10, 20, 30 }));
}

void TestFilters::resamplerZeroRateYieldsNothing_data()
{
    QTest::addColumn<double>("outputPeriod");
    QTest::addColumn<double>("inputPeriod");
    // An infinite input period, a zero output period or a zero input period must each produce no
    // output at all.
    QTest::newRow("input rate 0") << 5.0 << double(INFINITY);
    QTest::newRow("output period 0") << 0.0 << 5.0;
    QTest::newRow("input period 0") << 5.0 << 0.0;
}

void TestFilters::resamplerZeroRateYieldsNothing()
{
    QFETCH(double, outputPeriod);
    QFETCH(double, inputPeriod);
    Resampler r(nullptr, outputPeriod, inputPeriod);
    for (int i = 0; i < 5; ++i)
        QVERIFY(r.feed(i).isEmpty());
}

void TestFilters::resampler2_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("factor 1 echoes at once") << 1 << QList<double> { 4, 5 } << QList<double> { 4, 5 };
    // Factor 2 returns the first input at once. Each later input adds its midpoint with the
    // previous input plus itself, so 4 inputs give 7 outputs.
    QTest::newRow("factor 2 on a line") << 2 << QList<double> { 0, 2, 4, 6 } << QList<double> { 0, 1, 2, 3, 4, 5, 6 };
    // A factor of 0 behaves like factor 1: each input is echoed straight away.
    QTest::newRow("factor 0 treated as 1") << 0 << QList<double> { 7 } << QList<double> { 7 };
}

void TestFilters::resampler2()
{
    QFETCH(int, factor);
    QFETCH(QList<double>, inputs);
    QFETCH(QList<double>, expected);
    Resampler2 r(nullptr, factor);
    QList<double> out;
    for (double v : inputs)
        out += r.feed(v);
    QCOMPARE(out, expected);
}

void TestFilters::dftHarmonics()
{
    const int n = 64;
    QVector<double> data(n);
    for (int i = 0; i < n; ++i)
        data[i] = 1.5 + 2.0 * std::cos(2 * M_PI * 3 * i / n) + 0.5 * std::sin(2 * M_PI * 5 * i / n);
    Dft dft(nullptr);
    dft.setDataSize(n);
    dft.add(0);
    dft.add(3);
    dft.add(5);
    // harmonics() is one more than the highest registered index: adding 0, 3 and 5 gives 6.
    QCOMPARE(dft.harmonics(), 6);

    QVector<double> cosines(6), sines(6);
    dft.proceed(data, cosines, sines);
    QVERIFY(near(cosines[0], 1.5, 1e-9));
    QVERIFY(near(cosines[3], 2.0, 1e-9));
    QVERIFY(std::abs(sines[3]) < 1e-9);
    QVERIFY(near(sines[5], 0.5, 1e-9));
    // A harmonic without a table is not computed, and its output slot keeps its prior value of 0.
    QCOMPARE(cosines[1], 0.0); // no table: not computed

    QVector<quint16> counts(n);
    for (int i = 0; i < n; ++i)
        counts[i] = quint16(100 + (i % 2 ? -10 : 10));
    double c = -1, s = -1;
    // This overload takes quint16 counts and a single harmonic index. The alternating ±10 around
    // 100 cancels out, leaving harmonic 0 at 100.
    dft.proceed(counts, c, s, 0);
    QVERIFY(near(c, 100.0, 1e-9));

    // Changing N recomputes the filled tables only.
    dft.setDataSize(32);
    QVERIFY(dft.isComputed(3));
    QVERIFY(!dft.isComputed(2));
    dft.proceed(data.mid(0, 32), c, s, 0);
    QVERIFY(std::isfinite(c));
}

void TestFilters::dftEmptySlotsAndShortBlocks()
{
    Dft dft(nullptr);
    double c = 1, s = 1;
    // With no data size set and no table registered, proceed() writes 0 to both outputs instead of
    // leaving the prior value of 1.
    dft.proceed(QVector<double> { 1, 2, 3 }, c, s, 0);
    QCOMPARE(c, 0.0);
    QCOMPARE(s, 0.0);

    dft.setDataSize(8);
    dft.add(1);
    c = s = 1;
    // A block shorter than N yields nothing rather than reading past its end.
    dft.proceed(QVector<double> { 1, 2, 3 }, c, s, 1);
    QCOMPARE(c, 0.0);
    QCOMPARE(s, 0.0);

    // Cutting the harmonic count to 1 leaves index 1 out of range, so its table no longer counts
    // as computed.
    dft.setHarmonics(1);
    QCOMPARE(dft.harmonics(), 1);
    QVERIFY(!dft.isComputed(1));
}

QTEST_GUILESS_MAIN(TestFilters)
#include "tst_filters.moc"
