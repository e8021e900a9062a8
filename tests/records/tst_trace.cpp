/*
 * Exercises a recorded trace and its session through their public calls and signals, checked with
 * QSignalSpy counts. Samples go into a trace by appendSample, line, installSamples or a fresh
 * session. Timers, dirty flags and trigger flags are derived from the sample count and sample
 * rate, and trim changes them. samplesDisplay lazily turns the raw samples into points at the
 * session's resample rate and cutoff, and a trim, a rate change or a cutoff change throws that
 * cache away. appendShot ties a shot to a sample offset and files it into the trace's, the
 * session's and a serie's shot lists.
 */
#include "recordsfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixture;

// Slot groups run in declaration order. Each test builds its own session, so no state carries from
// one test to the next.
class TestTrace : public QObject {
    Q_OBJECT

private slots:
    void sampleDefaults();
    void construction();
    void timerEndTruncatesTotal_data();
    void timerEndTruncatesTotal();
    void laterTimersDoNotMoveSamples();
    void secondsSinceEnter();
    void triggerTurnsSessionFlagOnOnce();
    void dirtyOnStoredTraceOnly_data();
    void dirtyOnStoredTraceOnly();
    void setValueRules();

    void trimRefusals_data();
    void trimRefusals();
    void trimHeadAndTail();
    void trimPastEnterMovesEnter();

    void displayEmptyKeepsPending();
    void displayEqualRatesPassThrough();
    void displayDoubleRate();
    void displayIncrementalEqualsRebuild_data();
    void displayIncrementalEqualsRebuild();
    void displayLongLoadedTrace();
    void displayRateZeroDoesNotHang();
    void cutoffChangeInvalidates();
    void resampleRateChangeRebuilds();
    void displayAfterResetAndNewSamples_data();
    void displayAfterResetAndNewSamples();

    void appendShotCreatesSeries();
    void appendShotLastSampleAndRefusal_data();
    void appendShotLastSampleAndRefusal();
    void appendShotCountsOnceWithStorage();
    void shotOwnedByTraceList();
};

// A default sample has NaN coordinates and angle and trigger -1, which the trigger test below
// treats as "no trigger". The two-argument constructor also leaves the angle NaN.
void TestTrace::sampleDefaults()
{
    Trace::Sample s;
    QVERIFY(std::isnan(s.x()) && std::isnan(s.y()) && std::isnan(s.angle()));
    QCOMPARE(s.trigger(), qint16(-1));
    Trace::Sample t(1.5f, -2.0f, 0.25f, 7);
    QCOMPARE(t.point(), QPointF(1.5, -2.0));
    QCOMPARE(t.trigger(), qint16(7));
    QVERIFY(std::isnan(Trace::Sample(1, 2).angle()));
}

void TestTrace::construction()
{
    // In session(a, b, c) the arguments are the sample rate, the resample rate and the xy cutoff,
    // going by how the data rows name them.
    auto s = session(200, 200);
    QSignalSpy start(s.get(), &Session::timerChanged);
    Trace* trace = s->appendSegment(1000);
    QVERIFY(trace);
    QCOMPARE(trace->session(), s.get());
    QCOMPARE(trace->timerStart(), 1000);
    QCOMPARE(trace->timerEnd(), 1000);
    QCOMPARE(trace->timerEnter(), -1);
    QCOMPARE(trace->count(), 0);
    QVERIFY(!trace->readOnly() && !trace->isDirty());
    QCOMPARE(trace->parent(), s->segments());
    // appendSegment emits the session's timerChanged exactly once.
    QCOMPARE(start.count(), 1);

    // A trace started without a timer takes the timer of its first sample.
    Trace* late = s->appendSegment(-1);
    QVERIFY(late);
    QCOMPARE(late->timerStart(), -1);
    QSignalSpy lateStart(late, &Trace::timerStartChanged);
    late->appendSample(5000, Trace::Sample(0, 0));
    QCOMPARE(late->timerStart(), 5000);
    QCOMPARE(lateStart.count(), 1);

    // Destroying the session clears the trace's reference through the guarded pointer.
    QPointer<Trace> guarded(trace);
    // Destroying the session deletes its segment list and the traces in it, so the QPointer goes
    // null.
    s.reset();
    QVERIFY(guarded.isNull());
}

