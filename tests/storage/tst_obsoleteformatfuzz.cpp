#include "legacydocument.h"
#include "storage/obsoleteformatreader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace legacy;

// Random mutations of a valid legacy document must never crash the reader or make it allocate
// without bound; run this also in the sanitizer build (preset "asan").
class TestObsoleteFormatFuzz : public QObject {
    Q_OBJECT

    static QByteArray seedContents()
    {
        Document d;
        for (int i = 0; i < 3; ++i) {
            Aiming a;
            a.match = i > 0;
            for (int s = 0; s < 20; ++s) {
                a.x << s * 37 - 300;
                a.y << 200 - s * 11;
            }
            a.shots = { Shot { false, false, 5, 43831.5 }, Shot { false, true, 15, 43831.6 } };
            d.aimings << a;
        }
        d.attributes = { { QStringLiteral("comments"), QStringLiteral("fuzz") } };
        return contents(d);
    }

    static QByteArray mutate(QByteArray b, QRandomGenerator& rng)
    {
        const int edits = 1 + int(rng.bounded(4));
        for (int e = 0; e < edits && !b.isEmpty(); ++e) {
            const int at = int(rng.bounded(quint32(b.size())));
            switch (rng.bounded(5)) {
            case 0: // flip one bit
                b[at] = char(b[at] ^ (1 << rng.bounded(8)));
                break;
            case 1: // a boundary value, the kind that becomes a huge count or length
                b[at] = char(QVector<int> { 0x00, 0x7F, 0x80, 0xFF }[int(rng.bounded(4))]);
                break;
            case 2: // cut the tail
                b.truncate(at);
                break;
            case 3: // duplicate a run
                b.insert(at, b.mid(at, int(rng.bounded(16))));
                break;
            default: // drop a run
                b.remove(at, int(rng.bounded(8)) + 1);
                break;
            }
        }
        return b;
    }

private slots:
    void mutatedDocumentsNeverCrash()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray seed = seedContents();
        const QString path = dir.filePath(QStringLiteral("fuzz.kavri"));
        QVERIFY(writeDocument(path, seed));
        {
            ObsoleteFormatReader reader(path);
            QVERIFY(reader.read());
        }
        QFile container(path);
        QVERIFY(container.open(QIODevice::ReadOnly));
        const QByteArray containerBytes = container.readAll();
        container.close();

        QRandomGenerator rng(20261214);
        int accepted = 0;
        for (int round = 0; round < 3000; ++round) {
            // Most rounds damage the record stream; some damage the compound document itself.
            if (round % 10 == 9) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(mutate(containerBytes, rng));
            } else {
                QVERIFY(writeDocument(path, mutate(seed, rng)));
            }
            ObsoleteFormatReader reader(path);
            const bool ok = reader.read();
            QCOMPARE(reader.document().isNull(), !ok);
            accepted += ok;
        }
        // Some mutations (in values, not structure) still read; most must not.
        QVERIFY(accepted < 3000);
    }
};

QTEST_GUILESS_MAIN(TestObsoleteFormatFuzz)
#include "tst_obsoleteformatfuzz.moc"
