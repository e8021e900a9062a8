/*
 * Chooses the process's USB backend and converts between device descriptions and interface paths.
 * instance() prefers a backend installed through setInstance() and otherwise falls back to the
 * libusb one. The installed pointer is atomic, so storing and loading it from different threads
 * does not race on the pointer itself. A location made only of digits, dots and dashes survives
 * the round trip through usbInterfacePath() and parseUsbInterfacePath().
 */
#include "devices/usbbackend.h"
#include "devices/usbbackendlibusb.h"

#include <QRegularExpression>

#include <atomic>

namespace {
std::atomic<UsbBackend*> installedBackend { nullptr };
}

const char* usbStatusName(UsbStatus status)
{
    switch (status) {
    case UsbStatus::Ok:
        return "ok";
    case UsbStatus::TimedOut:
        return "timed out";
    case UsbStatus::Stall:
        return "stall";
    case UsbStatus::NoDevice:
        return "no device";
    case UsbStatus::NotFound:
        return "not found";
    case UsbStatus::AccessDenied:
        return "access denied";
    case UsbStatus::Busy:
        return "busy";
    case UsbStatus::Cancelled:
        return "cancelled";
    case UsbStatus::Overflow:
        return "overflow";
    case UsbStatus::NotSupported:
        return "not supported";
    case UsbStatus::Error:
        break;
    }
    // Error, and any value outside the listed cases, is named "error".
    return "error";
}

UsbBackend* UsbBackend::instance()
{
    if (UsbBackend* backend = installedBackend.load())
        return backend;
    return LibusbBackend::processBackend();
}

void UsbBackend::setInstance(UsbBackend* backend)
{
    installedBackend.store(backend);
}

QString usbInterfacePath(const UsbPresentDevice& device, const QString& classGuid)
{
    // toUpper covers the whole path, including the location and the GUID. For example, vendor
    // 0x1224 and product 0x1f01 give "VID_1224&PID_1F01".
    return QStringLiteral("\\\\?\\USB#VID_%1&PID_%2#%3#%4")
        .arg(device.vendor, 4, 16, QLatin1Char('0'))
        .arg(device.product, 4, 16, QLatin1Char('0'))
        .arg(device.location, classGuid)
        .toUpper();
}

bool parseUsbInterfacePath(const QString& path, UsbPresentDevice* device)
{
    // Matches case-insensitively and only up to the location; whatever follows the next '#' is not
    // checked.
    static const QRegularExpression form(
        QStringLiteral("^\\\\\\\\\\?\\\\USB#VID_([0-9A-F]{4})&PID_([0-9A-F]{4})#([0-9.-]+)#"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(path);
    if (!m.hasMatch())
        return false;
    // Four hex digits always fit in a quint16.
    device->vendor = quint16(m.captured(1).toUInt(nullptr, 16));
    device->product = quint16(m.captured(2).toUInt(nullptr, 16));
    device->location = m.captured(3);
    return true;
}