// Expected span = count·1000/rate in integer milliseconds. For example 3·1000/120 = 25 (25.0),
// 1000/120 = 8 (8.33 truncated), 7·1000/200 = 35 and 1000·1000/256 = 3906 (3906.25 truncated).
void TestTrace::timerEndTruncatesTotal_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("end");
    QTest::newRow("120/s, 3 samples") << 120 << 3 << qint64(25);
    QTest::newRow("120/s, 1 sample") << 120 << 1 << qint64(8);
    QTest::newRow("200/s, 7 samples") << 200 << 7 << qint64(35);
    QTest::newRow("256/s, 1000 samples") << 256 << 1000 << qint64(3906);
}

void TestTrace::timerEndTruncatesTotal()
{
    QFETCH(int, rate);
    QFETCH(int, count);
    QFETCH(qint64, end);
    auto s = session(ushort(rate), 200);
    Trace* trace = s->appendSegment(1000000);
    line(trace, count, 0, 0, 0.1, 0);
    QCOMPARE(trace->timerEnd() - trace->timerStart(), end);
}

// Once the start is set, timers passed with later samples are ignored: the end follows only the
// count, so 2 samples at 100/s give 20 ms despite 999999.
void TestTrace::laterTimersDoNotMoveSamples()
{
    auto s = session(100, 100);
    Trace* trace = s->appendSegment(0);
    trace->appendSample(10, Trace::Sample(0, 0));
    trace->appendSample(999999, Trace::Sample(0, 0));
    QCOMPARE(trace->timerStart(), 0);
    QCOMPARE(trace->timerEnd(), 20);
}

// secondsSinceEnter = (timerEnd − timerEnter) / 1000 in whole seconds, and 0 while timerEnter is
// −1.
void TestTrace::secondsSinceEnter()
{
    auto s = session(100, 100);
    Trace* trace = s->appendSegment(0);
    QSignalSpy seconds(trace, &Trace::secondsSinceEnterChanged);
    line(trace, 250, 0, 0, 0, 0);
    QCOMPARE(trace->secondsSinceEnter(), 0); // no entry yet
    QCOMPARE(seconds.count(), 0);
    trace->update_timerEnter(500);
    QCOMPARE(trace->secondsSinceEnter(), 2); // 2500 - 500 ms
    line(trace, 100, 0, 0, 0, 0);
    QCOMPARE(trace->secondsSinceEnter(), 3);
    // Two emissions, for 0→2 and 2→3. Setting the entry alone emitted nothing before the first
    // line, since the value stayed 0.
    QCOMPARE(seconds.count(), 2);
}

// Only a sample whose trigger is not −1 counts as trigger data, and the session flag is set at
// most once. Trigger 0 already turns it on, so trigger 12 emits nothing more.
void TestTrace::triggerTurnsSessionFlagOnOnce()
{
    auto s = session(100, 100);
    QSignalSpy flag(s.get(), &Session::triggerDataAvailableChanged);
    QSignalSpy dirty(s.get(), &Session::dirtyChanged);
    Trace* trace = s->appendSegment(0);
    trace->appendSample(-1, Trace::Sample(0, 0));
    QCOMPARE(flag.count(), 0);
    trace->appendSample(-1, Trace::Sample(0, 0, 0, 0));
    trace->appendSample(-1, Trace::Sample(0, 0, 0, 12));
    QCOMPARE(flag.count(), 1);
    QVERIFY(s->triggerDataAvailable());
    QVERIFY(s->dirty());
    QCOMPARE(dirty.count(), 1);
}

