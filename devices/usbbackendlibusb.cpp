/*
 * Wraps libusb behind the UsbBackend and UsbDeviceHandle interfaces. LibusbBackend owns one libusb
 * context and one event thread, and every asynchronous completion and hotplug callback runs on
 * that thread. Each LibusbHandle claims interface 0 and tracks its submitted transfers in a shared
 * multiset, so its destructor can cancel them and wait until all their callbacks have returned.
 * Reads are LibusbRead objects that reuse one transfer and buffer for every submission. Plug
 * changes come from libusb hotplug callbacks or, if those are unavailable, from comparing device
 * lists, and reach watchers through notify filtered by vendor.
 */
#include "devices/usbbackendlibusb.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QStringList>

#include <libusb.h>

#include <condition_variable>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Maps libusb_error codes to UsbStatus; any code not listed, including LIBUSB_ERROR_IO, becomes
// Error.
UsbStatus statusOfError(int error)
{
    switch (error) {
    case LIBUSB_SUCCESS:
        return UsbStatus::Ok;
    case LIBUSB_ERROR_TIMEOUT:
        return UsbStatus::TimedOut;
    case LIBUSB_ERROR_PIPE:
        return UsbStatus::Stall;
    case LIBUSB_ERROR_NO_DEVICE:
        return UsbStatus::NoDevice;
    case LIBUSB_ERROR_NOT_FOUND:
        return UsbStatus::NotFound;
    case LIBUSB_ERROR_ACCESS:
        return UsbStatus::AccessDenied;
    case LIBUSB_ERROR_BUSY:
        return UsbStatus::Busy;
    case LIBUSB_ERROR_OVERFLOW:
        return UsbStatus::Overflow;
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return UsbStatus::NotSupported;
    default:
        return UsbStatus::Error;
    }
}

// Maps a completed transfer's libusb_transfer_status to UsbStatus; LIBUSB_TRANSFER_ERROR and
// unknown values become Error.
UsbStatus statusOfTransfer(int status)
{
    switch (status) {
    case LIBUSB_TRANSFER_COMPLETED:
        return UsbStatus::Ok;
    case LIBUSB_TRANSFER_TIMED_OUT:
        return UsbStatus::TimedOut;
    case LIBUSB_TRANSFER_STALL:
        return UsbStatus::Stall;
    case LIBUSB_TRANSFER_NO_DEVICE:
        return UsbStatus::NoDevice;
    case LIBUSB_TRANSFER_CANCELLED:
        return UsbStatus::Cancelled;
    case LIBUSB_TRANSFER_OVERFLOW:
        return UsbStatus::Overflow;
    default:
        return UsbStatus::Error;
    }
}

// Builds the identity that open() matches against: vendor and product from the descriptor, and a
// location of bus plus port chain. For example, bus 3 behind ports 1 then 4 gives "3-1.4". A
// device with no port numbers, or a failed (negative) port query, gives "3-0".
UsbPresentDevice describe(libusb_device* device)
{
    UsbPresentDevice d;
    libusb_device_descriptor desc;
    if (libusb_get_device_descriptor(device, &desc) == LIBUSB_SUCCESS) {
        d.vendor = desc.idVendor;
        d.product = desc.idProduct;
    }
    uint8_t ports[8];
    const int n = libusb_get_port_numbers(device, ports, int(sizeof ports));
    QStringList chain;
    for (int i = 0; i < n; ++i)
        chain.append(QString::number(ports[i]));
    d.location = QString::number(libusb_get_bus_number(device)) + QLatin1Char('-')
        + (chain.isEmpty() ? QStringLiteral("0") : chain.join(QLatin1Char('.')));
    return d;
}

constexpr int SensorInterface = 0;

class LibusbHandle : public UsbDeviceHandle {
public:
    LibusbHandle(libusb_device_handle* handle)
        : m_handle(handle)
    {
    }

