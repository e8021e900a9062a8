/*
 * Builds the registry of built-in firmware images by walking a folder once, at construction, and
 * parsing two container formats: a fixed-layout USB container and a general container whose
 * zlib-packed payload lists address/data sections. A file name must carry "pid" and "hw" followed
 * by four hex digits, and the ids stored inside the container must match them before a Firmware
 * object is appended to the list model. The auto-update setting is read from QSettings at
 * construction and written back by a lambda on every change signal. Lookups scan the list in
 * order, so the first entry matching product, hardware version and type wins.
 */
#include "devices/firmwaremanager.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <zlib.h>

#include <cstring>

// The containers are compiled into kq_devices, a static library: without an explicit reference the
// linker drops the resource object and ":/firmware" is empty.
static void initFirmwareResource()
{
    Q_INIT_RESOURCE(firmware);
}

// Messages below warning level are off unless logging rules enable them.
Q_LOGGING_CATEGORY(fwLog, "fw", QtWarningMsg)

namespace {

const char SettingsKey[] = "autoUpdateFirmware";
// A container header starts with a length byte (32 here, 29 for the general text) followed by this
// text; only those characters are compared, never the terminating NUL.
const char UsbText[] = "\r\nKAVRI USB firmware file     \r\n";
const char GeneralText[] = "\r\nKAVRI firmware4 file     \r\n";
// Length byte, marker text and, at offset 100, a u32 that must be 1.
constexpr int GeneralHeader = 104;

quint16 le16(const char* p)
{
    // Each byte is cast to quint8 first, so bytes of 0x80 and above do not sign-extend; bytes
    // 0x34, 0x12 give 0x1234.
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

quint32 le32(const char* p)
{
    return quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) | (quint32(quint8(p[2])) << 16)
        | (quint32(quint8(p[3])) << 24);
}

// The four characters after the last occurrence of marker in the file name, as a hexadecimal
// number. Strict: four hex digits, nothing else (no sign, blank or "0x").
bool idFromName(const QString& name, const QString& marker, ushort* out)
{
    // Case-sensitive. For "fw_pid2017_hw0001.stub" the marker "pid" yields "2017", so 0x2017, and
    // "hw" yields 1.
    const int pos = name.lastIndexOf(marker);
    if (pos < 0)
        return false;
    const QString digits = name.mid(pos + marker.size(), 4);
    // Fewer than four characters after the marker fail.
    if (digits.size() != 4)
        return false;
    for (QChar c : digits) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    *out = ushort(digits.toUInt(nullptr, 16));
    return true;
}

bool idsFromPath(const QString& path, ushort* product, ushort* hardware)
{
    const QString name = QFileInfo(path).fileName();
    // Both markers are required; when "pid" is missing, hardware is never written.
    return idFromName(name, QStringLiteral("pid"), product) && idFromName(name, QStringLiteral("hw"), hardware);
}

// Inflates a zlib stream whose unpacked size is known; the declared size bounds the output, so a
// container cannot make the reader allocate more than it announced.
bool inflateExactly(const QByteArray& packed, quint32 expected, QByteArray* out)
{
    // Empty input, a zero size or one above 256 MiB fail before anything is allocated.
    if (packed.isEmpty() || expected == 0 || expected > 256u * 1024u * 1024u)
        return false;
    // The output is sized to exactly the declared length; zlib cannot write past avail_out.
    out->resize(int(expected));
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    zs.next_out = reinterpret_cast<Bytef*>(out->data());
    zs.avail_out = uInt(expected);
    // One call with Z_FINISH: a stream producing more than expected fills the buffer and stops
    // short of Z_STREAM_END, and truncated input also fails.
    int rc = inflate(&zs, Z_FINISH);
    // A stream that ends early leaves total_out below expected and is rejected. out is not shrunk
    // on failure; callers ignore it then.
    const bool whole = rc == Z_STREAM_END && zs.total_out == expected;
    // Runs on success and failure alike, freeing zlib's state.
    inflateEnd(&zs);
    return whole;
}

// Reads little-endian fields in order; any read past the end marks the reader failed.
class PayloadReader {
public:
    explicit PayloadReader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos == m_bytes.size(); }

