<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Det finnes ikke noe opptak å lagre.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versjon %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Støtte og oppdateringer: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Lukk diagnostikk</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Alle rettigheter forbeholdt.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Legg til skytter</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Navnet finnes allerede</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>De eksisterende treningsfilene har et nyere format. Installer den nyeste programvaren på nytt.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Feil ved åpning av treningsfilene.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten støttes ikke av denne programvareversjonen</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service kreves. Kontakt KAVRIs tekniske støtte</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Driveren for KAVRI-enheten er ikke installert eller er utdatert. Last ned og installer den nyeste driveren fra &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Manglende tillatelse for USB-enheten</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Fastvaren på enheten er utdatert. Oppdater til nyeste versjon</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Treningsfilene brukes av en annen kopi av programmet som kjører. Lukk den og start programmet på nytt.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Treningsfilene kan ikke åpnes: %1 er en lenke eller ikke en vanlig fil. Flytt den et annet sted og start programmet på nytt.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Treningsfilene %1 kan ikke skrives til. Skudd blir ikke lagret.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Treningsfilene %1 kan ikke skrives til: %2. Skudd blir ikke lagret.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>Opptaket av nettverksdiagnostikken kunne ikke lagres i %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Skriving av opptaket av nettverksdiagnostikken mislyktes: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten støttes ikke av denne programvareversjonen</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service kreves. Kontakt KAVRIs tekniske støtte</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Oppdatering til fastvareversjon %1 er tilgjengelig</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Fastvaren er oppdatert</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Tilkoblede enheter</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Ingen enheter er tilkoblet</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Oppdateringsstatus</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Enhetsmodell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Maskinvareversjon</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinnstillinger</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Wi-Fi-profiler</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Wi-Fi-modus</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>Standard-SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Vil du slette Wi-Fi-profilen «%1»?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Ny Wi-Fi-profil</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Enhetens Wi-Fi-modus</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Aktiver Wi-Fi-tilkobling via lokal ruter (husk å legge til tilsvarende Wi-Fi-profil)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Aktiver direkte Wi-Fi-tilkobling til det trådløse nettverket «%1»</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Skriftstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Vår sære Zulu fra badeøya spilte jo whist og quickstep i min taxi</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Den lagrede kalibreringen for %1 på denne sensoren og skiven kan ikke brukes og ble ignorert.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>dataramme på %1 byte uten pakketype</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>pakke av type %1 med %2 av %3 byte i hodet</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>strømhendelse på %1 av %2 byte</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Nettverkssensoren %1 sendte en ugyldig pakke (%2); den ble ignorert.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Før den ble ytterligere %n ugyldig pakke ignorert.</numerusform>
            <numerusform>Før den ble ytterligere %n ugyldige pakker ignorert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Innstillingsforespørsel 0x%1 kunne ikke sendes til sensoren</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Sensoren avviste innstillingsforespørsel 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Fastvareoppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Starter fastvareoppdateringen</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Sletter flash-minnet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver fastvaren til enheten</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validerer fastvaren</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Starter enheten på nytt</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Ingen fastvare ble skrevet: programmet inneholder bare en plassholder i stedet for sensorens fastvarebilde</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Ingen fastvare ble skrevet: programmet inneholder ikke noe fastvarebilde for denne sensoren</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>fastvarebildet er større enn sensorens minne</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>forespørsel 0x%1 kunne ikke sendes til sensoren</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>sensoren avviste forespørsel 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>sensoren tok ikke imot noen byte ved forskyvning %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Fastvareoppdateringen mislyktes: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Programmet har ikke noe innebygd fastvarebilde for denne sensoren</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Fastvareoppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Starter fastvareoppdateringen</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Forbereder fastvareoppdateringen</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver fastvaren til enheten</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Fullfører fastvareoppdateringen</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Forbereder oppdateringen av hjelpefastvaren</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Skriver hjelpefastvaren til enheten</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Fullfører oppdateringen av hjelpefastvaren</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Forbereder oppdateringen av fastvaren til Wi-Fi-modulen</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Skriver fastvaren til Wi-Fi-modulen til enheten</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Fullfører oppdateringen av fastvaren til Wi-Fi-modulen</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Starter enheten på nytt</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Innstillingsforespørsel 0x%1 kunne ikke sendes til sensoren</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Sensoren avviste innstillingsforespørsel 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Sensoren kunne ikke lagre Wi-Fi-profilen «%1»</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Sletter flash-minnet</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Validerer hjelpefastvaren</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validerer fastvaren</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Fastvareoppdateringen mislyktes: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Programmet har ikke noe innebygd fastvarebilde for denne sensoren</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>Det innebygde fastvarebildet er en plassholder og kan ikke skrives</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>fastvarebildet er ikke lenger tilgjengelig</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>Det innebygde fastvarebildet har ingen gyldig startblokk</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>Det innebygde fastvarebildet har ingen seksjoner å skrive</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Sensorens hjelpefastvare for oppdatering oppgir en overføringsstørrelse som er for liten til å skrive fastvaren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Er du sikker på at du vil avslutte programmet?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Din oppmerksomhet trengs</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Gå ut av fullskjermmodus</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Vis vinduet i fullskjerm</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Skyting</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Sletter...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importerer %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Eksporterer til %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Avslutt likevel</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n skudd</numerusform>
            <numerusform>%1: %n skudd</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Disse skuddene kunne ikke lagres i treningsfilene og går tapt hvis programmet avsluttes nå:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Plasseres %1 m fra skytteren</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Skriv ut skive - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulert avstand til skiven</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Faktisk avstand til den utskrevne skiven i meter</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Skriv ut tittel</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Skriv ut ramme</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Skriv ut ringer</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Skriv ut ringtall</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Skriv ut KAVRI-logo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>De valgte øktene ble ikke eksportert: en annen lagringsjobb kjører fortsatt. Eksporter dem på nytt når den er ferdig.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>De valgte øktene ble ikke eksportert: %1 er ikke en fil på denne datamaskinen.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>De valgte elementene ble ikke slettet: en annen lagringsjobb kjører fortsatt. Slett dem på nytt når den er ferdig.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Tidligere kalibreringsinnstillinger brukes. Du må kalibrere på nytt hvis sensorfestet er justert eller forskjøvet.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>For å korrigere klikker du på skiven der du mener det faktiske treffet burde være. Det neste skuddet blir forskjøvet tilsvarende.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Økten kunne ikke lagres i treningsfilene.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Økten til %1 kunne ikke lagres i treningsfilene.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Økten kunne ikke lagres i treningsfilene: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Økten til %1 kunne ikke lagres i treningsfilene: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Skiven støttes ikke</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n skudd</numerusform>
            <numerusform>%n skudd</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Skyttere</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Ingen elementer</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Treninger</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Er du sikker på at du vil slette de valgte elementene permanent?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Velg filer å importere fra</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Kavri-filer (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Kavri-filer (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Velg fil å eksportere til</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Forrige økt</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Neste økt</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Sikt mot skiven for å se synsfeltet til den optiske sensoren. Avfyr et skudd, og før deretter våpenet bort fra skiven for å se forhåndsvisningen.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Forhåndsvisningsmodus</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Skuddfølsomhet</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Maks. følsomhet</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. følsomhet</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Ultrafølsom modus</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrer andres skudd</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Tilbake til skyting</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Tøm skiven</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten støttes ikke av denne programvareversjonen</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service kreves. Kontakt KAVRIs tekniske støtte</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Fastvaren på enheten er utdatert. Oppdater til nyeste versjon</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Denne enheten brukes allerede i et annet vindu</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Oppdatering til fastvareversjon %1 er tilgjengelig</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (serienr.: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (serienr.: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Koble til sensoren via:</translation>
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
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Ingen enheter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Ingen skytter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvisning</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Skriv ut skive</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Avslutt treningen</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korriger</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Ny økt</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Er du sikker på at du vil starte økten på nytt?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Start avspilling</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Fortsett avspilling</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Sett avspilling på pause</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Stopp avspilling</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordinasjon</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Tidsforskyvning</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Gjennomsnittlig sporhastighet</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Kommentarer: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordinasjon</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Tidsforskyvning</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Gjennomsnittlig sporhastighet</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Velg skytter</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Konfigurer maskinvare | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Velg skive | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrering | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Trening | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Trening | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Katalog | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Sensoren slår seg av om %1 s på grunn av inaktivitet</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nytt vindu</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Gå ut av fullskjermmodus</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Vis vinduet i fullskjerm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Start ny trening</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Åpne nylige økter</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Spill av siktesporet automatisk etter skuddet</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Spill av skuddlyd</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Be om bekreftelse når programmet lukkes</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Nettfrekvens</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Enkelte typer lamper kan gi kraftig flimring.
Velg nettfrekvensen som gjelder i din region, for at sensoren skal fungere bedre.
Du må starte treningsøktene på nytt for at endringen skal tre i kraft.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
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
        <translation>Automatisk registrert nettfrekvens for %1 er %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatisk registrert nettfrekvens er %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Både 50 og 60 Hz nettfrekvens brukes i %1. Velg riktig frekvens manuelt.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Skyting</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Hvor mange sekunder av siktesporet som skal registreres</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>før skuddet</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>etter skuddet</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Begrens visningen av siktesporet</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Beregningsintervall før skuddet</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>spor</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>diagrammer</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Aktiver automatisk avspilling</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Forsinkelse for automatisk avspilling</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Siktesone</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Vis gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Vis gjennomsnittlig treffpunkt</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Vis siktesone</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Sirkel</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Skuddliste</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Skuddnummer</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Treffets retning i forhold til sentrum</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Skuddets poengverdi</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Siktetid</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 6-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 9-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Andel av holdet innenfor 10-ringen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Andel av holdet innenfor 10,5-ringen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 10-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 10,5-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Siktesporets hastighet (beregningsintervall for spor)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Siktesporets hastighet (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Avstand mellom gjennomsnittlig siktepunkt og treff</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farger</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Skivebakgrunn</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Skivens hvite felt</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Skivens svarte speil</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Treff</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Kant på treff</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Valgt treff</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Kant på valgt treff</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Siktepunkt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spor</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Spor 1 s før skuddet</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Spor 0,3 s før skuddet</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Spor etter skuddet</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Gjennomsnittspunkt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordinasjon</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Tidsforskyvning</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Gjennomsnittlig sporhastighet</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Tøm datalageret</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Er du sikker på at du vil slette alle data permanent?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Vinduer med pågående trening går tilbake til startskjermen.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Vindu %1</translation>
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
        <translation>Skuddnummer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Treffets retning i forhold til sentrum</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Siktetid</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 6-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 9-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Andel av holdet innenfor 10-ringen</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Andel av holdet innenfor 10,5-ringen</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 10-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Andel av holdet innenfor 10,5-ringens diameter sentrert på gjennomsnittlig siktepunkt</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Siktesporets hastighet (beregningsintervall for spor) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Siktesporets hastighet (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Avstand mellom gjennomsnittlig siktepunkt og treff</translation>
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
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Ingen lydserver er tilgjengelig: skuddlyder forblir stille til en lydserver kjører.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Økten til %1 kunne ikke lagres; den forblir åpen.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>Økten til %1 fra %2 er åpen i et skytevindu og ble ikke slettet.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Kan ikke slette økten til %1 fra %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>Økten til %1 fra %2 kan ikke slettes mens en lagringsjobb bruker den.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Skytteren %1 har en økt åpen i et skytevindu og ble ikke slettet.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Kan ikke slette skytteren %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Skytteren %1 kan ikke slettes mens en lagringsjobb kjører.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Databasen kan ikke tømmes mens en lagringsjobb kjører.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Databasen kan ikke tømmes mens et skytevindu er åpent.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Kan ikke tømme databasen.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>Utvalget kan ikke slettes mens en lagringsjobb kjører.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Øktene kan ikke eksporteres mens en lagringsjobb kjører.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Filen %1 kan ikke importeres mens en lagringsjobb kjører.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Feil ved lesing fra %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Filen %1 er ikke et gyldig KAVRI-dokument.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Filen %1 ble ikke importert: et annet program åpnet databasen i mellomtiden og fjernet delen som allerede var kopiert.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installer den nyeste programvaren på nytt for å få tilgang til lagrede økter i et nyere format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Kan ikke importere %n fil.</numerusform>
            <numerusform>Kan ikke importere %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Kan ikke eksportere til filen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Kan ikke slette %n element.</numerusform>
            <numerusform>Kan ikke slette %n elementer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Økten fra filen %1 kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Verdier lagret med en økt til %1 kunne ikke leses; økten lastes inn uten dem.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Kan ikke slette %n element: det er åpent i et skytevindu.</numerusform>
            <numerusform>Kan ikke slette %n elementer: de er åpne i et skytevindu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n av dem er åpent i et skytevindu.</numerusform>
            <numerusform>%n av dem er åpne i et skytevindu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Skiven kan ikke skrives ut: den faktiske avstanden %1 m og den simulerte avstanden %2 gir ingen størrelse.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Utskriften kunne ikke startes.</translation>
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
        <translation>disken er full</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>treningsfilene eller mappen deres er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disken rapporterte en inn/ut-feil</translation>
    </message>
</context>
</TS>
