<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Není k dispozici žádný záznam k uložení.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 verze %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Podpora a aktualizace na &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Zavřít diagnostiku</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Všechna práva vyhrazena.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Přidat střelce</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Jméno již existuje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Stávající tréninkové soubory jsou v novějším formátu. Nainstalujte prosím nejnovější verzi programu.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Chyba při otevírání tréninkových souborů.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Zařízení není touto verzí programu podporováno</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Je nutný servis. Obraťte se prosím na technickou podporu KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Ovladač zařízení KAVRI není nainstalován nebo je zastaralý. Stáhněte a nainstalujte prosím nejnovější ovladač z &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Nedostatečná oprávnění pro zařízení USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Firmware zařízení je zastaralý. Aktualizujte jej prosím na nejnovější verzi</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Tréninkové soubory používá jiná spuštěná kopie programu. Zavřete ji a spusťte program znovu.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Tréninkové soubory nelze otevřít: %1 je odkaz nebo není běžný soubor. Přesuňte jej jinam a spusťte program znovu.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Do tréninkových souborů %1 nelze zapisovat. Výstřely nebudou uloženy.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Do tréninkových souborů %1 nelze zapisovat: %2. Výstřely nebudou uloženy.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>Záznam diagnostiky sítě nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Zápis záznamu diagnostiky sítě selhal: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Zařízení není touto verzí programu podporováno</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Je nutný servis. Obraťte se prosím na technickou podporu KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Je k dispozici aktualizace firmwaru na verzi %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Firmware je aktuální</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Připojená zařízení</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Není připojeno žádné zařízení</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stav aktualizace</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Výrobní číslo</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Profily Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Režim Wi-Fi</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>Výchozí SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresa IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Odstranit profil Wi-Fi „%1“?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Nový profil Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Režim Wi-Fi zařízení</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Povolit připojení Wi-Fi přes místní směrovač (nezapomeňte přidat odpovídající profil Wi-Fi)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Povolit přímé připojení Wi-Fi k bezdrátové síti „%1“</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Řez písma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Příliš žluťoučký kůň úpěl ďábelské ódy</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Uloženou kalibraci střelce %1 pro tento senzor a terč nelze použít, a proto byla ignorována.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>datový rámec o velikosti %1 B bez typu paketu</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>paket typu %1 s hlavičkou %2 z %3 B</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>událost napájení o velikosti %1 z %2 B</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Síťový senzor %1 odeslal chybný paket (%2); paket byl ignorován.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Před ním byl ignorován ještě %n další chybný paket.</numerusform>
            <numerusform>Před ním byly ignorovány ještě %n další chybné pakety.</numerusform>
            <numerusform>Před ním bylo ignorováno ještě %n dalších chybných paketů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Senzoru nelze odeslat požadavek na nastavení 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Senzor odmítl požadavek na nastavení 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aktualizace firmwaru selhala</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Zahajuje se aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Maže se paměť flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Zapisuje se firmware do zařízení</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Ověřuje se firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Restartuje se zařízení</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Firmware nebyl zapsán: program obsahuje místo obrazu firmwaru senzoru pouze zástupná data</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Firmware nebyl zapsán: program neobsahuje obraz firmwaru pro tento senzor</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>obraz firmwaru je větší než paměť senzoru</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>požadavek 0x%1 nelze senzoru odeslat</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>senzor odmítl požadavek 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>senzor nepřijal na pozici %1 žádné bajty</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Aktualizace firmwaru selhala: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Program neobsahuje vestavěný obraz firmwaru pro tento senzor</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aktualizace firmwaru selhala</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Zahajuje se aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Připravuje se aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Zapisuje se firmware do zařízení</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Dokončuje se aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Připravuje se aktualizace pomocného firmwaru</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Zapisuje se pomocný firmware do zařízení</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Dokončuje se aktualizace pomocného firmwaru</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Připravuje se aktualizace firmwaru modulu Wi-Fi</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Zapisuje se firmware modulu Wi-Fi do zařízení</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Dokončuje se aktualizace firmwaru modulu Wi-Fi</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Restartuje se zařízení</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Senzoru nelze odeslat požadavek na nastavení 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Senzor odmítl požadavek na nastavení 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Senzor nemohl uložit profil Wi-Fi „%1“</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Maže se paměť flash</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Ověřuje se pomocný firmware</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Ověřuje se firmware</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Aktualizace firmwaru selhala: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Program neobsahuje vestavěný obraz firmwaru pro tento senzor</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>Vestavěný obraz firmwaru obsahuje pouze zástupná data a nelze jej zapsat</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>obraz firmwaru již není k dispozici</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>Vestavěný obraz firmwaru nemá platný počáteční blok</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>Vestavěný obraz firmwaru neobsahuje žádné sekce k zápisu</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Pomocný aktualizační firmware senzoru hlásí příliš malou velikost přenosu pro zápis firmwaru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Opravdu chcete ukončit aplikaci?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Je vyžadována vaše pozornost</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Ukončit režim celé obrazovky</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Zobrazit okno na celou obrazovku</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Střelba</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Odstraňování...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importuje se %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exportuje se do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Přesto ukončit</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n výstřel</numerusform>
            <numerusform>%1: %n výstřely</numerusform>
            <numerusform>%1: %n výstřelů</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Tyto výstřely nebylo možné uložit do tréninkových souborů a při ukončení programu budou ztraceny:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Umístit %1 m od střelce</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Tisk terče - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulovaná vzdálenost k terči</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Skutečná vzdálenost k vytištěnému terči v metrech</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Tisknout název</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Tisknout okraj</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Tisknout kruhy</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Tisknout čísla kruhů</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Tisknout logo KAVRI</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Vybrané relace nebyly exportovány: stále běží jiná úloha úložiště. Exportujte je znovu, až skončí.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Vybrané relace nebyly exportovány: %1 není soubor v tomto počítači.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Vybrané položky nebyly odstraněny: stále běží jiná úloha úložiště. Odstraňte je znovu, až skončí.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Používá se předchozí nastavení kalibrace. Pokud byl držák senzoru seřízen nebo posunut, musíte provést novou kalibraci.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Pro korekci klikněte na terč v místě, kde by podle vás měl být skutečný zásah. Další výstřel bude podle toho posunut.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Relaci nelze uložit do tréninkových souborů.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Relaci střelce %1 nelze uložit do tréninkových souborů.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Relaci nelze uložit do tréninkových souborů: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Relaci střelce %1 nelze uložit do tréninkových souborů: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Nepodporovaný terč</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n výstřel</numerusform>
            <numerusform>%n výstřely</numerusform>
            <numerusform>%n výstřelů</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Střelci</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Žádné položky</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Tréninky</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Opravdu chcete vybrané položky trvale odstranit?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Vyberte soubory k importu</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Soubory Kavri (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Soubory Kavri (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Vyberte soubor pro export</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Předchozí relace</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Další relace</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Zamiřte na terč a uvidíte zorné pole optického senzoru. Vystřelte a potom zbraň odvraťte z terče, zobrazí se náhled.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Režim náhledu</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Citlivost na výstřel</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max. citlivost</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. citlivost</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Ultracitlivý režim</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrovat cizí výstřely</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Zpět ke střelbě</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Vyčistit terč</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Zařízení není touto verzí programu podporováno</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Je nutný servis. Obraťte se prosím na technickou podporu KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Firmware zařízení je zastaralý. Aktualizujte jej prosím na nejnovější verzi</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Toto zařízení se již používá v jiném okně</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Je k dispozici aktualizace firmwaru na verzi %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (v. č.: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (v. č.: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Připojit senzor přes:</translation>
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
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Žádná zařízení</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Žádný střelec</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Ráže</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Zobrazení mřížky</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Zobrazení seznamu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Vytisknout terč</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Ukončit trénink</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Provést korekci</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nová relace</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Opravdu chcete relaci začít znovu?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Spustit přehrávání</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Pokračovat v přehrávání</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pozastavit přehrávání</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Zastavit přehrávání</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordinace</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Časový posun</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Průměrná rychlost stopy</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Přizpůsobit velikost</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Poznámky: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordinace</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Časový posun</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Průměrná rychlost stopy</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Výběr střelce</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Nastavení zařízení | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Výběr terče | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrace | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Trénink | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Trénink | %1 | %2 | %3 | %4%5</translation>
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
        <translation>Senzor se z důvodu nečinnosti vypne za %1 s</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nové okno</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Ukončit režim celé obrazovky</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Zobrazit okno na celou obrazovku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Zahájit nový trénink</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Otevřít nedávné relace</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Po výstřelu automaticky přehrát stopu míření</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Přehrát zvuk výstřelu</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Před ukončením programu žádat potvrzení</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frekvence elektrické sítě</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Některé typy osvětlení mohou způsobovat výrazné blikání.
Pro lepší funkci senzoru vyberte frekvenci elektrické sítě, která platí ve vaší oblasti.
Změna se projeví až po opětovném spuštění tréninkových relací.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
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
        <translation>Automaticky zjištěná frekvence elektrické sítě (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automaticky zjištěná frekvence elektrické sítě: %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>V oblasti %1 se používají obě frekvence elektrické sítě, 50 i 60 Hz. Vyberte prosím správnou frekvenci ručně.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Střelba</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Kolik sekund stopy míření zaznamenat</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>před výstřelem</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>po výstřelu</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Omezit zobrazení stopy míření</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Interval výpočtů před výstřelem</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>stopy</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>grafy</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Zapnout automatické přehrávání</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Prodleva automatického přehrávání</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Zóna míření</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Zobrazit střední bod míření</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Zobrazit střední bod zásahů</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Zobrazit zónu míření</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kružnice</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Seznam výstřelů</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Pořadí výstřelu</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Směr zásahu vzhledem ke středu</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Hodnota zásahu</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Čas míření</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 6 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 9 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Podíl držení v kruhu 10</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Podíl držení v kruhu 10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 10 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 10,5 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Rychlost stopy míření (interval výpočtů pro stopy)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Rychlost stopy míření (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Vzdálenost mezi středním bodem míření a zásahem</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Pozadí terče</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Bílá plocha terče</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Černá plocha terče</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Zásah</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Obrys zásahu</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Vybraný zásah</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Obrys vybraného zásahu</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Bod míření</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Stopa 1 s před výstřelem</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Stopa 0,3 s před výstřelem</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Stopa po výstřelu</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Střední bod</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordinace</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Časový posun</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Průměrná rychlost stopy</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Vymazat úložiště</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Opravdu chcete trvale odstranit všechna data?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Okna s probíhajícím tréninkem se vrátí na úvodní obrazovku.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Okno %1</translation>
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
        <translation>Pořadí výstřelu</translation>
    </message>
    <message>
        <source>D</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Směr zásahu vzhledem ke středu</translation>
    </message>
    <message>
        <source>R</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Č</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Čas míření</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 6 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 9 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Podíl držení v kruhu 10</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Podíl držení v kruhu 10,5</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 10 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Podíl držení v kruhu 10,5 se středem ve středním bodu míření</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Rychlost stopy míření (interval výpočtů pro stopy) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Rychlost stopy míření (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>VZ</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Vzdálenost mezi středním bodem míření a zásahem</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Série %1</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Není k dispozici žádný zvukový server: zvuky výstřelů se nebudou přehrávat, dokud nebude některý spuštěn.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Relaci střelce %1 nelze uložit; zůstává otevřená.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>Relace střelce %1 ze dne %2 je otevřená v okně střelby, a proto nebyla odstraněna.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Relaci střelce %1 ze dne %2 nelze odstranit.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>Relaci střelce %1 ze dne %2 nelze odstranit, dokud ji používá úloha úložiště.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Střelec %1 má relaci otevřenou v okně střelby, a proto nebyl odstraněn.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Střelce %1 nelze odstranit.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Střelce %1 nelze odstranit, dokud běží úloha úložiště.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Databázi nelze vyprázdnit, dokud běží úloha úložiště.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Databázi nelze vyprázdnit, dokud je otevřené okno střelby.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Databázi nelze vyprázdnit.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>Vybrané položky nelze odstranit, dokud běží úloha úložiště.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Relace nelze exportovat, dokud běží úloha úložiště.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Soubor %1 nelze importovat, dokud běží úloha úložiště.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Chyba při čtení z %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Soubor %1 není platný dokument KAVRI.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Soubor %1 nebyl importován: jiný program mezitím otevřel databázi a odstranil již zkopírovanou část.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Pro přístup k uloženým relacím v novějším formátu nainstalujte prosím nejnovější verzi programu.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Nepodařilo se importovat %n soubor.</numerusform>
            <numerusform>Nepodařilo se importovat %n soubory.</numerusform>
            <numerusform>Nepodařilo se importovat %n souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Export do souboru %1 se nezdařil.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Nepodařilo se odstranit %n položku.</numerusform>
            <numerusform>Nepodařilo se odstranit %n položky.</numerusform>
            <numerusform>Nepodařilo se odstranit %n položek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Relaci ze souboru %1 nelze uložit.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Hodnoty uložené s relací střelce %1 nelze načíst; relace se načte bez nich.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Nepodařilo se odstranit %n položku: je otevřená v okně střelby.</numerusform>
            <numerusform>Nepodařilo se odstranit %n položky: jsou otevřené v okně střelby.</numerusform>
            <numerusform>Nepodařilo se odstranit %n položek: jsou otevřené v okně střelby.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n z nich je otevřená v okně střelby.</numerusform>
            <numerusform>%n z nich jsou otevřené v okně střelby.</numerusform>
            <numerusform>%n z nich je otevřených v okně střelby.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Terč nelze vytisknout: ze skutečné vzdálenosti %1 m a simulované vzdálenosti %2 nelze určit velikost.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Tisk nelze zahájit.</translation>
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
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>tréninkové soubory nebo jejich složka jsou jen pro čtení</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk ohlásil chybu vstupu/výstupu</translation>
    </message>
</context>
</TS>