// A storage id of 0 is taken as "no stored row": appends and trims then leave the trace clean.
// With a real id both mark it dirty.
void TestTrace::dirtyOnStoredTraceOnly_data()
{
    QTest::addColumn<qint64>("storageId");
    QTest::addColumn<bool>("dirtyAfterAppend");
    QTest::addColumn<bool>("dirtyAfterTrim");
    QTest::newRow("no row") << qint64(0) << false << false;
    QTest::newRow("stored") << qint64(17) << true << true;
}

void TestTrace::dirtyOnStoredTraceOnly()
{
    QFETCH(qint64, storageId);
    QFETCH(bool, dirtyAfterAppend);
    QFETCH(bool, dirtyAfterTrim);
    auto s = session(100, 100);
    Trace* trace = s->appendSegment(0);
    trace->setStorageId(storageId);
    line(trace, 5, 0, 0, 1, 0);
    QCOMPARE(trace->isDirty(), dirtyAfterAppend);
    trace->setDirtyFlag(false);
    trace->trim(1, 1);
    QCOMPARE(trace->isDirty(), dirtyAfterTrim);
}

// setValue marks the trace dirty only on a real change. Removing an absent key or writing an equal
// value does nothing, and a null QVariant removes the key.
void TestTrace::setValueRules()
{
    auto s = session(100, 100);
    Trace* trace = s->appendSegment(0);
    QSignalSpy dirty(trace, &Trace::isDirtyChanged);
    trace->setValue("absent", QVariant());
    QVERIFY(!trace->isDirty());
    trace->setValue("k", 5);
    QVERIFY(trace->isDirty());
    trace->setDirtyFlag(false);
    trace->setValue("k", 5);
    QVERIFY(!trace->isDirty());
    trace->setValue("k", QVariant());
    QVERIFY(trace->isDirty());
    QVERIFY(!trace->values().contains("k"));
    // Three isDirtyChanged emissions: set by "k"=5, cleared by setDirtyFlag(false), set again by
    // removing "k".
    QCOMPARE(dirty.count(), 3);
}

// trim refuses a no-op, a negative side, or head + tail that leaves no samples (6 + 5 = 11 ≥ 10).
// A refusal must leave the count, the signals and the dirty flag untouched.
void TestTrace::trimRefusals_data()
{
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("negative head") << -1 << 5;
    QTest::newRow("negative tail") << 2 << -1;
    QTest::newRow("more than there is") << 6 << 5;
}

void TestTrace::trimRefusals()
{
    QFETCH(int, head);
    QFETCH(int, tail);
    auto s = session(100, 100);
    Trace* trace = s->appendSegment(0);
    trace->setStorageId(3);
    line(trace, 10, 0, 0, 1, 0);
    trace->setDirtyFlag(false);
    QSignalSpy samples(trace, &Trace::samplesChanged);
    QSignalSpy start(trace, &Trace::timerStartChanged);
    trace->trim(head, tail);
    QCOMPARE(trace->count(), 10);
    QCOMPARE(samples.count(), 0);
    QCOMPARE(start.count(), 0);
    QVERIFY(!trace->isDirty());
}

void TestTrace::trimHeadAndTail()
{
    auto s = session(120, 200);
    Trace* trace = s->appendSegment(1000);
    line(trace, 10, 0, 0, 1, 0);
    // Fills the display cache first, so the final check proves that trim discards it rather than
    // keeping stale points.
    trace->samplesDisplay();
    QSignalSpy start(trace, &Trace::timerStartChanged);
    trace->trim(3, 2);
    QCOMPARE(trace->count(), 5);
    QCOMPARE(trace->samples().first().x(), 3.0f);
    QCOMPARE(trace->samples().last().x(), 7.0f);
    // The start moves by head·1000/rate = 3000/120 = 25, and the end is start + 5·1000/120 = 1025
    // + 41 (41.67 truncated).
    QCOMPARE(trace->timerStart(), 1025); // 3·1000/120 truncated
    QCOMPARE(trace->timerEnd(), 1025 + 41);
    QCOMPARE(start.count(), 1);
    // The display cache starts again from the remaining samples.
    QCOMPARE(trace->samplesDisplay().first().x(), 3.0);
}

