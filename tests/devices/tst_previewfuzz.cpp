#include "kavriqzwfixture.h"

#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqzw.h"
#include "support/sensorsimulator.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <iterator>

// Random mutations of the frames that carry a preview image over the network link (a first frame
// with the packet header, then numbered continuation frames) must never crash the wireless
// driver's packet reassembly, never make it collect bytes without bound, never show an image that
// does not match its packet, and never keep it from decoding the next intact packet. Run this also
// in the sanitizer build.
//
// The driver is bound to a real link (initialised against the sensor simulator); the mutated
// frames are then handed to it as the link hands over frames: whole, with a length field that
// matches, at least a link header long.
class TestPreviewFuzz : public QObject {
    Q_OBJECT

    using Frames = QVector<QByteArray>;

    QTemporaryDir m_dir;
    QStringList m_events;

    static QByteArray imageBytes(int width, int height, int round)
    {
        QByteArray image(width * height, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 7 + round) & 0xFF);
        return image;
    }

    static QImage expectedImage(int width, int height, const QByteArray& bytes)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int v = quint8(bytes.at(y * width + x));
                image.setPixel(x, y, qRgba(v, v, v, 255));
            }
        }
        return image;
    }

    static QByteArray greyValues(const QImage& image)
    {
        QByteArray bytes;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                bytes += char(qRed(image.pixel(x, y)));
        }
        return bytes;
    }

    // A preview packet as the sensor sends it: the 60-byte header alone in the first frame, the
    // image in continuation frames numbered from 1.
    static Frames previewFrames(int width, int height, const QByteArray& image, quint16 packetCounter)
    {
        SensorSimulator::Sample s;
        s.previewWidth = quint16(width);
        s.previewHeight = quint16(height);
        s.packetCounter = packetCounter;
        Frames frames { SensorSimulator::frame(
            0x10, SensorSimulator::samplePacketHeader(s, 60 + quint32(image.size()))) };
        quint16 sequence = 1;
        for (int at = 0; at < image.size(); at += SensorSimulator::PreviewChunk)
            frames << SensorSimulator::frame(0x10, image.mid(at, SensorSimulator::PreviewChunk), sequence++);
        return frames;
    }

    static quint32 boundary(QRandomGenerator& rng)
    {
        static const quint32 values[] = { 0, 1, 2, 59, 60, 61, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000,
            752 * 480, 752 * 480 + 60, 752 * 480 + 61, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF };
        return values[rng.bounded(quint32(std::size(values)))];
    }

    static Frames mutate(Frames frames, const Frames& foreign, QRandomGenerator& rng)
    {
        const int edits = 1 + int(rng.bounded(4));
        for (int e = 0; e < edits && !frames.isEmpty(); ++e) {
            const int i = int(rng.bounded(quint32(frames.size())));
            QByteArray& f = frames[i];
            switch (rng.bounded(9)) {
            case 0: { // flip one bit anywhere
                const int at = int(rng.bounded(quint32(f.size())));
                f[at] = char(f.at(at) ^ (1 << rng.bounded(8)));
                break;
            }
            case 1: { // a boundary value into a length or size of the packet header
                static const int fields[] = { 8 + 0, 8 + 12, 8 + 14 };
                const int at = fields[rng.bounded(3)];
                if (f.size() >= at + 4)
                    qToLittleEndian(boundary(rng), f.data() + at);
                break;
            }
            case 2: // another sequence number
                qToLittleEndian(quint16(rng.bounded(2) ? boundary(rng) : i + int(rng.bounded(3)) - 1), f.data());
                break;
            case 3: // cut the frame (the link never hands over less than its header)
                f.truncate(8 + int(rng.bounded(quint32(f.size() - 7))));
                break;
            case 4: // longer than the packet wants
                f += QByteArray(int(rng.bounded(1, 300)), char(rng.bounded(256)));
                break;
            case 5:
                frames.insert(i, frames.at(i));
                break;
            case 6:
                frames.remove(i);
                break;
            case 7:
                std::swap(frames[i], frames[int(rng.bounded(quint32(frames.size())))]);
                break;
            default: // a packet of another kind in between
                frames.insert(i, foreign.at(int(rng.bounded(quint32(foreign.size())))));
                break;
            }
        }
        for (QByteArray& f : frames)
            qToLittleEndian(quint16(f.size() - 8), f.data() + 6);
        return frames;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("KAVRI_DISCOVERY_HOSTS"), QByteArray("127.0.0.2"));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(makeWirelessContainers(
            m_dir.path(), 22, 10, 4, { QStringLiteral("--section"), QStringLiteral("0x08000000:300") }));
        collectErrorEvents(&m_events);
    }

    void mutatedPreviewsNeverCrash_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // From a header and one short continuation to a dozen continuations.
        QTest::newRow("8x6") << quint32(20261214) << 8 << 6;
        QTest::newRow("20x15") << quint32(7) << 20 << 15;
        QTest::newRow("64x48") << quint32(424242) << 64 << 48;
    }

    void mutatedPreviewsNeverCrash()
    {
        QFETCH(quint32, seed);
        QFETCH(int, width);
        QFETCH(int, height);
        FirmwareManager manager(nullptr, m_dir.path());
        QCOMPARE(manager.firmwareList()->count(), 3);
        SensorSimulator sim;
        QVERIFY(sim.start());
        IpDevice link;
        link.update_vendor(0x1224);
        link.update_product(0x2017);
        link.update_hardwareVersion(1);
        link.update_firmwareVersion(sim.identity().firmwareVersion);
        link.update_serialNumber(QStringLiteral("0a1b2c3d4e5f6071"));
        link.update_ip(sim.address());
        link.update_port(sim.tcpPort());
        KavriQZW qzw;
        bindInitialised(qzw, &link);
        KavriQZW::FirmwareState state = qzw.state();
        state.sensorMode = 5;
        state.started = false;
        qzw.setState(state);
        QTRY_COMPARE(qzw.syncStage(), int(KavriQZW::SyncIdle));
        QVERIFY(!sim.streaming());

        // Clear of the ignore window that the synchronisation's requests opened.
        const qint64 time = QDateTime::currentMSecsSinceEpoch() + 1000;
        auto feed = [&](const Frames& frames) {
            for (const QByteArray& f : frames)
                emit link.data(time, ByteVector::fromByteArray(f));
        };
        SensorSimulator::Sample plain;
        const Frames foreign { SensorSimulator::frame(0x10, SensorSimulator::samplePacketHeader(plain)),
            SensorSimulator::frame(0x10, SensorSimulator::noAimingPayload(0, 0, 0, 0, 2048, 2048, 2048, 0, 0)),
            SensorSimulator::frame(0x10, QByteArray(3, '\x01'), 1), SensorSimulator::frame(0x10, QByteArray()) };

        QSignalSpy samples(&qzw, &KavriQZW::sample);
        QRandomGenerator rng(seed);
        int previewsShown = 0;
        for (int round = 0; round < 1000; ++round) {
            const QByteArray image = imageBytes(width, height, round);
            const Frames intact = previewFrames(width, height, image, quint16(round));
            const QImage previous = qzw.preview();
            feed(mutate(intact, foreign, rng));
            const QImage shown = qzw.preview();
            if (!shown.isNull() && shown != previous) {
                // Only frames in their order make an image: the edits can change a few grey values
                // (at most four edits of four bytes), never move, repeat or lose a part of it.
                ++previewsShown;
                QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
                const QByteArray got = greyValues(shown);
                QCOMPARE(got.size(), image.size());
                int differing = 0;
                for (int i = 0; i < got.size(); ++i)
                    differing += got.at(i) != image.at(i);
                QVERIFY2(
                    differing <= 16, qPrintable(QStringLiteral("round %1: %2 bytes differ").arg(round).arg(differing)));
            }

            // Whatever came before, the next intact packet is decoded, and its image shown.
            const int before = samples.count();
            feed(intact);
            QCOMPARE(samples.count(), before + 1);
            QCOMPARE(qzw.preview(), expectedImage(width, height, image));
            QVERIFY(qzw.initialized());
        }
        // The mutations reach past the header: some still carry a whole image.
        QVERIFY(previewsShown > 0);
        QVERIFY(m_events.isEmpty());
        QVERIFY(sim.clientConnected());
    }
};

QTEST_GUILESS_MAIN(TestPreviewFuzz)
#include "tst_previewfuzz.moc"
