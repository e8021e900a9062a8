/*
 * Checks what a RangeData window writes to QSettings and reads back from it for each shooter and
 * target. This covers the default F per target or discipline tag, and the target, distance,
 * calibre and F kept under shooters/<name>/<uuid>/. It also covers the hex zoom record under
 * target/ and how shooter names are escaped in group names. Tests read keys directly through
 * stored() or a QSettings object, so the key layout itself is checked, not only a round trip. init
 * opens a fresh environment and waits for it; cleanup closes it and deletes whatever the helpers
 * parented to m_targets.
 */
#include "rangefixture.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

const QString kAirRifle = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");
const QString kAirPistol = QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}");
const QString kPrecision = QStringLiteral("{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}");
const QString kRifle50 = QStringLiteral("{4225AED6-4494-4c42-970C-0733074F462A}");

// Reads one key with a default QSettings; an invalid QVariant means the key is absent.
QVariant stored(const QString& key)
{
    return QSettings().value(key);
}

// Builds the zoom record a window is expected to write: 25 bytes, a format byte, then zoom, x and
// y as little-endian doubles at offsets 1, 9 and 17, hex-encoded to 50 lower-case digits. The bits
// are copied with memcpy and then written by qToLittleEndian, so the text is the same on any host
// byte order.
QString zoomRecord(quint8 format, double zoom, double x, double y)
{
    QByteArray record(25, '\0');
    record[0] = char(format);
    const double values[3] = { zoom, x, y };
    for (int i = 0; i < 3; ++i) {
        quint64 bits = 0;
        std::memcpy(&bits, &values[i], 8);
        qToLittleEndian(bits, record.data() + 1 + 8 * i);
    }
    return QString::fromLatin1(record.toHex());
}

// Inverse of one field of zoomRecord: reads 8 little-endian bytes at offset and reinterprets them
// as a double. Offset 1 gives the zoom, 9 the x and 17 the y of the centre. The record must hold
// at least offset + 8 bytes.
double recordDouble(const QByteArray& record, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(record.constData() + offset);
    double v = 0;
    std::memcpy(&v, &bits, 8);
    return v;
}

} // namespace

// What a window remembers per shooter and target in the settings, read back through the settings
// themselves.
class TestParameters : public QObject {
    Q_OBJECT

private:
    // Settings, storage and target registry, opened per test by init and closed by cleanup.
    rangetest::AppEnv m_env;
    // Parent of every shooter and target the helpers create, so cleanup can delete them after each
    // test.
    QObject m_targets;

    // A window already in practice mode with the named shooter, the state in which the per-shooter
    // keys are read and written.
    std::unique_ptr<RangeData> practiceRange(const QString& shooter = QStringLiteral("Ann"))
    {
        auto r = std::make_unique<RangeData>();
        r->session()->set_shooter(shooterNamed(shooter));
        r->gotoPracticeMode();
        return r;
    }

    // The store keeps no slash or backslash in the names it makes; names from elsewhere may hold them.
    Shooter* shooterNamed(const QString& name)
    {
        // A stored shooter is reused; otherwise a new Shooter is only named here, owned by
        // m_targets and deleted in cleanup.
        if (Shooter* shooter = m_env.storage()->getShooter(name, false))
            return shooter;
        auto* shooter = new Shooter(m_env.storage(), &m_targets);
        shooter->set_name(name);
        return shooter;
    }

    // A target outside the registry: its uuid and discipline tags, one distance of 10 m.
    TargetDescriptor* customTarget(const QStringList& tags2)
    {
        // The fixed uuid keeps this target's keys apart from those of the registry targets.
        auto* target = new TargetDescriptor(&m_targets);
        target->set_uuid(QStringLiteral("{0000CAFE-0000-4000-8000-000000000001}"));
        target->set_tags2(tags2);
        target->set_distances({ QVariant::fromValue(RealValue(10, RealValue::METERS)) });
        target->set_defaultDistance(RealValue(10, RealValue::METERS));
        return target;
    }

private slots:
    // QTRY_VERIFY polls until the environment reports ready and fails after its default timeout.
    void init()
    {
        QVERIFY(m_env.open("parameters"));
        QTRY_VERIFY(m_env.ready());
    }
    void cleanup()
    {
        m_env.close();
        // Deletes what shooterNamed and customTarget made, after the environment has closed.
        qDeleteAll(m_targets.children());
    }