// 300 samples at 100/s span 3000 ms. An entry at 2500 gives 0 s, and an entry at 500 gives (3000 −
// 500)/1000 = 2 s.
void TestTrace::trimPastEnterMovesEnter()
{
    auto s = session(100, 100);
    Trace* trace = s->appendSegment(0);
    line(trace, 300, 0, 0, 0, 0);
    trace->update_timerEnter(2500);
    QCOMPARE(trace->secondsSinceEnter(), 0);
    trace->update_timerEnter(500);
    QCOMPARE(trace->secondsSinceEnter(), 2);
    QSignalSpy enter(trace, &Trace::timerEnterChanged);
    // Keeping 40 samples ends the trace at 400 ms. The entry at 500 now lies past the end, so trim
    // clamps it to 400 and emits timerEnterChanged once.
    trace->trim(0, 260); // ends at 400 ms, before the entry
    QCOMPARE(trace->timerEnd(), 400);
    QCOMPARE(trace->timerEnter(), 400);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(trace->secondsSinceEnter(), 0);
}

void TestTrace::displayEmptyKeepsPending()
{
    auto s = session(100, 200);
    Trace* trace = s->appendSegment(0);
    QVERIFY(trace->samplesDisplay().isEmpty());
    QCOMPARE(trace->pendingCount(), 0);
}

// With equal rates and a cutoff of 0.5 the display is a pass-through: each point is exactly the
// raw sample point, and nothing waits in the pending queue.
void TestTrace::displayEqualRatesPassThrough()
{
    for (ushort rate : { 50, 128, 200, 256 }) {
        auto s = session(rate, rate, 0.5);
        Trace* trace = s->appendSegment(0);
        line(trace, 40, 1, -2, 0.3, 0.7);
        const QVector<QPointF> display = trace->samplesDisplay();
        QCOMPARE(display.size(), 40);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(display[i], trace->samples()[i].point());
        QCOMPARE(trace->pendingCount(), 0);
    }
}

// Doubling 100/s to 200/s puts a display point every 5 ms between samples 10 ms apart. No point is
// produced until three samples are in. After that, n samples give 2n − 1 points: 3 give 5 and 10
// give 19.
void TestTrace::displayDoubleRate()
{
    auto s = session(100, 200, 0.5);
    Trace* trace = s->appendSegment(0);
    trace->appendSample(-1, Trace::Sample(0, 0));
    QCOMPARE(trace->samplesDisplay().size(), 0);
    trace->appendSample(-1, Trace::Sample(2, 0));
    QCOMPARE(trace->samplesDisplay().size(), 0);
    trace->appendSample(-1, Trace::Sample(4, 0));
    QCOMPARE(trace->samplesDisplay().size(), 5); // 0, 5, 10, 15, 20 ms
    line(trace, 7, 0, 0, 2, 0);
    const QVector<QPointF> display = trace->samplesDisplay();
    QCOMPARE(display.size(), 2 * 10 - 1);
    // On a straight line every 5 ms point lies halfway between its samples.
    for (int j = 0; j < display.size(); ++j)
        QVERIFY2(qAbs(display[j].x() - j) < 1e-9, qPrintable(QString::number(display[j].x())));
}

// The rows cover equal rates with a filter, upsampling from 100 and 120, and downsampling 256 →
// 200 without a filter.
void TestTrace::displayIncrementalEqualsRebuild_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<double>("cutoff");
    QTest::newRow("equal rates, filtered") << 200 << 200 << 0.15;
    QTest::newRow("100 to 200, filtered") << 100 << 200 << 0.15;
    QTest::newRow("120 to 200, filtered") << 120 << 200 << 0.1;
    QTest::newRow("256 to 200, pass-through") << 256 << 200 << 0.5;
}

