#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// The few USB operations the transport and the monitor need, so that their logic runs unchanged on
// libusb and on the scripted backend of the tests.

enum class UsbStatus {
    Ok,
    TimedOut,
    Stall,
    NoDevice,
    NotFound,
    AccessDenied,
    Busy,
    Cancelled,
    Overflow,
    NotSupported,
    Error
};

const char* usbStatusName(UsbStatus status);

enum class UsbOpenResult {
    Opened,
    NotFound,
    AccessDenied, // the device node refuses us: missing udev rule or group
    NotClaimed, // opened, but the interface could not be taken from its kernel driver
    Failed,
};

enum class UsbTransferType { Control, Isochronous, Bulk, Interrupt };

struct UsbEndpoint {
    quint8 address = 0; // bit 7 set: IN
    UsbTransferType type = UsbTransferType::Bulk;
    quint16 maxPacketSize = 0; // bytes
    quint8 interval = 0;

    bool isIn() const { return address & 0x80; }
};

// The USB 2.0 standard setup packet.
struct UsbSetup {
    quint8 requestType = 0;
    quint8 request = 0;
    quint16 value = 0;
    quint16 index = 0;
    quint16 length = 0;

    bool isIn() const { return requestType & 0x80; }
};

// A device as the bus sees it; location is "<bus>-<port>[.<port>...]", stable while it stays plugged in.
struct UsbPresentDevice {
    quint16 vendor = 0;
    quint16 product = 0;
    QString location;

    bool operator==(const UsbPresentDevice& o) const
    {
        return vendor == o.vendor && product == o.product && location == o.location;
    }
};

// One reusable IN transfer of a data endpoint. The callback runs on the backend's event thread, once per
// successful submit, never from inside submit(); the bytes stay valid until the transfer is submitted again.
class UsbReadTransfer {
public:
    using Callback = std::function<void(UsbStatus status, const quint8* bytes, int count)>;
    virtual ~UsbReadTransfer() = default; // only while not in flight
    virtual UsbStatus submit() = 0;
    virtual void cancel() = 0; // the callback follows (Cancelled, or whatever the transfer finished with)
};

// An opened device with its interface claimed. Destroying it cancels whatever is still in flight and
// returns only after those callbacks have run; read transfers must be destroyed before it.
class UsbDeviceHandle {
public:
    using ControlCallback = std::function<void(UsbStatus status, const quint8* bytes, int count)>;

    virtual ~UsbDeviceHandle() = default;
    // Endpoints of alternate setting 0 of the claimed interface; ok false when the query failed.
    virtual QVector<UsbEndpoint> endpoints(bool* ok) = 0;
    // Blocking control transfer; data holds setup.length bytes (read into for IN, sent for OUT).
    virtual UsbStatus control(const UsbSetup& setup, quint8* data, unsigned timeoutMs, int* transferred) = 0;
    // Asynchronous control transfer. The callback runs once, normally on the event thread; a backend may
    // also finish at once and call it from inside this call, so callers must not rely on either.
    virtual UsbStatus submitControl(
        const UsbSetup& setup, const quint8* outData, unsigned timeoutMs, ControlCallback done)
        = 0;
    virtual std::unique_ptr<UsbReadTransfer> createRead(
        const UsbEndpoint& endpoint, int length, UsbReadTransfer::Callback done)
        = 0;
    virtual UsbStatus clearHalt(quint8 endpoint) = 0;
};

class UsbBackend {
public:
    using PlugCallback = std::function<void(bool arrived, const UsbPresentDevice& device)>;

    virtual ~UsbBackend() = default;

    virtual bool isValid() const = 0;
    virtual QVector<UsbPresentDevice> presentDevices() = 0;
    virtual std::unique_ptr<UsbDeviceHandle> open(const UsbPresentDevice& device, UsbOpenResult* result) = 0;
    // Arrival and removal of devices of one vendor, reported on a backend thread. Returns a registration id,
    // 0 on failure. After unwatchPlugs returns, the callback is not called again.
    virtual int watchPlugs(quint16 vendor, PlugCallback callback) = 0;
    virtual void unwatchPlugs(int id) = 0;

    // The backend of the process: the installed one, else the libusb backend (created on first use).
    static UsbBackend* instance();
    // Tests install their scripted backend; nullptr returns to libusb. The caller keeps ownership.
    static void setInstance(UsbBackend* backend);
};

// Interface paths keep the form of the other platform ("\\?\USB#VID_1224&PID_1F01#<location>#{GUID}",
// upper case) so that the path parsing and the product table work on them unchanged.
QString usbInterfacePath(const UsbPresentDevice& device, const QString& classGuid);
bool parseUsbInterfacePath(const QString& path, UsbPresentDevice* device);
