import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Kavri 1.0
import "../shared"

// The sensor's connection, charging state and charge as one picture. A discovered network sensor
// has no `connected` property (only a signal of that name, which counts as connected) and no
// network link of its own, so it shows the charging animation or the connected picture.
ImageToolButton {
    id: battery

    property var device: null
    property int chargeIcon: 0
    property var chargeIcons: ["qrc:/images/ic_battery_charging_20_48px.svg",
        "qrc:/images/ic_battery_charging_30_48px.svg",
        "qrc:/images/ic_battery_charging_60_48px.svg",
        "qrc:/images/ic_battery_charging_80_48px.svg",
        "qrc:/images/ic_battery_charging_full_48px.svg"]

    function pictureFor(device, chargeIcon) {
        if (!device || !device.connected)
            return "qrc:/images/kavri_device_disconnected_48.svg"
        if (device.charging)
            return chargeIcons[chargeIcon]
        if (!device.ipDevice)
            return "qrc:/images/kavri_device_connected_48.svg"
        var charge = device.charge
        if (charge === 100)
            return "qrc:/images/ic_battery_full_48px.svg"
        if (charge > 90)
            return "qrc:/images/ic_battery_90_48px.svg"
        if (charge > 80)
            return "qrc:/images/ic_battery_80_48px.svg"
        if (charge > 60)
            return "qrc:/images/ic_battery_60_48px.svg"
        if (charge > 50)
            return "qrc:/images/ic_battery_50_48px.svg"
        if (charge > 30)
            return "qrc:/images/ic_battery_30_48px.svg"
        if (charge > 0)
            return "qrc:/images/ic_battery_20_48px.svg"
        if (charge === 0)
            return "qrc:/images/ic_battery_alert_48px.svg"
        return "qrc:/images/kavri_device_connected_48.svg"
    }

    source: pictureFor(device, chargeIcon)

    Timer {
        objectName: "chargeTimer"
        interval: 500
        repeat: true
        running: !!battery.device && !!battery.device.charging
        onTriggered: battery.chargeIcon = battery.chargeIcon >= battery.chargeIcons.length - 1 ? 0
                                                                                               : battery.chargeIcon + 1
    }
}