// Reading the display piecemeal, every seventh sample, must give the same points as one rebuild
// after resetResampler, to within 1e-9. Otherwise live repaints would drift from a reloaded trace.
void TestTrace::displayIncrementalEqualsRebuild()
{
    QFETCH(int, sampleRate);
    QFETCH(int, resampleRate);
    QFETCH(double, cutoff);
    auto s = session(ushort(sampleRate), ushort(resampleRate), cutoff);
    Trace* trace = s->appendSegment(0);
    // Read the display after every few samples, as a live repaint does.
    for (int i = 0; i < 400; ++i) {
        trace->appendSample(-1, Trace::Sample(float(10 * std::sin(i * 0.05)), float(5 * std::cos(i * 0.03))));
        if (i % 7 == 0)
            trace->samplesDisplay();
    }
    const QVector<QPointF> incremental = trace->samplesDisplay();

    trace->resetResampler();
    const QVector<QPointF> rebuilt = trace->samplesDisplay();
    QCOMPARE(rebuilt.size(), incremental.size());
    for (int j = 0; j < rebuilt.size(); ++j) {
        QVERIFY(qAbs(rebuilt[j].x() - incremental[j].x()) < 1e-9);
        QVERIFY(qAbs(rebuilt[j].y() - incremental[j].y()) < 1e-9);
    }
}

void TestTrace::displayLongLoadedTrace()
{
    // A loaded trace longer than a 16-bit count: every sample must reach the display.
    auto s = session(256, 256, 0.5);
    Trace* trace = s->appendSegment(0);
    QVector<Trace::Sample> samples;
    for (int i = 0; i < 70000; ++i)
        samples.append(Trace::Sample(float(i % 100), 0));
    trace->installSamples(samples);
    // 70000·1000/256 = 273437.5, truncated to 273437. The count is over 65535, so this shows the
    // timer and display paths do not wrap at 16 bits.
    QCOMPARE(trace->timerEnd(), qint64(70000) * 1000 / 256);
    const QVector<QPointF> display = trace->samplesDisplay();
    QCOMPARE(display.size(), 70000);
    // The last sample is 69999 % 100 = 99, carried through unchanged at equal rates.
    QCOMPARE(display.last().x(), 99.0);
}

void TestTrace::displayRateZeroDoesNotHang()
{
    // A sample rate of 0 gives no duration (end stays at start 0) and an empty display, instead of
    // dividing by zero or looping.
    auto s = session(0, 200, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 5, 0, 0, 1, 1);
    QCOMPARE(trace->timerEnd(), 0);
    QVERIFY(trace->samplesDisplay().isEmpty());
}

void TestTrace::cutoffChangeInvalidates()
{
    auto s = session(200, 200, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 50, 0, 0, 1, 0);
    QCOMPARE(trace->samplesDisplay().size(), 50);
    QSignalSpy changed(trace, &Trace::samplesChanged);
    // Setting the cutoff it already has emits nothing. Only a different value drops the cache and
    // emits samplesChanged.
    trace->setXYCutoffFrequency(0.5);
    QCOMPARE(changed.count(), 0);
    trace->setXYCutoffFrequency(0.05);
    QCOMPARE(changed.count(), 1);
    const QVector<QPointF> filtered = trace->samplesDisplay();
    QCOMPARE(filtered.size(), 50);
    // The filter is seeded with the first sample, so point 0 is unfiltered. A ramp to 49 then
    // comes out below 49 at the end.
    QCOMPARE(filtered.first().x(), 0.0); // seed
    QVERIFY(filtered.last().x() < 49.0); // a low-pass lags behind a ramp
}

