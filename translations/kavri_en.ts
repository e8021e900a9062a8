<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>There is no recording to save.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Close Diagnostics</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Add shooter</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Existing training files are in newer format. Please reinstall the latest software.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Error opening training files.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>The device is not supported by this version of software</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service required. Please contact KAVRI tech support</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Insufficient permission for usb device</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>The device firmware is outdated. Please update to latest version</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>The training files are in use by another running copy of the program. Close it and start again.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>The training files %1 cannot be written. Shots will not be saved.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>The training files %1 cannot be written: %2. Shots will not be saved.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>The network diagnostics recording could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Writing the network diagnostics recording failed: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>The device is not supported by this version of software</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service required. Please contact KAVRI tech support</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Update is available to firmware version %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Firmware is up to date</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Connected devices</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>No devices connected</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Update status</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Wi-Fi Profiles</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Wi-Fi Mode</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>Default SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Delete the Wi-Fi profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>New Wi-Fi Profile</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Device Wi-Fi Mode</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>The Quick Brown Fox Jumps Over The Lazy Dog</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>data frame of %1 bytes without a packet type</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>packet of type %1 with %2 of %3 header bytes</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>power event of %1 of %2 bytes</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>The network sensor %1 sent a malformed packet (%2); it was ignored.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>%n more malformed packet was ignored before it.</numerusform>
            <numerusform>%n more malformed packets were ignored before it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>The sensor could not be sent setting request 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>The sensor refused setting request 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Firmware update has failed</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Starting the firmware update</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Erasing the flash memory</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Writing the firmware to the device</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validating the firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Restarting the device</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>No firmware was written: the program carries no firmware image for this sensor</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>the firmware image is larger than the sensor&apos;s memory</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>request 0x%1 could not be sent to the sensor</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>the sensor refused request 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>the sensor accepted no bytes at offset %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Firmware update has failed: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>No firmware image for this sensor is built into the program</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Firmware update has failed</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Starting the firmware update</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Preparing the firmware update</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Writing the firmware to the device</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Finishing the firmware update</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Preparing the stub firmware update</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Writing the stub firmware to the device</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Finishing the stub firmware update</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Preparing the WiFi module firmware update</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Writing the WiFi module firmware to the device</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Finishing the WiFi module firmware update</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Restarting the device</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>The sensor could not be sent setting request 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>The sensor refused setting request 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>The sensor could not store the Wi-Fi profile &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Erasing the flash memory</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Validating the stub firmware</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validating the firmware</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Firmware update has failed: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>No firmware image for this sensor is built into the program</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>The built-in firmware image is a placeholder and cannot be written</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>the firmware image went away</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>The built-in firmware image has no valid start block</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>The built-in firmware image has no sections to write</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>The sensor&apos;s update stub reports a transfer size too small to write the firmware</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Are you sure you want to quit application?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Your attention needed</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Leave the full screen mode</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Display the window in full screen</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Shooting</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Deleting...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importing %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exporting to %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quit anyway</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n shot</numerusform>
            <numerusform>%1: %n shots</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>These shots could not be saved to the training files and are lost if the program quits now:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>To be placed at %1m from shooter</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Print target - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulated distance to the target</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Real distance to the printed target in meters</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Print title</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Print border</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Print score rings</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Print score marks</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Print KAVRI logo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>The selected sessions were not exported: %1 is not a file on this computer.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>The session could not be saved to the training files.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>The session of %1 could not be saved to the training files.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>The session could not be saved to the training files: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>The session of %1 could not be saved to the training files: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Unsupported target</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n shot</numerusform>
            <numerusform>%n shots</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Shooters</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>No items</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Practices</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Are you sure you want to permanently delete selected item(s)?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Select file(s) to import from</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Kavri files (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Kavri files (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Select file to export to</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Previous session</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Next session</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Preview mode</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Shot sensitivity</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max sensitivity</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min sensitivity</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Ultra sensitive mode</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filter foreign shots</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Back to Shooting</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Clear target</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>The device is not supported by this version of software</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service required. Please contact KAVRI tech support</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>The device firmware is outdated. Please update to latest version</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>This device is already used in another window</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Update is available to firmware version %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (s/n: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (s/n: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Connect the sensor via:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>No devices</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>No shooter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Caliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>List view</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Print target</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Stop practice</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Make correction</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>New session</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Are you sure you want to restart session?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Start replay</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Resume replay</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pause replay</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Stop replay</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Time shift</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Average trace speed</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Comments: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Time shift</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Average trace speed</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Select shooter</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configure hardware | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Select target | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibration | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Practice | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Practice | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Catalog | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Sensor will shutdown due to inactivity in %1 sec</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>New window</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Leave the full screen mode</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Display the window in full screen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Start new practice</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Open recent sessions</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Auto replay aiming trace after the shot</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Play shot sound</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Ask for confirmation when closing the program</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Power supply frequency</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>Auto-detected power supply frequency for %1 is %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Auto-detected power supply frequency is %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Shooting</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>How many seconds of the aiming trace to record</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>before the shot</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>after the shot</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Limit display of aiming trace</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Calculations interval before shot</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>traces</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>charts</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Enable auto replay</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Auto replay delay</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Aiming zone</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Display average aimpoint</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Display average shot coordinate</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Display aiming zone</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Shot list</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Shot index</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Shot orientation relative to center</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Shot score</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Aiming time</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 6 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 9 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Ratio of hold inside 10 ring</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Ratio of hold inside 10.5 ring</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 10 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Aiming trace speed (calculations interval for traces)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Aiming trace speed (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distance between average aimpoint and breach</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Target background</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Target &apos;White&apos;</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Target &apos;Black&apos;</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Shot border</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Selected shot</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Selected shot border</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Aimpoint</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Trace 1 sec before shot</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Trace 0.3 sec before shot</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Follow through trace</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Average point</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Time shift</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Average trace speed</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Reset storage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Are you sure you want to permanently delete all data?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Windows in practice will return to their home screen.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Window %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Shot index</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Shot orientation relative to center</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Aiming time</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 6 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 9 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Ratio of hold inside 10 ring</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Ratio of hold inside 10.5 ring</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 10 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Aiming trace speed (control interval) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Aiming trace speed (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distance between average aimpoint and breach</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Serie %1</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>No sound server is available: shot sounds stay silent until one is running.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>The session of %1 could not be saved; it stays open.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>The session of %1 from %2 is open in a shooting window and was not deleted.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Unable to delete the session of %1 from %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>The session of %1 from %2 cannot be deleted while a storage job uses it.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Shooter %1 has a session open in a shooting window and was not deleted.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Unable to delete shooter %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Shooter %1 cannot be deleted while a storage job is running.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>The database cannot be emptied while a storage job is running.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>The database cannot be emptied while a shooting window is open.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Unable to empty the database.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>The selection cannot be deleted while a storage job is running.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>The sessions cannot be exported while a storage job is running.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>File %1 cannot be imported while a storage job is running.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Error reading from %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>File %1 is not a valid KAVRI document.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Please reinstall the latest software for access to saved sessions in a newer format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Unable to import %n file.</numerusform>
            <numerusform>Unable to import %n files.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Unable to export to file %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Unable to delete %n item.</numerusform>
            <numerusform>Unable to delete %n items.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>The session from %1 could not be stored.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Values stored with a session of %1 could not be read; the session is loaded without them.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Unable to delete %n item: it is open in a shooting window.</numerusform>
            <numerusform>Unable to delete %n items: they are open in a shooting window.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n of them is open in a shooting window.</numerusform>
            <numerusform>%n of them are open in a shooting window.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>The printer could not be started.</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 sec</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>the training files or their folder are read-only</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>the disk reported an input/output error</translation>
    </message>
</context>
</TS>
