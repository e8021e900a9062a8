#include "fakestreamclock.h"

#include "devices/sampleclock.h"

#include <QtTest>

#include <algorithm>

namespace {

// One sample as the transport hands it over: the sensor's counter, when the sensor took it and
// when it was read (steady clock), and how far the wall clock stood from the steady clock then.
struct Delivery {
    quint32 counter = 0;
    qint64 taken = 0;
    qint64 received = 0;
    qint64 wallOffset = 0;
};
using Deliveries = QVector<Delivery>;

constexpr qint64 SpacingMs = 10; // the wireless sensor's sample period
constexpr quint32 SpacingTicks = quint32(SpacingMs * SampleClock::TicksPerMs);
constexpr qint64 ReadDelayMs = 2; // from taking a sample to reading it, when nothing holds it back
constexpr qint64 Start = 1700000000000; // a date, so that times look like the program's

// A sensor streaming at 100 Hz, built up piece by piece.
struct Stream {
    quint32 counter = 500000;
    qint64 taken = Start;
    qint64 wallOffset = 0;
    Deliveries d;

    void onTime(int n)
    {
        for (int k = 0; k < n; ++k)
            take(taken + ReadDelayMs);
    }
    // The link stalls: the sample before the stall is read again at the head of the block that
    // carries the next n samples, read together with the newest.
    void heldBlock(int n, bool repeatHead)
    {
        const qint64 read = taken + SpacingMs * (n - 1) + ReadDelayMs;
        if (repeatHead)
            d << Delivery { counter - SpacingTicks, taken - SpacingMs, read, wallOffset };
        for (int k = 0; k < n; ++k)
            take(read);
    }
    void take(qint64 received)
    {
        d << Delivery { counter, taken, received, wallOffset };
        counter += SpacingTicks;
        taken += SpacingMs;
    }
    int size() const { return d.size(); }
};

} // namespace

Q_DECLARE_METATYPE(Deliveries)

class TestSampleClock : public QObject {
    Q_OBJECT

private slots:
    void stream_data();
    void stream();
};

// settledFrom: the first delivery from which every time is exactly when the sensor took the sample
// on the wall clock of its delivery (the first fast read's delay included), or the time before it
// when that is later; -1 when none is.
// Throughout, the times never go backwards, and a sample taken later gets a later time, at least as
// much later as the slowest catching up with a wall clock set back allows.
void TestSampleClock::stream_data()
{
    QTest::addColumn<Deliveries>("deliveries");
    QTest::addColumn<int>("settledFrom");

    {
        Stream s;
        s.onTime(300);
        QTest::newRow("steady stream") << s.d << 0;
    }
    {
        Stream s;
        s.wallOffset = -5000;
        s.onTime(300);
        QTest::newRow("wall clock set back before the stream") << s.d << 0;
    }
    {
        Stream s;
        s.onTime(100);
        const int step = s.size();
        s.wallOffset = -2000;
        s.onTime(2500);
        // Slower by a tenth: 2 s are made up in 20 s of samples.
        QTest::newRow("wall clock steps back 2 s") << s.d << step + int(2000 * 10 / SpacingMs);
    }
    {
        Stream s;
        s.onTime(100);
        s.wallOffset = -3600000;
        s.onTime(3000);
        QTest::newRow("wall clock steps back 1 h") << s.d << -1;
    }
    {
        Stream s;
        s.onTime(100);
        const int step = s.size();
        s.wallOffset = 2000;
        s.onTime(300);
        QTest::newRow("wall clock steps forward 2 s") << s.d << step + int(1000 / SpacingMs);
    }
    {
        Stream s;
        s.onTime(100);
        const int step = s.size();
        s.wallOffset = 3600000;
        s.onTime(300);
        QTest::newRow("wall clock steps forward 1 h") << s.d << step + int(1000 / SpacingMs);
    }
    {
        Stream s;
        s.onTime(20);
        s.heldBlock(25, true); // 250 ms held back
        s.onTime(50);
        QTest::newRow("repeated counter at the head of a held-back block") << s.d << 0;
    }
    {
        Stream s;
        s.onTime(20);
        s.heldBlock(25, false);
        s.onTime(50);
        QTest::newRow("held-back block") << s.d << 0;
    }
    {
        Stream s;
        s.onTime(20);
        // An older sample read again.
        s.d << Delivery { s.counter - 2 * SpacingTicks, s.taken - 2 * SpacingMs, s.taken, 0 };
        s.onTime(20);
        QTest::newRow("counter back by a sample") << s.d << 0;
    }
    {
        Stream s;
        s.onTime(20);
        s.counter = 0; // the sensor restarted
        s.onTime(20);
        QTest::newRow("sensor restarts its counter") << s.d << 0;
    }
    {
        Stream s;
        s.onTime(20);
        // Silent for longer than any held block, then the same counter again: the sensor restarted
        // where it had stopped, and the counter's time means nothing next to the old one.
        s.counter -= SpacingTicks;
        s.taken += 600;
        s.onTime(20);
        QTest::newRow("counter stands still past a held block") << s.d << 0;
    }
    {
        Stream s;
        s.counter = 0xFFFFFFFFu - 10 * SpacingTicks + 1; // the 10th sample from here steps over the top
        s.onTime(5);
        s.heldBlock(25, true);
        s.onTime(20);
        QTest::newRow("counter wraps") << s.d << 0;
    }
}

void TestSampleClock::stream()
{
    QFETCH(Deliveries, deliveries);
    QFETCH(int, settledFrom);

    FakeStreamClock clock;
    SampleClock sc(&clock);
    QVector<qint64> times;
    for (const Delivery& d : deliveries) {
        clock.steady = d.received;
        clock.wallOffset = d.wallOffset;
        times << sc.emitted(sc.time(d.counter, d.received));
    }

    // A sample taken later gets a later time: slower than the sensor's clock by at most one part in
    // BackSlewPart, and by a millisecond of rounding.
    const qint64 leastStep = SpacingMs - SpacingMs / SampleClock::BackSlewPart - 1;
    int newest = 0;
    for (int i = 1; i < deliveries.size(); ++i) {
        const qint64 step = times[i] - times[i - 1];
        QVERIFY2(step >= 0, qPrintable(QStringLiteral("delivery %1 goes back by %2 ms").arg(i).arg(-step)));
        const qint64 later = deliveries[i].taken - deliveries[newest].taken;
        if (later <= 0)
            continue;
        const qint64 advance = times[i] - times[newest];
        QVERIFY2(advance >= leastStep * later / SpacingMs,
            qPrintable(
                QStringLiteral("delivery %1: %2 ms after one taken %3 ms before").arg(i).arg(advance).arg(later)));
        newest = i;
    }
    if (settledFrom < 0)
        return;
    QVERIFY(settledFrom < deliveries.size());
    for (int i = settledFrom; i < deliveries.size(); ++i) {
        const Delivery& d = deliveries[i];
        // A sample read again late cannot take its own time where a later one went out already.
        const qint64 expected = std::max(d.taken + ReadDelayMs + d.wallOffset, i > 0 ? times[i - 1] : 0);
        QVERIFY2(
            times[i] == expected, qPrintable(QStringLiteral("delivery %1: %2 ms off").arg(i).arg(times[i] - expected)));
    }
}

QTEST_APPLESS_MAIN(TestSampleClock)
#include "tst_sampleclock.moc"
