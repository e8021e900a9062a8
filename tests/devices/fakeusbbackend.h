#pragma once

#include "devices/bytevector.h"
#include "devices/usbbackend.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// A scripted USB bus for the transport and monitor tests. Completions and plug notices run on an event
// thread of its own, as they do on libusb, unless a test asks for a control transfer that finishes at once.
class FakeUsbBackend : public UsbBackend {
public:
    struct ControlCall {
        UsbSetup setup;
        ByteVector out; // payload of an OUT transfer
        unsigned timeoutMs = 0;
        bool async = false;
    };
    struct ControlReply {
        UsbStatus status = UsbStatus::Ok;
        ByteVector in; // IN: the bytes the device answers
        int count = -1; // bytes moved; -1: in.size() for IN, the whole payload for OUT
    };
    enum class Completion { OnEventThread, Held, AtOnce };

    FakeUsbBackend();
    ~FakeUsbBackend() override;

    bool isValid() const override { return m_valid; }
    QVector<UsbPresentDevice> presentDevices() override;
    std::unique_ptr<UsbDeviceHandle> open(const UsbPresentDevice& device, UsbOpenResult* result) override;
    int watchPlugs(quint16 vendor, PlugCallback callback) override;
    void unwatchPlugs(int id) override;

    void setValid(bool valid) { m_valid = valid; }
    void plug(const UsbPresentDevice& device, bool notify = true);
    void unplug(const UsbPresentDevice& device, bool notify = true);
    // A plug notice alone, on the event thread, whatever the bus holds.
    void notify(bool arrived, const UsbPresentDevice& device);
    void setOpenResult(UsbOpenResult result);
    void setWatchFails(bool fails) { m_watchFails = fails; }
    void setEndpoints(const QVector<UsbEndpoint>& endpoints, bool queryOk = true);

    void queueReply(const ControlReply& reply);
    void setCompletion(Completion completion);
    void setSubmitStatus(UsbStatus status);
    // Completes the held asynchronous transfer on the event thread.
    void releaseHeld();
    QVector<ControlCall> controlCalls() const;

    int readsInFlight() const;
    int readCallbacks() const; // every read callback run so far, cancellations included
    int openHandles() const;
    // Completes the oldest read in flight on the event thread; false when none is in flight.
    bool completeRead(UsbStatus status, const ByteVector& bytes = ByteVector());
    void setReadSubmitStatus(UsbStatus status);
    void setClearHaltStatus(UsbStatus status);
    QVector<quint8> clearHaltCalls() const;

    // Returns once the event thread has run everything posted before the call.
    void sync();

private:
    class FakeHandleImpl;
    class FakeReadImpl;

    void post(std::function<void()> job);
    void eventLoop();
    ControlReply takeReply();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;

    bool m_valid = true;
    bool m_watchFails = false;
    QVector<UsbPresentDevice> m_present;
    std::recursive_mutex m_watchMutex;
    std::map<int, std::pair<quint16, PlugCallback>> m_watches;
    int m_nextWatch = 1;

    UsbOpenResult m_openResult = UsbOpenResult::Opened;
    QVector<UsbEndpoint> m_endpoints;
    bool m_endpointsOk = true;
    std::deque<ControlReply> m_replies;
    Completion m_completion = Completion::OnEventThread;
    UsbStatus m_submitStatus = UsbStatus::Ok;
    std::function<void(UsbStatus)> m_held;
    QVector<ControlCall> m_calls;

    std::deque<FakeReadImpl*> m_readsInFlight;
    int m_readCallbacks = 0;
    int m_openHandles = 0;
    UsbStatus m_readSubmitStatus = UsbStatus::Ok;
    UsbStatus m_clearHaltStatus = UsbStatus::Ok;
    QVector<quint8> m_clearHalts;
};