    ~LibusbHandle() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (libusb_transfer* t : std::set<libusb_transfer*>(m_inFlight.begin(), m_inFlight.end()))
            libusb_cancel_transfer(t);
        m_idle.wait(lock, [this] { return m_inFlight.empty(); });
        lock.unlock();
        libusb_release_interface(m_handle, SensorInterface);
        libusb_close(m_handle);
    }

    // Lists the endpoints of alternate setting 0 of interface 0 only. *ok stays false when the
    // configuration cannot be read or interface 0 is absent.
    QVector<UsbEndpoint> endpoints(bool* ok) override
    {
        QVector<UsbEndpoint> result;
        *ok = false;
        libusb_config_descriptor* config = nullptr;
        if (libusb_get_active_config_descriptor(libusb_get_device(m_handle), &config) != LIBUSB_SUCCESS)
            return result;
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const libusb_interface& itf = config->interface[i];
            if (itf.num_altsetting < 1 || itf.altsetting[0].bInterfaceNumber != SensorInterface)
                continue;
            const libusb_interface_descriptor& alt = itf.altsetting[0];
            for (int e = 0; e < alt.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& ep = alt.endpoint[e];
                UsbEndpoint u;
                u.address = ep.bEndpointAddress;
                // Bits 0–1 of bmAttributes hold the USB transfer type and are cast straight to
                // UsbTransferType.
                u.type = UsbTransferType(ep.bmAttributes & 0x03);
                // Bits 11–12 hold the high-bandwidth multiplier and are dropped, so 0x1400 yields
                // 1024.
                u.maxPacketSize = ep.wMaxPacketSize & 0x07FF;
                u.interval = ep.bInterval;
                result.append(u);
            }
            *ok = true;
        }
        libusb_free_config_descriptor(config);
        return result;
    }

    // Blocks until the transfer ends; transferred is -1 on any failure and otherwise the byte
    // count libusb reports.
    UsbStatus control(const UsbSetup& s, quint8* data, unsigned timeoutMs, int* transferred) override
    {
        const int r
            = libusb_control_transfer(m_handle, s.requestType, s.request, s.value, s.index, data, s.length, timeoutMs);
        *transferred = r < 0 ? -1 : r;
        return r < 0 ? statusOfError(r) : UsbStatus::Ok;
    }

    // The buffer holds the 8-byte setup packet followed by the data stage. For an OUT request the
    // caller's bytes are copied in, so outData need not outlive the call.
    UsbStatus submitControl(const UsbSetup& s, const quint8* outData, unsigned timeoutMs, ControlCallback done) override
    {
        libusb_transfer* t = libusb_alloc_transfer(0);
        if (!t)
            return UsbStatus::Error;
        auto* buffer = static_cast<unsigned char*>(std::malloc(LIBUSB_CONTROL_SETUP_SIZE + s.length));
        if (!buffer) {
            libusb_free_transfer(t);
            return UsbStatus::Error;
        }
        libusb_fill_control_setup(buffer, s.requestType, s.request, s.value, s.index, s.length);
        if (!s.isIn() && s.length && outData)
            std::memcpy(buffer + LIBUSB_CONTROL_SETUP_SIZE, outData, s.length);
        auto* op = new ControlOp { this, std::move(done) };
        libusb_fill_control_transfer(t, m_handle, buffer, &LibusbHandle::controlDone, op, timeoutMs);
        // With this flag libusb frees the buffer together with the transfer, both in controlDone
        // and on a failed submission.
        t->flags = LIBUSB_TRANSFER_FREE_BUFFER;
        // On a refused submission, the undo deletes the ControlOp, because controlDone will never
        // run to free it.
        return submit(t, [op] { delete op; });
    }

    std::unique_ptr<UsbReadTransfer> createRead(
        const UsbEndpoint& endpoint, int length, UsbReadTransfer::Callback done) override;

    UsbStatus clearHalt(quint8 endpoint) override { return statusOfError(libusb_clear_halt(m_handle, endpoint)); }

    // Submits t and keeps it counted as in flight until its callback finished; on failure frees t.
    template <typename Undo> UsbStatus submit(libusb_transfer* t, Undo undo, bool freeOnFailure = true)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The transfer is counted before it is submitted. If it were counted afterwards, its
            // completion could reach finished() first and leave a stale entry that the destructor
            // would wait on forever.
            m_inFlight.insert(t);
        }
        const int r = libusb_submit_transfer(t);
        if (r == LIBUSB_SUCCESS)
            return UsbStatus::Ok;
        finished(t);
        undo();
        if (freeOnFailure)
            libusb_free_transfer(t);
        return statusOfError(r);
    }

    // Removes only one occurrence of t from the multiset, so a read counted twice stays in flight
    // until both callbacks have finished. Wakes the destructor on every call.
    void finished(libusb_transfer* t)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_inFlight.find(t);
        if (it != m_inFlight.end())
            m_inFlight.erase(it);
        m_idle.notify_all();
    }

    libusb_device_handle* handle() const { return m_handle; }

