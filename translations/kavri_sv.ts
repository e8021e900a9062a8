<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10a5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
