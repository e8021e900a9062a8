/*
 * Implements UsbDevice on top of UsbBackend. Opening claims the sensor interface through the
 * backend. Vendor requests run as blocking or asynchronous control transfers, and at most one
 * asynchronous request is pending, guarded by m_pendingCount. Polling starts a UsbPollThread that
 * streams the first IN bulk or interrupt endpoint into data signals. The session counter, bumped
 * by close(), lets late control completions be dropped before and after they are queued to the GUI
 * thread.
 */
#include "devices/usbdevice.h"

#include "devices/streamclock.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcUsb, "usb", QtWarningMsg)

namespace {

constexpr quint8 RequestTypeIn = 0xC0; // device-to-host, vendor, device recipient
constexpr quint8 RequestTypeOut = 0x40; // host-to-device, vendor, device recipient

unsigned requestTimeout(const VendorRequest& r)
{
    // A timeout of 0 in the request means ControlTimeoutMs (10000 ms).
    return r.timeout ? r.timeout : UsbDevice::ControlTimeoutMs;
}

UsbSetup setupOf(const VendorRequest& r)
{
    UsbSetup s;
    s.requestType = r.isRead() ? RequestTypeIn : RequestTypeOut;
    s.request = r.request;
    s.value = r.value;
    s.index = r.index;
    s.length = r.isRead() ? r.length : quint16(r.data.size());
    return s;
}

// Fills in the outcome of a finished transfer: count bytes moved, data holding what a read received.
void settle(VendorRequest& r, bool ok, int count)
{
    r.transferred = count;
    // Examples: a read of length 64 that gets 10 bytes without exactLength succeeds, with data
    // shrunk to 10 bytes. With exactLength set it fails and data is emptied. A write succeeds only
    // if every byte was sent.
    const int expected = r.isRead() ? int(r.length) : r.data.size();
    if (!ok) {
        r.success = false;
    } else if (count == expected) {
        r.success = true;
    } else if (r.isRead() && !r.exactLength && count >= 0 && count < expected) {
        r.data.resize(count);
        r.success = true;
    } else {
        r.success = false;
    }
    if (r.isRead() && !r.success)
        r.data.clear();
}

// These statuses mean the device is gone or the read was cancelled, so resubmitting cannot help.
bool endsReader(UsbStatus s)
{
    return s == UsbStatus::NoDevice || s == UsbStatus::NotFound || s == UsbStatus::Cancelled;
}

} // namespace

// Keeps the data endpoint's reads in flight. Completions arrive on the backend's event thread and are
// handed over in completion order; this thread emits them and resubmits, and is the one place that may
// block (clearing a stall), which the event thread must never do.
class UsbPollThread : public QThread {
public:
    UsbPollThread(UsbDevice* device, UsbDeviceHandle* handle, const UsbEndpoint& pipe)
        : m_device(device)
        , m_handle(handle)
        , m_pipe(pipe)
    {
    }

    void requestStop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopRequested = true;
        m_wake.notify_all();
    }

protected:
    void run() override
    {
        // Each buffer is at least ReadBufferSize, for example 1024 bytes for an endpoint whose
        // packet size is 1024.
        const int length = qMax<int>(UsbDevice::ReadBufferSize, m_pipe.maxPacketSize);
        std::vector<std::unique_ptr<UsbReadTransfer>> reads;
        std::deque<int> free;
        for (int i = 0; i < UsbDevice::ReadsInFlight; ++i) {
            // The callback only queues the read's index and its buffer pointer. That buffer stays
            // unchanged until this thread has emitted the data and resubmitted the read.
            auto read = m_handle->createRead(m_pipe, length, [this, i](UsbStatus s, const quint8* b, int n) {
                const qint64 ms = kq::StreamClock::system().steadyMs();
                std::lock_guard<std::mutex> lock(m_mutex);
                m_done.push_back({ i, s, b, n, ms });
                m_wake.notify_all();
            });
            reads.push_back(std::move(read));
            // A read that could not be created stays as a null entry, never enters the free list,
            // and is skipped at cancel time.
            if (reads.back())
                free.push_back(i);
        }

        bool stop = false;
        while (!stop) {
            // Resubmits every idle read before waiting, so up to ReadsInFlight transfers stay
            // queued.
            while (!free.empty() && !stop) {
                const int i = free.front();
                free.pop_front();
                if (stopRequested()) {
                    stop = true;
                    break;
                }
                stop = !submit(reads[i].get());
            }
            if (stop)
                break;

            Completion c;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopRequested || !m_done.empty(); });
                if (m_stopRequested)
                    break;
                c = m_done.front();
                m_done.pop_front();
                // The in-flight count drops only when a completion is taken here, which keeps it
                // consistent with what remains in m_done.
                --m_inFlight;
            }
            if (c.status == UsbStatus::Ok) {
                if (c.count > 0)
                    m_device->_bulkTransferCallback(c.ms, c.bytes, c.count);
                free.push_back(c.read);
            } else if (endsReader(c.status)) {
                stop = true;
            } else if (c.status == UsbStatus::Stall || c.status == UsbStatus::Error) {
                if (m_handle->clearHalt(m_pipe.address) == UsbStatus::Ok)
                    free.push_back(c.read);
                else
                    stop = true;
            } else {
                // Other statuses, such as TimedOut or Overflow, only recycle the read.
                free.push_back(c.read);
            }
        }

        // Every transfer still in flight is cancelled and its callback awaited before the transfers are
        // freed: freeing one the backend still owns corrupts its memory.
        for (auto& read : reads) {
            if (read)
                read->cancel();
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] {
                // Completions still queued are discounted on each wake, so the loop waits only for
                // callbacks that have not yet arrived.
                m_inFlight -= int(m_done.size());
                m_done.clear();
                return m_inFlight == 0;
            });
        }
        reads.clear();
    }

