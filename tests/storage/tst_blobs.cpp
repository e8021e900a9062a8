#include "blobstream.h"
#include "storage/blobs.h"

#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Set in the processes that the test starts of itself.
const char* const kFreshKeyProcess = "KAVRI_TEST_FRESH_KEY_PROCESS";

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The chained XOR, written out again here so that the test does not trust the code under test to
// undo its own scramble.
QByteArray unscramble(const QByteArray& blob)
{
    const QByteArray key = blobstream::samplesKey();
    QByteArray plain;
    char prev = 0;
    for (int i = 1; i < blob.size(); ++i) {
        plain.append(char(blob[i] ^ key[(i - 1) % 16] ^ prev));
        prev = blob[i];
    }
    return plain;
}

// The uncompressed body of a samples blob, after checking the payload's checksum.
QByteArray samplesBody(const QByteArray& blob)
{
    const QByteArray payload = unscramble(blob);
    const QByteArray compressed = payload.mid(3);
    const quint16 crc = quint16((quint8(payload[1]) << 8) | quint8(payload[2]));
    if (qChecksum(compressed.constData(), uint(compressed.size())) != crc)
        return QByteArray();
    return qUncompress(compressed);
}

using blobstream::streamed;

QVector<Trace::Sample> ramp(int n, bool angles, bool triggers)
{
    QVector<Trace::Sample> samples;
    samples.reserve(n);
    for (int i = 0; i < n; ++i) {
        samples.append(Trace::Sample(float(i) * 0.25f, -float(i % 977) * 0.5f, angles ? float(i % 7) * 0.1f : NAN,
            triggers ? qint16(i % 300) : qint16(-1)));
    }
    return samples;
}

bool sameSample(const Trace::Sample& a, const Trace::Sample& b)
{
    auto sameFloat = [](float x, float y) { return (std::isnan(x) && std::isnan(y)) || x == y; };
    return sameFloat(a.x(), b.x()) && sameFloat(a.y(), b.y()) && sameFloat(a.angle(), b.angle())
        && a.trigger() == b.trigger();
}

} // namespace

class TestBlobs : public QObject {
    Q_OBJECT

private slots:
    void valuesGoldenBytes()
    {
        QHash<QString, QVariant> values;
        values.insert(QStringLiteral("a"), 1);
        const QByteArray blob = serializeValues(values);
        // magic, version 15, one pair: key "a", variant Int (type 2, not null) 1
        const QByteArray body = hex("0A0B0C0D"
                                    "0000000F"
                                    "00000001"
                                    "00000002"
                                    "0061"
                                    "00000002"
                                    "00"
                                    "00000001");
        QCOMPARE(blob.left(4), hex("0000001B"));
        QCOMPARE(blob.mid(4, 2), hex("7801")); // zlib stream of compression level 1
        QCOMPARE(qUncompress(blob), body);
        QCOMPARE(blob, qCompress(body, 1));
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int") << QVariant(-42) << QVariant(-42);
        QTest::newRow("text") << QVariant(QStringLiteral("Zielscheibe ä")) << QVariant(QStringLiteral("Zielscheibe ä"));
        // the stream is single precision: a double comes back as the nearest float
        QTest::newRow("double") << QVariant(0.1) << QVariant(double(0.1f));
        QTest::newRow("list of int64") << QVariant(QVariantList { qint64(0), qint64(1000), qint64(5000000000LL) })
                                       << QVariant(QVariantList { qint64(0), qint64(1000), qint64(5000000000LL) });
        QTest::newRow("point") << QVariant(QPointF(1.5, -2.25)) << QVariant(QPointF(1.5, -2.25));
        QTest::newRow("nested map") << QVariant(QVariantMap { { "k", QVariantList { true, QStringLiteral("x") } } })
                                    << QVariant(QVariantMap { { "k", QVariantList { true, QStringLiteral("x") } } });
    }

