<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
