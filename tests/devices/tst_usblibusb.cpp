/*
 * Checks the libusb backend and the device monitor against the USB bus of the machine the test
 * runs on. A helper keeps only the present devices whose vendor is 0x1224, the vendor the skip
 * messages name for the sensor. Which of the two monitor tests runs depends on whether such a
 * device is present, so one is always skipped.
 */
#include "devices/usbbackendlibusb.h"
#include "devices/usbdevice.h"
#include "devices/usbdevicemonitor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QVector<UsbPresentDevice> sensors(UsbBackend& backend)
{
    QVector<UsbPresentDevice> result;
    for (const UsbPresentDevice& d : backend.presentDevices()) {
        // Any other vendor on the bus is ignored, so hubs or other devices do not count as a
        // sensor.
        if (d.vendor == 0x1224)
            result.append(d);
    }
    return result;
}

} // namespace

// The libusb layer on this machine. Without a sensor plugged in it must still start, list and watch;
// the test with a sensor is skipped then.
class TestUsbLibusb : public QObject {
    Q_OBJECT

private slots:
    void contextAndEnumeration()
    {
        LibusbBackend backend;
        QVERIFY(backend.isValid());
        for (const UsbPresentDevice& d : backend.presentDevices())
            QVERIFY(!d.location.isEmpty());
        // Only a non-zero handle is checked; the callback does nothing, and the watch is removed
        // again at once.
        const int watch = backend.watchPlugs(0x1224, [](bool, const UsbPresentDevice&) {});
        QVERIFY(watch != 0);
        backend.unwatchPlugs(watch);
    }

    void absentDevice()
    {
        LibusbBackend backend;
        // Preset to Opened so that the comparison below proves open() itself wrote NotFound.
        UsbOpenResult result = UsbOpenResult::Opened;
        QVERIFY(!backend.open(UsbPresentDevice { 0x1224, 0x1F01, QStringLiteral("250-9.9") }, &result));
        QCOMPARE(result, UsbOpenResult::NotFound);

        UsbDevice device(usbInterfacePath({ 0x1224, 0x1F01, QStringLiteral("250-9.9") },
                             QStringLiteral("{6DD29847-8B42-4AB4-AB06-4B9BF751334C}")),
            0x1224, 0x1F01);
        // An absent device must fail every operation without raising the driver or permission
        // flags.
        QVERIFY(!device.open());
        QVERIFY(!device.errorNoWinUsbDriver());
        QVERIFY(!device.errorInsufficientPermission());
        VendorRequest r(0x10, 0, 0, 4);
        QVERIFY(!device.vendorRequest(r));
        QVERIFY(!device.vendorRequestAsync(r));
    }

    void monitorWithoutSensor()
    {
        // The device list must stay empty below, which only holds when no sensor is attached.
        if (!sensors(*UsbBackend::instance()).isEmpty())
            QSKIP("a sensor (vendor 0x1224) is plugged in; this test needs a machine without one");
        UsbDeviceMonitor monitor;
        monitor.set_productFilter({ 0x1F01, 0x00FF, 0x2017 });
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceAdded);
        monitor.set_running(true);
        QVERIFY(monitor.running());
        QCOMPARE(monitor.deviceList()->count(), 0);
        QCOMPARE(added.count(), 0);
        monitor.set_running(false);
        QVERIFY(!monitor.running());
    }

    void realSensor()
    {
        const QVector<UsbPresentDevice> present = sensors(*UsbBackend::instance());
        if (present.isEmpty())
            QSKIP("needs a sensor on USB (vendor 0x1224) with access granted by the udev rule");
        UsbDeviceMonitor monitor;
        monitor.set_running(true);
        QVERIFY(monitor.deviceList()->count() > 0);
        UsbDeviceBase* device = monitor.deviceList()->at(0);
        device->setPollingEnabled(true);
        device->setOpened(true);
        QVERIFY2(device->opened(), "open failed: is the udev rule installed?");
        QVERIFY(device->pollingStarted());
        // Closing must also stop polling, not only close the link.
        device->setOpened(false);
        QVERIFY(!device->pollingStarted());
        QVERIFY(!device->opened());
    }
};

QTEST_GUILESS_MAIN(TestUsbLibusb)
#include "tst_usblibusb.moc"