private:
    struct Completion {
        int read = -1;
        UsbStatus status = UsbStatus::Ok;
        const quint8* bytes = nullptr;
        int count = 0;
        qint64 ms = 0;
    };

    bool stopRequested()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopRequested;
    }

    // Returns false when the reader must end; a read that cannot be submitted leaves the pool.
    bool submit(UsbReadTransfer* read)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Counted before submission and undone on failure, so the count never lags behind a
            // completion.
            ++m_inFlight;
        }
        const UsbStatus s = read->submit();
        if (s == UsbStatus::Ok)
            return true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_inFlight;
        }
        if (endsReader(s))
            return false;
        if (s == UsbStatus::Stall || s == UsbStatus::Error)
            return m_handle->clearHalt(m_pipe.address) == UsbStatus::Ok;
        return true;
    }

    UsbDevice* const m_device;
    UsbDeviceHandle* const m_handle;
    const UsbEndpoint m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Completion> m_done;
    int m_inFlight = 0;
    bool m_stopRequested = false;
};

UsbDevice::UsbDevice(const QString& path, ushort vendor, ushort product, QObject* parent)
    : UsbDeviceBase(vendor, product, parent)
{
    // The path is kept as the address and only parsed in open().
    setAddress(path);
}

UsbDevice::~UsbDevice()
{
    // The reader is stopped first because it uses the handle that close() releases.
    if (pollingStarted())
        stopPolling();
    if (opened())
        close();
}

bool UsbDevice::open()
{
    if (opened())
        return true;
    UsbPresentDevice where;
    UsbBackend* backend = UsbBackend::instance();
    // Fails without setting an error flag when there is no backend or the address does not parse
    // as a USB interface path.
    if (!backend || !parseUsbInterfacePath(address(), &where))
        return false;
    UsbOpenResult result = UsbOpenResult::Failed;
    m_handle = backend->open(where, &result);
    if (result != UsbOpenResult::Opened || !m_handle) {
        m_handle.reset();
        if (result == UsbOpenResult::AccessDenied)
            update_errorInsufficientPermission(true);
        else if (result == UsbOpenResult::NotClaimed)
            update_errorNoWinUsbDriver(true);
        return false;
    }
    update_opened(true);
    return true;
}

void UsbDevice::close()
{
    if (!opened())
        return;
    // The reader works on the handle; it has to end before the handle goes.
    if (pollingStarted())
        stopPolling();
    // The session is bumped before the handle goes, so the cancelled request's callback sees a
    // newer session.
    m_session.fetchAndAddOrdered(1);
    // Cancels a request still in flight and waits for its callback, which sees the new session and
    // only frees the slot.
    m_handle.reset();
    m_pendingRequest = VendorRequest();
    m_pendingCount.storeRelease(0);
    update_opened(false);
}

void UsbDevice::startPolling()
{
    if (pollingStarted() || !m_handle)
        return;
    bool ok = false;
    // Polling silently stays off when the endpoints cannot be read or no IN bulk or interrupt
    // endpoint exists.
    const QVector<UsbEndpoint> endpoints = m_handle->endpoints(&ok);
    if (!ok)
        return;
    const UsbEndpoint* pipe = nullptr;
    for (const UsbEndpoint& e : endpoints) {
        if (e.isIn() && (e.type == UsbTransferType::Bulk || e.type == UsbTransferType::Interrupt)) {
            pipe = &e;
            break;
        }
    }
    if (!pipe)
        return;
    // Copied because pipe points into the local endpoints vector.
    m_pipe = *pipe;
    m_pollThread = new UsbPollThread(this, m_handle.get(), m_pipe);
    m_pollThread->start(QThread::InheritPriority);
    update_pollingStarted(true);
}