    void defaultF_data()
    {
        QTest::addColumn<QString>("uuid"); // empty: a target of our own with the tags below
        QTest::addColumn<QStringList>("tags2");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("distance");
        QTest::addColumn<int>("F");

        // Expected F per registry target, then per tag of the custom target. Pistol alone gives
        // 10, rifle alone 30, and both together the pistol's 10. Tags match whole and
        // case-sensitively, so Pistol or rifles give 0, as does any other tag. Outside practice
        // mode, or without a distance, F is 0 even for the air pistol, whose F is otherwise 12.
        QTest::newRow("10m Air Rifle") << kAirRifle << QStringList() << true << true << 35;
        QTest::newRow("10m Air Pistol") << kAirPistol << QStringList() << true << true << 12;
        QTest::newRow("25m Precision and 50m Pistol") << kPrecision << QStringList() << true << true << 10;
        QTest::newRow("50m Rifle") << kRifle50 << QStringList() << true << true << 40;
        QTest::newRow("pistol tag") << QString() << QStringList { "pistol" } << true << true << 10;
        QTest::newRow("rifle tag") << QString() << QStringList { "rifle" } << true << true << 30;
        QTest::newRow("pistol and rifle") << QString() << QStringList { "pistol", "rifle" } << true << true << 10;
        QTest::newRow("tags compared exactly") << QString() << QStringList { "Pistol", "rifles" } << true << true << 0;
        QTest::newRow("other target") << QString() << QStringList { "fun" } << true << true << 0;
        QTest::newRow("outside practice") << kAirPistol << QStringList() << false << true << 0;
        QTest::newRow("no distance") << kAirPistol << QStringList() << true << false << 0;
    }

    void defaultF()
    {
        QFETCH(QString, uuid);
        QFETCH(QStringList, tags2);
        QFETCH(bool, practice);
        QFETCH(bool, distance);
        QFETCH(int, F);
        auto r = std::make_unique<RangeData>();
        r->session()->set_shooter(m_env.storage()->getShooter(QStringLiteral("Ann"), true));
        if (practice)
            r->gotoPracticeMode();
        TargetDescriptor* target = uuid.isEmpty() ? customTarget(tags2) : m_env.target(uuid);
        QVERIFY(target);
        r->session()->set_targetDescriptor(target);
        // Clears the distance the target brought, for the no-distance row.
        if (!distance)
            r->session()->reset_distance();
        QCOMPARE(r->defaultF(), F);
    }

    // The keys of one shooter, target and distance, and what target selection and the way to
    // calibration read from them.
    void keysPerShooterTargetAndDistance()
    {
        auto r = practiceRange();
        TargetDescriptor* pistol = m_env.target(kAirPistol);
        r->session()->set_targetDescriptor(pistol);
        r->session()->set_distance(RealValue(10, RealValue::METERS));
        r->session()->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
        r->session()->set_F(21);
        // Keys sit under shooters/<name>/<uuid>/, and F one level deeper under the distance's
        // text. Here shooters/Ann/<air pistol uuid>/10m/F holds 21.
        const QString group = QStringLiteral("shooters/Ann/") + kAirPistol + QLatin1Char('/');
        // Choosing a target also records it as the shooter's default target. Distance and calibre
        // are stored as RealValue text such as 10m and 4.5mm.
        QCOMPARE(stored(QStringLiteral("shooters/Ann/defaultTarget")).toString(), kAirPistol);
        QCOMPARE(stored(group + "distance").toString(), QStringLiteral("10m"));
        QCOMPARE(stored(group + "caliber").toString(), QStringLiteral("4.5mm"));
        QCOMPARE(stored(group + "10m/F").toInt(), 21);

        // Another window of the same shooter, on another target and calibre, comes back to them.
        auto other = practiceRange();
        other->session()->set_targetDescriptor(m_env.target(kAirRifle));
        QCOMPARE(stored(QStringLiteral("shooters/Ann/defaultTarget")).toString(), kAirRifle);
        // Coming back to the pistol restores its stored calibre, not the rifle's.
        other->session()->set_targetDescriptor(pistol);
        QCOMPARE(other->session()->caliber().toString(), QStringLiteral("4.5mm"));
        other->session()->set_targetDescriptor(m_env.target(kAirRifle));
        // As if the pistol had been the shooter's last choice in another window.
        QSettings().setValue(QStringLiteral("shooters/Ann/defaultTarget"), kAirPistol);
        // Passing through the sensor step into target selection reads defaultTarget again. The
        // value written behind the window's back wins over its current rifle and brings the
        // pistol's distance and calibre with it.
        other->gotoConfigureHardwareStep();
        other->gotoSelectTargetStep();
        QCOMPARE(other->session()->targetDescriptor(), pistol);
        QCOMPARE(other->session()->distance().toString(), QStringLiteral("10m"));
        QCOMPARE(other->session()->caliber().toString(), QStringLiteral("4.5mm"));
        // F is cleared first, so the 21 seen after entering calibration can only come from the
        // stored key.
        other->session()->set_F(0);
        other->gotoCalibrationStep();
        QCOMPARE(other->practiceStep(), RangeData::CalibrationStep);
        QCOMPARE(other->session()->F(), 21);

        // Without a stored F the target's default applies.
        QSettings().remove(group + "10m/F");
        // Re-entering calibration reads F again; with the key gone, 12 is the air pistol's default
        // from defaultF_data.
        other->gotoSelectTargetStep();
        other->gotoCalibrationStep();
        QCOMPARE(other->session()->F(), 12);
    }