    const char* take(quint32 n)
    {
        // The comparison is unsigned against the bytes left, so a huge n fails. Once failed, every
        // later read returns nullptr or 0.
        if (!m_ok || n > quint32(m_bytes.size() - m_pos)) {
            m_ok = false;
            return nullptr;
        }
        const char* p = m_bytes.constData() + m_pos;
        m_pos += int(n);
        return p;
    }
    quint16 u16()
    {
        const char* p = take(2);
        return p ? le16(p) : 0;
    }
    quint32 u32()
    {
        const char* p = take(4);
        return p ? le32(p) : 0;
    }
    ByteVector bytes(quint32 n)
    {
        const char* p = take(n);
        // An empty vector on failure; ok() tells the caller.
        return p ? ByteVector::fromRaw(p, n) : ByteVector();
    }
    // If the length read fails, u32() gives 0 and take(0) still fails, because m_ok is already
    // false.
    void skipSized() { take(u32()); }

private:
    // A reference: the reader must not outlive the array it reads.
    const QByteArray& m_bytes;
    int m_pos = 0;
    bool m_ok = true;
};

} // namespace

// The most recently constructed manager; the destructor clears it only if it still points to
// itself.
FirmwareManager* FirmwareManager::s_instance = nullptr;

Firmware::Firmware(QObject* parent)
    : QObject(parent)
{
}

FirmwareManager::FirmwareManager(QObject* parent, const QString& root)
    : QObject(parent)
{
    // Must run before the walk below, or ":/firmware" lists nothing.
    initFirmwareResource();
    // Assigned directly, so no change signal fires and the stored value is not rewritten.
    m_autoUpdateFirmware = readStoredAutoUpdate();
    m_firmware = new QQmlObjectListModel<Firmware>(this, QByteArray(), QByteArray());
    s_instance = this;
    // Stores 1 or 0, the integer form readStoredAutoUpdate expects.
    connect(this, &FirmwareManager::autoUpdateFirmwareChanged, this,
        [](bool value) { QSettings().setValue(QLatin1String(SettingsKey), value ? 1 : 0); });

    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A USB container that fails to parse falls through, matches none of the suffixes below
        // and is skipped.
        if (path.endsWith(QLatin1String(".kavriusbfw")) && _readUsbFirmware(path))
            continue;
        // The return value is ignored: unreadable or mismatching files are skipped silently.
        if (path.endsWith(QLatin1String(".kavrifirmware")) || path.endsWith(QLatin1String(".stub"))
            || path.endsWith(QLatin1String(".wifi")))
            _readFirmware(path);
    }
}

FirmwareManager::~FirmwareManager()
{
    if (s_instance == this)
        s_instance = nullptr;
}

FirmwareManager* FirmwareManager::instance()
{
    return s_instance;
}

quint32 FirmwareManager::crc32buf(const char* data, unsigned length)
{
    // Empty or null input returns 0, which is also the CRC-32 of no bytes.
    if (length == 0 || !data)
        return 0;
    return quint32(crc32(0L, reinterpret_cast<const Bytef*>(data), uInt(length)));
}

QByteArray FirmwareManager::placeholderMark()
{
    return QByteArrayLiteral("KAVRI PLACEHOLDER FIRMWARE - NOT A SENSOR IMAGE");
}

Firmware* FirmwareManager::findById(ushort product, ushort hardwareVersion, Firmware::FirmwareType type) const
{
    // Linear scan; null entries are skipped.
    for (int i = 0; i < m_firmware->count(); ++i) {
        Firmware* f = m_firmware->at(i);
        if (f && f->product == product && f->hardwareVersion == hardwareVersion && f->type == type)
            return f;
    }
    return nullptr;
}

Firmware* FirmwareManager::findById(ushort product, ushort hardwareVersion) const
{
    return findById(product, hardwareVersion, Firmware::Main);
}

void FirmwareManager::set_autoUpdateFirmware(bool value)
{
    // An equal value emits nothing, so QSettings is not rewritten.
    if (value == m_autoUpdateFirmware)
        return;
    m_autoUpdateFirmware = value;
    emit autoUpdateFirmwareChanged(m_autoUpdateFirmware);
}

void FirmwareManager::reset_autoUpdateFirmware()
{
    // Re-reads the stored value; when it equals the current one, nothing is emitted.
    set_autoUpdateFirmware(readStoredAutoUpdate());
}

bool FirmwareManager::readStoredAutoUpdate()
{
    bool ok = false;
    const int stored = QSettings().value(QLatin1String(SettingsKey), 1).toInt(&ok);
    // A missing key defaults to 1, and a value that does not convert to an integer also counts as
    // enabled; only a stored 0 disables. "yes" fails toInt and gives true.
    return !ok || stored != 0;
}

