/*
 * Simulates a USB bus for device tests. It keeps a list of present devices, opens handles on them,
 * records every control request, answers from a queue of prepared replies and runs completions on
 * its own event thread. One mutex guards all state except the plug watchers, which use a separate
 * recursive mutex. Completions, cancellations and plug notices go through the job queue that
 * eventLoop() drains with the lock released, and sync() waits until that queue is empty and no job
 * is running. Reads wait in an in-flight queue until completeRead() or cancel(). A control
 * completion runs at once, runs on the event thread, or is held until releaseHeld() or the handle
 * is destroyed.
 */
#include "fakeusbbackend.h"

#include <algorithm>

class FakeUsbBackend::FakeReadImpl : public UsbReadTransfer {
public:
    // The buffer has the requested length; completions longer than that are cut to fit.
    FakeReadImpl(FakeUsbBackend* bus, int length, Callback done)
        : m_bus(bus)
        , m_buffer(length)
        , m_done(std::move(done))
    {
    }

    UsbStatus submit() override
    {
        std::lock_guard<std::mutex> lock(m_bus->m_mutex);
        // A configured failure is returned without queuing the read, so no callback follows.
        if (m_bus->m_readSubmitStatus != UsbStatus::Ok)
            return m_bus->m_readSubmitStatus;
        // Kept as a raw pointer; completeRead() takes the oldest entry first.
        m_bus->m_readsInFlight.push_back(this);
        return UsbStatus::Ok;
    }

    void cancel() override
    {
        std::lock_guard<std::mutex> lock(m_bus->m_mutex);
        auto& q = m_bus->m_readsInFlight;
        auto it = std::find(q.begin(), q.end(), this);
        // The read was already completed or never submitted, so there is nothing to cancel and no
        // callback.
        if (it == q.end())
            return;
        q.erase(it);
        // Pushed straight onto the job queue because m_mutex is held here and post() would lock it
        // again.
        m_bus->m_jobs.push_back([this] { finish(UsbStatus::Cancelled, ByteVector()); });
        m_bus->m_wake.notify_all();
    }

    void finish(UsbStatus status, const ByteVector& bytes)
    {
        // Copies at most the buffer's length, so a 100-byte completion into a 64-byte read
        // delivers 64.
        const int n = std::min(bytes.size(), m_buffer.size());
        std::copy(bytes.constBegin(), bytes.constBegin() + n, m_buffer.data());
        // Counted before the callback runs: the device may return from its wait as soon as the
        // callback has handed the completion over, before this thread would run another line.
        {
            std::lock_guard<std::mutex> lock(m_bus->m_mutex);
            ++m_bus->m_readCallbacks;
        }
        m_done(status, m_buffer.constData(), n);
    }

private:
    FakeUsbBackend* const m_bus;
    ByteVector m_buffer;
    Callback m_done;
};

class FakeUsbBackend::FakeHandleImpl : public UsbDeviceHandle {
public:
    explicit FakeHandleImpl(FakeUsbBackend* bus)
        : m_bus(bus)
    {
    }

    ~FakeHandleImpl() override
    {
        // Like libusb: a transfer still held is cancelled and its callback awaited.
        std::function<void(UsbStatus)> held;
        {
            std::lock_guard<std::mutex> lock(m_bus->m_mutex);
            // Takes the held completion out under the lock so that releaseHeld() cannot run it as
            // well.
            std::swap(held, m_bus->m_held);
            --m_bus->m_openHandles;
        }
        // A held control request completes as Cancelled. sync() then waits until that job and any
        // earlier ones have run before the destructor returns.
        if (held)
            m_bus->post([held] { held(UsbStatus::Cancelled); });
        m_bus->sync();
    }

    QVector<UsbEndpoint> endpoints(bool* ok) override
    {
        std::lock_guard<std::mutex> lock(m_bus->m_mutex);
        *ok = m_bus->m_endpointsOk;
        return m_bus->m_endpoints;
    }

    UsbStatus control(const UsbSetup& setup, quint8* data, unsigned timeoutMs, int* transferred) override
    {
        const ControlReply reply = record(setup, data, timeoutMs, false);
        // A failed reply reports -1 bytes transferred along with the reply's own status.
        if (reply.status != UsbStatus::Ok) {
            *transferred = -1;
            return reply.status;
        }
        *transferred = deliver(setup, reply, data);
        return UsbStatus::Ok;
    }

