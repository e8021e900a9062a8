/*
 * Checks how FirmwareManager scans a firmware folder. Each test builds container files with
 * makeFirmware, points a manager at a temporary directory, and inspects which files it lists and
 * the fields it parses from them. The data-driven cases either damage one part of a valid
 * container through the script's --break option or vary the file name, and expect the file to be
 * left out of the list. Other tests cover lookup by product, hardware version and type, the
 * built-in placeholders used when no folder is given, the CRC helper, the autoUpdateFirmware
 * setting and the single live instance. QSettings is redirected to a temporary directory first, so
 * the setting test never touches the user's real settings.
 */
#include "firmwarescript.h"

#include "devices/firmwaremanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestFirmware : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void containers_data();
    void containers();
    void usbContainerFields();
    void generalContainerFields();
    void findByIdFirstMatch();
    void emptyFolder();
    void placeholderMarked_data();
    void placeholderMarked();
    void builtInPlaceholders();
    void crc32();
    void autoUpdateSetting();
    void singleton();

private:
    // Backing store for QSettings during the run; it lives as long as the test object, so the
    // redirected path stays valid for every test.
    QTemporaryDir m_settings;
};

void TestFirmware::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("kq-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_firmware"));
    // Must run before any QSettings object is built, since the organisation name, the application
    // name and this path together decide where the autoUpdateFirmware test reads and writes.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestFirmware::containers_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("listed");

    const QString usb = QStringLiteral("usb");
    const QString gen = QStringLiteral("general");
    // Builds the extra arguments that ask the script to damage one named part of an otherwise
    // valid container.
    auto brk = [](const char* fault) { return QStringList { QStringLiteral("--break"), QLatin1String(fault) }; };

    // USB rows: a name of pid, four hex digits, hw, four hex digits and the lowercase extension is
    // listed, whatever the case of the hex letters; a cut digit, a 0x prefix, a non-hex letter or
    // an upper-case extension leaves the file out even though its contents are valid.
    QTest::newRow("usb valid") << usb << "pid1f01hw0003.kavriusbfw" << QStringList() << true;
    QTest::newRow("usb upper-case hex in name") << usb << "pid1F01hw0003.kavriusbfw" << QStringList() << true;
    QTest::newRow("usb crc") << usb << "pid1f01hw0003.kavriusbfw" << brk("crc") << false;
    QTest::newRow("usb size short of trailer") << usb << "pid1f01hw0003.kavriusbfw" << brk("size") << false;
    QTest::newRow("usb trailing byte") << usb << "pid1f01hw0003.kavriusbfw" << brk("trailing") << false;
    QTest::newRow("usb shorter than block") << usb << "pid1f01hw0003.kavriusbfw" << brk("short") << false;
    QTest::newRow("usb text length") << usb << "pid1f01hw0003.kavriusbfw" << brk("marker") << false;
    QTest::newRow("usb text") << usb << "pid1f01hw0003.kavriusbfw" << brk("text") << false;
    QTest::newRow("usb format number") << usb << "pid1f01hw0003.kavriusbfw" << brk("format") << false;
    QTest::newRow("usb product differs from name") << usb << "pid1f01hw0003.kavriusbfw" << brk("product") << false;
    QTest::newRow("usb hardware differs from name") << usb << "pid1f01hw0003.kavriusbfw" << brk("hw") << false;
    QTest::newRow("usb name without hw") << usb << "pid1f01.kavriusbfw" << QStringList() << false;
    QTest::newRow("usb name without pid") << usb << "hw0003.kavriusbfw" << QStringList() << false;
    QTest::newRow("usb name not hex") << usb << "pid1g01hw0003.kavriusbfw" << QStringList() << false;
    QTest::newRow("usb name 0x prefix") << usb << "pid0x1fhw0003.kavriusbfw" << QStringList() << false;
    QTest::newRow("usb name digits cut") << usb << "pid1f01hw003.kavriusbfw" << QStringList() << false;
    QTest::newRow("usb extension case") << usb << "pid1f01hw0003.KAVRIUSBFW" << QStringList() << false;
    QTest::newRow("usb unknown extension") << usb << "pid1f01hw0003.bin" << QStringList() << false;

    // General containers use one naming scheme across three extensions; the rows with --break
    // cover the header checks and the zlib-packed payload.
    QTest::newRow("general main") << gen << "pid2017hw0001.kavrifirmware" << QStringList() << true;
    QTest::newRow("general stub") << gen << "pid2017hw0001.stub" << QStringList() << true;
    QTest::newRow("general wifi") << gen << "pid2017hw0001.wifi" << QStringList() << true;
    QTest::newRow("general crc") << gen << "pid2017hw0001.stub" << brk("crc") << false;
    QTest::newRow("general text length") << gen << "pid2017hw0001.stub" << brk("marker") << false;
    QTest::newRow("general text") << gen << "pid2017hw0001.stub" << brk("text") << false;
    QTest::newRow("general container version") << gen << "pid2017hw0001.stub" << brk("container-version") << false;
    QTest::newRow("general stored size differs") << gen << "pid2017hw0001.stub" << brk("payload-size") << false;
    QTest::newRow("general payload longer than fields") << gen << "pid2017hw0001.stub" << brk("trailing") << false;
    QTest::newRow("general payload cut short") << gen << "pid2017hw0001.stub" << brk("truncated") << false;
    QTest::newRow("general no stream") << gen << "pid2017hw0001.stub" << brk("empty") << false;
    QTest::newRow("general not zlib") << gen << "pid2017hw0001.stub" << brk("not-zlib") << false;
    QTest::newRow("general product differs") << gen << "pid2017hw0001.stub" << brk("product") << false;
    QTest::newRow("general hardware differs") << gen << "pid2017hw0001.stub" << brk("hw") << false;
    QTest::newRow("general name without pid") << gen << "hw0001.stub" << QStringList() << false;
}