bool FirmwareManager::_readUsbFirmware(const QString& path)
{
    ushort product = 0;
    ushort hardware = 0;
    // The name is checked before the file is opened.
    if (!idsFromPath(path, &product, &hardware))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole fixed block must be present.
    const QByteArray b = file.read(UsbContainerBlock);
    if (b.size() != UsbContainerBlock)
        return false;
    const char* d = b.constData();
    // The file length must equal the block plus the byte count in the block's last four bytes;
    // quint64 keeps the sum from overflowing.
    if (quint64(file.size()) != quint64(UsbContainerBlock) + le32(d + 57514))
        return false;
    if (quint8(d[0]) != 32 || std::memcmp(d + 1, UsbText, 32) != 0 || le32(d + 97) != 2)
        return false;
    // CRC over bytes 101 to 57493, compared with the u32 stored at 57494.
    if (crc32buf(d + 101, 57494 - 101) != le32(d + 57494))
        return false;
    // The ids inside the block must equal those in the file name.
    if (le16(d + 57205) != product || le16(d + 57234) != hardware)
        return false;

    auto* fw = new Firmware;
    fw->path = path;
    fw->type = Firmware::Main;
    fw->product = product;
    fw->hardwareVersion = hardware;
    fw->version = le16(d + 57236);
    fw->loaderId = le16(d + 57207);
    fw->startBlock = ByteVector::fromRaw(d + 101, 8);
    // The start block occupies 101 to 108 and the image starts at 109, ending at 57196, before the
    // id fields.
    fw->image = ByteVector::fromRaw(d + 109, UsbImageSize);
    fw->placeholder = b.mid(109, placeholderMark().size()) == placeholderMark();
    m_firmware->append(fw);
    return true;
}

bool FirmwareManager::_readFirmware(const QString& path)
{
    // The suffix sets the type; the constructor only passes the three accepted suffixes.
    Firmware::FirmwareType type = Firmware::Main;
    if (path.endsWith(QLatin1String(".stub")))
        type = Firmware::Stub;
    else if (path.endsWith(QLatin1String(".wifi")))
        type = Firmware::WiFiModule;
    else if (!path.endsWith(QLatin1String(".kavrifirmware")))
        return false;
    ushort product = 0;
    ushort hardware = 0;
    if (!idsFromPath(path, &product, &hardware))
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(GeneralHeader);
    if (header.size() != GeneralHeader)
        return false;
    if (quint8(header[0]) != 29 || std::memcmp(header.constData() + 1, GeneralText, 29) != 0
        || le32(header.constData() + 100) != 1)
        return false;
    // Two u32s follow the header: the unpacked size and the CRC of the unpacked payload.
    const QByteArray sizes = file.read(8);
    if (sizes.size() != 8)
        return false;
    const quint32 payloadSize = le32(sizes.constData());
    const quint32 storedCrc = le32(sizes.constData() + 4);
    // The rest of the file is the zlib stream.
    const QByteArray packed = file.readAll();
    QByteArray payload;
    if (!inflateExactly(packed, payloadSize, &payload))
        return false;
    if (crc32buf(payload.constData(), unsigned(payload.size())) != storedCrc)
        return false;

    // Payload layout: 8 bytes skipped, 8-byte start block, u32 section count, then per section an
    // address, a length and that many bytes, then 10 bytes skipped, four u16s, 8 bytes skipped and
    // two length-prefixed blocks.
    PayloadReader r(payload);
    r.take(8);
    const ByteVector startBlock = r.bytes(8);
    const quint32 count = r.u32();
    QVector<QPair<unsigned int, ByteVector>> sections;
    // Each section reads at least 8 bytes, so an inflated count ends the loop once the payload
    // runs out.
    for (quint32 i = 0; i < count && r.ok(); ++i) {
        const quint32 address = r.u32();
        const quint32 length = r.u32();
        const ByteVector data = r.bytes(length);
        // A section cut off by the end is not kept; the failure is caught by the end check.
        if (r.ok())
            sections.append(qMakePair(address, data));
    }
    r.take(8);
    r.take(2);
    const quint16 innerProduct = r.u16();
    const quint16 innerHardware = r.u16();
    const quint16 version = r.u16();
    const quint16 loaderId = r.u16();
    r.take(8);
    r.skipSized();
    r.skipSized();
    // Any trailing byte or short read rejects the file.
    if (!r.ok() || !r.atEnd())
        return false;
    if (innerProduct != product || innerHardware != hardware)
        return false;

    auto* fw = new Firmware;
    fw->path = path;
    fw->type = type;
    fw->product = product;
    fw->hardwareVersion = hardware;
    fw->version = version;
    fw->loaderId = loaderId;
    fw->startBlock = startBlock;
    fw->sections = sections;
    // The whole payload, not only the section data.
    fw->image = ByteVector::fromByteArray(payload);
    const QByteArray mark = placeholderMark();
    // Any section starting with the mark flags the image.
    for (const auto& s : sections) {
        if (s.second.size() >= mark.size()
            && std::memcmp(s.second.constData(), mark.constData(), size_t(mark.size())) == 0)
            fw->placeholder = true;
    }
    m_firmware->append(fw);
    return true;
}
