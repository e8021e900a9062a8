#pragma once

#include "devices/usbbackend.h"
#include "devices/usbdevicebase.h"

#include <QAtomicInt>
#include <QLoggingCategory>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcUsb)

class UsbPollThread;

// The USB transport of one sensor interface: vendor requests as control transfers and the data
// endpoint streamed by a reader thread that keeps ReadsInFlight transfers submitted.
class UsbDevice : public UsbDeviceBase {
    Q_OBJECT

public:
    static constexpr unsigned ControlTimeoutMs = 10000; // for requests without a time-out of their own
    static constexpr int ReadsInFlight = 32;
    static constexpr int ReadBufferSize = 512; // bytes; a larger endpoint packet size is used instead

    UsbDevice(const QString& path, ushort vendor, ushort product, QObject* parent = nullptr);
    ~UsbDevice() override;

    bool open() override;
    void close() override;
    void startPolling() override;
    void stopPolling() override;
    bool vendorRequest(VendorRequest& request) override;
    bool vendorRequestAsync(VendorRequest request) override;

    // Wraps one completed read as the drivers expect it: 0x88, the count as u32 little-endian, the bytes;
    // products 0x0E and 0x22 get the bytes alone.
    static ByteVector dataBlock(ushort product, const quint8* bytes, int count);

private:
    friend class UsbPollThread;

    void _controlTransferCallback(int session, UsbStatus status, const quint8* bytes, int count);
    void _bulkTransferCallback(qint64 ms, const quint8* bytes, int count);
    void _deliverCompletion(int session, const VendorRequest& request);

    std::unique_ptr<UsbDeviceHandle> m_handle;
    UsbEndpoint m_pipe;
    UsbPollThread* m_pollThread = nullptr;
    // Written by the GUI thread before m_pendingCount becomes 1, read and reset by the completion
    // callback before it returns to 0.
    VendorRequest m_pendingRequest;
    QAtomicInt m_pendingCount;
    // Counts open/close cycles, so that a completion of a request abandoned by close() is dropped.
    QAtomicInt m_session;
};
