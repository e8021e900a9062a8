/*
 * Stores one session per data row with a chosen distance, reopens the file with a new storage and
 * checks the distance the loader rebuilds. Before any row runs, initTestCase gives the target two
 * offered distances, 10 m and 25 m, each with its sensor millimetres. The rows cover both offered
 * values, one value the target does not offer and the number 10 in another unit.
 */
#include "jobfixture.h"
#include "sessionbuilder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace sessionbuilder;

// A stored session's distance comes back as the distance its target offers, with the millimetres
// handed to the sensor, which the database does not keep: a session shot at the target's default
// distance equals that default again after loading.
class TestLoadDistance : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TargetManager* m_targets = nullptr;
    int m_files = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_targets = makeTargets(this);
        TargetDescriptor* target = m_targets->findByUuid(kTargetUuid);
        QVERIFY(target);
        // This replaces the target's list. The first entry, 10 m, is the default the last check
        // compares against.
        target->set_distances({ QVariant::fromValue(RealValue(10.0, RealValue::METERS, 10000)),
            QVariant::fromValue(RealValue(25.0, RealValue::METERS, 25000)) });
    }

    void distance_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("units");
        QTest::addColumn<uint>("expectedDeviceMM");
        QTest::newRow("offered 10 m") << 10.0 << int(RealValue::METERS) << 10000u;
        QTest::newRow("offered 25 m") << 25.0 << int(RealValue::METERS) << 25000u;
        QTest::newRow("not offered 15 m") << 15.0 << int(RealValue::METERS) << 0u;
        // The number matches an offered distance but the unit does not, so no sensor millimetres
        // are attached.
        QTest::newRow("10 in another unit") << 10.0 << int(RealValue::FOOTS) << 0u;
    }

    void distance()
    {
        QFETCH(double, value);
        QFETCH(int, units);
        QFETCH(uint, expectedDeviceMM);
        // A new database per row, so no row sees another row's session.
        const QString file = m_dir.filePath(QStringLiteral("db%1.dat").arg(++m_files));
        {
            auto writer = jobfixture::open(file);
            QVERIFY(writer);
            Session* session = build(*writer, writer->addShooter(QStringLiteral("Anna")));
            session->set_distance(RealValue(value, units));
            QVERIFY(writer->writeSession(session));
        }
        auto reader = jobfixture::open(file);
        QVERIFY(reader);
        QCOMPARE(reader->sessions()->count(), 1);
        const RealValue loaded = reader->sessions()->at(0)->distance();
        QCOMPARE(loaded.units, units);
        QCOMPARE(loaded.value, value);
        QCOMPARE(loaded.deviceDistanceMM, expectedDeviceMM);
        const RealValue byDefault = m_targets->findByUuid(kTargetUuid)->distances().at(0).value<RealValue>();
        // Only the 10 m row equals the default; 25 m is offered yet differs from the first entry.
        QCOMPARE(loaded.isEqual(byDefault), expectedDeviceMM == 10000u);
    }
};

QTEST_GUILESS_MAIN(TestLoadDistance)
#include "tst_loaddistance.moc"