void TestTrace::resampleRateChangeRebuilds()
{
    auto s = session(100, 100, 0.5);
    Trace* trace = s->appendSegment(0);
    line(trace, 10, 0, 0, 1, 0);
    QCOMPARE(trace->samplesDisplay().size(), 10);
    QSignalSpy changed(trace, &Trace::samplesChanged);
    // Changing the session's resample rate rebuilds every trace's display: 10 samples at 100 → 200
    // give 2·10 − 1 = 19 points.
    s->update_resampleRate(200);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(trace->samplesDisplay().size(), 19);
    // New samples after a rebuild get fresh resamplers: no point falls between the last earlier
    // sample and the first new one, and the new points appear from the third new sample on.
    line(trace, 2, 0, 0, 1, 0);
    QCOMPARE(trace->samplesDisplay().size(), 19);
    line(trace, 1, 0, 0, 1, 0);
    // The three new samples, 20 ms long, add the same five points as the start of
    // displayDoubleRate: 19 + 5 = 24.
    QCOMPARE(trace->samplesDisplay().size(), 24);
}

void TestTrace::displayAfterResetAndNewSamples_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<int>("head");
    QTest::addColumn<double>("newCutoff");
    // A live trace is trimmed before its first shot and keeps growing before anything reads
    // its display: the display must still start at the first remaining sample.
    QTest::newRow("equal rates, trimmed") << 200 << 200 << 0.15 << 100 << NaN;
    QTest::newRow("256 to 200, trimmed") << 256 << 200 << 0.5 << 100 << NaN;
    QTest::newRow("100 to 200, trimmed") << 100 << 200 << 0.15 << 37 << NaN;
    QTest::newRow("equal rates, new cutoff") << 200 << 200 << 0.5 << 0 << 0.1;
    QTest::newRow("120 to 200, new cutoff") << 120 << 200 << 0.5 << 0 << 0.1;
}

void TestTrace::displayAfterResetAndNewSamples()
{
    QFETCH(int, sampleRate);
    QFETCH(int, resampleRate);
    QFETCH(double, cutoff);
    QFETCH(int, head);
    QFETCH(double, newCutoff);
    auto wave = [](int i) { return Trace::Sample(float(10 * std::sin(i * 0.05)), float(5 * std::cos(i * 0.03))); };

    auto s = session(ushort(sampleRate), ushort(resampleRate), cutoff);
    Trace* trace = s->appendSegment(0);
    for (int i = 0; i < 300; ++i)
        trace->appendSample(-1, wave(i));
    if (head > 0)
        trace->trim(head, 0);
    if (!std::isnan(newCutoff))
        trace->setXYCutoffFrequency(newCutoff);
    for (int i = 300; i < 350; ++i)
        trace->appendSample(-1, wave(i));
    const QVector<QPointF> display = trace->samplesDisplay();

    auto fresh = session(ushort(sampleRate), ushort(resampleRate), std::isnan(newCutoff) ? cutoff : newCutoff);
    Trace* reference = fresh->appendSegment(0);
    for (int i = head; i < 350; ++i)
        reference->appendSample(-1, wave(i));
    const QVector<QPointF> expected = reference->samplesDisplay();

    QCOMPARE(display.size(), expected.size());
    for (int j = 0; j < display.size(); ++j) {
        QVERIFY2(qAbs(display[j].x() - expected[j].x()) < 1e-9 && qAbs(display[j].y() - expected[j].y()) < 1e-9,
            qPrintable(QString::number(j)));
    }
}