void UsbDevice::stopPolling()
{
    if (!pollingStarted())
        return;
    if (m_pollThread) {
        // wait() returns only after run() has cancelled its reads and collected every callback, so
        // no read callback remains afterwards.
        m_pollThread->requestStop();
        m_pollThread->wait();
        delete m_pollThread;
        m_pollThread = nullptr;
    }
    update_pollingStarted(false);
}

bool UsbDevice::vendorRequest(VendorRequest& r)
{
    // Refused while an asynchronous request holds the slot.
    if (!m_handle || m_pendingCount.loadAcquire() != 0)
        return false;
    const UsbSetup setup = setupOf(r);
    if (r.isRead())
        r.data.resize(r.length);
    int count = -1;
    const UsbStatus s = m_handle->control(setup, r.data.data(), requestTimeout(r), &count);
    if (s != UsbStatus::Ok) {
        r.transferred = -1;
        r.success = false;
        r.timedOut = s == UsbStatus::TimedOut;
        if (r.isRead())
            r.data.clear();
        return false;
    }
    settle(r, true, count);
    return r.success;
}

bool UsbDevice::vendorRequestAsync(VendorRequest r)
{
    // The compare-and-set from 0 to 1 claims the single slot; a second request made before
    // completion is refused.
    if (!m_handle || !m_pendingCount.testAndSetOrdered(0, 1))
        return false;
    if (r.isRead())
        r.data.resize(r.length);
    m_pendingRequest = r;
    // The session at submission travels with the callback and is compared against the current one
    // on completion.
    const int session = m_session.loadAcquire();
    const UsbStatus s = m_handle->submitControl(setupOf(r), r.isRead() ? nullptr : r.data.constData(),
        requestTimeout(r), [this, session](UsbStatus status, const quint8* bytes, int count) {
            _controlTransferCallback(session, status, bytes, count);
        });
    if (s != UsbStatus::Ok) {
        // A backend that finished at once has already completed the request; only a refused
        // submission is undone here.
        m_pendingRequest = VendorRequest();
        m_pendingCount.storeRelease(0);
        return false;
    }
    return true;
}

// Runs on the backend's event thread. Received bytes are copied into the request's own buffer,
// limited to its size.
void UsbDevice::_controlTransferCallback(int session, UsbStatus status, const quint8* bytes, int count)
{
    VendorRequest r = m_pendingRequest;
    m_pendingRequest = VendorRequest();
    const bool ok = status == UsbStatus::Ok;
    if (r.isRead() && bytes && count > 0)
        std::copy(bytes, bytes + qMin(count, r.data.size()), r.data.data());
    settle(r, ok, ok ? count : qMax(count, 0));
    r.timedOut = status == UsbStatus::TimedOut;
    // The slot is released before the session check, so even a stale completion frees it.
    m_pendingCount.storeRelease(0);
    if (session != m_session.loadAcquire())
        return;
    // Always delivered from the event loop, never from inside vendorRequestAsync: a driver sets its own
    // pending flag after the call returns, and a completion inside the call would leave it set forever.
    QMetaObject::invokeMethod(
        this, [this, session, r] { _deliverCompletion(session, r); }, Qt::QueuedConnection);
}

// Checked again because close() may run between queuing and delivery.
void UsbDevice::_deliverCompletion(int session, const VendorRequest& request)
{
    if (session == m_session.loadAcquire())
        emit requestCompleted(request);
}

// Runs on the poll thread; ms is the steady-clock time when the read finished.
void UsbDevice::_bulkTransferCallback(qint64 ms, const quint8* bytes, int count)
{
    emit data(ms, dataBlock(product(), bytes, count));
}

ByteVector UsbDevice::dataBlock(ushort product, const quint8* bytes, int count)
{
    if (count <= 0)
        return ByteVector();
    if (product == 0x0E || product == 0x22)
        return bufToVector(bytes, count);
    // For example, a count of 300 (0x012C) gives the header 0x88, 0x2C, 0x01, 0x00, 0x00 and a
    // block of 305 bytes.
    ByteVector block(5 + count);
    block[0] = 0x88;
    for (int i = 0; i < 4; ++i)
        block[1 + i] = quint8(quint32(count) >> (8 * i));
    std::copy(bytes, bytes + count, block.data() + 5);
    return block;
}
