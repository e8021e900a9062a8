<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Es gibt keine Aufzeichnung zum Speichern.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Support und Updates unter &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Diagnose schließen</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Schütze hinzufügen</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name existiert bereits</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Die vorhandenen Trainingsdateien liegen in einem neueren Format vor. Bitte installieren Sie die neueste Software.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Fehler beim Öffnen der Trainingsdateien.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Das Gerät wird von dieser Softwareversion nicht unterstützt</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Wartung erforderlich. Bitte wenden Sie sich an den technischen Support von KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Der Gerätetreiber für das KAVRI-Gerät ist nicht installiert oder veraltet. Bitte laden Sie den neuesten Treiber von &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; herunter und installieren Sie ihn.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Unzureichende Berechtigung für das USB-Gerät</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Die Firmware des Geräts ist veraltet. Bitte aktualisieren Sie auf die neueste Version</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Die Trainingsdateien werden von einer anderen laufenden Kopie des Programms verwendet. Schließen Sie diese und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Die Trainingsdateien können nicht geöffnet werden: %1 ist eine Verknüpfung oder keine gewöhnliche Datei. Verschieben Sie sie an einen anderen Ort und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Die Trainingsdateien %1 können nicht geschrieben werden. Schüsse werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Die Trainingsdateien %1 können nicht geschrieben werden: %2. Schüsse werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>Die Netzwerk-Diagnoseaufzeichnung konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Die Netzwerk-Diagnoseaufzeichnung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Das Gerät wird von dieser Softwareversion nicht unterstützt</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Wartung erforderlich. Bitte wenden Sie sich an den technischen Support von KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Ein Update auf die Firmwareversion %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Die Firmware ist aktuell</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Verbundene Geräte</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Keine Geräte verbunden</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Update-Status</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>WLAN-Profile</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>WLAN-Modus</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>Standard-SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>WLAN-Profil „%1“ löschen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Neues WLAN-Profil</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>WLAN-Modus des Geräts</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>WLAN-Verbindung über lokalen Router aktivieren (das passende WLAN-Profil muss hinzugefügt sein)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Direkte WLAN-Verbindung zum Funknetz „%1“ aktivieren</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Victor jagt zwölf Boxkämpfer quer über den großen Sylter Deich</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Die gespeicherte Kalibrierung von %1 für diesen Sensor und diese Scheibe ist nicht verwendbar und wurde ignoriert.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>Datenrahmen mit %1 Bytes ohne Pakettyp</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>Paket vom Typ %1 mit %2 von %3 Header-Bytes</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>Ereignis der Stromversorgung mit %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Der Netzwerksensor %1 hat ein fehlerhaftes Paket gesendet (%2); es wurde ignoriert.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Davor wurde %n weiteres fehlerhaftes Paket ignoriert.</numerusform>
            <numerusform>Davor wurden %n weitere fehlerhafte Pakete ignoriert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Die Einstellungsanfrage 0x%1 konnte nicht an den Sensor gesendet werden</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Der Sensor hat die Einstellungsanfrage 0x%1 abgelehnt</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Das Firmware-Update ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Firmware-Update wird gestartet</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Flash-Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Firmware wird auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Firmware wird überprüft</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Gerät wird neu gestartet</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Es wurde keine Firmware geschrieben: Das Programm enthält statt des Firmware-Abbilds des Sensors nur einen Platzhalter</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Es wurde keine Firmware geschrieben: Das Programm enthält kein Firmware-Abbild für diesen Sensor</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>das Firmware-Abbild ist größer als der Speicher des Sensors</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>die Anfrage 0x%1 konnte nicht an den Sensor gesendet werden</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>der Sensor hat die Anfrage 0x%1 abgelehnt</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>der Sensor hat an Offset %1 keine Bytes angenommen</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Das Firmware-Update ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Im Programm ist kein Firmware-Abbild für diesen Sensor enthalten</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Das Firmware-Update ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Firmware-Update wird gestartet</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Firmware-Update wird vorbereitet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Firmware wird auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Firmware-Update wird abgeschlossen</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Update der Stub-Firmware wird vorbereitet</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Stub-Firmware wird auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Update der Stub-Firmware wird abgeschlossen</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Update der WLAN-Modul-Firmware wird vorbereitet</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>WLAN-Modul-Firmware wird auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Update der WLAN-Modul-Firmware wird abgeschlossen</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Gerät wird neu gestartet</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Die Einstellungsanfrage 0x%1 konnte nicht an den Sensor gesendet werden</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Der Sensor hat die Einstellungsanfrage 0x%1 abgelehnt</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Der Sensor konnte das WLAN-Profil „%1“ nicht speichern</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Flash-Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Stub-Firmware wird überprüft</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Firmware wird überprüft</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Das Firmware-Update ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Im Programm ist kein Firmware-Abbild für diesen Sensor enthalten</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>Das eingebaute Firmware-Abbild ist ein Platzhalter und kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>das Firmware-Abbild ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>Das eingebaute Firmware-Abbild hat keinen gültigen Startblock</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>Das eingebaute Firmware-Abbild enthält keine zu schreibenden Abschnitte</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Die Stub-Firmware des Sensors meldet eine Übertragungsgröße, die zum Schreiben der Firmware zu klein ist</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Ihre Aufmerksamkeit ist erforderlich</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Vollbildmodus verlassen</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Fenster im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Export nach %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n Schuss</numerusform>
            <numerusform>%1: %n Schuss</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Diese Schüsse konnten nicht in den Trainingsdateien gespeichert werden und gehen verloren, wenn das Programm jetzt beendet wird:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>In %1 m Entfernung vom Schützen aufzustellen</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Scheibe drucken - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulierte Entfernung zur Scheibe</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Tatsächliche Entfernung zur gedruckten Scheibe in Metern</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Titel drucken</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Rahmen drucken</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Wertungsringe drucken</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Ringzahlen drucken</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>KAVRI-Logo drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Die ausgewählten Trainings wurden nicht exportiert: Ein anderer Speicherauftrag läuft noch. Exportieren Sie sie erneut, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Die ausgewählten Trainings wurden nicht exportiert: %1 ist keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Die ausgewählten Einträge wurden nicht gelöscht: Ein anderer Speicherauftrag läuft noch. Löschen Sie sie erneut, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Die vorherigen Kalibrierungseinstellungen werden verwendet. Wurde die Sensorhalterung verstellt oder verschoben, müssen Sie neu kalibrieren.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Klicken Sie zum Korrigieren auf die Stelle der Scheibe, an der der tatsächliche Treffpunkt Ihrer Meinung nach liegen sollte. Der nächste Schuss wird entsprechend verschoben.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Das Training konnte nicht in den Trainingsdateien gespeichert werden.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Das Training von %1 konnte nicht in den Trainingsdateien gespeichert werden.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Das Training konnte nicht in den Trainingsdateien gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Das Training von %1 konnte nicht in den Trainingsdateien gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Nicht unterstützte Scheibe</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n Schuss</numerusform>
            <numerusform>%n Schuss</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Trainings</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Einträge wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Dateien zum Importieren auswählen</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Kavri-Dateien (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Kavri-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Zieldatei für den Export auswählen</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Vorheriges Training</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Nächstes Training</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Zielen Sie auf die Scheibe, um das Sichtfeld des optischen Sensors zu sehen. Geben Sie einen Schuss ab und schwenken Sie die Waffe dann von der Scheibe weg, um das Vorschaubild zu sehen.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Vorschaumodus</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Schusserkennung</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max. Empfindlichkeit</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. Empfindlichkeit</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Ultraempfindlicher Modus</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Fremde Schüsse filtern</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Zurück zum Schießen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Scheibe leeren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Das Gerät wird von dieser Softwareversion nicht unterstützt</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Wartung erforderlich. Bitte wenden Sie sich an den technischen Support von KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Die Firmware des Geräts ist veraltet. Bitte aktualisieren Sie auf die neueste Version</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Dieses Gerät wird bereits in einem anderen Fenster verwendet</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Ein Update auf die Firmwareversion %1 ist verfügbar</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (SN: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (SN: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Sensor verbinden über:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Keine Geräte</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Keine Schützen</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Scheibe drucken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Training beenden</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Neues Training</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Möchten Sie das Training wirklich neu beginnen?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zeitversatz</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Mittlere Spurgeschwindigkeit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Kommentare: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zeitversatz</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Mittlere Spurgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Schütze auswählen</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Hardware einrichten | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Scheibe auswählen | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrierung | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Training | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Training | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archiv | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Der Sensor schaltet sich wegen Inaktivität in %1 s ab</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Vollbildmodus verlassen</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Fenster im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Neues Training beginnen</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Letzte Trainings öffnen</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Zielspur nach dem Schuss automatisch wiedergeben</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Schussgeräusch abspielen</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Vor dem Beenden des Programms nachfragen</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Manche Lampen können starkes Flimmern verursachen.
Für eine bessere Leistung des Sensors wählen Sie bitte die Netzfrequenz Ihrer Region.
Laufende Trainings müssen neu begonnen werden, damit die Änderung wirksam wird.</translation>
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
        <translation>Automatisch erkannte Netzfrequenz (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatisch erkannte Netzfrequenz: %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>In diesem Land (%1) sind Netzfrequenzen von 50 und von 60 Hz in Gebrauch. Bitte wählen Sie die richtige Frequenz manuell aus.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Wie viele Sekunden der Zielspur aufgezeichnet werden</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>vor dem Schuss</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>nach dem Schuss</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Anzeige der Zielspur begrenzen</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Berechnungsintervall vor dem Schuss</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Automatische Wiedergabe aktivieren</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Verzögerung der automatischen Wiedergabe</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Mittleren Zielpunkt anzeigen</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Mittlere Treffpunktlage anzeigen</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Zielbereich anzeigen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Schussliste</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Schussnummer</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Schusslage relativ zur Mitte</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Ringwert des Schusses</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Zielzeit</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 6er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 9er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Anteil der Haltezeit im 10er-Ring</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Anteil der Haltezeit im 10,5er-Ring</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 10er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 10,5er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Geschwindigkeit der Zielspur (Berechnungsintervall für Spuren)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Geschwindigkeit der Zielspur (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Abstand zwischen mittlerem Zielpunkt und Treffpunkt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Scheibenhintergrund</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Scheibe „Weiß“</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Scheibe „Schwarz“</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Schussrand</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Ausgewählter Schuss</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Rand des ausgewählten Schusses</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Zielpunkt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Spur 1 s vor dem Schuss</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Spur 0,3 s vor dem Schuss</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Spur beim Nachhalten</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Mittlerer Punkt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zeitversatz</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Mittlere Spurgeschwindigkeit</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Datenspeicher zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Möchten Sie wirklich alle Daten endgültig löschen?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Fenster mit laufendem Training kehren zu ihrer Startseite zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Fenster %1</translation>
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
        <translation>Schussnummer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Schusslage relativ zur Mitte</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ringwert</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Zielzeit</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 6er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 9er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Anteil der Haltezeit im 10er-Ring</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Anteil der Haltezeit im 10,5er-Ring</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 10er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Anteil der Haltezeit innerhalb des Durchmessers des 10,5er-Rings um den mittleren Zielpunkt</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Geschwindigkeit der Zielspur (Berechnungsintervall) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Geschwindigkeit der Zielspur (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Abstand zwischen mittlerem Zielpunkt und Treffpunkt</translation>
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
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Kein Soundserver verfügbar: Schussgeräusche bleiben stumm, bis einer läuft.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Das Training von %1 konnte nicht gespeichert werden; es bleibt geöffnet.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>Das Training von %1 vom %2 ist in einem Schießfenster geöffnet und wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Das Training von %1 vom %2 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>Das Training von %1 vom %2 kann nicht gelöscht werden, solange ein Speicherauftrag es verwendet.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Schütze %1 hat ein Training in einem Schießfenster geöffnet und wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Schütze %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Schütze %1 kann nicht gelöscht werden, solange ein Speicherauftrag läuft.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Die Datenbank kann nicht geleert werden, solange ein Speicherauftrag läuft.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Die Datenbank kann nicht geleert werden, solange ein Schießfenster geöffnet ist.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Die Datenbank konnte nicht geleert werden.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>Die Auswahl kann nicht gelöscht werden, solange ein Speicherauftrag läuft.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Die Trainings können nicht exportiert werden, solange ein Speicherauftrag läuft.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Die Datei %1 kann nicht importiert werden, solange ein Speicherauftrag läuft.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Fehler beim Lesen von %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Die Datei %1 ist kein gültiges KAVRI-Dokument.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Die Datei %1 wurde nicht importiert: Ein anderes Programm hat die Datenbank inzwischen geöffnet und den bereits kopierten Teil entfernt.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Bitte installieren Sie die neueste Software, um auf gespeicherte Trainings in einem neueren Format zuzugreifen.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>%n Datei konnte nicht importiert werden.</numerusform>
            <numerusform>%n Dateien konnten nicht importiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Export in die Datei %1 nicht möglich.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gelöscht werden.</numerusform>
            <numerusform>%n Einträge konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Das Training aus %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Die mit einem Training von %1 gespeicherten Werte konnten nicht gelesen werden; das Training wird ohne sie geladen.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gelöscht werden: Er ist in einem Schießfenster geöffnet.</numerusform>
            <numerusform>%n Einträge konnten nicht gelöscht werden: Sie sind in einem Schießfenster geöffnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n davon ist in einem Schießfenster geöffnet.</numerusform>
            <numerusform>%n davon sind in einem Schießfenster geöffnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Die Scheibe kann nicht gedruckt werden: Aus der tatsächlichen Entfernung %1 m und der simulierten Entfernung %2 ergibt sich keine Größe.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>die Trainingsdateien oder ihr Ordner sind schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
</context>
</TS>
