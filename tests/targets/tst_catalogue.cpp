/*
 * Checks the built-in target catalogue that a TargetManager exposes once its deferred build has
 * run: how many entries there are and in what order, their names and uuids, each face's world
 * rectangle, ring diameters, inner ten, calibres and distances, and breach scores at chosen
 * points. initTestCase creates the one shared manager, and every test only reads from it. Data
 * functions either list literal rows or, through allTargetsTable, add one row per catalogue
 * position, so an entry that is added or reordered shows up as a failing tag. Other tests draw
 * faces with QPainter and compare pixels, and check the number marks and the changes some targets
 * make to their faces.
 */
#include "targets/targetcatalogue.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Marks a table cell for something the target lacks: a ring, a black, an inner ten or a score. It
// is tested with std::isnan, since NaN never compares equal to itself.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The calibre a breach is gauged with: the target's forced calibre wins over the session's.
double gaugeCaliber(const TargetDescriptor* d, double sessionCaliber)
{
    // A NaN value means the target forces no calibre and the session's is used. For example, the
    // 300 m rifle row replaces a session's 7.62 mm with its forced 8 mm.
    const RealValue forced = d->forcedCaliber();
    return std::isnan(forced.value) ? sessionCaliber : forced.toMM();
}

// A missing colour object counts as transparent, just like an explicit Transparent one, so callers
// can ask whether a pen or brush paints anything without checking for null first.
bool transparentColor(const TargetElementColor* c)
{
    return !c || c->type() == TargetElementColor::Transparent;
}

} // namespace

// One test object holds all catalogue checks. Data-driven slots come in x_data/x pairs, and QtTest
// runs initTestCase before them and cleanupTestCase after.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every other slot, so the shared manager and the stored signal count are ready
    // when registry reads them.
    void initTestCase();
    void cleanupTestCase();

    void registry();
    void entries_data();
    void entries();
    void geometryAndDefaults_data();
    void geometryAndDefaults();
    void scoring_data();
    void scoring();
    void ringGeometry_data();
    void ringGeometry();
    void rendering_data();
    void rendering();
    void ringsOnPaper_data();
    void ringsOnPaper();
    void marks_data();
    void marks();
    void identity_data();
    void identity();
    void lawEnforcementFace();
    void faceChanges();

private:
    // Adds one row per catalogue entry. The tag shows the 1-based position and the name, but the
    // position column holds the 0-based index, unlike the literal tables whose position column is
    // 1-based.
    void allTargetsTable();
    TargetDescriptor* target(const QString& uuid);

    // The test object is its QObject parent, and cleanupTestCase deletes it explicitly. It stays
    // null until initTestCase.
    TargetManager* m_manager = nullptr;
    // How often initializedChanged fired during start-up; registry expects exactly one emission.
    int m_initializedSignals = 0;
};

void CatalogueTest::initTestCase()
{
    m_manager = new TargetManager(this);
    // The spy has to exist before the event loop first runs; otherwise the only emission would be
    // missed and the count would read 0.
    QSignalSpy initialized(m_manager, &TargetManager::initializedChanged);
    // The catalogue is built on the first turn of the event loop, not during construction.
    QVERIFY(!m_manager->initialized());
    // Before the build the list is empty, not partly filled.
    QCOMPARE(m_manager->allTargets()->count(), 0);
    // QTRY_VERIFY spins the event loop, up to its default five seconds, until the deferred build
    // has run.
    QTRY_VERIFY(m_manager->initialized());
    // One more pass delivers any further queued emission, so a second initializedChanged would be
    // counted and make registry fail.
    QCoreApplication::processEvents();
    m_initializedSignals = initialized.count();
}

void CatalogueTest::cleanupTestCase()
{
    // Deleting a child QObject also removes it from its parent's children, so the manager is not
    // deleted a second time when the test object goes.
    delete m_manager;
}

TargetDescriptor* CatalogueTest::target(const QString& uuid)
{
    // Looks up the exact uuid string. Callers check the result with QVERIFY, because unknown
    // uuids, including ones differing only in letter case, yield nothing.
    return m_manager->findByUuid(uuid);
}

void CatalogueTest::registry()
{
    QCOMPARE(m_initializedSignals, 1);
    // The builder list and the catalogue have the same length, so each builder yields exactly one
    // entry.
    QCOMPARE(builtinTargetBuilders().size(), 39);
    QCOMPARE(m_manager->allTargets()->count(), 39);

    // A set catches duplicates: 39 entries must give 39 distinct uuids.
    QSet<QString> uuids;
    int visible = 0;
    for (int i = 0; i < m_manager->allTargets()->count(); ++i) {
        const TargetDescriptor* d = m_manager->allTargets()->at(i);
        QVERIFY(d);
        uuids.insert(d->uuid());
        // Only the biathlon board is hidden, so 38 of the 39 are visible, and the filtered model
        // behind the pickers must have the same count.
        visible += d->visible() ? 1 : 0;
    }
    QCOMPARE(uuids.size(), 39);
    QCOMPARE(visible, 38);
    // The pickers offer every target but the biathlon board.
    QCOMPARE(m_manager->targets()->rowCount(), 38);

    // The board stands in for both single targets when they are shown or printed.
    TargetDescriptor* board = target(QStringLiteral("{3C6BDC4A-0E29-49D9-88EB-29410FC8E59A}"));
    QVERIFY(board);
    QVERIFY(!board->visible());
    // For each single biathlon target, printoutUuid must resolve to the very board object, and the
    // target must be flagged biathlon with five shots per series.
    for (const char* single : { "{C9EB4CBC-EF85-4E1C-AE79-AC4B5CEB58D4}", "{10399768-EBFF-484A-9874-ACC73C5AB039}" }) {
        TargetDescriptor* d = target(QString::fromLatin1(single));
        QVERIFY(d);
        QCOMPARE(m_manager->findByUuid(d->printoutUuid()), board);
        QVERIFY(d->biathlon());
        QCOMPARE(d->defaultShotsPerSerie(), 5);
    }
}

void CatalogueTest::entries_data()
{
    // Rows follow catalogue order. entries reads the position back from the tag and fetches the
    // entry by index as well as by uuid.
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("elements");

    // Uuids are written exactly as the catalogue stores them, lower-case parts included, because
    // lookups are case-sensitive.
    const struct {
        const char* uuid;
        const char* name;
        int elements;
    } table[] = {
        { "{EE802967-C378-4ed8-B61A-609EC5061BBD}", "10m Air Pistol Target", 44 },
        { "{26044802-5B13-48d6-A5F8-BE777C9BED82}", "10m Air Rifle Target", 43 },
        { "{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}", "25m Precision and 50m Pistol Target", 48 },
        { "{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}", "25m Rapid Fire Pistol Target", 20 },
        { "{4225AED6-4494-4c42-970C-0733074F462A}", "50m Rifle Target", 44 },
        { "{1DFFE67A-13D4-11E8-9544-9801A7B6DB3F}", "300m Rifle Target", 48 },
        { "{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}", "25/50/100m Law Enforcement Target", 12 },
        { "{2CA89284-E1C2-11E6-A305-E894F615F5BA}", "50ft Smallbore Rifle Target (NRA/USAS-50)", 33 },
        { "{8C8A44DC-E1C6-11E6-A305-E894F615F5BA}", "50ft Smallbore Rifle Target 4-position (NRA A-17)", 12 },
        { "{442E1A84-E1CA-11E6-A305-E894F615F5BA}", "50yds Smallbore Rifle Target (NRA A-27)", 17 },
        { "{D9A2365A-E23C-11E6-A305-E894F615F5BA}", "50yds Smallbore Rifle Target (NRA A-23/5)", 14 },
        { "{A21502E8-E23D-11E6-A305-E894F615F5BA}", "50ft Slow Fire Pistol Target (NRA B-2)", 15 },
        { "{ED974E94-E240-11E6-A305-E894F615F5BA}", "50yds Slow Fire Pistol Target (NRA B-6)", 21 },
        { "{5C3C98A0-E245-11E6-A305-E894F615F5BA}", "25yds Slow Fire Pistol Target (NRA B-16)", 14 },
        { "{0ACDD651-8F69-4956-91C7-03CCCE0ED0B4}", "800/900/1000yds High Power Long Range (NRA No. LR)", 12 },
        { "{3C2210B6-1022-11E8-9892-9801A7B6DB3F}", "50yds Smallbore Rifle Target (NRA A-51)", 44 },
        { "{3858E810-1027-11E8-9892-9801A7B6DB3F}", "200yds Smallbore Rifle Target (NRA A-21)", 16 },
        { "{AA3FA614-102A-11E8-9892-9801A7B6DB3F}", "50m Smallbore Rifle Target (NRA A-50)", 44 },
        { "{0DB6002E-102D-11E8-9892-9801A7B6DB3F}", "100yds Smallbore Rifle Target (NRA A-25)", 15 },
        { "{0D2A3E1E-1031-11E8-9892-9801A7B6DB3F}", "50m Smallbore Prone Target (NRA A-26)", 17 },
        { "{38B7542A-1033-11E8-9892-9801A7B6DB3F}", "25yds Rapid Or Timed Fire Pistol Target (NRA B-8)", 21 },
        { "{A1AF8F9C-1038-11E8-9892-9801A7B6DB3F}", "5m BB Gun Target (NRA AR-4/10)", 43 },
        { "{2672FE98-103F-11E8-9892-9801A7B6DB3F}", "200yds High Power Rifle Target (NRA SR)", 19 },
        { "{ED60FB54-1044-11E8-9892-9801A7B6DB3F}", "300yds High Power Rifle Target (NRA SR-3)", 19 },
        { "{E28A4AAE-1045-11E8-9892-9801A7B6DB3F}", "600yds High Power Rifle Target (NRA MR-1)", 15 },
        { "{3C6BDC4A-0E29-49D9-88EB-29410FC8E59A}", "50m Biathlon Target", 5 },
        { "{C9EB4CBC-EF85-4E1C-AE79-AC4B5CEB58D4}", "50m Biathlon Prone Target", 44 },
        { "{10399768-EBFF-484A-9874-ACC73C5AB039}", "50m Biathlon Standing Target", 44 },
        { "{2D354B0A-135A-11E8-9544-9801A7B6DB3F}", "15m DFS Rifle Target", 43 },
        { "{B9AA7A54-135C-11E8-9544-9801A7B6DB3F}", "100m DFS Rifle Target", 48 },
        { "{820232F2-135E-11E8-9544-9801A7B6DB3F}", "200m DFS Rifle Target", 48 },
        { "{56162FB6-1360-11E8-9544-9801A7B6DB3F}", "300m DFS Rifle Target", 48 },
        { "{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}", "25yds NSRA 1989 Rifle Target (Prone) 2510BM/89", 17 },
        { "{9175B506-1CCD-11E8-A847-9801A7B6DB3F}", "50m NSRA Rifle Target MM12C", 22 },
        { "{8F3F9F7E-1CC1-11E8-A847-9801A7B6DB3F}", "100yds NSRA 1989 Rifle Target 1001C", 21 },
        { "{41768B72-3EE4-11E9-BCDE-F45C89CDAE49}", "18m FITA 40cm Target", 15 },
        { "{0DD9B51C-3EE6-11E9-BCDE-F45C89CDAE49}", "25m FITA 60cm Target", 15 },
        { "{AF63F780-3EE6-11E9-BCDE-F45C89CDAE49}", "30/40/50m FITA 80cm Target", 15 },
        { "{ECFA6B12-3ED0-11E9-BCDE-F45C89CDAE49}", "40/50/60/70/90m FITA 122cm Target", 15 },
    };
    // Positions start at 1, so the third row's tag is "03 25m Precision and 50m Pistol Target".
    int position = 1;
    for (const auto& row : table) {
        QTest::addRow("%02d %s", position, row.name)
            << QString::fromLatin1(row.uuid) << QString::fromLatin1(row.name) << row.elements;
        ++position;
    }
}

