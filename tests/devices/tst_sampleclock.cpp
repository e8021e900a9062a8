#include "fakestreamclock.h"

#include "devices/sampleclock.h"

#include <QtTest>

#include <algorithm>

namespace {

// One sample as the transport hands it over: the sensor's counter, when the sensor took it and
// when it was read (steady clock), how far the wall clock stood from the steady clock then, and
// whether the sensor connected again just before (the driver forgot the stream).
struct Delivery {
    quint32 counter = 0;
    qint64 taken = 0;
    qint64 received = 0;
    qint64 wallOffset = 0;
    bool reconnected = false;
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
    bool reconnecting = false;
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
    void reconnect() { reconnecting = true; }
    void take(qint64 received)
    {
        d << Delivery { counter, taken, received, wallOffset, reconnecting };
        reconnecting = false;
        counter += SpacingTicks;
        taken += SpacingMs;
    }
};

} // namespace

Q_DECLARE_METATYPE(Deliveries)

class TestSampleClock : public QObject {
    Q_OBJECT

private slots:
    void stream_data();
    void stream();
};

// Every time is when the sensor took the sample (the first fast read's delay included), named on
// the wall clock as it stood at the stream's first delivery, or the time before it when that is
// later: within a stream the times keep the sensor's pace whatever the wall clock does, and a
// stream after the sensor connected again takes the wall clock as it then stands.
void TestSampleClock::stream_data()
{
    QTest::addColumn<Deliveries>("deliveries");

    {
        Stream s;
        s.onTime(300);
        QTest::newRow("steady stream") << s.d;
    }
    {
        Stream s;
        s.wallOffset = -5000;
        s.onTime(300);
        QTest::newRow("wall clock set back before the stream") << s.d;
    }
    const struct {
        const char* name;
        qint64 step;
    } steps[]
        = { { "back 2 s", -2000 }, { "back 1 h", -3600000 }, { "forward 2 s", 2000 }, { "forward 1 h", 3600000 } };
    for (const auto& step : steps) {
        Stream s;
        s.onTime(100);
        s.wallOffset = step.step;
        s.onTime(3000);
        QTest::addRow("wall clock steps %s", step.name) << s.d;
        s.reconnect();
        s.onTime(100);
        QTest::addRow("wall clock steps %s, sensor connects again", step.name) << s.d;
    }
    {
        Stream s;
        s.onTime(20);
        s.heldBlock(25, true); // 250 ms held back
        s.onTime(50);
        QTest::newRow("repeated counter at the head of a held-back block") << s.d;
    }
    {
        Stream s;
        s.onTime(20);
        s.heldBlock(25, false);
        s.onTime(50);
        QTest::newRow("held-back block") << s.d;
    }
    {
        Stream s;
        s.onTime(20);
        // An older sample read again.
        s.d << Delivery { s.counter - 2 * SpacingTicks, s.taken - 2 * SpacingMs, s.taken, 0 };
        s.onTime(20);
        QTest::newRow("counter back by a sample") << s.d;
    }
    {
        Stream s;
        s.onTime(20);
        s.counter = 0; // the sensor restarted
        s.onTime(20);
        QTest::newRow("sensor restarts its counter") << s.d;
    }
    {
        Stream s;
        s.onTime(20);
        // Silent for longer than any held block, then the same counter again: the sensor restarted
        // where it had stopped, and the counter's time means nothing next to the old one.
        s.counter -= SpacingTicks;
        s.taken += 600;
        s.onTime(20);
        QTest::newRow("counter stands still past a held block") << s.d;
    }
    {
        Stream s;
        s.counter = 0xFFFFFFFFu - 10 * SpacingTicks + 1; // the 10th sample from here steps over the top
        s.onTime(5);
        s.heldBlock(25, true);
        s.onTime(20);
        QTest::newRow("counter wraps") << s.d;
    }
}

void TestSampleClock::stream()
{
    QFETCH(Deliveries, deliveries);

    FakeStreamClock clock;
    SampleClock sc(&clock);
    qint64 streamOffset = 0;
    qint64 last = 0;
    for (int i = 0; i < deliveries.size(); ++i) {
        const Delivery& d = deliveries[i];
        const bool first = i == 0 || d.reconnected;
        if (d.reconnected)
            sc.reset();
        if (first)
            streamOffset = d.wallOffset;
        clock.steady = d.received;
        clock.wallOffset = d.wallOffset;
        const qint64 time = sc.emitted(sc.time(d.counter, d.received));
        // A sample read again late cannot take its own time where a later one went out already.
        const qint64 taken = d.taken + ReadDelayMs + streamOffset;
        const qint64 expected = first ? taken : std::max(taken, last);
        QVERIFY2(time == expected, qPrintable(QStringLiteral("delivery %1: %2 ms off").arg(i).arg(time - expected)));
        last = time;
    }
}

QTEST_APPLESS_MAIN(TestSampleClock)
#include "tst_sampleclock.moc"