void TestTrace::appendShotCreatesSeries()
{
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    line(trace, 20, 0, 0, 0, 0);
    QSignalSpy dirty(s.get(), &Session::dirtyChanged);
    QSignalSpy empty(s.get(), &Session::isEmptyChanged);

    // appendShot(serie index, sample offset, …). The first shot creates serie 0 and goes into the
    // trace's, the session's and the serie's lists. The session turns dirty and non-empty, with
    // one signal each.
    Shot* first = trace->appendShot(0, 5, false, NaN);
    QVERIFY(first);
    QCOMPARE(s->series()->count(), 1);
    QCOMPARE(trace->shots()->count(), 1);
    QCOMPARE(s->shots()->count(), 1);
    QCOMPARE(s->series()->at(0)->shots()->count(), 1);
    QVERIFY(s->dirty() && !s->isEmpty());
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(empty.count(), 1);

    trace->appendShot(0, 6, false, NaN);
    QCOMPARE(s->series()->count(), 1);

    // Index 3 fills the gap with empty series 1 and 2, each parented to the session, so the series
    // count becomes 4. isEmptyChanged does not fire again.
    Shot* jump = trace->appendShot(3, 7, false, NaN);
    QCOMPARE(s->series()->count(), 4);
    QCOMPARE(jump->serie(), s->series()->at(3));
    QCOMPARE(jump->serieIndex(), 3);
    QCOMPARE(s->series()->at(1)->shots()->count(), 0);
    QCOMPARE(s->series()->at(2)->shots()->count(), 0);
    QCOMPARE(s->series()->at(2)->parent(), s.get());
    QCOMPARE(empty.count(), 1);
}

// A negative offset means the last sample. An offset at or past the count, a trace with no
// samples, or an offset above 16 bits (70000) is refused.
void TestTrace::appendShotLastSampleAndRefusal_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("expected"); // -1: refused
    QTest::newRow("negative means last") << 10 << -1 << 9;
    QTest::newRow("last sample") << 10 << 9 << 9;
    QTest::newRow("past the end") << 10 << 10 << -1;
    QTest::newRow("no samples") << 0 << -1 << -1;
    QTest::newRow("beyond 16 bits") << 10 << 70000 << -1;
}

void TestTrace::appendShotLastSampleAndRefusal()
{
    QFETCH(int, samples);
    QFETCH(int, offset);
    QFETCH(int, expected);
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    line(trace, samples, 0, 0, 1, 0);
    Shot* shot = trace->appendShot(0, offset, false, NaN);
    if (expected < 0) {
        QVERIFY(!shot);
        // A refused shot must leave no series behind and keep the session empty.
        QCOMPARE(s->shots()->count(), 0);
        QCOMPARE(s->series()->count(), 0);
        QVERIFY(s->isEmpty());
    } else {
        QVERIFY(shot);
        QCOMPARE(int(shot->offset()), expected);
    }
}

// With a store attached, the store sees one update across two shots on the same trace.
void TestTrace::appendShotCountsOnceWithStorage()
{
    FakeStore store;
    Session s(&store, nullptr);
    s.update_sampleRate(200);
    Trace* trace = s.appendSegment(0);
    line(trace, 10, 0, 0, 0, 0);
    trace->appendShot(0, 2, false, NaN);
    QCOMPARE(store.updateCounts, 1);
    trace->appendShot(0, 4, false, NaN);
    QCOMPARE(store.updateCounts, 1);
}

// Only the trace's shot list owns the shot. Clearing the session's and the serie's lists leaves it
// alive, and clearing the trace's list deletes it.
void TestTrace::shotOwnedByTraceList()
{
    auto s = session(200, 200);
    Trace* trace = s->appendSegment(0);
    line(trace, 10, 0, 0, 0, 0);
    QPointer<Shot> shot = trace->appendShot(0, 2, false, NaN);
    QCOMPARE(shot->parent(), trace->shots());
    s->shots()->clear();
    s->series()->at(0)->shots()->clear();
    // Deletion is deferred, so DeferredDelete events must be flushed before the QPointer can show
    // the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shot.isNull());
    trace->shots()->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shot.isNull());
}

// Runs the tests with a core application, without a GUI.
QTEST_GUILESS_MAIN(TestTrace)
#include "tst_trace.moc"
