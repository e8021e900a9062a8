<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Det finns ingen inspelning att spara.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Support och uppdateringar finns på &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Stäng diagnostik</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Alla rättigheter förbehållna.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Lägg till skytt</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Namnet finns redan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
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
        <translation>De befintliga träningsfilerna har ett nyare format. Installera om den senaste versionen av programmet.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Det gick inte att öppna träningsfilerna.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten stöds inte av den här programversionen</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service krävs. Kontakta KAVRI:s tekniska support</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Drivrutinen för KAVRI-enheten är inte installerad eller är inaktuell. Ladda ner och installera den senaste drivrutinen från &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Otillräcklig behörighet för USB-enheten</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Enhetens firmware är inaktuell. Uppdatera till den senaste versionen</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Träningsfilerna används av en annan kopia av programmet som körs. Stäng den och starta programmet igen.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Träningsfilerna kan inte öppnas: %1 är en länk eller inte en vanlig fil. Flytta den någon annanstans och starta programmet igen.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Det går inte att skriva till träningsfilerna %1. Skott sparas inte.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Det går inte att skriva till träningsfilerna %1: %2. Skott sparas inte.</translation>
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
        <translation>Inspelningen av nätverksdiagnostiken kunde inte sparas i %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Det gick inte att skriva inspelningen av nätverksdiagnostiken: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten stöds inte av den här programversionen</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service krävs. Kontakta KAVRI:s tekniska support</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Uppdatering till firmwareversion %1 finns</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Firmware är uppdaterad</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Anslutna enheter</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Inga enheter anslutna</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Uppdateringsstatus</translation>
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
        <translation>Hårdvaruversion</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Wi-Fi-profiler</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Wi-Fi-läge</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>Standard-SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Ta bort Wi-Fi-profilen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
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
        <translation>Enhetens Wi-Fi-läge</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Aktivera Wi-Fi-anslutning via lokal router (se till att lägga till motsvarande Wi-Fi-profil)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Aktivera direkt Wi-Fi-anslutning till det trådlösa nätverket &apos;%1&apos;</translation>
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
        <translation>Välj</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Flygande bäckasiner söka hwila på mjuka tuvor</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Den sparade kalibreringen för %1 med den här sensorn och tavlan kan inte användas och ignorerades.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>dataram på %1 byte utan pakettyp</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>paket av typ %1 med %2 av %3 byte i huvudet</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>strömhändelse med %1 av %2 byte</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Nätverkssensorn %1 skickade ett felaktigt paket (%2); det ignorerades.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Ytterligare %n felaktigt paket ignorerades före det.</numerusform>
            <numerusform>Ytterligare %n felaktiga paket ignorerades före det.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Inställningsbegäran 0x%1 kunde inte skickas till sensorn</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Sensorn avvisade inställningsbegäran 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Firmwareuppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Startar firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Raderar flashminnet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver firmware till enheten</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Kontrollerar firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Startar om enheten</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Ingen firmware skrevs: programmet innehåller bara en platshållare i stället för sensorns firmwareavbild</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Ingen firmware skrevs: programmet innehåller ingen firmwareavbild för den här sensorn</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>firmwareavbilden är större än sensorns minne</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>begäran 0x%1 kunde inte skickas till sensorn</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>sensorn avvisade begäran 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>sensorn tog inte emot några byte vid offset %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Firmwareuppdateringen misslyckades: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Ingen firmwareavbild för den här sensorn är inbyggd i programmet</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Firmwareuppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Startar firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Förbereder firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver firmware till enheten</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Slutför firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Förbereder uppdateringen av stubbfirmware</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Skriver stubbfirmware till enheten</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Slutför uppdateringen av stubbfirmware</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Förbereder firmwareuppdateringen av Wi-Fi-modulen</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Skriver Wi-Fi-modulens firmware till enheten</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Slutför firmwareuppdateringen av Wi-Fi-modulen</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Startar om enheten</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Inställningsbegäran 0x%1 kunde inte skickas till sensorn</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Sensorn avvisade inställningsbegäran 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Sensorn kunde inte spara Wi-Fi-profilen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Raderar flashminnet</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Kontrollerar stubbfirmware</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Kontrollerar firmware</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Firmwareuppdateringen misslyckades: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Ingen firmwareavbild för den här sensorn är inbyggd i programmet</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>Den inbyggda firmwareavbilden är en platshållare och kan inte skrivas</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>firmwareavbilden försvann</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>Den inbyggda firmwareavbilden saknar giltigt startblock</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>Den inbyggda firmwareavbilden saknar sektioner att skriva</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Sensorns uppdateringsstubb anger en för liten överföringsstorlek för att firmware ska kunna skrivas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Vill du avsluta programmet?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Lämna helskärmsläget</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Visa fönstret i helskärm</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Skytte</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Tar bort...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importerar %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exporterar till %1</translation>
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
        <translation>Avsluta ändå</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n skott</numerusform>
            <numerusform>%1: %n skott</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Dessa skott kunde inte sparas i träningsfilerna och går förlorade om programmet avslutas nu:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Placeras %1 m från skytten</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Skriv ut tavla - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulerat skjutavstånd</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Verkligt avstånd till den utskrivna tavlan i meter</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Skriv ut rubrik</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Skriv ut ram</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Skriv ut ringar</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Skriv ut ringsiffror</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Skriv ut KAVRI-logotyp</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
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
        <translation>De markerade passen exporterades inte: ett annat lagringsjobb pågår fortfarande. Exportera dem igen när det är klart.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>De markerade passen exporterades inte: %1 är inte en fil på den här datorn.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>De markerade objekten togs inte bort: ett annat lagringsjobb pågår fortfarande. Ta bort dem igen när det är klart.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Tidigare kalibreringsinställningar används. Om sensorfästet har justerats eller rubbats måste du kalibrera om.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Korrigera genom att klicka på tavlan där du anser att den verkliga träffen borde vara. Nästa skott flyttas i motsvarande grad.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Passet kunde inte sparas i träningsfilerna.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Passet för %1 kunde inte sparas i träningsfilerna.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Passet kunde inte sparas i träningsfilerna: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Passet för %1 kunde inte sparas i träningsfilerna: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Tavlan stöds inte</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n skott</numerusform>
            <numerusform>%n skott</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Skyttar</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Inga objekt</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Träningspass</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Vill du ta bort de markerade objekten permanent?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Välj filer att importera från</translation>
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
        <translation>Välj fil att exportera till</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Föregående pass</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Nästa pass</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Sikta på tavlan för att se den optiska sensorns synfält. Skjut ett skott och rikta sedan vapnet bort från tavlan för att se förhandsvisningsbilden.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Synfält</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Förhandsvisningsläge</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Skottkänslighet</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max. känslighet</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. känslighet</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Extra känsligt läge</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrera bort andras skott</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Tillbaka till skytte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Rensa tavlan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten stöds inte av den här programversionen</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Service krävs. Kontakta KAVRI:s tekniska support</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Enhetens firmware är inaktuell. Uppdatera till den senaste versionen</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Enheten används redan i ett annat fönster</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Uppdatering till firmwareversion %1 finns</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (serienr: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (serienr: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Anslut sensorn via:</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Inga enheter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Ingen skytt</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Skriv ut tavla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Avsluta träningen</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korrigera</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nytt pass</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Vill du starta om passet?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Fortsätt uppspelningen</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pausa uppspelningen</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Stoppa uppspelningen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Tidsförskjutning</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Spårets medelhastighet</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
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
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Tidsförskjutning</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Spårets medelhastighet</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Välj skytt</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Konfigurera hårdvara | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Välj tavla | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrering | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Träning | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Träning | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Arkiv | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Sensorn stängs av om %1 s på grund av inaktivitet</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nytt fönster</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Lämna helskärmsläget</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Visa fönstret i helskärm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Starta ny träning</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Öppna senaste passen</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Spela upp riktspåret automatiskt efter skottet</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Spela skottljud</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Be om bekräftelse när programmet stängs</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Nätfrekvens</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Vissa typer av lampor kan orsaka kraftigt flimmer.
Välj nätfrekvensen i din region för att förbättra sensorns prestanda.
Ändringen gäller först när träningspassen har startats om.</translation>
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
        <translation>Automatiskt identifierad nätfrekvens för %1 är %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatiskt identifierad nätfrekvens är %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Både 50 och 60 Hz nätfrekvens används i %1. Välj rätt frekvens manuellt.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Skytte</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Antal sekunder av riktspåret som spelas in</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>före skottet</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>efter skottet</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Begränsa visningen av riktspåret</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Beräkningsintervall före skottet</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>spår</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>diagram</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Automatisk uppspelning</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Fördröjning före uppspelning</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Riktområde</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Visa medelriktpunkt</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Visa medelträffpunkt</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Visa riktområde</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Skottlista</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Skottnummer</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Skottets riktning från mitten</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Skottets poäng</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Riktningstid</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 6-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 9-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Andel av hålltiden inom 10-ringen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Andel av hålltiden inom 10,5-ringen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 10-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 10,5-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Riktspårets hastighet (beräkningsintervall för spår)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Riktspårets hastighet (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Avstånd mellan medelriktpunkt och träff</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Tavlans bakgrund</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Tavla &apos;Vit&apos;</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Tavla &apos;Svart&apos;</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Träff</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Träffens kant</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Vald träff</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Vald träffs kant</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Riktpunkt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spår</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Spår 1 s före skottet</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Spår 0,3 s före skottet</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Spår vid uppföljning</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Medelpunkt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordination</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Tidsförskjutning</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Spårets medelhastighet</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Rensa all data</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Vill du ta bort all data permanent?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Fönster med pågående träning återgår till startsidan.</translation>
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
        <translation>Fönster %1</translation>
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
        <translation>Skottnummer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Skottets riktning från mitten</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Riktningstid</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 6-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 9-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10,0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Andel av hålltiden inom 10-ringen</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Andel av hålltiden inom 10,5-ringen</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 10-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Andel av hålltiden inom 10,5-ringens diameter kring medelriktpunkten</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Riktspårets hastighet (beräkningsintervall) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Riktspårets hastighet (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Avstånd mellan medelriktpunkt och träff</translation>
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
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Ingen ljudserver är tillgänglig: skottljuden förblir tysta tills en ljudserver körs.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Passet för %1 kunde inte sparas; det förblir öppet.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>Passet för %1 från %2 är öppet i ett skyttefönster och togs inte bort.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Det gick inte att ta bort passet för %1 från %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>Passet för %1 från %2 kan inte tas bort medan ett lagringsjobb använder det.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Skytten %1 har ett pass öppet i ett skyttefönster och togs inte bort.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Det gick inte att ta bort skytten %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Skytten %1 kan inte tas bort medan ett lagringsjobb pågår.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Databasen kan inte tömmas medan ett lagringsjobb pågår.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Databasen kan inte tömmas medan ett skyttefönster är öppet.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Det gick inte att tömma databasen.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>Markeringen kan inte tas bort medan ett lagringsjobb pågår.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Passen kan inte exporteras medan ett lagringsjobb pågår.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Filen %1 kan inte importeras medan ett lagringsjobb pågår.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Fel vid läsning från %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Filen %1 är inte ett giltigt KAVRI-dokument.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Filen %1 importerades inte: ett annat program öppnade databasen under tiden och tog bort den del som redan hade kopierats.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installera om den senaste versionen av programmet för att komma åt sparade pass i ett nyare format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Det gick inte att importera %n fil.</numerusform>
            <numerusform>Det gick inte att importera %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Det gick inte att exportera till filen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Det gick inte att ta bort %n objekt.</numerusform>
            <numerusform>Det gick inte att ta bort %n objekt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Passet från %1 kunde inte lagras.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Värden som sparats med ett pass för %1 kunde inte läsas; passet läses in utan dem.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Det gick inte att ta bort %n objekt: det är öppet i ett skyttefönster.</numerusform>
            <numerusform>Det gick inte att ta bort %n objekt: de är öppna i ett skyttefönster.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n av dem är öppet i ett skyttefönster.</numerusform>
            <numerusform>%n av dem är öppna i ett skyttefönster.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Tavlan kan inte skrivas ut: det verkliga avståndet %1 m och det simulerade avståndet %2 ger ingen storlek.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Utskriften kunde inte startas.</translation>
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
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>träningsfilerna eller deras mapp är skrivskyddade</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disken rapporterade ett in/ut-fel</translation>
    </message>
</context>
</TS>