    UsbStatus submitControl(
        const UsbSetup& setup, const quint8* outData, unsigned timeoutMs, ControlCallback done) override
    {
        Completion mode;
        {
            std::lock_guard<std::mutex> lock(m_bus->m_mutex);
            // A configured submit failure returns before the request is recorded, so it never
            // appears in controlCalls().
            if (m_bus->m_submitStatus != UsbStatus::Ok)
                return m_bus->m_submitStatus;
            // The mode is read once under the lock, so a later setCompletion() does not change how
            // this request completes.
            mode = m_bus->m_completion;
        }
        const ControlReply reply = record(setup, outData, timeoutMs, true);
        // Captures copies so it can run later on any thread. A non-Ok override, such as Cancelled
        // from the handle destructor, replaces the reply's status, and a failed reply delivers no
        // bytes.
        auto finish = [setup, reply, done](UsbStatus override) {
            ByteVector buffer(setup.length);
            const int n = reply.status == UsbStatus::Ok ? deliver(setup, reply, buffer.data()) : 0;
            done(override != UsbStatus::Ok ? override : reply.status, buffer.constData(), n);
        };
        switch (mode) {
        case Completion::AtOnce:
            // Runs on the caller's thread, before submitControl() returns.
            finish(UsbStatus::Ok);
            break;
        case Completion::OnEventThread:
            m_bus->post([finish] { finish(UsbStatus::Ok); });
            break;
        case Completion::Held: {
            std::lock_guard<std::mutex> lock(m_bus->m_mutex);
            // Only one completion is held; a second held request replaces the first.
            m_bus->m_held = finish;
            break;
        }
        }
        return UsbStatus::Ok;
    }

    std::unique_ptr<UsbReadTransfer> createRead(const UsbEndpoint&, int length, UsbReadTransfer::Callback done) override
    {
        return std::make_unique<FakeReadImpl>(m_bus, length, std::move(done));
    }

    UsbStatus clearHalt(quint8 endpoint) override
    {
        std::lock_guard<std::mutex> lock(m_bus->m_mutex);
        // Records the endpoint in every case and returns the configured status.
        m_bus->m_clearHalts.append(endpoint);
        return m_bus->m_clearHaltStatus;
    }

private:
    ControlReply record(const UsbSetup& setup, const quint8* data, unsigned timeoutMs, bool async)
    {
        ControlCall call;
        call.setup = setup;
        // Only OUT requests carry data to record; for IN requests, data is the destination and is
        // not read here.
        if (!setup.isIn())
            call.out = bufToVector(data, setup.length);
        call.timeoutMs = timeoutMs;
        call.async = async;
        std::lock_guard<std::mutex> lock(m_bus->m_mutex);
        m_bus->m_calls.append(call);
        // takeReply() does no locking of its own, so it runs while m_mutex is held. Replies pair
        // with requests in call order.
        return m_bus->takeReply();
    }

    static int deliver(const UsbSetup& setup, const ControlReply& reply, quint8* data)
    {
        // For OUT requests, a negative count reports the full setup length as sent; otherwise the
        // reply's count is reported as it is.
        if (!setup.isIn())
            return reply.count < 0 ? setup.length : reply.count;
        // For IN requests, copies the shorter of the prepared bytes and setup.length: 12 prepared
        // bytes for an 8-byte request copy 8. A non-negative count still overrides the number
        // reported.
        const int n = std::min<int>(reply.in.size(), setup.length);
        std::copy(reply.in.constBegin(), reply.in.constBegin() + n, data);
        return reply.count < 0 ? n : reply.count;
    }

    FakeUsbBackend* const m_bus;
};

FakeUsbBackend::FakeUsbBackend()
{
    // The event thread starts here and runs until the destructor stops it.
    m_thread = std::thread([this] { eventLoop(); });
}

FakeUsbBackend::~FakeUsbBackend()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // eventLoop() returns only once the queue is empty, so jobs already posted still run
        // before join().
        m_stop = true;
        m_wake.notify_all();
    }
    m_thread.join();
}

void FakeUsbBackend::post(std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.notify_all();
}

void FakeUsbBackend::eventLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) {
            if (m_stop)
                return;
            continue;
        }
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // m_busy covers the time after a job leaves the queue and before it finishes, when the
        // queue is already empty but sync() must still wait.
        m_busy = true;
        // Released while the job runs so callbacks can call back into the backend without
        // deadlocking.
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void FakeUsbBackend::sync()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

QVector<UsbPresentDevice> FakeUsbBackend::presentDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_present;
}