void CatalogueTest::entries()
{
    QFETCH(QString, uuid);
    QFETCH(QString, name);
    QFETCH(int, elements);

    // Reads the position from the tag's first two characters: "07 ..." gives 7, which is the entry
    // at index 6.
    const int position = QString::fromLatin1(QTest::currentDataTag()).left(2).toInt();
    TargetDescriptor* d = m_manager->allTargets()->at(position - 1);
    QVERIFY(d);
    QCOMPARE(d->uuid(), uuid);
    QCOMPARE(d->name(), name);
    // The count covers every element of the face: rings, marks, black and any extras. For example,
    // the air pistol face has 44.
    QCOMPARE(d->elements()->count(), elements);
    QCOMPARE(m_manager->findByUuid(uuid), d);
    // Stored sessions keep the uuid byte for byte; another letter case names nothing.
    QVERIFY(!m_manager->findByUuid(uuid.toLower()));
    // Every uuid here has upper-case hex letters, so lowering always changes it. Upper-casing
    // leaves an all-upper-case uuid unchanged, and the lookup would then succeed, so this check
    // runs only for uuids with lower-case parts such as "-4ed8-".
    if (uuid.toUpper() != uuid)
        QVERIFY(!m_manager->findByUuid(uuid.toUpper()));
}

void CatalogueTest::geometryAndDefaults_data()
{
    // Position here is 1-based and selects the catalogue entry directly, independent of the uuid.
    QTest::addColumn<int>("position");
    QTest::addColumn<QRectF>("world");
    QTest::addColumn<double>("blackDiameter");
    QTest::addColumn<double>("innerTen");
    QTest::addColumn<QVector<double>>("rings");
    QTest::addColumn<QString>("calibers");
    QTest::addColumn<QString>("defaultCaliber");
    QTest::addColumn<QString>("forcedCaliber");
    QTest::addColumn<QString>("defaultDistance");

    // Written out from the published target dimensions, one literal row per entry, so that a
    // single wrong digit in the catalogue fails here. N marks a ring the face does not have, no
    // black or no inner ten. Calibres and distances read "value unit [sensor distance in mm]".
    const double N = NaN;
    // world is x, y, width, height in mm, and every row is centred on the origin. rings lists
    // diameters from ring 1, the outermost, to ring 10, so index i holds ring i + 1.
    const struct {
        int position;
        double world[4];
        double black;
        double innerTen;
        std::initializer_list<double> rings;
        const char* calibers;
        const char* defaultCaliber;
        const char* forcedCaliber;
        const char* defaultDistance;
    } table[] = {
        { 1, { -85, -85, 170, 170 }, 59.5, 5, { 155.5, 139.5, 123.5, 107.5, 91.5, 75.5, 59.5, 43.5, 27.5, 11.5 },
            "4.5 CALIBER_MMS", "4.5 CALIBER_MMS", "", "10 METERS 10000" },
        { 2, { -40, -40, 80, 80 }, 30.5, N, { 45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5 },
            "4.5 CALIBER_MMS", "4.5 CALIBER_MMS", "", "10 METERS 10000" },
        { 3, { -275, -275, 550, 550 }, 200, 25, { 500, 450, 400, 350, 300, 250, 200, 150, 100, 50 },
            "5.6 CALIBER_MMS; 7.62 CALIBER_MMS; 9 CALIBER_MMS", "5.6 CALIBER_MMS", "", "25 METERS 25000" },
        { 4, { -275, -275, 550, 550 }, 500, 50, { N, N, N, N, 500, 420, 340, 260, 180, 100 }, "5.6 CALIBER_MMS",
            "5.6 CALIBER_MMS", "", "25 METERS 25000" },
        { 5, { -125, -125, 250, 250 }, 112.4, 5, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            "5.6 CALIBER_MMS", "5.6 CALIBER_MMS", "", "50 METERS 50000" },
        { 6, { -525, -525, 1050, 1050 }, 600, 50, { 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100 },
            "6 CALIBER_MMS; 6.5 CALIBER_MMS; 7.62 CALIBER_MMS", "7.62 CALIBER_MMS", "8 CALIBER_MMS",
            "300 METERS 300000" },
        { 7, { -255, -255, 510, 510 }, N, N, { N, N, N, N, N, 500, 400, 300, 200, 100 },
            "7.62 CALIBER_MMS; 9 CALIBER_MMS", "9 CALIBER_MMS", "", "25 METERS 25000" },
        { 8, { -30, -30, 60, 60 }, 33.38, N, { N, N, 33.38, 28.5, 23.63, 18.75, 13.87, 9, 4.12, 0.76 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "50 FOOTS 15240" },
        { 9, { -50.8, -50.8, 101.6, 101.6 }, 37.6682, N,
            { N, N, N, N, 46.1518, 37.6682, 29.21, 20.7772, 12.2682, 3.81 }, "0.22 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "50 FOOTS 15240" },
        { 10, { -88.9, -88.9, 177.8, 177.8 }, 98.806, 9.1186,
            { N, N, N, 127.9652, 109.7026, 91.4146, 73.1266, 54.8386, 36.5506, 18.2626 }, "0.22 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "50 YARDS 45720" },
        { 11, { -76.2, -76.2, 152.4, 152.4 }, 98.806, 9.906,
            { N, N, N, N, 149.606, 124.206, 98.806, 73.406, 48.006, 22.606 }, "0.22 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "50 YARDS 45720" },
        { 12, { -114.3, -114.3, 228.6, 228.6 }, 77.978, N,
            { N, N, N, 186.182, 141.224, 105.664, 77.978, 56.642, 39.116, 22.86 },
            "0.22 CALIBER_INCHES; 0.45 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "50 FOOTS 15240" },
        { 13, { -298.45, -298.45, 596.9, 596.9 }, 203.2, 43.053,
            { N, N, N, N, 499.872, 375.92, 279.4, 203.2, 140.716, 85.344 }, "0.22 CALIBER_INCHES; 0.45 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "50 YARDS 45720" },
        { 14, { -127, -127, 254, 254 }, 135.128, 17.018,
            { N, N, N, N, 245.364, 183.388, 135.128, 97.028, 66.04, 38.354 },
            "0.22 CALIBER_INCHES; 0.45 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "25 YARDS 22860" },
        { 15, { -914.4, -914.4, 1828.8, 1828.8 }, 1117.6, 254, { N, N, N, N, N, N, 1524, 1117.6, 762, 508 },
            "5.56 CALIBER_MMS; 7.62 CALIBER_MMS", "5.56 CALIBER_MMS", "", "800 YARDS 731520" },
        { 16, { -114, -114, 228, 228 }, 102.78, 4.096,
            { 140.708, 126.077, 111.447, 96.816, 82.186, 67.556, 52.925, 38.295, 23.664, 9.034 }, "0.22 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "50 YARDS 45720" },
        { 17, { -298.45, -298.45, 596.9, 596.9 }, 304.8, 50.8, { N, N, N, N, N, 508, 406.4, 304.8, 203.2, 101.6 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "200 YARDS 182880" },
        { 18, { -125, -125, 250, 250 }, 112.4, 5.2, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "50 METERS 50000" },
        { 19, { -177.8, -177.8, 355.6, 355.6 }, 203.2, 25.4, { N, N, N, N, 304.8, 254, 203.2, 152.4, 101.6, 50.8 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "100 YARDS 91440" },
        { 20, { -88.9, -88.9, 177.8, 177.8 }, 108.458, 9.9822,
            { N, N, N, 139.954, 119.9642, 99.9744, 79.9592, 59.9694, 39.9796, 19.9898 }, "0.22 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "50 METERS 50000" },
        { 21, { -298.45, -298.45, 596.9, 596.9 }, 140.716, 43.053,
            { N, N, N, N, 499.872, 375.92, 279.4, 203.2, 140.716, 85.344 }, "0.22 CALIBER_INCHES; 0.45 CALIBER_INCHES",
            "0.22 CALIBER_INCHES", "", "25 YARDS 22860" },
        { 22, { -44.45, -44.45, 88.9, 88.9 }, 18.415, N,
            { 71.755, 64.135, 56.515, 48.895, 41.275, 33.655, 26.035, 18.415, 10.795, 3.175 }, "4.5 CALIBER_MMS",
            "4.5 CALIBER_MMS", "", "5 METERS 5000" },
        { 23, { -622.3, -622.3, 1244.6, 1244.6 }, 330.2, 76.2, { N, N, N, N, 939.8, 787.4, 635, 482.6, 330.2, 177.8 },
            "5.56 CALIBER_MMS; 7.62 CALIBER_MMS", "5.56 CALIBER_MMS", "", "200 YARDS 182880" },
        { 24, { -622.3, -622.3, 1244.6, 1244.6 }, 482.6, 76.2, { N, N, N, N, 939.8, 787.4, 635, 482.6, 330.2, 177.8 },
            "5.56 CALIBER_MMS; 7.62 CALIBER_MMS", "5.56 CALIBER_MMS", "", "300 YARDS 274320" },
        { 25, { -914.4, -914.4, 1828.8, 1828.8 }, 914.4, 152.4,
            { N, N, N, N, 1524, 1219.2, 914.4, 609.6, 457.2, 304.8 }, "5.56 CALIBER_MMS; 7.62 CALIBER_MMS",
            "5.56 CALIBER_MMS", "", "600 YARDS 548640" },
        { 26, { -600, -160, 1200, 320 }, 115, N, {}, "5.6 CALIBER_MMS", "5.6 CALIBER_MMS", "", "50 METERS 50000" },
        { 27, { -200, -200, 400, 400 }, 115, 5, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            "5.6 CALIBER_MMS", "5.6 CALIBER_MMS", "", "50 METERS 50000" },
        { 28, { -200, -200, 400, 400 }, 115, 5, { 154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            "5.6 CALIBER_MMS", "5.6 CALIBER_MMS", "", "50 METERS 50000" },
        { 29, { -50, -50, 100, 100 }, 38, N, { 83, 74, 65, 56, 47, 38, 29, 20, 11, 2 }, "5.6 CALIBER_MMS",
            "5.6 CALIBER_MMS", "", "15 METERS 15000" },
        { 30, { -325, -325, 650, 650 }, 240, 30, { 600, 540, 480, 420, 360, 300, 240, 180, 120, 60 },
            "5.6 CALIBER_MMS; 7.62 CALIBER_MMS", "5.6 CALIBER_MMS", "8 CALIBER_MMS", "100 METERS 100000" },
        { 31, { -525, -525, 1050, 1050 }, 400, 50, { 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100 },
            "7.62 CALIBER_MMS", "7.62 CALIBER_MMS", "8 CALIBER_MMS", "200 METERS 200000" },
        { 32, { -775, -775, 1550, 1550 }, 600, 75, { 1500, 1350, 1200, 1050, 900, 750, 600, 450, 300, 150 },
            "7.62 CALIBER_MMS", "7.62 CALIBER_MMS", "8 CALIBER_MMS", "300 METERS 300000" },
        { 33, { -50, -50, 100, 100 }, 51.39, 1, { N, N, N, N, N, 42.18, 34.86, 27.55, 20.23, 12.92 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "25 YARDS 22860" },
        { 34, { -125, -125, 250, 250 }, 112.4, 5, { N, N, N, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "50 METERS 50000" },
        { 35, { -150, -150, 300, 300 }, 205.55, 12.4, { N, N, N, 211.52, 180.68, 149.84, 119, 88.16, 57.32, 26.48 },
            "0.22 CALIBER_INCHES", "0.22 CALIBER_INCHES", "", "100 YARDS 91440" },
        { 36, { -200, -200, 400, 400 }, 320, 20, { 400, 360, 320, 280, 240, 200, 160, 120, 80, 40 },
            "6 CALIBER_MMS; 9 CALIBER_MMS", "6 CALIBER_MMS", "", "18 METERS 18000" },
        { 37, { -300, -300, 600, 600 }, 480, 30, { 600, 540, 480, 420, 360, 300, 240, 180, 120, 60 },
            "6 CALIBER_MMS; 9 CALIBER_MMS", "6 CALIBER_MMS", "", "25 METERS 25000" },
        { 38, { -400, -400, 800, 800 }, 640, 40, { 800, 720, 640, 560, 480, 400, 320, 240, 160, 80 },
            "6 CALIBER_MMS; 9 CALIBER_MMS", "6 CALIBER_MMS", "", "50 METERS 50000" },
        { 39, { -610, -610, 1220, 1220 }, 976, 61, { 1220, 1098, 976, 854, 732, 610, 488, 366, 244, 122 },
            "6 CALIBER_MMS; 9 CALIBER_MMS", "6 CALIBER_MMS", "", "70 METERS 70000" },
    };
    // Tags carry only the position, e.g. "05". Converting the initializer_list to QVector<double>
    // keeps the N cells as NaN.
    for (const auto& row : table) {
        QTest::addRow("%02d", row.position)
            << row.position << QRectF(row.world[0], row.world[1], row.world[2], row.world[3]) << row.black
            << row.innerTen << QVector<double>(row.rings) << QString::fromLatin1(row.calibers)
            << QString::fromLatin1(row.defaultCaliber) << QString::fromLatin1(row.forcedCaliber)
            << QString::fromLatin1(row.defaultDistance);
    }
}

namespace {

// Two values count as equal when both are NaN, or when they differ by at most 1e-9 times b, with a
// floor of 1e-9 when |b| is below 1. For b = 1524 the tolerance is 1.524e-6; for b = 0.5 it is
// 1e-9.
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

QString valueText(const RealValue& v, bool withDevice)
{
    // Only an INVALID unit together with a NaN value counts as no value, and prints as an empty
    // string, as in the empty forced-calibre cells.
    if (v.units == RealValue::INVALID && std::isnan(v.value))
        return QString();
    // The 'g' format with 10 significant digits drops trailing zeros, so 4.5 prints as "4.5", 300
    // as "300", and 46.1518 keeps every digit.
    QString text = QStringLiteral("%1 %2").arg(QString::number(v.value, 'g', 10),
        QString::fromLatin1(QMetaEnum::fromType<RealValue::Units>().valueToKey(v.units)));
    // Calibres pass false and carry no sensor distance, so they print two words. Distances pass
    // true, so even a zero sensor distance would print.
    if (withDevice || v.deviceDistanceMM != 0)
        text += QStringLiteral(" %1").arg(v.deviceDistanceMM);
    return text;
}

} // namespace

void CatalogueTest::geometryAndDefaults()
{
    QFETCH(int, position);
    QFETCH(QRectF, world);
    QFETCH(double, blackDiameter);
    QFETCH(double, innerTen);
    QFETCH(QVector<double>, rings);
    QFETCH(QString, calibers);
    QFETCH(QString, defaultCaliber);
    QFETCH(QString, forcedCaliber);
    QFETCH(QString, defaultDistance);

    // The table's positions are 1-based, hence the subtraction.
    const TargetDescriptor* d = m_manager->allTargets()->at(position - 1);
    QVERIFY(d);
    const QRectF w = d->world();
    QVERIFY2(same(w.x(), world.x()) && same(w.y(), world.y()) && same(w.width(), world.width())
            && same(w.height(), world.height()),
        qPrintable(QStringLiteral("world %1 %2 %3 %4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
    // A failure prints the actual value with 17 digits, which is enough to tell any two doubles
    // apart.
    QVERIFY2(same(d->blackDiameter(), blackDiameter), qPrintable(QString::number(d->blackDiameter(), 'g', 17)));

    const QVector<qreal> actualRings = d->rings();
    // Missing rings are NaN entries, not gaps. Each faced target keeps ten slots; the board has
    // none.
    QCOMPARE(actualRings.size(), rings.size());
    for (int i = 0; i < rings.size(); ++i) {
        QVERIFY2(same(actualRings.at(i), rings.at(i)),
            qPrintable(QStringLiteral("ring %1: %2").arg(i + 1).arg(actualRings.at(i), 0, 'g', 17)));
    }

    // The inner ten is the one ring ellipse without a score; its outer edge lies on its diameter.
    QVector<double> innerTens;
    // The inner ten is the ScoreRing ellipse whose result is below 0.5. Its size is the ellipse
    // width plus the pen width when the pen paints, measured to the outer edge of the line just as
    // the ring diameters are.
    for (int i = 0; i < d->elements()->count(); ++i) {
        const TargetElement* e = d->elements()->at(i);
        if (e->category() != TargetElement::ScoreRing || e->type() != TargetElement::Ellipse || e->result() >= 0.5)
            continue;
        innerTens << e->width() + (transparentColor(e->penColor()) ? 0.0 : e->penWidth());
    }
    // A NaN cell means no such ellipse may exist; otherwise there must be exactly one, e.g. 5 mm
    // on the air pistol face.
    if (std::isnan(innerTen)) {
        QCOMPARE(innerTens.size(), 0);
    } else {
        QCOMPARE(innerTens.size(), 1);
        QVERIFY2(same(innerTens.first(), innerTen), qPrintable(QString::number(innerTens.first(), 'g', 17)));
    }

    QStringList calibreTexts;
    // calibers() holds QVariants wrapping RealValue. Their texts, joined with "; " in list order,
    // must match the column.
    for (const QVariant& v : d->calibers())
        calibreTexts << valueText(v.value<RealValue>(), false);
    QCOMPARE(calibreTexts.join(QStringLiteral("; ")), calibers);
    QCOMPARE(valueText(d->defaultCaliber(), false), defaultCaliber);
    QCOMPARE(valueText(d->forcedCaliber(), false), forcedCaliber);
    // The default distance always prints its sensor distance in mm, e.g. "10 METERS 10000".
    QCOMPARE(valueText(d->defaultDistance(), true), defaultDistance);
}

void CatalogueTest::scoring_data()
{
    // A caliber of NaN never occurs here. Forced calibres are applied in scoring through
    // gaugeCaliber, so the session value in a row can be overridden.
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("caliber");
    QTest::addColumn<double>("expected");

    // Expected values are worked out from the ring diameters: a ring is reached at a distance of
    // (D + C) / 2 from the centre (D/2 - C/2 when gauged outward), tenths from the position within
    // the band. Points keep clear of ring limits.
    const QString airPistol = QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}");
    // The very centre takes the top score of 10.9.
    QTest::newRow("air pistol centre") << airPistol << QPointF(0, 0) << 4.5 << 10.9;
    // Ring 8 (43.5 mm) is reached within (43.5 + 4.5) / 2 = 24 mm and ring 9 (27.5 mm) within 16
    // mm. The point at 21 mm lies 3 of the band's 8 mm inside ring 8, giving 8.375, and the
    // expected 8.3 shows the tenths are cut off, not rounded.
    QTest::newRow("air pistol band 8") << airPistol << QPointF(21, 0) << 4.5 << 8.3;
    // Ring 1 (155.5 mm) is reached within 80 mm, so 84 mm scores 0 although the point is still on
    // the 170 mm face.
    QTest::newRow("air pistol off the rings") << airPistol << QPointF(0, -84) << 4.5 << 0.0;
    const QString airRifle = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");
    QTest::newRow("air rifle band 9") << airRifle << QPointF(3, 3) << 4.5 << 9.3;
    // Ring 6 (20.5) reaches 12.5 mm and ring 7 (15.5) reaches 10 mm. The point is (12.5 - 11.3) /
    // 2.5 = 0.48 into band 6, which gives 6.4.
    QTest::newRow("air rifle band 6") << airRifle << QPointF(11.3, 0) << 4.5 << 6.4;
    // Ring 7 (200) reaches 102.8 mm and ring 8 (150) 77.8 mm. At 100 mm the point is 2.8 / 25 =
    // 0.112 into band 7, which gives 7.1.
    QTest::newRow("precision band 7") << QStringLiteral("{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}") << QPointF(100, 0)
                                      << 5.6 << 7.1;
    const QString rapidFire = QStringLiteral("{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}");
    // Ring 8 (260) reaches 132.8 mm and ring 9 (180) 92.8 mm. At 95 mm that is 37.8 / 40 = 0.945,
    // which gives 8.9. The next row at 260 mm lies beyond ring 5's 252.8 mm reach.
    QTest::newRow("rapid fire band 8") << rapidFire << QPointF(0, 95) << 5.6 << 8.9;
    // Rings 1 to 4 do not exist: outside ring 5 nothing scores although the face goes on.
    QTest::newRow("rapid fire outside ring 5") << rapidFire << QPointF(0, 260) << 5.6 << 0.0;
    // The point is at 50 mm from the centre. Ring 4 (106.4) reaches 56 mm and ring 5 (90.4) 48 mm,
    // so it is 6 / 8 = 0.75 into band 4, which gives 4.7.
    QTest::newRow("50m rifle band 4") << QStringLiteral("{4225AED6-4494-4c42-970C-0733074F462A}") << QPointF(30, 40)
                                      << 5.6 << 4.7;
    // Gauged with the 8 mm measuring edge; the session's 7.62 mm would give 6.8.
    QTest::newRow("300m forced calibre") << QStringLiteral("{1DFFE67A-13D4-11E8-9544-9801A7B6DB3F}")
                                         << QPointF(0, 208.9) << 7.62 << 6.9;

    // This face is not a set of concentric rings, as lawEnforcementFace shows through its score
    // calculator class. The expectations cover the centre, a circle, the chest and two misses.
    const QString lawEnforcement = QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}");
    QTest::newRow("law enforcement centre") << lawEnforcement << QPointF(0, 0) << 9.0 << 10.9;
    QTest::newRow("law enforcement circle 8") << lawEnforcement << QPointF(0, 120) << 9.0 << 8.6;
    QTest::newRow("law enforcement chest") << lawEnforcement << QPointF(240, 200) << 9.0 << 5.0;
    QTest::newRow("law enforcement beside the head") << lawEnforcement << QPointF(180, -150) << 9.0 << 0.0;
    QTest::newRow("law enforcement outside") << lawEnforcement << QPointF(0, 300) << 9.0 << 0.0;

    // The board is never scored: breachScore must return NaN anywhere, even on a disc 440 mm left
    // of the centre.
    const QString board = QStringLiteral("{3C6BDC4A-0E29-49D9-88EB-29410FC8E59A}");
    QTest::newRow("biathlon board centre") << board << QPointF(0, 0) << 5.6 << NaN;
    QTest::newRow("biathlon board disc") << board << QPointF(-440, 0) << 5.6 << NaN;
    // Same rings as the 50 m rifle: ring 8 (42.4) reaches 24 mm and ring 9 (26.4) 16 mm, so 21 mm
    // is 3 / 8 into band 8, which gives 8.3.
    QTest::newRow("biathlon prone band 8")
        << QStringLiteral("{C9EB4CBC-EF85-4E1C-AE79-AC4B5CEB58D4}") << QPointF(0, 21) << 5.6 << 8.3;
    QTest::newRow("biathlon standing band 8")
        << QStringLiteral("{10399768-EBFF-484A-9874-ACC73C5AB039}") << QPointF(0, 21) << 5.6 << 8.3;

    // Ring 8 (20) reaches 12.8 mm and ring 9 (11) 8.3 mm. At 10 mm that is 2.8 / 4.5 = 0.62, which
    // gives 8.6.
    QTest::newRow("dfs 15m band 8") << QStringLiteral("{2D354B0A-135A-11E8-9544-9801A7B6DB3F}") << QPointF(0, 10) << 5.6
                                    << 8.6;
    // With the forced 8 mm edge the hole reaches ring 8; with the session's 5.6 mm it would score 7.9.
    QTest::newRow("dfs 100m forced calibre")
        << QStringLiteral("{B9AA7A54-135C-11E8-9544-9801A7B6DB3F}") << QPointF(0, 93.5) << 5.6 << 8.0;
    // This target also forces 8 mm, so the 7.62 given here is replaced. Ring 6 (500) reaches 254
    // mm and ring 7 (400) 204 mm, so 250 mm is 4 / 50 in, which gives 6.0.
    QTest::newRow("dfs 200m band 6") << QStringLiteral("{820232F2-135E-11E8-9544-9801A7B6DB3F}") << QPointF(0, 250)
                                     << 7.62 << 6.0;
    // Forced 8 mm: ring 4 (1050) reaches 529 mm and ring 5 (900) 454 mm. At 500 mm that is 29 / 75
    // = 0.387, which gives 4.3.
    QTest::newRow("dfs 300m band 4") << QStringLiteral("{56162FB6-1360-11E8-9544-9801A7B6DB3F}") << QPointF(0, 500)
                                     << 7.62 << 4.3;

    // 0.22 in times 25.4 mm per inch.
    const double cal22 = 5.588; // 0.22 in
    const QString usas50 = QStringLiteral("{2CA89284-E1C2-11E6-A305-E894F615F5BA}");
    // Ring 8 (9) reaches 7.294 mm and ring 9 (4.12) 4.854 mm. At 6 mm that is 1.294 / 2.44 = 0.53,
    // which gives 8.5.
    QTest::newRow("USAS-50 band 8") << usas50 << QPointF(6, 0) << cal22 << 8.5;
    // Ring 3 (33.38) reaches 19.484 mm. This face has no rings 1 and 2, so 20 mm scores 0.
    QTest::newRow("USAS-50 outside ring 3") << usas50 << QPointF(0, 20) << cal22 << 0.0;
    QTest::newRow("A-17 band 8") << QStringLiteral("{8C8A44DC-E1C6-11E6-A305-E894F615F5BA}") << QPointF(10, 0) << cal22
                                 << 8.7;
    QTest::newRow("A-27 band 6") << QStringLiteral("{442E1A84-E1CA-11E6-A305-E894F615F5BA}") << QPointF(0, 40) << cal22
                                 << 6.9;
    QTest::newRow("A-23/5 band 8") << QStringLiteral("{D9A2365A-E23C-11E6-A305-E894F615F5BA}") << QPointF(0, 30)
                                   << cal22 << 8.7;
    QTest::newRow("A-51 band 6") << QStringLiteral("{3C2210B6-1022-11E8-9892-9801A7B6DB3F}") << QPointF(0, 30) << cal22
                                 << 6.8;
    QTest::newRow("A-21 band 8") << QStringLiteral("{3858E810-1027-11E8-9892-9801A7B6DB3F}") << QPointF(0, 120) << cal22
                                 << 8.6;
    QTest::newRow("A-50 band 4") << QStringLiteral("{AA3FA614-102A-11E8-9892-9801A7B6DB3F}") << QPointF(30, 40) << cal22
                                 << 4.7;
    QTest::newRow("A-25 band 8") << QStringLiteral("{0DB6002E-102D-11E8-9892-9801A7B6DB3F}") << QPointF(0, 60) << cal22
                                 << 8.7;
    QTest::newRow("A-26 band 8") << QStringLiteral("{0D2A3E1E-1031-11E8-9892-9801A7B6DB3F}") << QPointF(0, 25) << cal22
                                 << 8.7;
    QTest::newRow("AR-4/10 band 8") << QStringLiteral("{A1AF8F9C-1038-11E8-9892-9801A7B6DB3F}") << QPointF(0, 10) << 4.5
                                    << 8.3;

    QTest::newRow("B-2 band 8") << QStringLiteral("{A21502E8-E23D-11E6-A305-E894F615F5BA}") << QPointF(0, 30) << cal22
                                << 8.1;
    // 11.43 mm is 0.45 in. Ring 8 (203.2) reaches 107.315 mm and ring 9 (140.716) 76.073 mm. At
    // 100 mm that is 7.315 / 31.242 = 0.23, which gives 8.2.
    QTest::newRow("B-6 band 8 with .45") << QStringLiteral("{ED974E94-E240-11E6-A305-E894F615F5BA}") << QPointF(0, 100)
                                         << 11.43 << 8.2;
    QTest::newRow("B-16 band 8") << QStringLiteral("{5C3C98A0-E245-11E6-A305-E894F615F5BA}") << QPointF(0, 40) << cal22
                                 << 8.7;
    QTest::newRow("B-8 band 8") << QStringLiteral("{38B7542A-1033-11E8-9892-9801A7B6DB3F}") << QPointF(0, 100) << cal22
                                << 8.1;

    QTest::newRow("SR band 8") << QStringLiteral("{2672FE98-103F-11E8-9892-9801A7B6DB3F}") << QPointF(0, 200) << 5.56
                               << 8.5;
    QTest::newRow("SR-3 band 8") << QStringLiteral("{ED60FB54-1044-11E8-9892-9801A7B6DB3F}") << QPointF(0, 200) << 7.62
                                 << 8.5;
    QTest::newRow("MR-1 band 7") << QStringLiteral("{E28A4AAE-1045-11E8-9892-9801A7B6DB3F}") << QPointF(0, 400) << 5.56
                                 << 7.3;
    // Ring 7 (1524) reaches 765.81 mm with 7.62 mm. Beyond that, the rows expect 6.0 while the
    // point is within the face's 914.4 mm half-width, and 0 once it is off the face.
    const QString longRange = QStringLiteral("{0ACDD651-8F69-4956-91C7-03CCCE0ED0B4}");
    QTest::newRow("LR centre") << longRange << QPointF(0, 0) << 7.62 << 10.9;
    // Ring 8 (1117.6) reaches 562.61 mm and ring 9 (762) 384.81 mm. At 400 mm that is 162.61 /
    // 177.8 = 0.91, which gives 8.9.
    QTest::newRow("LR band 8") << longRange << QPointF(0, 400) << 7.62 << 8.9;
    QTest::newRow("LR outside ring 7") << longRange << QPointF(0, 800) << 7.62 << 6.0;
    QTest::newRow("LR off the face") << longRange << QPointF(0, 950) << 7.62 << 0.0;

    // 25 yd: outward gauging in whole points; outside ring 6 the black circle gives 5 to a hole
    // wholly inside it and 4 to one touching it.
    const QString nsra25 = QStringLiteral("{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}");
    // Gauged outward, ring 9 (20.23) reaches (20.23 - 5.6) / 2 = 7.315 mm and ring 10 (12.92) 3.66
    // mm. The point at 5 mm therefore scores a whole 9.
    QTest::newRow("NSRA 25yd ring 9") << nsra25 << QPointF(0, 5) << 5.6 << 9.0;
    // The black is 51.39 mm, radius 25.695. At 22 mm the hole's far edge is at 24.8 mm, wholly
    // inside, which gives 5. At 24 mm the hole spans 21.2 to 26.8 mm and touches the edge, which
    // gives 4. At 30 mm its near edge is at 27.2 mm, a miss.
    QTest::newRow("NSRA 25yd inside the black") << nsra25 << QPointF(0, 22) << 5.6 << 5.0;
    QTest::newRow("NSRA 25yd touching the black") << nsra25 << QPointF(0, 24) << 5.6 << 4.0;
    QTest::newRow("NSRA 25yd miss") << nsra25 << QPointF(0, 30) << 5.6 << 0.0;
    const QString nsra50 = QStringLiteral("{9175B506-1CCD-11E8-A847-9801A7B6DB3F}");
    // Same rings as the 50 m rifle, gauged inward with tenths: 21 mm is 3 / 8 into band 8, which
    // gives 8.3.
    QTest::newRow("NSRA 50m band 8") << nsra50 << QPointF(0, 21) << 5.6 << 8.3;
    // At 57 mm the point is beyond ring 4's 56 mm reach, but the hole's near edge at 54.2 mm still
    // touches the 112.4 mm black, which gives 3. At 60 mm the near edge is at 57.2 mm, beyond the
    // black's 56.2 mm radius.
    QTest::newRow("NSRA 50m touching the black") << nsra50 << QPointF(0, 57) << 5.6 << 3.0;
    QTest::newRow("NSRA 50m miss") << nsra50 << QPointF(0, 60) << 5.6 << 0.0;
    const QString nsra100 = QStringLiteral("{8F3F9F7E-1CC1-11E8-A847-9801A7B6DB3F}");
    // Ring 8 (88.16) reaches 46.88 mm and ring 9 (57.32) 31.46 mm. At 40 mm that is 6.88 / 15.42 =
    // 0.45, which gives 8.4.
    QTest::newRow("NSRA 100yd band 8 with tenths") << nsra100 << QPointF(0, 40) << 5.6 << 8.4;
    QTest::newRow("NSRA 100yd outside ring 4") << nsra100 << QPointF(0, 120) << 5.6 << 0.0;

    // Archery scores whole rings; a touching arrow takes the higher ring.
    const QString fita40 = QStringLiteral("{41768B72-3EE4-11E9-BCDE-F45C89CDAE49}");
    // Ring 8 (120) reaches (120 + 6) / 2 = 63 mm and ring 9 (80) 43 mm, so 50 mm scores a whole 8
    // with no tenths.
    QTest::newRow("FITA 40cm centre") << fita40 << QPointF(0, 0) << 6.0 << 10.0;
    QTest::newRow("FITA 40cm ring 8") << fita40 << QPointF(0, 50) << 6.0 << 8.0;
    // Ring 1 (400) reaches 203 mm and ring 2 (360) 183 mm, so 199 mm scores 1.
    QTest::newRow("FITA 40cm ring 1") << fita40 << QPointF(0, 199) << 6.0 << 1.0;
    // Ring 7 (240) reaches 124.5 mm and ring 8 (180) 94.5 mm with the 9 mm arrow, so 100 mm scores
    // 7.
    QTest::newRow("FITA 60cm ring 7") << QStringLiteral("{0DD9B51C-3EE6-11E9-BCDE-F45C89CDAE49}") << QPointF(100, 0)
                                      << 9.0 << 7.0;
    // Ring 4 (560) reaches 283 mm and ring 5 (480) 243 mm, so 250 mm scores 4.
    QTest::newRow("FITA 80cm ring 4") << QStringLiteral("{AF63F780-3EE6-11E9-BCDE-F45C89CDAE49}") << QPointF(0, -250)
                                      << 6.0 << 4.0;
    // Ring 6 (610) reaches 308 mm and ring 7 (488) 247 mm, so 300 mm scores 6.
    QTest::newRow("FITA 122cm ring 6") << QStringLiteral("{ECFA6B12-3ED0-11E9-BCDE-F45C89CDAE49}") << QPointF(0, 300)
                                       << 6.0 << 6.0;
}

void CatalogueTest::scoring()
{
    QFETCH(QString, uuid);
    QFETCH(QPointF, point);
    QFETCH(double, caliber);
    QFETCH(double, expected);

    TargetDescriptor* d = target(uuid);
    QVERIFY(d);
    // For the 300 m row at 208.9 mm, the forced 8 mm makes ring 6 (500) reach 254 mm and ring 7
    // (400) 204 mm, giving 6 + 45.1 / 50 = 6.902, so 6.9. With the session's 7.62 mm the limits
    // would be 253.81 and 203.81 mm, giving 6.898, so 6.8.
    const double score = d->breachScore(point, gaugeCaliber(d, caliber));
    // An expected NaN, as for the board, requires a NaN score. Any other score must match to 1e-9,
    // so only the exact tenth passes.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(score), qPrintable(QString::number(score)));
    else
        QVERIFY2(std::abs(score - expected) < 1e-9, qPrintable(QStringLiteral("score %1").arg(score, 0, 'g', 17)));
}

void CatalogueTest::allTargetsTable()
{
    QTest::addColumn<int>("position");
    // qPrintable's temporary lives until the end of the full expression, long enough for addRow to
    // copy the tag.
    for (int i = 0; i < m_manager->allTargets()->count(); ++i)
        QTest::addRow("%02d %s", i + 1, qPrintable(m_manager->allTargets()->at(i)->name())) << i;
}

void CatalogueTest::ringGeometry_data()
{
    allTargetsTable();
}

// What scoring reads (the ring list) and what is drawn (the ring ellipses) must agree.
void CatalogueTest::ringGeometry()
{
    QFETCH(int, position);
    // The position column is 0-based here, unlike in geometryAndDefaults.
    const TargetDescriptor* d = m_manager->allTargets()->at(position);
    const QVector<qreal> rings = d->rings();
    // An empty ring list is allowed for the board only; any other target without rings fails here.
    if (rings.isEmpty()) {
        // Only the biathlon board, which is never shot on, has no rings.
        QCOMPARE(d->uuid(), QStringLiteral("{3C6BDC4A-0E29-49D9-88EB-29410FC8E59A}"));
        return;
    }
    // Every faced target has exactly ten slots, with NaN where a ring is missing.
    QCOMPARE(rings.size(), 10);
    const QPointF centre = d->world().center();
    QVector<int> drawn(10, 0);
    for (int i = 0; i < d->elements()->count(); ++i) {
        const TargetElement* e = d->elements()->at(i);
        // Only scored ring ellipses, with a result of at least 0.5, count here. The inner ten is
        // left to geometryAndDefaults.
        if (e->category() != TargetElement::ScoreRing || e->type() != TargetElement::Ellipse || e->result() < 0.5)
            continue;
        // result holds the ring's whole score, and rounding picks its slot: a result of 8 goes to
        // slot 7.
        const int score = qRound(e->result());
        QVERIFY(score >= 1 && score <= 10);
        ++drawn[score - 1];
        // The stroke is centred on the outline, so the outer edge lies at width / 2 + pen / 2.
        // Therefore width + pen must equal the scoring diameter.
        const double diameter = rings.at(score - 1);
        QVERIFY2(!std::isnan(diameter), qPrintable(QStringLiteral("ring %1 drawn but not scored").arg(score)));
        // The outer edge of the line lies on the ring's diameter.
        QVERIFY2(std::abs(e->width() + e->penWidth() - diameter) < 1e-9,
            qPrintable(
                QStringLiteral("ring %1: %2 + %3 != %4").arg(score).arg(e->width()).arg(e->penWidth()).arg(diameter)));
        // Rings are circles centred on the world's centre, which is the origin for every faced
        // target in the geometry table.
        QCOMPARE(e->width(), e->height());
        QVERIFY(std::abs(e->rect().center().x() - centre.x()) < 1e-9);
        QVERIFY(std::abs(e->rect().center().y() - centre.y()) < 1e-9);
    }
    // Each existing ring must be drawn exactly once and each missing one never. A ring drawn twice
    // or a NaN ring drawn both fail.
    for (int k = 0; k < 10; ++k)
        QCOMPARE(drawn.at(k), std::isnan(rings.at(k)) ? 0 : 1);
}

void CatalogueTest::rendering_data()
{
    allTargetsTable();
}

void CatalogueTest::rendering()
{
    QFETCH(int, position);
    const TargetDescriptor* d = m_manager->allTargets()->at(position);
    // A number placed from a ring that does not exist would stand at NaN.
    for (int i = 0; i < d->elements()->count(); ++i) {
        // A NaN coordinate, for instance from a number placed relative to a missing ring, would go
        // into QRectF unnoticed, so each element is checked before drawing.
        const QRectF r = d->elements()->at(i)->rect();
        QVERIFY2(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height()),
            qPrintable(QStringLiteral("element %1").arg(i)));
    }
    // A mid-grey background differs from both black and white paint, so either one changes pixels.
    const QRgb background = qRgb(128, 128, 128);
    QImage image(240, 180, QImage::Format_ARGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        QVERIFY(painter.isActive());
        painter.setRenderHint(QPainter::Antialiasing);
        d->render(&painter, QRectF(0, 0, image.width(), image.height()), QPointF(0, 0), 1.0, false, true, true, true);
        QVERIFY(painter.isActive());
    }
    // The face is centred in the picture and covers its middle.
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixel(x, y) != background ? 1 : 0;
    // More than 100 changed pixels and a painted centre pixel show the face is drawn and covers
    // the middle, without depending on exact colours.
    QVERIFY2(painted > 100, qPrintable(QString::number(painted)));
    QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != background);
}

void CatalogueTest::ringsOnPaper_data()
{
    allTargetsTable();
}

// Paints a thin strip along the horizontal line through the centre, once with the ring lines and
// once without, so that only the ring lines differ. Every visible ring line must show at its
// radius, and nothing may show where no ring line is.
void CatalogueTest::ringsOnPaper()
{
    QFETCH(int, position);
    const TargetDescriptor* d = m_manager->allTargets()->at(position);
    // The board has no rings and nothing to check.
    if (d->rings().isEmpty())
        return;

    // A radial interval in mm, measured from the centre along the axis.
    struct Band {
        double from;
        double to;
    };
    QVector<Band> inked; // radii in mm where a visible ring element puts paint on the axis
    QVector<double> lines; // stroke centres of the visible scoring rings
    double thinnest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < d->elements()->count(); ++i) {
        const TargetElement* e = d->elements()->at(i);
        // Only visible ScoreRing elements are considered. Everything else is drawn the same in
        // both pictures and cancels out when they are compared.
        if (e->category() != TargetElement::ScoreRing || !e->visible())
            continue;
        const double half = e->width() / 2;
        // A transparent pen contributes no width, so an unpainted outline adds nothing to the
        // inked band.
        const double pen = transparentColor(e->penColor()) ? 0 : e->penWidth();
        // A filled ring paints the whole disc out to its outer edge. An unfilled one paints only
        // the annulus of its stroke, from half - pen / 2 to half + pen / 2.
        if (!transparentColor(e->brushColor()))
            inked.append({ 0, half + pen / 2 });
        else
            inked.append({ half - pen / 2, half + pen / 2 });
        // thinnest takes every painted pen into account, the inner ten's included. Only scored
        // rings are listed as lines that must show.
        if (pen > 0) {
            thinnest = std::min(thinnest, pen);
            if (e->result() > 0.5)
                lines.append(half);
        }
    }
    // Every faced target has at least one visible scored ring with a painted line.
    QVERIFY(!lines.isEmpty());

    // At least two pixels per line, but no more than a picture of a few thousand pixels.
    const double world = d->world().width();
    // The scale is in pixels per mm. With a 0.5 mm thinnest line on a 170 mm world, 2 / 0.5 = 4
    // beats 600 / 170 ≈ 3.5, and the cap of 6000 / 170 ≈ 35 does not apply, so the scale is 4. If
    // no pen paints, thinnest stays infinite and 600 / world decides.
    const double scale = std::min(std::max(2.0 / thinnest, 600.0 / world), 6000.0 / world);
    // Four extra pixels leave room for antialiasing at both ends. In the example above, ceil(680)
    // + 4 gives 684 pixels.
    const int width = int(std::ceil(world * scale)) + 4;
    // The middle row of five, row 2, lies on the horizontal axis, away from the strip's top and
    // bottom edges.
    const int height = 5;
    // The offset is in mm and puts the world origin at the strip's centre. With 684 pixels at
    // scale 4, offset.x is 342 / 4 = 85.5 mm.
    const QPointF offset(width / 2.0 / scale, height / 2.0 / scale);

    // Both calls pass the same arguments except the ring flag, so any pixel that differs between
    // the two images comes from ring elements alone.
    auto paint = [&](bool rings) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(qRgb(128, 128, 128));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        d->render(&painter, QRectF(0, 0, width, height), QPointF(scale, scale), offset, true, false, rings, false);
        return image;
    };
    const QImage with = paint(true);
    const QImage without = paint(false);

    const int row = height / 2;
    // 1.5 pixels expressed in mm, so a band counts as reaching one antialiased pixel beyond its
    // edge.
    const double slack = 1.5 / scale; // antialiasing reaches a pixel beyond the line
    // Only the right half is scanned; there the radius grows with x, starting at the centre pixel.
    for (int x = width / 2; x < width; ++x) {
        // r is the radius of the pixel centre. At scale 4 with offset 85.5, pixel 342 gives 342.5
        // / 4 - 85.5 = 0.125 mm.
        const double r = (x + 0.5) / scale - offset.x();
        bool expected = false;
        for (const Band& b : inked)
            expected = expected || (r >= b.from - slack && r <= b.to + slack);
        // Outside every inked band, the two images must be identical pixel for pixel.
        if (!expected)
            QVERIFY2(with.pixel(x, row) == without.pixel(x, row),
                qPrintable(QStringLiteral("paint at %1 mm where no ring is").arg(r)));
    }
    for (double r : lines) {
        // The pixel holding the stroke centre: a line at r = 10 mm, with offset 85.5 and scale 4,
        // lands in pixel floor(95.5 * 4) = 382.
        const int x = int(std::floor((r + offset.x()) * scale));
        QVERIFY2(
            with.pixel(x, row) != without.pixel(x, row), qPrintable(QStringLiteral("no ring line at %1 mm").arg(r)));
    }
}

void CatalogueTest::marks_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<int>("index"); // counted from the end of the element list
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("white");

    // Numbers the builders place themselves, in the middle of a band bounded by the black's edge or
    // the inner ten instead of by the next ring.
    const QString rifle50 = QStringLiteral("{4225AED6-4494-4c42-970C-0733074F462A}");
    // The four "3" marks are the last four elements, indexed 4 to 1 from the end. They stand on
    // the axes above, right, below and left at the same radius.
    QTest::newRow("50m rifle 3 above") << rifle50 << 4 << "3" << QPointF(0, -58.575) << false;
    QTest::newRow("50m rifle 3 right") << rifle50 << 3 << "3" << QPointF(58.575, 0) << false;
    QTest::newRow("50m rifle 3 below") << rifle50 << 2 << "3" << QPointF(0, 58.575) << false;
    QTest::newRow("50m rifle 3 left") << rifle50 << 1 << "3" << QPointF(-58.575, 0) << false;
    const QString a27 = QStringLiteral("{442E1A84-E1CA-11E6-A305-E894F615F5BA}");
    // The 5, 10 and X are the last three elements; the X stands at the centre.
    QTest::newRow("A-27 5") << a27 << 3 << "5" << QPointF(-52.00015, 0) << false;
    QTest::newRow("A-27 10") << a27 << 2 << "10" << QPointF(-6.7183, 0) << true;
    QTest::newRow("A-27 X") << a27 << 1 << "X" << QPointF(0, 0) << true;
    QTest::newRow("A-23/5 10") << QStringLiteral("{D9A2365A-E23C-11E6-A305-E894F615F5BA}") << 1 << "10"
                               << QPointF(-8.001, 0) << true;
    const QString a51 = QStringLiteral("{3C2210B6-1022-11E8-9892-9801A7B6DB3F}");
    QTest::newRow("A-51 3 above") << a51 << 4 << "3" << QPointF(0, -53.44675) << false;
    QTest::newRow("A-51 3 left") << a51 << 1 << "3" << QPointF(-53.44675, 0) << false;
    QTest::newRow("A-21 10") << QStringLiteral("{3858E810-1027-11E8-9892-9801A7B6DB3F}") << 1 << "10" << QPointF(0, 0)
                             << true;
    QTest::newRow("A-50 3 below") << QStringLiteral("{AA3FA614-102A-11E8-9892-9801A7B6DB3F}") << 2 << "3"
                                  << QPointF(0, 58.575) << false;
    QTest::newRow("A-25 10") << QStringLiteral("{0DB6002E-102D-11E8-9892-9801A7B6DB3F}") << 2 << "10"
                             << QPointF(-18.796, 0) << true;
    const QString a26 = QStringLiteral("{0D2A3E1E-1031-11E8-9892-9801A7B6DB3F}");
    QTest::newRow("A-26 5") << a26 << 3 << "5" << QPointF(-56.97855, 0) << false;
    QTest::newRow("A-26 10") << a26 << 2 << "10" << QPointF(-7.366, 0) << true;
    QTest::newRow("B-2 10") << QStringLiteral("{A21502E8-E23D-11E6-A305-E894F615F5BA}") << 1 << "10" << QPointF(0, 0)
                            << true;
    const QString b6 = QStringLiteral("{ED974E94-E240-11E6-A305-E894F615F5BA}");
    QTest::newRow("B-6 10 right") << b6 << 3 << "10" << QPointF(31.59125, 0) << true;
    QTest::newRow("B-6 10 left") << b6 << 2 << "10" << QPointF(-31.59125, 0) << true;
    QTest::newRow("B-8 10 left") << QStringLiteral("{38B7542A-1033-11E8-9892-9801A7B6DB3F}") << 2 << "10"
                                 << QPointF(-31.59125, 0) << true;
    QTest::newRow("B-16 10") << QStringLiteral("{5C3C98A0-E245-11E6-A305-E894F615F5BA}") << 1 << "10"
                             << QPointF(-13.716, 0) << true;
    QTest::newRow("SR 10") << QStringLiteral("{2672FE98-103F-11E8-9892-9801A7B6DB3F}") << 2 << "10"
                           << QPointF(0, -62.738) << true;
    QTest::newRow("MR-1 10") << QStringLiteral("{E28A4AAE-1045-11E8-9892-9801A7B6DB3F}") << 2 << "10"
                             << QPointF(0, -113.538) << true;
    QTest::newRow("LR 10") << QStringLiteral("{0ACDD651-8F69-4956-91C7-03CCCE0ED0B4}") << 3 << "10"
                           << QPointF(0, 189.738) << true;
    const QString nsra100 = QStringLiteral("{8F3F9F7E-1CC1-11E8-A847-9801A7B6DB3F}");
    QTest::newRow("NSRA 100yd 4 above") << nsra100 << 4 << "4" << QPointF(0, -96.4075) << true;
    QTest::newRow("NSRA 100yd 4 right") << nsra100 << 3 << "4" << QPointF(96.4075, 0) << true;
}

void CatalogueTest::marks()
{
    QFETCH(QString, uuid);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QPointF, position);
    QFETCH(bool, white);

    const TargetDescriptor* d = target(uuid);
    QVERIFY(d);
    // Index 1 is the last element, so count - index addresses the marks the builders appended.
    const TargetElement* e = d->elements()->at(d->elements()->count() - index);
    QVERIFY(e);
    QCOMPARE(e->type(), TargetElement::Text);
    QCOMPARE(e->category(), TargetElement::ScoreMark);
    // Every mark checked here is optional; they are also ScoreMark text elements.
    QVERIFY(e->optional());
    QCOMPARE(e->text(), text);
    // The tolerance check alone would accept a residue such as 1e-15 left by a cosine at 90
    // degrees. The exact comparisons that follow require a true 0 on an axis.
    QVERIFY2(std::abs(e->x() - position.x()) < 1e-9 && std::abs(e->y() - position.y()) < 1e-9,
        qPrintable(QStringLiteral("at (%1, %2)").arg(e->x(), 0, 'g', 17).arg(e->y(), 0, 'g', 17)));
    // On an axis the other coordinate is exactly 0, not a rounding residue of the sine or cosine.
    if (position.x() == 0)
        QCOMPARE(e->x(), 0.0);
    if (position.y() == 0)
        QCOMPARE(e->y(), 0.0);
    // The pen colour object must exist before its type is read, since a null pointer would crash
    // rather than fail.
    QVERIFY(e->penColor());
    QCOMPARE(e->penColor()->type(), white ? TargetElementColor::White : TargetElementColor::Black);
}

void CatalogueTest::identity_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("shotsPerSerie");
    QTest::addColumn<double>("forcedCaliber"); // mm, NaN for none
    QTest::addColumn<QList<uint>>("deviceDistances"); // mm, the default first

    const double none = NaN;
    // The default distance comes first, and the distance list may repeat it, as 10000 twice here.
    QTest::newRow("air pistol") << QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}") << QStringList { "AP10" }
                                << 10 << none << QList<uint> { 10000, 10000 };
    // Three compatible events, a forced 8 mm calibre, and a default of 300 m followed by the list
    // 200, 300 and 600 m.
    QTest::newRow("300m rifle") << QStringLiteral("{1DFFE67A-13D4-11E8-9544-9801A7B6DB3F}")
                                << QStringList { "BBR600", "BBR300", "BBR200" } << 10 << 8.0
                                << QList<uint> { 300000, 200000, 300000, 600000 };
    QTest::newRow("law enforcement") << QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}")
                                     << QStringList { "N450M", "N450", "N4G50" } << 10 << none
                                     << QList<uint> { 25000, 25000, 50000, 100000 };
    QTest::newRow("USAS-50") << QStringLiteral("{2CA89284-E1C2-11E6-A305-E894F615F5BA}") << QStringList { "NRAUSA50" }
                             << 10 << none << QList<uint> { 15240, 15240 };
    QTest::newRow("A-50") << QStringLiteral("{AA3FA614-102A-11E8-9892-9801A7B6DB3F}") << QStringList() << 10 << none
                          << QList<uint> { 50000, 50000 };
    QTest::newRow("B-8") << QStringLiteral("{38B7542A-1033-11E8-9892-9801A7B6DB3F}") << QStringList { "NRAB8" } << 5
                         << none << QList<uint> { 22860, 22860 };
    QTest::newRow("LR") << QStringLiteral("{0ACDD651-8F69-4956-91C7-03CCCE0ED0B4}") << QStringList() << 10 << none
                        << QList<uint> { 731520, 731520, 822960, 914400 };
    QTest::newRow("biathlon board") << QStringLiteral("{3C6BDC4A-0E29-49D9-88EB-29410FC8E59A}") << QStringList() << 5
                                    << none << QList<uint> { 50000, 50000 };
    QTest::newRow("dfs 15m") << QStringLiteral("{2D354B0A-135A-11E8-9544-9801A7B6DB3F}")
                             << QStringList { "DFS15SB", "DFS15" } << 10 << none << QList<uint> { 15000, 15000 };
    QTest::newRow("dfs 100m") << QStringLiteral("{B9AA7A54-135C-11E8-9544-9801A7B6DB3F}")
                              << QStringList { "DFS100SB", "DFS100" } << 10 << 8.0 << QList<uint> { 100000, 100000 };
    QTest::newRow("dfs 300m") << QStringLiteral("{56162FB6-1360-11E8-9544-9801A7B6DB3F}") << QStringList { "DFS300" }
                              << 10 << 8.0 << QList<uint> { 300000, 300000 };
    QTest::newRow("NSRA 25yd") << QStringLiteral("{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}") << QStringList() << 10
                               << none << QList<uint> { 22860, 22860 };
    // The default 70 m comes first, then the list from 40 m to 90 m.
    QTest::newRow("FITA 122cm") << QStringLiteral("{ECFA6B12-3ED0-11E9-BCDE-F45C89CDAE49}") << QStringList() << 10
                                << none << QList<uint> { 70000, 40000, 50000, 60000, 70000, 90000 };
}

void CatalogueTest::identity()
{
    QFETCH(QString, uuid);
    QFETCH(QStringList, events);
    QFETCH(int, shotsPerSerie);
    QFETCH(double, forcedCaliber);
    QFETCH(QList<uint>, deviceDistances);

    const TargetDescriptor* d = target(uuid);
    QVERIFY(d);
    // Events compare as an ordered list; an empty list means the target has none.
    QCOMPARE(d->compatibleEvents(), events);
    QCOMPARE(d->defaultShotsPerSerie(), shotsPerSerie);
    if (std::isnan(forcedCaliber)) {
        // No forced calibre shows as the INVALID unit. Any forced calibre must be given in
        // millimetres.
        QCOMPARE(d->forcedCaliber().units, RealValue::INVALID);
    } else {
        QCOMPARE(d->forcedCaliber().units, RealValue::CALIBER_MMS);
        QCOMPARE(d->forcedCaliber().toMM(), forcedCaliber);
    }
    // The sensor is told the distance in whole millimetres.
    QList<uint> distances { d->defaultDistance().deviceDistanceMM };
    // The default's sensor distance comes first, then that of each listed distance. For the
    // 25/50/100 m target this gives 25000, 25000, 50000, 100000.
    for (const QVariant& v : d->distances())
        distances.append(v.value<RealValue>().deviceDistanceMM);
    QCOMPARE(distances, deviceDistances);
}

void CatalogueTest::lawEnforcementFace()
{
    const TargetDescriptor* d = target(QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}"));
    QVERIFY(d);
    // This face has no black, so its diameter is NaN.
    QVERIFY(std::isnan(d->blackDiameter()));
    // qobject_cast returns null unless the calculator is a ComplexScoreCalculator, so QVERIFY
    // fails for any other calculator or none.
    QVERIFY(qobject_cast<ComplexScoreCalculator*>(d->scoreCalculator()));

    const QVector<KavriQzSolver::TemplatePoint> points = d->scalableTemplate();
    // The template has 27 points. Casting to int compares the set and truncate fields as numbers,
    // whatever type they are declared with.
    QCOMPARE(points.size(), 27);
    for (int i = 0; i < points.size(); ++i) {
        // The first fifteen lie on the figure and are truncated, the rest around it and rounded.
        const int set = i < 15 ? 1 : 0;
        QCOMPARE(int(points.at(i).set), set);
        QCOMPARE(int(points.at(i).truncate), set);
    }

    // Labels 6 to 9 on the lower-left diagonal, then the 5 further out on it; all white.
    const double radii[] = { 223.5, 173.5, 123.5, 73.5, 273.5 };
    // Elements 7 to 11 hold the labels, each at (-r / √2, r / √2). The 6 at radius 223.5 stands at
    // about (-158.04, 158.04).
    for (int i = 0; i < 5; ++i) {
        const TargetElement* e = d->elements()->at(7 + i);
        QCOMPARE(e->type(), TargetElement::Text);
        QCOMPARE(e->text(), QString::number(i < 4 ? 6 + i : 5));
        QVERIFY2(std::abs(e->x() + radii[i] / std::sqrt(2.0)) < 1e-9, qPrintable(QString::number(e->x())));
        QVERIFY2(std::abs(e->y() - radii[i] / std::sqrt(2.0)) < 1e-9, qPrintable(QString::number(e->y())));
        QCOMPARE(e->penColor()->type(), TargetElementColor::White);
        // Only the four labels 6 to 9 are optional; the 5 is not.
        QCOMPARE(e->optional(), i < 4);
    }
}

// Changes the builders make to the factory's faces after it returns.
void CatalogueTest::faceChanges()
{
    // A white 10 dot in the black: exactly one ring ellipse with a brush, the score-10 one.
    for (const char* uuid : { "{26044802-5B13-48d6-A5F8-BE777C9BED82}", "{2D354B0A-135A-11E8-9544-9801A7B6DB3F}" }) {
        // Checked on the 10 m air rifle and 15 m faces.
        const TargetDescriptor* d = target(QString::fromLatin1(uuid));
        QVERIFY(d);
        int filled = 0;
        for (int i = 0; i < d->elements()->count(); ++i) {
            const TargetElement* e = d->elements()->at(i);
            // The count covers ScoreRing elements whose brush paints anything. The only one
            // allowed is white and scores 10.
            if (e->category() == TargetElement::ScoreRing && !transparentColor(e->brushColor())) {
                ++filled;
                QCOMPARE(e->result(), 10.0);
                QCOMPARE(e->brushColor()->type(), TargetElementColor::White);
            }
        }
        // Exactly one filled ring, so no other ring hides the white dot with its fill.
        QCOMPARE(filled, 1);
    }

    // Rapid fire: two white bars across the black, hidden with it.
    const TargetDescriptor* rapid = target(QStringLiteral("{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}"));
    QVERIFY(rapid);
    // The bars are the last two elements, so they are addressed from the end of the list.
    const int count = rapid->elements()->count();
    // Each bar is 125 mm long and 5 mm high, centred on the horizontal axis. One runs from -250 to
    // -125 mm, the other from 125 to 250 mm, out to ring 5's 250 mm radius.
    const QRectF bars[] = { QRectF(-250, -2.5, 125, 5), QRectF(125, -2.5, 125, 5) };
    for (int i = 0; i < 2; ++i) {
        const TargetElement* e = rapid->elements()->at(count - 2 + i);
        QCOMPARE(e->type(), TargetElement::Rectangle);
        QCOMPARE(e->category(), TargetElement::Black);
        QCOMPARE(e->brushColor()->type(), TargetElementColor::White);
        QCOMPARE(e->rect(), bars[i]);
    }
    // These are public fields of the descriptor. QCOMPARE on doubles uses a fuzzy comparison, so
    // decimal literals such as 0.385 match.
    QCOMPARE(rapid->templateInnerRatio, 0.385);
    QCOMPARE(rapid->templateOuterRatio, 1.18);

    // NSRA 25 yd: whole points, gauged outward.
    const TargetDescriptor* nsra25 = target(QStringLiteral("{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}"));
    QVERIFY(nsra25 && nsra25->scoreCalculator());
    // inward false makes the hole's inner edge decide, as in the scoring rows (D - C) / 2.
    // decimals false gives whole points such as 9.0.
    QVERIFY(!nsra25->scoreCalculator()->inward());
    QVERIFY(!nsra25->scoreCalculator()->decimals());

    // The 300 m numbers stand on the diagonals, each turned away from the centre.
    const TargetDescriptor* rifle300 = target(QStringLiteral("{1DFFE67A-13D4-11E8-9544-9801A7B6DB3F}"));
    QVERIFY(rifle300);
    // The numbers are elements 12, 21, 30 and 39, every ninth from 12, each reading "1". The one
    // at 45 degrees must lie in the quadrant with x > 0 and y < 0.
    const double turns[] = { 45, 135, 225, 315 };
    const QPointF quadrants[] = { QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1), QPointF(-1, -1) };
    for (int group = 0; group < 4; ++group) {
        const TargetElement* e = rifle300->elements()->at(12 + group * 9);
        QCOMPARE(e->type(), TargetElement::Text);
        QCOMPARE(e->text(), QStringLiteral("1"));
        QCOMPARE(e->angle(), turns[group]);
        // Sign products check the quadrant without fixing exact coordinates.
        QVERIFY(e->x() * quadrants[group].x() > 0 && e->y() * quadrants[group].y() > 0);
    }
}

// QTEST_MAIN creates the application object that initTestCase needs to run the event loop. The moc
// include supplies the meta-object for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
