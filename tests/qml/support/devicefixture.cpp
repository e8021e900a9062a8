/*
 * Gives the diagnostics QML tests sensor drivers that work without hardware, and a running sensor
 * simulator to talk to. The doubles are real drivers whose firmware update only changes visible
 * state and counts the call. set() writes their read-only properties through a table of update
 * calls keyed by name. adopt() is the path by which each created driver enters both the fixture's
 * list and the application's device list. clear(), which the destructor also runs, removes those
 * drivers and drops the simulator, its link and the temporary folders. Until startSimulator()
 * runs, every simulator call does nothing or returns empty, -1 or null.
 */
#include "devicefixture.h"

#include "app/appdata.h"
#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "support/sensorsimulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QUrl>
#include <QtQml>

#include <functional>

#include <unistd.h>

namespace {

// The drivers' own pretend update: the first step, no progress yet; real drivers would start
// talking to the sensor here.
template <typename Driver> class DriverDouble : public Driver {
public:
    using Driver::Driver;

    // Raised only by _startUpdateFirmware and read back through DeviceFixture::updateCalls.
    int updateCalls = 0;

    void _startUpdateFirmware() override
    {
        ++updateCalls;
        this->update_updateStatusText(QStringLiteral("Starting the firmware update"));
        this->update_updateProgress(-1);
        this->update_updating(true);
    }

protected:
    // The doubles offer a forced update like a driver with a usable built-in image.
    bool _firmwareUpdateImageUsable() const override { return true; }
};

using WiredDouble = DriverDouble<KavriQZ>;
using WirelessDouble = DriverDouble<KavriQZW>;

using Setter = std::function<void(KavriQZBase*, const QVariant&)>;

// Built once on first use and shared by every fixture. Keys are case-sensitive, so "SSID" finds
// its setter while "ssid" makes set() return false.
const QHash<QString, Setter>& setters()
{
    // clang-format off
    static const QHash<QString, Setter> table {
        { QStringLiteral("name"), [](KavriQZBase* d, const QVariant& v) { d->update_name(v.toString()); } },
        { QStringLiteral("serialNumber"), [](KavriQZBase* d, const QVariant& v) { d->update_serialNumber(v.toString()); } },
        { QStringLiteral("hardwareProduct"), [](KavriQZBase* d, const QVariant& v) { d->update_hardwareProduct(ushort(v.toUInt())); } },
        { QStringLiteral("hardwareVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_hardwareVersion(v.toInt()); } },
        { QStringLiteral("firmwareVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareVersion(v.toInt()); } },
        { QStringLiteral("firmwareMinorVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareMinorVersion(v.toInt()); } },
        { QStringLiteral("firmwareStubVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareStubVersion(v.toInt()); } },
        { QStringLiteral("firmwareWiFiVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareWiFiVersion(v.toInt()); } },
        { QStringLiteral("unsupportedHardware"), [](KavriQZBase* d, const QVariant& v) { d->update_unsupportedHardware(v.toBool()); } },
        { QStringLiteral("hardwareServiceRequired"), [](KavriQZBase* d, const QVariant& v) { d->update_hardwareServiceRequired(v.toBool()); } },
        { QStringLiteral("updating"), [](KavriQZBase* d, const QVariant& v) { d->update_updating(v.toBool()); } },
        { QStringLiteral("updateStatusText"), [](KavriQZBase* d, const QVariant& v) { d->update_updateStatusText(v.toString()); } },
        { QStringLiteral("updateProgress"), [](KavriQZBase* d, const QVariant& v) { d->update_updateProgress(v.toDouble()); } },
        { QStringLiteral("firmwareStubUpdateAvailable"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareStubUpdateAvailable(v.toBool()); } },
        { QStringLiteral("firmwareUpdateAvailable"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareUpdateAvailable(v.toBool()); } },
        { QStringLiteral("firmwareWiFiUpdateAvailable"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareWiFiUpdateAvailable(v.toBool()); } },
        { QStringLiteral("firmwareStubUpdateVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareStubUpdateVersion(v.toInt()); } },
        { QStringLiteral("firmwareUpdateVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareUpdateVersion(v.toInt()); } },
        { QStringLiteral("firmwareWiFiUpdateVersion"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareWiFiUpdateVersion(v.toInt()); } },
        { QStringLiteral("firmwareUpgradeRequired"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareUpgradeRequired(v.toBool()); } },
        { QStringLiteral("firmwareStubUpgradeRequired"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareStubUpgradeRequired(v.toBool()); } },
        { QStringLiteral("firmwareWiFiUpgradeRequired"), [](KavriQZBase* d, const QVariant& v) { d->update_firmwareWiFiUpgradeRequired(v.toBool()); } },
        { QStringLiteral("initialized"), [](KavriQZBase* d, const QVariant& v) { d->update_initialized(v.toBool()); } },
        { QStringLiteral("unsupportedTarget"), [](KavriQZBase* d, const QVariant& v) { d->update_unsupportedTarget(v.toBool()); } },
        { QStringLiteral("SSID"), [](KavriQZBase* d, const QVariant& v) {
            // The Wi-Fi names exist only on the wireless driver. On a wired double this setter
            // does nothing, yet set() still reports true.
            if (auto* w = qobject_cast<KavriQZW*>(d))
                w->update_SSID(v.toString().toUtf8());
        } },
        { QStringLiteral("accessPointSSID"), [](KavriQZBase* d, const QVariant& v) {
            // Same wireless-only rule; the text is stored as UTF-8 bytes.
            if (auto* w = qobject_cast<KavriQZW*>(d))
                w->update_accessPointSSID(v.toString().toUtf8());
        } },
    };
    // clang-format on
    return table;
}

const char* const ForceFirmwareUpdateVariable = "KQ_TEST_FORCE_FIRMWARE_UPDATE";

void registerFixture()
{
    // Writes the settings before registering the type; both happen before AppData exists, which is
    // the only point at which these settings take effect.
    kq::test::DeviceFixture::prepareSettings();
    qmlRegisterType<kq::test::DeviceFixture>("KavriTest.Devices", 1, 0, "DeviceFixture");
}

} // namespace

// Runs while the application object is being built, before the test setup creates AppData.
Q_COREAPP_STARTUP_FUNCTION(registerFixture)

namespace kq::test {

DeviceFixture::DeviceFixture(QObject* parent)
    : QObject(parent)
{
}

DeviceFixture::~DeviceFixture()
{
    clear();
}

bool DeviceFixture::forceFirmwareUpdateRun()
{
    // An unset or non-numeric variable reads as 0, so only the exact value 1 turns the mode on.
    return qEnvironmentVariableIntValue(ForceFirmwareUpdateVariable) == 1;
}

void DeviceFixture::prepareSettings()
{
    if (!forceFirmwareUpdateRun())
        return;
    // The names the program gives itself in main; the test setup's folders are in place already.
    QSettings settings(QStringLiteral("KAVRI Electronics"), QStringLiteral("Kavri Quorix"));
    settings.setValue(QStringLiteral("enableForceFirmwareUpdate"), 1);
}

void DeviceFixture::adopt(KavriQZBase* driver)
{
    // Held as a QPointer, so a driver deleted elsewhere is skipped by clear() rather than deleted
    // twice.
    m_drivers.append(driver);
    // Without an AppData instance the driver is still tracked, just not listed.
    if (AppData* app = AppData::instance())
        app->deviceList()->append(driver);
}

QObject* DeviceFixture::addWired()
{
    // Parented to the fixture as well as tracked, so it cannot outlive the fixture.
    auto* driver = new WiredDouble(this);
    driver->update_hardwareProduct(0x1F01);
    adopt(driver);
    return driver;
}

QObject* DeviceFixture::addWireless()
{
    auto* driver = new WirelessDouble(this);
    driver->update_hardwareProduct(0x2017);
    adopt(driver);
    return driver;
}

bool DeviceFixture::set(QObject* device, const QString& property, const QVariant& value)
{
    auto* driver = qobject_cast<KavriQZBase*>(device);
    const auto it = setters().constFind(property);
    // An unknown object and an unknown name both give false and change nothing.
    if (!driver || it == setters().constEnd())
        return false;
    (*it)(driver, value);
    return true;
}

void DeviceFixture::addProfile(QObject* device, int index, const QString& ssid, bool secure)
{
    // Only wireless drivers have a profile list; any other object is ignored.
    if (auto* driver = qobject_cast<KavriQZW*>(device))
        driver->wlanProfiles()->append(new WlanProfile(index, ssid.toUtf8(), secure));
}

int DeviceFixture::updateCalls(QObject* device) const
{
    // dynamic_cast is used because the double template declares no Q_OBJECT, so the meta-object
    // cannot tell a double from a plain driver. A -1 result marks a driver that is not a double.
    if (auto* wired = dynamic_cast<WiredDouble*>(device))
        return wired->updateCalls;
    if (auto* wireless = dynamic_cast<WirelessDouble*>(device))
        return wireless->updateCalls;
    return -1;
}

void DeviceFixture::clear()
{
    AppData* app = AppData::instance();
    // Drivers deleted elsewhere leave null pointers here, and those are skipped.
    for (const QPointer<KavriQZBase>& driver : qAsConst(m_drivers)) {
        if (!driver)
            continue;
        // The driver leaves the device list before it is deleted, so the list never holds a
        // deleted driver.
        if (app && app->deviceList()->contains(driver))
            app->deviceList()->remove(driver);
        delete driver.data();
    }
    m_drivers.clear();
    // Drivers go first because the simulator driver keeps a raw pointer to the link; then the
    // link, then the simulator it talks to.
    m_link.reset();
    m_simulator.reset();
    // readOnlyFolder() removed write permission from some of these folders; it is given back
    // before they are dropped.
    for (const auto& folder : m_folders)
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_folders.clear();
}

bool DeviceFixture::startSimulator()
{
    // Any earlier simulator is destroyed here, along with its Wi-Fi changes and recorded requests.
    m_simulator.reset(new SensorSimulator);
    // The object is kept even when start() fails, so the setters still act on it.
    return m_simulator->start();
}

void DeviceFixture::setSimulatorChannel(int channel)
{
    // The channel is cut to 8 bits, so 300 is stored as 44.
    if (m_simulator)
        m_simulator->wifi().channel = quint8(channel);
}

void DeviceFixture::setSimulatorMode(int mode, const QString& joinedSsid)
{
    if (!m_simulator)
        return;
    m_simulator->wifi().mode = quint8(mode);
    m_simulator->wifi().joinedSsid = joinedSsid.toUtf8();
}

void DeviceFixture::addSimulatorProfile(const QString& ssid, const QString& password)
{
    if (!m_simulator)
        return;
    SensorSimulator::Profile profile;
    auto& profiles = m_simulator->wifi().profiles;
    // Indices count from 1 in the order the profiles are added, so the third profile gets 3.
    profile.index = quint8(profiles.size() + 1);
    profile.ssid = ssid.toUtf8();
    profile.password = password.toUtf8();
    profiles.append(profile);
}

QObject* DeviceFixture::connectSimulator()
{
    if (!m_simulator)
        return nullptr;
    // The link as the network search fills it from the simulator's discovery reply.
    m_link.reset(new IpDevice);
    m_link->update_vendor(0x1224);
    m_link->update_product(0x2017);
    m_link->update_hardwareVersion(m_simulator->identity().hardwareVersion);
    m_link->update_firmwareVersion(m_simulator->identity().firmwareVersion);
    // The serial bytes are shown as lowercase hex.
    m_link->update_serialNumber(QString::fromLatin1(m_simulator->identity().serial.toHex()));
    m_link->update_ip(m_simulator->address());
    m_link->update_port(m_simulator->tcpPort());
    // A plain KavriQZW rather than a double, so updateCalls returns -1 for it.
    auto* driver = new KavriQZW(this);
    // The driver keeps the link by raw pointer, and clear() deletes drivers before the link for
    // that reason.
    driver->set_device(m_link.get());
    adopt(driver);
    return driver;
}

QString DeviceFixture::simulatorPassword() const
{
    return m_simulator ? QString::fromUtf8(m_simulator->wifi().accessPointPassword) : QString();
}

int DeviceFixture::simulatorChannel() const
{
    return m_simulator ? m_simulator->wifi().channel : -1;
}

QString DeviceFixture::simulatorAddress() const
{
    return m_simulator ? m_simulator->wifi().accessPointAddress.toString() : QString();
}

int DeviceFixture::simulatorMode() const
{
    return m_simulator ? m_simulator->wifi().mode : -1;
}

QStringList DeviceFixture::simulatorProfiles() const
{
    QStringList names;
    if (!m_simulator)
        return names;
    for (const SensorSimulator::Profile& p : m_simulator->wifi().profiles)
        names << QString::fromUtf8(p.ssid) + (p.password.isEmpty() ? QString() : QStringLiteral("*"));
    return names;
}

QVariantList DeviceFixture::writtenRequests() const
{
    QVariantList codes;
    if (!m_simulator)
        return codes;
    for (const SensorSimulator::Request& r : m_simulator->requests()) {
        // Reads are left out, so the list holds only what changed on the sensor.
        if (!r.isRead())
            codes << int(r.request);
    }
    return codes;
}

void DeviceFixture::clearRequests()
{
    if (m_simulator)
        m_simulator->clearRequests();
}

bool DeviceFixture::synchronised(QObject* device) const
{
    auto* driver = qobject_cast<KavriQZW*>(device);
    // A null or non-wireless object counts as not synchronised.
    return driver && driver->syncStage() == KavriQZW::SyncIdle && !driver->requestPending();
}

QString DeviceFixture::folder()
{
    // Each folder lives until clear() runs or the fixture goes, so every path handed out stays
    // valid for the test.
    m_folders.push_back(std::make_unique<QTemporaryDir>());
    return m_folders.back()->path();
}

QString DeviceFixture::readOnlyFolder()
{
    if (geteuid() == 0)
        return QStringLiteral("/proc");
    const QString path = folder();
    // The owner keeps read and list permission but loses write, so creating a file inside fails
    // for any user but root.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

bool DeviceFixture::fileExists(const QString& path)
{
    return QFile::exists(path);
}

QString DeviceFixture::localFile(const QVariant& url)
{
    // A string value is converted to a URL first; a URL without the file scheme gives an empty
    // string.
    return url.toUrl().toLocalFile();
}

}