    void valuesRoundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QHash<QString, QVariant> values { { QStringLiteral("key"), value }, { QStringLiteral("other"), 7 } };
        bool ok = false;
        const QHash<QString, QVariant> back = deserializeValues(serializeValues(values), ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.value(QStringLiteral("key")), expected);
    }

    // Without a GUI application Qt aborts on a pixmap: such a blob must fail to read instead,
    // while plain GUI values such as a colour still load.
    void pixmapWithoutGuiFails()
    {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        bool ok = false;
        const QHash<QString, QVariant> colour { { QStringLiteral("c"), QColor(1, 2, 3) } };
        QCOMPARE(deserializeValues(serializeValues(colour), ok), colour);
        QVERIFY(ok);
        const QByteArray pixmap = qCompress(streamed([&](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("p") << quint32(QMetaType::QPixmap)
              << qint8(0) << image;
        }),
            1);
        QVERIFY(deserializeValues(pixmap, ok).isEmpty());
        QVERIFY(!ok);
    }

    void emptyValues()
    {
        bool ok = false;
        QVERIFY(deserializeValues(serializeValues({}), ok).isEmpty());
        QVERIFY(ok);
        deserializeValues(QByteArray(), ok);
        QVERIFY(!ok);
    }

    void damagedValuesFail()
    {
        QHash<QString, QVariant> values { { QStringLiteral("_pulse_samples"), QVariantList { qint64(1), qint64(900) } },
            { QStringLiteral("note"), QStringLiteral("windy") } };
        const QByteArray blob = serializeValues(values);
        bool ok = true;
        for (int len = 0; len < blob.size(); ++len) {
            QVERIFY(deserializeValues(blob.left(len), ok).isEmpty());
            QVERIFY2(!ok, qPrintable(QStringLiteral("truncated to %1 bytes").arg(len)));
        }
        // The padding bits at the end of the deflate stream are not read, so a flip there may
        // still give the original values; any other outcome must be a failed read.
        for (int i = 0; i < blob.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray damaged = blob;
                damaged[i] = char(damaged[i] ^ (1 << bit));
                const QHash<QString, QVariant> back = deserializeValues(damaged, ok);
                QVERIFY2(ok ? back == values : back.isEmpty(),
                    qPrintable(QStringLiteral("bit %1 of byte %2").arg(bit).arg(i)));
            }
        }
    }

    // Sizes inside a blob are file content: one that promises more than the blob holds must fail
    // the read before anything of that size is allocated.
    void forgedSizesFail_data()
    {
        QTest::addColumn<QByteArray>("blob");
        const QByteArray goodBody
            = streamed([](QDataStream& s) { s << qint32(0x0A0B0C0D) << qint32(15) << quint32(0); });
        QTest::newRow("uncompressed length of 2 GB") << (hex("7FFFFFF0") + qCompress(goodBody, 1).mid(4));
        QTest::newRow("list of 500 million variants") << qCompress(streamed([](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("k")
              << quint32(QMetaType::QVariantList) << qint8(0) << quint32(500000000);
        }),
            1);
        QTest::newRow("string list of 1 billion") << qCompress(streamed([](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("k")
              << quint32(QMetaType::QStringList) << qint8(0) << quint32(1000000000);
        }),
            1);
        QTest::newRow("hash of 4 billion pairs") << qCompress(
            streamed([](QDataStream& s) { s << qint32(0x0A0B0C0D) << qint32(15) << quint32(0xFFFFFFF0); }), 1);
        // Sound, but larger than any values a session holds.
        QTest::newRow("byte array of a gigabyte") << blobstream::oversizedValuesBlob();
    }

    void forgedSizesFail()
    {
        QFETCH(QByteArray, blob);
        bool ok = true;
        QVERIFY(deserializeValues(blob, ok).isEmpty());
        QVERIFY(!ok);
    }

    // A count that the body does not hold, and counts that it holds but that no trace reaches (a
    // few MB of compressed zeros inflate to a gigabyte): refused before the body is inflated and
    // before room for the samples is made.
    void forgedSampleCountsFail_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::newRow("version 1, 2^31 - 1 samples in a body of one") << qCompress(streamed([](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(15) << quint32(0x7FFFFFFF) << 1.0f << 2.0f << 0.0f << qint16(0);
        }),
            1);
        QTest::newRow("version 2, 2^27 + 1 samples in a body of 1 GiB") << blobstream::oversizedSamplesBlob();
        const quint32 count = 1u << 26;
        QTest::newRow("version 1, 2^26 samples in a body of 0.9 GiB") << blobstream::compressedZeros(
            streamed([&](QDataStream& s) { s << qint32(0x0A0B0C0D) << qint32(15) << count; }), qint64(count) * 14);
    }

    void forgedSampleCountsFail()
    {
        QFETCH(QByteArray, blob);
        QVERIFY(blob.size() < 5 * 1024 * 1024);
        bool ok = true;
        QVERIFY(deserializeSamples(blob, ok).isEmpty());
        QVERIFY(!ok);
    }

    void emptySamplesGolden()
    {
        const QByteArray blob = serializeSamples({});
        QCOMPARE(blob.at(0), char(0x01));
        // magic, kind, version 2, count 0, flags 0
        const QByteArray body = hex("0A0B0C0D"
                                    "10000010"
                                    "00000002"
                                    "0000"
                                    "00");
        QCOMPARE(samplesBody(blob), body);
        QCOMPARE(unscramble(blob).mid(3), qCompress(body, 1));
        bool ok = false;
        QVERIFY(deserializeSamples(blob, ok).isEmpty());
        QVERIFY(ok);
    }

    void samplesFlags_data()
    {
        QTest::addColumn<QVector<Trace::Sample>>("samples");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("bytesPerSample");
        QTest::newRow("x and y only") << ramp(5, false, false) << 0 << 8;
        QTest::newRow("angles") << ramp(5, true, false) << 1 << 12;
        QTest::newRow("triggers") << ramp(5, false, true) << 2 << 10;
        QTest::newRow("both") << ramp(5, true, true) << 3 << 14;
        QVector<Trace::Sample> oneTrigger = ramp(5, false, false);
        oneTrigger[3].setTrigger(0);
        QTest::newRow("one trigger makes every sample carry one") << oneTrigger << 2 << 10;
    }

    void samplesFlags()
    {
        QFETCH(QVector<Trace::Sample>, samples);
        QFETCH(int, flags);
        QFETCH(int, bytesPerSample);
        const QByteArray blob = serializeSamples(samples);
        const QByteArray body = samplesBody(blob);
        QCOMPARE(int(quint8(body.at(14))), flags);
        QCOMPARE(body.size(), 15 + samples.size() * bytesPerSample);
        // The layout the data stream gives, field by field, and the compressed bytes of qCompress.
        const QByteArray expected = streamed([&](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(0x10000010) << qint32(2) << quint16(samples.size()) << qint8(flags);
            for (const Trace::Sample& sample : samples) {
                s << sample.x() << sample.y();
                if (flags & 1)
                    s << sample.angle();
                if (flags & 2)
                    s << sample.trigger();
            }
        });
        QCOMPARE(body, expected);
        QCOMPARE(unscramble(blob).mid(3), qCompress(expected, 1));
        bool ok = false;
        const QVector<Trace::Sample> back = deserializeSamples(blob, ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), samples.size());
        for (int i = 0; i < samples.size(); ++i)
            QVERIFY2(sameSample(back[i], samples[i]), qPrintable(QString::number(i)));
    }

    // Long traces: the count field holds 16 bits, so beyond 65535 samples the count is carried
    // further on; every length must come back complete.
    void longTraces_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("40000") << 40000;
        QTest::newRow("65535, the largest plain count") << 65535;
        QTest::newRow("65536") << 65536;
        QTest::newRow("200000") << 200000;
    }

    void longTraces()
    {
        QFETCH(int, count);
        const QVector<Trace::Sample> samples = ramp(count, true, false);
        bool ok = false;
        const QVector<Trace::Sample> back = deserializeSamples(serializeSamples(samples), ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), count);
        QVERIFY(sameSample(back.first(), samples.first()));
        QVERIFY(sameSample(back.last(), samples.last()));
        QVERIFY(sameSample(back[count / 2], samples[count / 2]));
    }

    void damagedSamplesFail()
    {
        const QByteArray blob = serializeSamples(ramp(20, true, true));
        bool ok = true;
        for (int len = 0; len < blob.size(); ++len) {
            deserializeSamples(blob.left(len), ok);
            QVERIFY2(!ok, qPrintable(QStringLiteral("truncated to %1 bytes").arg(len)));
        }
        for (int i = 0; i < blob.size(); ++i) {
            QByteArray damaged = blob;
            damaged[i] = char(damaged[i] ^ 0x10);
            QVERIFY(deserializeSamples(damaged, ok).isEmpty());
            QVERIFY2(!ok, qPrintable(QStringLiteral("byte %1").arg(i)));
        }
    }

    void otherKeyFails()
    {
        QByteArray blob = serializeSamples(ramp(3, false, false));
        // Re-scramble with another key: the file opens elsewhere, but its traces must not load.
        const QByteArray plain = unscramble(blob);
        const QByteArray otherKey = hex("00112233445566778899AABBCCDDEEFF");
        QByteArray foreign(1, 0x01);
        char prev = 0;
        for (int i = 0; i < plain.size(); ++i) {
            prev = char(plain[i] ^ otherKey[i % 16] ^ prev);
            foreign.append(prev);
        }
        bool ok = true;
        deserializeSamples(foreign, ok);
        QVERIFY(!ok);
    }

    void versionOneFallback()
    {
        const QByteArray blob = qCompress(streamed([](QDataStream& s) {
            s << qint32(0x0A0B0C0D) << qint32(15) << qint32(2);
            s << 1.5f << -2.0f << NAN << qint16(-1);
            s << 3.0f << 4.0f << 0.5f << qint16(12);
        }));
        bool ok = false;
        const QVector<Trace::Sample> back = deserializeSamples(blob, ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), 2);
        QVERIFY(sameSample(back[0], Trace::Sample(1.5f, -2.0f, NAN, -1)));
        QVERIFY(sameSample(back[1], Trace::Sample(3.0f, 4.0f, 0.5f, 12)));

        deserializeSamples(blob.left(blob.size() - 1), ok);
        QVERIFY(!ok);
    }

    // The packing workers scramble their first blobs at the same time, so the key is made for
    // the first time on several threads at once. That happens once per process: the check runs in
    // fresh processes of this test, each with threads started together.
    void keyMadeOnManyThreadsAtOnce()
    {
        const QByteArray expectedKey = blobstream::samplesKey();
        if (qEnvironmentVariableIsSet(kFreshKeyProcess)) {
            const QVector<Trace::Sample> samples = ramp(200, true, true);
            constexpr int kThreads = 16;
            std::atomic<int> waiting { kThreads };
            std::atomic<int> good { 0 };
            std::vector<std::thread> threads;
            for (int t = 0; t < kThreads; ++t) {
                threads.emplace_back([&] {
                    --waiting;
                    while (waiting.load() > 0)
                        std::this_thread::yield();
                    const QByteArray key = _encKey();
                    bool ok = false;
                    const QVector<Trace::Sample> back = deserializeSamples(serializeSamples(samples), ok);
                    if (key == expectedKey && ok && back.size() == samples.size()
                        && sameSample(back.last(), samples.last()))
                        ++good;
                });
            }
            for (std::thread& thread : threads)
                thread.join();
            QCOMPARE(good.load(), kThreads);
            return;
        }
        for (int run = 0; run < 10; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kFreshKeyProcess), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("keyMadeOnManyThreadsAtOnce") });
            QVERIFY(child.waitForFinished(60000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                qPrintable(QStringLiteral("run %1:\n%2%3")
                               .arg(run)
                               .arg(QString::fromLocal8Bit(child.readAllStandardOutput()),
                                   QString::fromLocal8Bit(child.readAllStandardError()))));
        }
    }
};

QTEST_GUILESS_MAIN(TestBlobs)
#include "tst_blobs.moc"
