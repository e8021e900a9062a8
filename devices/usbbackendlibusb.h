#pragma once

#include "devices/usbbackend.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

struct libusb_context;
struct libusb_device;

// The USB layer on libusb-1.0: one context with one event thread, on which every asynchronous
// completion and every plug notice arrives. Where the platform has no hotplug support the device
// list is compared every PlugPollMs instead.
class LibusbBackend : public UsbBackend {
public:
    static constexpr int PlugPollMs = 2000;

    LibusbBackend();
    ~LibusbBackend() override;

    static LibusbBackend* processBackend();

    bool isValid() const override { return m_context != nullptr; }
    bool hasHotplug() const { return m_hotplug; }
    QVector<UsbPresentDevice> presentDevices() override;
    std::unique_ptr<UsbDeviceHandle> open(const UsbPresentDevice& device, UsbOpenResult* result) override;
    int watchPlugs(quint16 vendor, PlugCallback callback) override;
    void unwatchPlugs(int id) override;

private:
    struct Watch {
        quint16 vendor;
        PlugCallback callback;
    };

    static int hotplugCallback(libusb_context* context, libusb_device* device, int event, void* self);
    void eventLoop();
    void pollPlugs();
    void notify(bool arrived, const UsbPresentDevice& device);

    libusb_context* m_context = nullptr;
    std::atomic<bool> m_hotplug { false };
    bool m_hotplugRegistered = false;
    int m_hotplugHandle = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };

    std::mutex m_watchMutex;
    std::map<int, Watch> m_watches;
    int m_nextWatch = 1;
    // Known devices by libusb device (one reference held each): on removal only the descriptor may be
    // read, so the location is kept from the arrival. Touched on the event thread only.
    std::map<libusb_device*, UsbPresentDevice> m_known;
    // The last list seen by the polling fallback; event thread only, set up under m_watchMutex.
    QVector<UsbPresentDevice> m_polled;
    qint64 m_lastPoll = 0;
};