std::unique_ptr<UsbDeviceHandle> FakeUsbBackend::open(const UsbPresentDevice& device, UsbOpenResult* result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A device that is not present fails with NotFound, whatever result is configured.
    if (!m_present.contains(device)) {
        *result = UsbOpenResult::NotFound;
        return nullptr;
    }
    *result = m_openResult;
    if (m_openResult != UsbOpenResult::Opened)
        return nullptr;
    // Counted only when a handle is returned; the handle's destructor lowers the count again.
    ++m_openHandles;
    return std::make_unique<FakeHandleImpl>(this);
}

int FakeUsbBackend::watchPlugs(quint16 vendor, PlugCallback callback)
{
    // A configured failure returns 0 without registering the callback.
    if (m_watchFails)
        return 0;
    // Recursive, so a plug callback running under this lock on the event thread can call
    // watchPlugs() or unwatchPlugs() without locking itself out.
    std::lock_guard<std::recursive_mutex> lock(m_watchMutex);
    const int id = m_nextWatch++;
    m_watches[id] = { vendor, std::move(callback) };
    return id;
}

void FakeUsbBackend::unwatchPlugs(int id)
{
    std::lock_guard<std::recursive_mutex> lock(m_watchMutex);
    m_watches.erase(id);
}

void FakeUsbBackend::plug(const UsbPresentDevice& device, bool notifyWatchers)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The device is listed before watchers hear of it, so a callback that opens it finds it
        // present.
        m_present.append(device);
    }
    if (notifyWatchers)
        notify(true, device);
}

void FakeUsbBackend::unplug(const UsbPresentDevice& device, bool notifyWatchers)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Removed before watchers hear of it, so a callback that tries to open it gets NotFound.
        m_present.removeAll(device);
    }
    if (notifyWatchers)
        notify(false, device);
}

void FakeUsbBackend::notify(bool arrived, const UsbPresentDevice& device)
{
    // Runs on the event thread without m_mutex held; only watchers for the device's vendor are
    // called.
    post([this, arrived, device] {
        std::lock_guard<std::recursive_mutex> lock(m_watchMutex);
        for (const auto& w : m_watches) {
            if (w.second.first == device.vendor)
                w.second.second(arrived, device);
        }
    });
}

void FakeUsbBackend::setOpenResult(UsbOpenResult result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openResult = result;
}

void FakeUsbBackend::setEndpoints(const QVector<UsbEndpoint>& endpoints, bool queryOk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endpoints = endpoints;
    m_endpointsOk = queryOk;
}

void FakeUsbBackend::queueReply(const ControlReply& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.push_back(reply);
}

FakeUsbBackend::ControlReply FakeUsbBackend::takeReply()
{
    // An empty queue gives a default-constructed reply. The caller must already hold m_mutex.
    if (m_replies.empty())
        return ControlReply();
    ControlReply r = m_replies.front();
    m_replies.pop_front();
    return r;
}

void FakeUsbBackend::setCompletion(Completion completion)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_completion = completion;
}

void FakeUsbBackend::setSubmitStatus(UsbStatus status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_submitStatus = status;
}

void FakeUsbBackend::releaseHeld()
{
    std::function<void(UsbStatus)> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::swap(held, m_held);
    }
    if (held)
        post([held] { held(UsbStatus::Ok); });
}

QVector<FakeUsbBackend::ControlCall> FakeUsbBackend::controlCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

int FakeUsbBackend::readsInFlight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_readsInFlight.size());
}

int FakeUsbBackend::readCallbacks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readCallbacks;
}

int FakeUsbBackend::openHandles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openHandles;
}

bool FakeUsbBackend::completeRead(UsbStatus status, const ByteVector& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns false when no read is waiting; otherwise it completes the oldest one.
    if (m_readsInFlight.empty())
        return false;
    FakeReadImpl* read = m_readsInFlight.front();
    m_readsInFlight.pop_front();
    // Queued directly because m_mutex is held. The read leaves the in-flight list at once, so a
    // later cancel() finds nothing to do.
    m_jobs.push_back([read, status, bytes] { read->finish(status, bytes); });
    m_wake.notify_all();
    return true;
}

void FakeUsbBackend::setReadSubmitStatus(UsbStatus status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readSubmitStatus = status;
}

void FakeUsbBackend::setClearHaltStatus(UsbStatus status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clearHaltStatus = status;
}

QVector<quint8> FakeUsbBackend::clearHaltCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clearHalts;
}