void TestFirmware::containers()
{
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(QStringList, extra);
    QFETCH(bool, listed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    const bool usb = format == QLatin1String("usb");
    // Product and hardware in the contents match the file name of the valid rows, so only the name
    // itself or the --break damage decides whether the file is listed; hw 3 appears in the name as
    // 0003 and hw 1 as 0001.
    QVERIFY(makeFirmware(QStringList { format, path, QStringLiteral("--product"), usb ? "0x1f01" : "0x2017",
                             QStringLiteral("--hw"), usb ? "3" : "1", QStringLiteral("--version"), "41" }
        + extra));

    // The folder is read during construction, since the count is checked with no further call.
    FirmwareManager manager(nullptr, dir.path());
    QCOMPARE(manager.firmwareList()->count(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(manager.firmwareList()->at(0)->version, 41);
}

void TestFirmware::usbContainerFields()
{
    QTemporaryDir dir;
    // Placed in a subfolder, so a match also shows that the scan descends into directories and
    // keeps the full path.
    const QString path = dir.filePath(QStringLiteral("sub/pid1f01hw0004.kavriusbfw"));
    QVERIFY(makeFirmware({ "usb", path, "--product", "0x1f01", "--hw", "4", "--version", "52", "--loader-id", "0xbeef",
        "--fill", "0x5a" }));

    FirmwareManager manager(nullptr, dir.path());
    Firmware* fw = manager.findById(0x1F01, 4);
    QVERIFY(fw);
    QCOMPARE(fw->path, path);
    QCOMPARE(fw->type, Firmware::Main);
    QCOMPARE(fw->product, 0x1F01);
    QCOMPARE(fw->hardwareVersion, 4);
    QCOMPARE(fw->version, 52);
    QCOMPARE(fw->loaderId, quint16(0xBEEF));
    QCOMPARE(fw->startBlock, (ByteVector { 0x01, 0x1F, 0x04, 0x00, 0x0C, 0xB1, 0x17, 0x5A }));
    // 57088 bytes, each of them the --fill value; the same length is the built-in USB
    // placeholder's image size and, in the driver tests, 3568 writes of 16 bytes.
    QCOMPARE(fw->image, ByteVector(57088, 0x5A));
    // This USB image carries no sections, unlike the general container in the next test.
    QVERIFY(fw->sections.isEmpty());
    QVERIFY(!fw->placeholder);
}

void TestFirmware::generalContainerFields()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pid2017hw0001.wifi"));
    QVERIFY(makeFirmware({ "general", path, "--product", "0x2017", "--hw", "1", "--version", "0x0203", "--loader-id",
        "7", "--section", "0x08000000:300", "--section", "0x08010000:5" }));

    FirmwareManager manager(nullptr, dir.path());
    // The .wifi file is typed WiFiModule, so a Main lookup for the same product and hardware finds
    // nothing.
    QVERIFY(!manager.findById(0x2017, 1, Firmware::Main));
    Firmware* fw = manager.findById(0x2017, 1, Firmware::WiFiModule);
    QVERIFY(fw);
    QCOMPARE(fw->version, 0x0203);
    QCOMPARE(fw->loaderId, quint16(7));
    QCOMPARE(fw->startBlock.size(), 8);
    QCOMPARE(fw->sections.size(), 2);
    QCOMPARE(fw->sections.at(0).first, 0x08000000u);
    QCOMPARE(fw->sections.at(0).second.size(), 300);
    QCOMPARE(fw->sections.at(1).first, 0x08010000u);
    QCOMPARE(fw->sections.at(1).second.size(), 5);
    // The image is the whole unpacked payload: 8 + 8 + 4 + sections + 8 + 2 + 8 + 8 + two sized blocks.
    QCOMPARE(fw->image.size(), 8 + 8 + 4 + (8 + 300) + (8 + 5) + 8 + 2 + 2 + 2 + 2 + 2 + 8 + (4 + 12) + 4);
    // Bytes 8 to 15 of the unpacked payload are the start block, the second 8-byte field in the
    // size sum above.
    QCOMPARE(fw->image.mid(8, 8), fw->startBlock);
}

void TestFirmware::findByIdFirstMatch()
{
    QTemporaryDir dir;
    // Two main images with the same product and hardware in different subfolders, plus a stub; all
    // three are listed, so duplicates are kept rather than merged.
    QVERIFY(makeFirmware({ "general", dir.filePath("a/pid2017hw0001.kavrifirmware"), "--product", "0x2017", "--hw", "1",
        "--version", "10" }));
    QVERIFY(makeFirmware({ "general", dir.filePath("b/pid2017hw0001.kavrifirmware"), "--product", "0x2017", "--hw", "1",
        "--version", "20" }));
    QVERIFY(makeFirmware(
        { "general", dir.filePath("pid2017hw0001.stub"), "--product", "0x2017", "--hw", "1", "--version", "30" }));

    FirmwareManager manager(nullptr, dir.path());
    const auto* list = manager.firmwareList();
    QCOMPARE(list->count(), 3);
    // The expected answer is whichever Main entry comes first in list order, so the test does not
    // depend on the order in which the scan visits a/ and b/.
    Firmware* firstMain = nullptr;
    for (int i = 0; i < list->count() && !firstMain; ++i) {
        if (list->at(i)->type == Firmware::Main)
            firstMain = list->at(i);
    }
    // Without a type argument findById behaves as a Main lookup, as the next line confirms.
    QCOMPARE(manager.findById(0x2017, 1), firstMain);
    QCOMPARE(manager.findById(0x2017, 1, Firmware::Main), firstMain);
    QCOMPARE(manager.findById(0x2017, 1, Firmware::Stub)->version, 30);
    // A wrong hardware version, a wrong product and a type with no file each give null.
    QVERIFY(!manager.findById(0x2017, 2));
    QVERIFY(!manager.findById(0x1F01, 1));
    QVERIFY(!manager.findById(0x2017, 1, Firmware::WiFiModule));
}

void TestFirmware::emptyFolder()
{
    QTemporaryDir dir;
    FirmwareManager manager(nullptr, dir.path());
    // With a folder given but empty, firmware() holds nothing: no built-in placeholder is added in
    // this case.
    QCOMPARE(manager.firmware()->count(), 0);
    QVERIFY(!manager.findById(0x1F01, 2));
    QVERIFY(!manager.findById(0x2017, 1, Firmware::Stub));
}

void TestFirmware::placeholderMarked_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("usb image") << QStringList { "usb", "pid1f01hw0002.kavriusbfw", "--product", "0x1f01", "--hw", "2" }
                               << false;
    QTest::newRow("usb placeholder") << QStringList { "usb", "pid1f01hw0002.kavriusbfw", "--product", "0x1f01", "--hw",
        "2", "--placeholder" } << true;
    QTest::newRow("general image") << QStringList { "general", "pid2017hw0001.stub", "--product", "0x2017", "--hw",
        "1" } << false;
    QTest::newRow("general placeholder") << QStringList { "general", "pid2017hw0001.stub", "--product", "0x2017",
        "--hw", "1", "--placeholder" } << true;
}

void TestFirmware::placeholderMarked()
{
    QFETCH(QStringList, args);
    QFETCH(bool, placeholder);
    QTemporaryDir dir;
    // Data rows hold only the file name; the path is completed here in this run's temporary
    // directory and stays argument 1 of the script call.
    args[1] = dir.filePath(args.at(1));
    QVERIFY(makeFirmware(args));
    FirmwareManager manager(nullptr, dir.path());
    QCOMPARE(manager.firmwareList()->count(), 1);
    QCOMPARE(manager.firmwareList()->at(0)->placeholder, placeholder);
}

void TestFirmware::builtInPlaceholders()
{
    // With no folder the manager lists only its built-in placeholders: four USB images for
    // hardware 2 to 5 and the three general types, seven in all.
    FirmwareManager manager;
    QCOMPARE(manager.firmwareList()->count(), 7);
    for (ushort hw = 2; hw <= 5; ++hw) {
        Firmware* fw = manager.findById(0x1F01, hw);
        QVERIFY2(fw, qPrintable(QStringLiteral("hardware version %1").arg(hw)));
        QCOMPARE(fw->version, 0);
        QVERIFY(fw->placeholder);
        // Each USB placeholder still has a full-size image, though its version is 0.
        QCOMPARE(fw->image.size(), 57088);
    }
    for (auto type : { Firmware::Main, Firmware::Stub, Firmware::WiFiModule }) {
        Firmware* fw = manager.findById(0x2017, 1, type);
        QVERIFY(fw);
        QCOMPARE(fw->version, 0);
        QVERIFY(fw->placeholder);
        // General placeholders come from Qt resources, whose paths begin with a colon.
        QVERIFY(fw->path.startsWith(QLatin1String(":/firmware/")));
    }
}

void TestFirmware::crc32()
{
    // 0xCBF43926 is the standard CRC-32 check value for the nine ASCII digits, so this pins the
    // polynomial, the initial value and the final inversion; a zero length gives 0, the CRC-32 of
    // no data.
    QCOMPARE(FirmwareManager::crc32buf("123456789", 9), 0xCBF43926u);
    QCOMPARE(FirmwareManager::crc32buf("123456789", 0), 0u);
    QCOMPARE(FirmwareManager::crc32buf("a", 1), 0xE8B7BE43u);
}

void TestFirmware::autoUpdateSetting()
{
    // Starts from an absent key so that the default can be observed.
    QSettings().remove(QStringLiteral("autoUpdateFirmware"));
    QTemporaryDir empty;
    {
        FirmwareManager manager(nullptr, empty.path());
        // An absent key reads as true.
        QVERIFY(manager.autoUpdateFirmware());
        QSignalSpy spy(&manager, &FirmwareManager::autoUpdateFirmwareChanged);
        manager.set_autoUpdateFirmware(false);
        // The repeated identical set must emit nothing, hence one signal for two calls, and the
        // value is written to settings as 0.
        manager.set_autoUpdateFirmware(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("autoUpdateFirmware")).toInt(), 0);
    }
    {
        FirmwareManager manager(nullptr, empty.path());
        QVERIFY(!manager.autoUpdateFirmware());
        // reset_autoUpdateFirmware makes the manager read the stored value again, here 1, so the
        // property turns true.
        QSettings().setValue(QStringLiteral("autoUpdateFirmware"), 1);
        manager.reset_autoUpdateFirmware();
        QVERIFY(manager.autoUpdateFirmware());
    }
    // A stored value that does not convert to a number falls back to the default, true.
    QSettings().setValue(QStringLiteral("autoUpdateFirmware"), QStringLiteral("not a number"));
    FirmwareManager manager(nullptr, empty.path());
    QVERIFY(manager.autoUpdateFirmware());
}

void TestFirmware::singleton()
{
    QTemporaryDir empty;
    // No manager may exist at this point; every manager in the earlier tests was local and has
    // been destroyed.
    QVERIFY(!FirmwareManager::instance());
    {
        FirmwareManager manager(nullptr, empty.path());
        QCOMPARE(FirmwareManager::instance(), &manager);
    }
    // Destruction clears the instance, so instance() does not return the destroyed object.
    QVERIFY(!FirmwareManager::instance());
}

QTEST_GUILESS_MAIN(TestFirmware)
#include "tst_firmware.moc"