private:
    struct ControlOp {
        LibusbHandle* owner;
        ControlCallback done;
    };

    // Runs on the event thread. The transfer is freed before finished(t) is called, and finished
    // only uses the pointer as a lookup key.
    static void LIBUSB_CALL controlDone(libusb_transfer* t)
    {
        auto* op = static_cast<ControlOp*>(t->user_data);
        LibusbHandle* owner = op->owner;
        op->done(statusOfTransfer(t->status), libusb_control_transfer_get_data(t), t->actual_length);
        delete op;
        libusb_free_transfer(t);
        owner->finished(t);
    }

    libusb_device_handle* const m_handle;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    // A read may be resubmitted before its previous callback has quite returned, so one transfer can be
    // counted twice for a moment.
    std::multiset<libusb_transfer*> m_inFlight;
};

class LibusbRead : public UsbReadTransfer {
public:
    // The transfer is filled once with this object as user data and a timeout of 0, which libusb
    // treats as no timeout. Later submissions reuse it unchanged.
    LibusbRead(LibusbHandle* owner, const UsbEndpoint& endpoint, int length, Callback done)
        : m_owner(owner)
        , m_buffer(size_t(length))
        , m_done(std::move(done))
    {
        m_transfer = libusb_alloc_transfer(0);
        if (!m_transfer)
            return;
        if (endpoint.type == UsbTransferType::Interrupt)
            libusb_fill_interrupt_transfer(
                m_transfer, owner->handle(), endpoint.address, m_buffer.data(), length, &LibusbRead::readDone, this, 0);
        else
            libusb_fill_bulk_transfer(
                m_transfer, owner->handle(), endpoint.address, m_buffer.data(), length, &LibusbRead::readDone, this, 0);
    }

    ~LibusbRead() override
    {
        if (m_transfer)
            libusb_free_transfer(m_transfer);
    }

    // False when libusb could not allocate the transfer; createRead then returns null.
    bool isValid() const { return m_transfer != nullptr; }

    UsbStatus submit() override
    {
        // freeOnFailure is false because this object keeps and frees its own transfer, and may
        // submit it again.
        return m_owner->submit(
            m_transfer, [] {}, false);
    }

    void cancel() override { libusb_cancel_transfer(m_transfer); }

private:
    static void LIBUSB_CALL readDone(libusb_transfer* t)
    {
        auto* self = static_cast<LibusbRead*>(t->user_data);
        // The reader may free this object as soon as the callback has handed the completion over.
        LibusbHandle* owner = self->m_owner;
        self->m_done(statusOfTransfer(t->status), t->buffer, t->actual_length);
        owner->finished(t);
    }

    LibusbHandle* const m_owner;
    std::vector<unsigned char> m_buffer;
    Callback m_done;
    libusb_transfer* m_transfer = nullptr;
};

std::unique_ptr<UsbReadTransfer> LibusbHandle::createRead(
    const UsbEndpoint& endpoint, int length, UsbReadTransfer::Callback done)
{
    auto read = std::make_unique<LibusbRead>(this, endpoint, length, std::move(done));
    if (!read->isValid())
        return nullptr;
    return read;
}

} // namespace