    // A new distance makes a new F key.
    void distanceChoosesTheFKey()
    {
        auto r = practiceRange();
        TargetDescriptor* precision = m_env.target(kPrecision);
        // Two offered distances are needed for two separate F keys.
        QVERIFY(precision->distances().size() >= 2);
        r->session()->set_targetDescriptor(precision);
        const RealValue first = precision->distances().at(0).value<RealValue>();
        const RealValue second = precision->distances().at(1).value<RealValue>();
        r->session()->set_distance(first);
        r->session()->set_F(5);
        r->session()->set_distance(second);
        r->session()->set_F(7);
        const QString group = QStringLiteral("shooters/Ann/") + kPrecision + QLatin1Char('/');
        // Each distance has its own F key, named by RealValue::toString of that distance.
        QCOMPARE(stored(group + first.toString() + "/F").toInt(), 5);
        QCOMPARE(stored(group + second.toString() + "/F").toInt(), 7);
        QCOMPARE(r->session()->F(), 7);
        // _FStorage(false) then reads the stored F of the current distance into the session,
        // giving 5.
        r->session()->set_distance(first);
        QVERIFY(r->_FStorage(false));
        QCOMPARE(r->session()->F(), 5);
    }

    // The settings file can be edited by hand: a stored F that is no integer gives the target's
    // default, any other is kept within the side pane's slider.
    void storedFBounded_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("F");
        // None of these reads as an integer, so F falls back to the air pistol's default of 12;
        // 1e300 and 2.5 are numbers but not integers.
        for (const char* notAnInteger : { "nan", "inf", "-inf", "1e300", "2.5", "not a number" })
            QTest::newRow(notAnInteger) << notAnInteger << 12;
        // Integers are clamped to 0 to 100: -7 gives 0, 60 stays 60, and 20000000 and the largest
        // int give 100.
        QTest::newRow("negative") << "-7" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("within the slider") << "60" << 60;
        QTest::newRow("twenty million") << "20000000" << 100;
        QTest::newRow("largest integer") << "2147483647" << 100;
    }

    void storedFBounded()
    {
        QFETCH(QString, stored);
        QFETCH(int, F);
        auto r = practiceRange();
        r->session()->set_targetDescriptor(m_env.target(kAirPistol));
        r->session()->set_distance(RealValue(10, RealValue::METERS));
        // Written as text, as a hand edit would leave it, after the distance is set so it lands in
        // the 10m key.
        QSettings().setValue(QStringLiteral("shooters/Ann/") + kAirPistol + QStringLiteral("/10m/F"), stored);
        QVERIFY(r->_FStorage(false));
        QCOMPARE(r->session()->F(), F);
    }

    void storedValuesChecked_data()
    {
        QTest::addColumn<QString>("from"); // the session's target before
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("caliber");
        QTest::addColumn<QString>("expectedDistance");
        QTest::addColumn<QString>("expectedCaliber");

        // Stored distance and calibre are accepted or dropped as a pair. A distance that is not
        // offered, or a calibre that does not parse, discards both. The distance then falls back
        // to the session's own if offered (50m from the 50m rifle target), else to the default
        // 25m, and the calibre to 5.6mm. A calibre that parses but is not offered falls back alone
        // to 5.6mm, while the stored 25m stays.
        QTest::newRow("both offered") << kRifle50 << "25m"
                                      << "9mm"
                                      << "25m"
                                      << "9mm";
        QTest::newRow("distance no longer offered: the session's stays") << kRifle50 << "10m"
                                                                         << "9mm"
                                                                         << "50m"
                                                                         << "5.6mm";
        QTest::newRow("distance no longer offered, the session's neither: defaults") << kAirPistol << "10m"
                                                                                     << "9mm"
                                                                                     << "25m"
                                                                                     << "5.6mm";
        QTest::newRow("calibre parses but is not offered: the default") << kRifle50 << "25m"
                                                                        << "4.5mm"
                                                                        << "25m"
                                                                        << "5.6mm";
        QTest::newRow("calibre that does not parse") << kRifle50 << "25m"
                                                     << "big"
                                                     << "50m"
                                                     << "5.6mm";
        QTest::newRow("nothing stored") << kAirPistol << ""
                                        << ""
                                        << "25m"
                                        << "5.6mm";
    }

    // Stored distances and calibres of the precision pistol target (25 m and 50 m; 5.6, 7.62 and
    // 9 mm) meet its lists of offered values when it becomes the session's target.
    void storedValuesChecked()
    {
        QFETCH(QString, from);
        QFETCH(QString, distance);
        QFETCH(QString, caliber);
        QFETCH(QString, expectedDistance);
        QFETCH(QString, expectedCaliber);
        const QString group = QStringLiteral("shooters/Ann/") + kPrecision + QLatin1Char('/');
        // Both keys are written or neither; the empty row leaves the group untouched.
        if (!distance.isEmpty()) {
            QSettings().setValue(group + "distance", distance);
            QSettings().setValue(group + "caliber", caliber);
        }
        auto r = practiceRange();
        // This first target sets the session distance and calibre that the fallbacks may keep.
        r->session()->set_targetDescriptor(m_env.target(from));
        r->session()->set_targetDescriptor(m_env.target(kPrecision));
        QCOMPARE(r->session()->distance().toString(), expectedDistance);
        QCOMPARE(r->session()->caliber().toString(), expectedCaliber);
        // The flag marking a load in progress must be clear once the target change has returned.
        QVERIFY(!r->_storingSelectedTargetParameters());
    }

    // A load writes into the session while the flag is set, so those writes save nothing back.
    void loadDoesNotSaveBack()
    {
        auto r = practiceRange();
        r->session()->set_targetDescriptor(m_env.target(kPrecision));
        const QString group = QStringLiteral("shooters/Ann/") + kPrecision + QLatin1Char('/');
        // Written after the target change, so the window has not read them yet and the load below
        // must pick them up.
        QSettings().setValue(group + "distance", "50m");
        QSettings().setValue(group + "caliber", "7.62mm");
        QVector<bool> flags;
        QObject recorder;
        // Records the storing flag at the moment each session change is signalled during the load.
        connect(r->session(), &Session::distanceChanged, &recorder,
            [&] { flags << r->_storingSelectedTargetParameters(); });
        connect(
            r->session(), &Session::caliberChanged, &recorder, [&] { flags << r->_storingSelectedTargetParameters(); });
        QSignalSpy storing(r.get(), &RangeData::_storingSelectedTargetParametersChanged);
        QVERIFY(r->_selectedTargetParametersStorage(false));
        // Both changes happen with the flag set, and the flag's changed signal fires twice, once
        // on and once off.
        QCOMPARE(flags, (QVector<bool> { true, true }));
        QCOMPARE(storing.count(), 2);
        QVERIFY(!r->_storingSelectedTargetParameters());
        QCOMPARE(r->session()->distance().toString(), QStringLiteral("50m"));
        QCOMPARE(r->session()->caliber().toString(), QStringLiteral("7.62mm"));
        // Outside a load a change is saved.
        r->session()->set_caliber(RealValue(9, RealValue::CALIBER_MMS));
        QCOMPARE(stored(group + "caliber").toString(), QStringLiteral("9mm"));
    }

    // The key of the worked example, its record of 25 bytes as 50 lower-case digits, and the
    // record read back on entering shooting.
    void zoomKeyAndRecord()
    {
        // The key is target/ followed by the hex of zoom, the target uuid and the shooter name run
        // together, so neither braces nor names act as group separators.
        QCOMPARE(RangeData::_targetZoomKey(kAirPistol, QStringLiteral("A")),
            QStringLiteral("target/")
                + QString::fromLatin1(QByteArray("zoom{EE802967-C378-4ed8-B61A-609EC5061BBD}A").toHex()));
        QVERIFY(RangeData::_targetZoomKey(kAirPistol, QStringLiteral("A")).startsWith("target/7a6f6f6d7b4545"));
        QVERIFY(RangeData::_targetZoomKey(kAirPistol, QStringLiteral("A")).endsWith("41"));

        auto r = practiceRange(QStringLiteral("A"));
        r->session()->set_targetDescriptor(m_env.target(kAirPistol));
        // These values are exact in binary, so the doubles compare equal after the round trip.
        r->set_savedTargetZoomLevel(2.5);
        r->set_savedTargetCenter(QPointF(1.5, -3.25));
        // Called directly, so the key can be read on the next line.
        r->storeTargetZoom();
        const QString key = RangeData::_targetZoomKey(kAirPistol, QStringLiteral("A"));
        const QString text = stored(key).toString();
        QCOMPARE(text.size(), 50);
        QCOMPARE(text, text.toLower());
        // Format byte 1 followed by the three doubles, laid out exactly as zoomRecord lays them
        // out.
        QCOMPARE(text, zoomRecord(1, 2.5, 1.5, -3.25));
        const QByteArray record = QByteArray::fromHex(text.toLatin1());
        // Offsets 1 and 17 hold the zoom and the y of the centre.
        QCOMPARE(recordDouble(record, 1), 2.5);
        QCOMPARE(recordDouble(record, 17), -3.25);

        auto other = practiceRange(QStringLiteral("A"));
        other->session()->set_targetDescriptor(m_env.target(kAirPistol));
        // Entering shooting from calibration is what reads the record back into the second window.
        other->set_practiceStep(RangeData::CalibrationStep);
        other->gotoShootingStep();
        QCOMPARE(other->savedTargetZoomLevel().toDouble(), 2.5);
        QCOMPARE(other->savedTargetCenter().toPointF(), QPointF(1.5, -3.25));
    }

    void zoomRecordsIgnored_data()
    {
        QTest::addColumn<QString>("text");
        // Each row spoils one part of an otherwise valid record: its length, the format byte, the
        // hex digits or one of the values.
        const QString good = zoomRecord(1, 3, 4, 5);
        QTest::newRow("48 digits") << good.left(48);
        QTest::newRow("52 digits") << good + "00";
        QTest::newRow("format byte 2") << zoomRecord(2, 3, 4, 5);
        // Digits 10 and 11 form byte 5, inside the zoom double.
        QTest::newRow("not hexadecimal") << QString(good).replace(10, 2, "zz");
        QTest::newRow("empty") << QString();
        // numbers the view could not show the target with
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("zoom not a number") << zoomRecord(1, nan, 4, 5);
        QTest::newRow("zoom 0") << zoomRecord(1, 0, 4, 5);
        QTest::newRow("zoom negative") << zoomRecord(1, -2, 4, 5);
        QTest::newRow("zoom infinite") << zoomRecord(1, inf, 4, 5);
        QTest::newRow("zoom minus infinite") << zoomRecord(1, -inf, 4, 5);
        QTest::newRow("centre not a number") << zoomRecord(1, 3, nan, 5);
        QTest::newRow("centre infinite") << zoomRecord(1, 3, 4, -inf);
    }

    void zoomRecordsIgnored()
    {
        QFETCH(QString, text);
        // Stored under Ann's key before the window exists, since practiceRange uses Ann.
        QSettings().setValue(RangeData::_targetZoomKey(kAirPistol, QStringLiteral("Ann")), text);
        auto r = practiceRange();
        r->session()->set_targetDescriptor(m_env.target(kAirPistol));
        r->set_practiceStep(RangeData::CalibrationStep);
        QSignalSpy zoom(r.get(), &RangeData::savedTargetZoomLevelChanged);
        r->gotoShootingStep();
        // A bad record must neither block entering shooting nor set a zoom: no change is signalled
        // and the level stays an invalid QVariant.
        QCOMPARE(r->practiceStep(), RangeData::ShootingStep);
        QCOMPARE(zoom.count(), 0);
        QVERIFY(!r->savedTargetZoomLevel().isValid());
    }

    // Zoom changes without a live session store nothing and leave nothing pending; in shooting a
    // burst of changes is stored once, 500 ms after its first change.
    void zoomStoredOnceAfterABurst()
    {
        // Built without practice mode, so the session is not live in the first part.
        auto r = std::make_unique<RangeData>();
        r->session()->set_shooter(m_env.storage()->getShooter(QStringLiteral("Ann"), true));
        r->session()->set_targetDescriptor(m_env.target(kAirPistol));
        const QString key = RangeData::_targetZoomKey(kAirPistol, QStringLiteral("Ann"));
        QSignalSpy pending(r.get(), &RangeData::saveTargetZoomPendingChanged);
        r->set_savedTargetZoomLevel(1.5);
        r->set_savedTargetCenter(QPointF(1, 1));
        // A change marks a save as pending even without a live session; the flag then clears by
        // itself within 2 s and nothing is written.
        QVERIFY(r->saveTargetZoomPending());
        QTRY_VERIFY_WITH_TIMEOUT(!r->saveTargetZoomPending(), 2000);
        QVERIFY(!QSettings().contains(key));

        r->gotoPracticeMode();
        r->set_practiceStep(RangeData::CalibrationStep);
        r->gotoShootingStep();
        QVERIFY(r->session()->live());
        // From here only the pending signals of the live part are counted.
        pending.clear();
        // A view that keeps zooming: the zoom is stored while the changes go on, however slowly the
        // machine runs them, with the values of the last change before it.
        QElapsedTimer clock;
        clock.start();
        int changes = 0;
        // Changes every 10 ms until the key appears, with a 10 s cap so a failure cannot loop
        // forever.
        while (!QSettings().contains(key) && clock.elapsed() < 10000) {
            r->set_savedTargetZoomLevel(2.0 + changes);
            r->set_savedTargetCenter(QPointF(changes, -changes));
            ++changes;
            QTest::qWait(10);
        }
        QVERIFY2(QSettings().contains(key), "stored while the changes went on");
        // Storing waits at least 500 ms from the first change, even while changes keep arriving.
        QVERIFY(clock.elapsed() >= 500);
        // Pending went on once and off once for the whole burst.
        QCOMPARE(pending.count(), 2);
        const int last = changes - 1;
        // The record holds the values of the last change before it was written. After 51 changes,
        // for example, last is 50, giving zoom 52 and centre (50, -50).
        QCOMPARE(stored(key).toString(), zoomRecord(1, 2.0 + last, last, -last));
    }

    // Names with group separators or escape characters get groups of their own and read back.
    void shooterNamesInKeys()
    {
        // A plain name, then names with a slash, a backslash and a percent sign. Each gets a
        // different target, so the read-back can tell them apart.
        const QStringList names { "Ann", "A/B", "A\\B", "50%" };
        const QStringList uuids { kAirPistol, kAirRifle, kPrecision, kRifle50 };
        for (int i = 0; i < names.size(); ++i) {
            auto r = practiceRange(names[i]);
            r->session()->set_targetDescriptor(m_env.target(uuids[i]));
        }
        QSettings settings;
        settings.beginGroup(QStringLiteral("shooters"));
        QStringList groups = settings.childGroups();
        groups.sort();
        QCOMPARE(groups, (QStringList { "50%25", "A%2FB", "A%5CB", "Ann" }));
        settings.endGroup();
        QCOMPARE(stored(QStringLiteral("shooters/Ann/defaultTarget")).toString(), kAirPistol);

        for (int i = 0; i < names.size(); ++i) {
            auto r = practiceRange(names[i]);
            // With the target cleared first, only the read through _selectedTargetStorage(false)
            // can bring back the stored uuid.
            r->session()->set_targetDescriptor(nullptr);
            QVERIFY(r->_selectedTargetStorage(false));
            QCOMPARE(r->session()->targetDescriptor()->uuid(), uuids[i]);
        }
    }
};

QTEST_MAIN(TestParameters)
#include "tst_parameters.moc"