// If libusb_init fails, m_context is null, no event thread starts, isValid() is false and every
// public method returns an empty result.
LibusbBackend::LibusbBackend()
{
    if (libusb_init(&m_context) != LIBUSB_SUCCESS) {
        m_context = nullptr;
        return;
    }
    m_hotplug = libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG);
    m_thread = std::thread([this] { eventLoop(); });
}

LibusbBackend::~LibusbBackend()
{
    if (!m_context)
        return;
    // The interrupt wakes the event thread out of its 250 ms wait, so join() returns promptly.
    m_stop = true;
    libusb_interrupt_event_handler(m_context);
    if (m_thread.joinable())
        m_thread.join();
    // Deregistration and unreferencing happen after the join, so no hotplug callback can touch
    // m_known at the same time.
    if (m_hotplugRegistered)
        libusb_hotplug_deregister_callback(m_context, m_hotplugHandle);
    for (auto& known : m_known)
        libusb_unref_device(known.first);
    libusb_exit(m_context);
}

LibusbBackend* LibusbBackend::processBackend()
{
    // A function-local static, built on first use and destroyed at process exit.
    static LibusbBackend backend;
    return &backend;
}

QVector<UsbPresentDevice> LibusbBackend::presentDevices()
{
    QVector<UsbPresentDevice> result;
    if (!m_context)
        return result;
    libusb_device** list = nullptr;
    // A negative n means the list failed; the loop is then skipped and nothing is freed.
    const ssize_t n = libusb_get_device_list(m_context, &list);
    for (ssize_t i = 0; i < n; ++i)
        result.append(describe(list[i]));
    if (n >= 0)
        libusb_free_device_list(list, 1);
    return result;
}

std::unique_ptr<UsbDeviceHandle> LibusbBackend::open(const UsbPresentDevice& wanted, UsbOpenResult* result)
{
    *result = UsbOpenResult::NotFound;
    if (!m_context)
        return nullptr;
    libusb_device** list = nullptr;
    const ssize_t n = libusb_get_device_list(m_context, &list);
    libusb_device* device = nullptr;
    for (ssize_t i = 0; i < n && !device; ++i) {
        // Takes the first device whose description equals wanted.
        if (describe(list[i]) == wanted)
            device = list[i];
    }
    libusb_device_handle* handle = nullptr;
    int r = LIBUSB_ERROR_NOT_FOUND;
    // The device is opened before the list is freed with unref, because that unref could drop the
    // device's last reference.
    if (device)
        r = libusb_open(device, &handle);
    if (n >= 0)
        libusb_free_device_list(list, 1);
    if (r != LIBUSB_SUCCESS) {
        *result = r == LIBUSB_ERROR_ACCESS                                 ? UsbOpenResult::AccessDenied
            : (r == LIBUSB_ERROR_NOT_FOUND || r == LIBUSB_ERROR_NO_DEVICE) ? UsbOpenResult::NotFound
                                                                           : UsbOpenResult::Failed;
        return nullptr;
    }
    // Lets libusb detach a kernel driver from the interface while it is claimed.
    libusb_set_auto_detach_kernel_driver(handle, 1);
    r = libusb_claim_interface(handle, SensorInterface);
    if (r != LIBUSB_SUCCESS) {
        libusb_close(handle);
        *result = r == LIBUSB_ERROR_ACCESS ? UsbOpenResult::AccessDenied : UsbOpenResult::NotClaimed;
        return nullptr;
    }
    *result = UsbOpenResult::Opened;
    return std::make_unique<LibusbHandle>(handle);
}

// Returns a watch id starting at 1, or 0 when there is no context. One hotplug callback matching
// any device serves every watch; filtering by vendor happens in notify.
int LibusbBackend::watchPlugs(quint16 vendor, PlugCallback callback)
{
    if (!m_context)
        return 0;
    std::lock_guard<std::mutex> lock(m_watchMutex);
    if (m_hotplug && !m_hotplugRegistered) {
        libusb_hotplug_callback_handle handle = 0;
        const int r = libusb_hotplug_register_callback(
            m_context, libusb_hotplug_event(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
            libusb_hotplug_flag(0), LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
            [](libusb_context* c, libusb_device* d, libusb_hotplug_event e, void* self) {
                return LibusbBackend::hotplugCallback(c, d, int(e), self);
            },
            this, &handle);
        if (r != LIBUSB_SUCCESS)
            m_hotplug = false;
        else {
            m_hotplugRegistered = true;
            m_hotplugHandle = handle;
        }
    }
    // The first watch in polling mode records the current list as a baseline, so devices already
    // present are not reported as arrivals.
    if (!m_hotplug && m_watches.empty()) {
        m_polled = presentDevices();
        m_lastPoll = QDateTime::currentMSecsSinceEpoch();
    }
    const int id = m_nextWatch++;
    m_watches[id] = Watch { vendor, std::move(callback) };
    return id;
}

void LibusbBackend::unwatchPlugs(int id)
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    m_watches.erase(id);
}

int LibusbBackend::hotplugCallback(libusb_context*, libusb_device* device, int event, void* self)
{
    auto* backend = static_cast<LibusbBackend*>(self);
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED) {
        const UsbPresentDevice d = describe(device);
        // emplace succeeds only for a device not yet known, so each device holds exactly one
        // reference however often it arrives.
        if (backend->m_known.emplace(device, d).second)
            libusb_ref_device(device);
        backend->notify(true, d);
    } else {
        auto it = backend->m_known.find(device);
        // A removal of a device never seen arriving is reported with whatever describe can still
        // read from it.
        if (it == backend->m_known.end()) {
            backend->notify(false, describe(device));
        } else {
            const UsbPresentDevice d = it->second;
            libusb_unref_device(it->first);
            backend->m_known.erase(it);
            backend->notify(false, d);
        }
    }
    // Returning 0 keeps the callback registered with libusb.
    return 0;
}

void LibusbBackend::notify(bool arrived, const UsbPresentDevice& device)
{
    // Held while calling: once unwatchPlugs has taken the lock, no callback of that watch still runs.
    std::lock_guard<std::mutex> lock(m_watchMutex);
    // A callback that calls watchPlugs or unwatchPlugs would lock the non-recursive m_watchMutex
    // again and deadlock.
    for (const auto& w : m_watches) {
        if (w.second.vendor == device.vendor)
            w.second.callback(arrived, device);
    }
}

void LibusbBackend::eventLoop()
{
    while (!m_stop) {
        // The 250 ms timeout bounds how long m_stop goes unchecked and how late a poll can run.
        timeval tv { 0, 250000 };
        libusb_handle_events_timeout_completed(m_context, &tv, nullptr);
        if (!m_hotplug)
            pollPlugs();
    }
}

void LibusbBackend::pollPlugs()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    {
        std::lock_guard<std::mutex> lock(m_watchMutex);
        // Polls at most every PlugPollMs, and not at all without a watch.
        if (m_watches.empty() || now - m_lastPoll < PlugPollMs)
            return;
        m_lastPoll = now;
    }
    // The device list is read outside the lock, so watchers are not blocked during the libusb
    // query.
    const QVector<UsbPresentDevice> present = presentDevices();
    QVector<UsbPresentDevice> previous;
    {
        std::lock_guard<std::mutex> lock(m_watchMutex);
        previous = m_polled;
        m_polled = present;
    }
    // Removals are reported before arrivals. With previous {A, B} and present {B, C}, A is
    // reported as left, then C as arrived.
    for (const UsbPresentDevice& d : previous) {
        if (!present.contains(d))
            notify(false, d);
    }
    for (const UsbPresentDevice& d : present) {
        if (!previous.contains(d))
            notify(true, d);
    }
}
