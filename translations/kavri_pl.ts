<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Brak nagrania do zapisania.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 wersja %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Pomoc techniczna i aktualizacje: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Zamknij diagnostykę</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Dodaj strzelca</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ta nazwa już istnieje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Istniejące pliki treningowe mają nowszy format. Zainstaluj ponownie najnowszą wersję programu.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Błąd otwierania plików treningowych.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Urządzenie nie jest obsługiwane przez tę wersję programu</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Wymagany serwis. Skontaktuj się z pomocą techniczną KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Sterownik urządzenia KAVRI nie jest zainstalowany lub jest nieaktualny. Pobierz i zainstaluj najnowszy sterownik ze strony &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Niewystarczające uprawnienia do urządzenia USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Oprogramowanie sprzętowe urządzenia jest nieaktualne. Zaktualizuj je do najnowszej wersji</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Pliki treningowe są używane przez inną uruchomioną kopię programu. Zamknij ją i uruchom program ponownie.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Nie można otworzyć plików treningowych: %1 jest dowiązaniem lub nie jest zwykłym plikiem. Przenieś go w inne miejsce i uruchom program ponownie.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Nie można zapisywać w plikach treningowych %1. Strzały nie będą zapisywane.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Nie można zapisywać w plikach treningowych %1: %2. Strzały nie będą zapisywane.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>Nie można zapisać nagrania diagnostyki sieci w %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Zapis nagrania diagnostyki sieci nie powiódł się: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Urządzenie nie jest obsługiwane przez tę wersję programu</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Wymagany serwis. Skontaktuj się z pomocą techniczną KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Dostępna jest aktualizacja oprogramowania sprzętowego do wersji %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Oprogramowanie sprzętowe jest aktualne</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Podłączone urządzenia</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Brak podłączonych urządzeń</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stan aktualizacji</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Profile Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Tryb Wi-Fi</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>Domyślny SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Usunąć profil Wi-Fi „%1”?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Nowy profil Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Tryb Wi-Fi urządzenia</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Włącz połączenie Wi-Fi przez lokalny router (pamiętaj o dodaniu odpowiedniego profilu Wi-Fi)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Włącz bezpośrednie połączenie Wi-Fi z siecią bezprzewodową „%1”</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Pchnąć w tę łódź jeża lub ośm skrzyń fig</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Zapisanej kalibracji strzelca %1 dla tego czujnika i tej tarczy nie można użyć; została pominięta.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>ramka danych o rozmiarze %1 B bez typu pakietu</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>pakiet typu %1 z nagłówkiem o rozmiarze %2 z %3 B</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>zdarzenie zasilania o rozmiarze %1 z %2 B</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Czujnik sieciowy %1 wysłał nieprawidłowy pakiet (%2); pakiet został zignorowany.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Wcześniej zignorowano jeszcze %n nieprawidłowy pakiet.</numerusform>
            <numerusform>Wcześniej zignorowano jeszcze %n nieprawidłowe pakiety.</numerusform>
            <numerusform>Wcześniej zignorowano jeszcze %n nieprawidłowych pakietów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Nie można wysłać do czujnika żądania ustawienia 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Czujnik odrzucił żądanie ustawienia 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aktualizacja oprogramowania sprzętowego nie powiodła się</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Rozpoczynanie aktualizacji oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Kasowanie pamięci flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Zapisywanie oprogramowania sprzętowego w urządzeniu</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Weryfikacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Ponowne uruchamianie urządzenia</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Nie zapisano oprogramowania sprzętowego: zamiast obrazu oprogramowania czujnika program zawiera jedynie obraz zastępczy</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Nie zapisano oprogramowania sprzętowego: program nie zawiera obrazu oprogramowania dla tego czujnika</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>obraz oprogramowania sprzętowego jest większy niż pamięć czujnika</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>nie można wysłać do czujnika żądania 0x%1</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>czujnik odrzucił żądanie 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>czujnik nie przyjął żadnych bajtów od przesunięcia %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Aktualizacja oprogramowania sprzętowego nie powiodła się: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Program nie zawiera wbudowanego obrazu oprogramowania sprzętowego dla tego czujnika</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aktualizacja oprogramowania sprzętowego nie powiodła się</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Rozpoczynanie aktualizacji oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Przygotowywanie aktualizacji oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Zapisywanie oprogramowania sprzętowego w urządzeniu</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Kończenie aktualizacji oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Przygotowywanie aktualizacji oprogramowania pomocniczego</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Zapisywanie oprogramowania pomocniczego w urządzeniu</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Kończenie aktualizacji oprogramowania pomocniczego</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Przygotowywanie aktualizacji oprogramowania modułu Wi-Fi</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Zapisywanie oprogramowania modułu Wi-Fi w urządzeniu</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Kończenie aktualizacji oprogramowania modułu Wi-Fi</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Ponowne uruchamianie urządzenia</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Nie można wysłać do czujnika żądania ustawienia 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Czujnik odrzucił żądanie ustawienia 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Czujnik nie mógł zapisać profilu Wi-Fi „%1”</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Kasowanie pamięci flash</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Weryfikacja oprogramowania pomocniczego</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Weryfikacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Aktualizacja oprogramowania sprzętowego nie powiodła się: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Program nie zawiera wbudowanego obrazu oprogramowania sprzętowego dla tego czujnika</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>Wbudowany obraz oprogramowania sprzętowego jest tylko obrazem zastępczym i nie może zostać zapisany</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>obraz oprogramowania sprzętowego przestał być dostępny</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>Wbudowany obraz oprogramowania sprzętowego nie ma prawidłowego bloku startowego</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>Wbudowany obraz oprogramowania sprzętowego nie zawiera sekcji do zapisania</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Oprogramowanie pomocnicze aktualizacji w czujniku zgłasza rozmiar transferu zbyt mały do zapisania oprogramowania sprzętowego</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Czy na pewno chcesz zamknąć program?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Wymagana Twoja uwaga</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Wyłącz tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Wyświetl okno na pełnym ekranie</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Strzelanie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Usuwanie...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Eksportowanie do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Zakończ mimo to</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n strzał</numerusform>
            <numerusform>%1: %n strzały</numerusform>
            <numerusform>%1: %n strzałów</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Tych strzałów nie udało się zapisać w plikach treningowych i zostaną utracone, jeśli program zostanie teraz zamknięty:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Umieścić w odległości %1 m od strzelca</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Drukuj tarczę - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Symulowana odległość do tarczy</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Rzeczywista odległość do wydrukowanej tarczy w metrach</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Drukuj tytuł</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Drukuj ramkę</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Drukuj pierścienie</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Drukuj cyfry pierścieni</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Drukuj logo KAVRI</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Zaznaczone sesje nie zostały wyeksportowane: nadal trwa inne zadanie magazynu danych. Wyeksportuj je ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Zaznaczone sesje nie zostały wyeksportowane: %1 nie jest plikiem na tym komputerze.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Zaznaczone elementy nie zostały usunięte: nadal trwa inne zadanie magazynu danych. Usuń je ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Używane są poprzednie ustawienia kalibracji. Jeśli uchwyt czujnika został wyregulowany lub przesunięty, musisz ponownie przeprowadzić kalibrację.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Aby wprowadzić poprawkę, kliknij tarczę w miejscu, w którym Twoim zdaniem powinna znajdować się rzeczywista przestrzelina. Następny strzał zostanie odpowiednio przesunięty.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Nie można zapisać sesji w plikach treningowych.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Nie można zapisać sesji strzelca %1 w plikach treningowych.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Nie można zapisać sesji w plikach treningowych: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Nie można zapisać sesji strzelca %1 w plikach treningowych: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Nieobsługiwana tarcza</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n strzał</numerusform>
            <numerusform>%n strzały</numerusform>
            <numerusform>%n strzałów</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Strzelcy</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Brak elementów</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Treningi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Czy na pewno chcesz trwale usunąć zaznaczone elementy?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Wybierz pliki do zaimportowania</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Pliki Kavri (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Pliki Kavri (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Wybierz plik docelowy eksportu</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Poprzednia sesja</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Następna sesja</translation>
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
        <translation>Wyceluj w tarczę, aby zobaczyć pole widzenia czujnika optycznego. Oddaj strzał, a następnie odsuń broń od tarczy, aby zobaczyć podgląd.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Tryb podglądu</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Czułość na strzał</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Maks. czułość</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. czułość</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Tryb ultraczuły</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtruj obce strzały</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Wróć do strzelania</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Wyczyść tarczę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Urządzenie nie jest obsługiwane przez tę wersję programu</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Wymagany serwis. Skontaktuj się z pomocą techniczną KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Oprogramowanie sprzętowe urządzenia jest nieaktualne. Zaktualizuj je do najnowszej wersji</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>To urządzenie jest już używane w innym oknie</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Dostępna jest aktualizacja oprogramowania sprzętowego do wersji %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (nr ser.: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (nr ser.: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Podłącz czujnik przez:</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Brak urządzeń</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Brak strzelca</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Widok siatki</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Drukuj tarczę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Zakończ trening</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Wprowadź poprawkę</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nowa sesja</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Czy na pewno chcesz rozpocząć sesję od nowa?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Uruchom odtwarzanie</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordynacja</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Przesunięcie czasowe</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Średnia prędkość śladu</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Komentarze: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordynacja</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Przesunięcie czasowe</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Średnia prędkość śladu</translation>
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
        <translation>Wybór strzelca</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Konfiguracja sprzętu | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Wybór tarczy | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibracja | %1 | %2 | %3%4</translation>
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
        <translation>Czujnik wyłączy się z powodu bezczynności za %1 s</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nowe okno</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Wyłącz tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Wyświetl okno na pełnym ekranie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Rozpocznij nowy trening</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Otwórz ostatnie sesje</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Automatycznie odtwarzaj ślad celowania po strzale</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Odtwarzaj dźwięk strzału</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Pytaj o potwierdzenie przy zamykaniu programu</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Częstotliwość sieci zasilającej</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Niektóre rodzaje lamp mogą powodować silne migotanie.
Aby poprawić działanie czujnika, wybierz częstotliwość sieci zasilającej obowiązującą w Twoim regionie.
Zmiana zacznie obowiązywać po ponownym uruchomieniu sesji treningowych.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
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
        <translation>Automatycznie wykryta częstotliwość sieci zasilającej (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatycznie wykryta częstotliwość sieci zasilającej: %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>W regionie %1 stosowane są obie częstotliwości sieci zasilającej, 50 i 60 Hz. Wybierz właściwą częstotliwość ręcznie.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Strzelanie</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Ile sekund śladu celowania rejestrować</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>przed strzałem</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>po strzale</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Ogranicz wyświetlanie śladu celowania</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Przedział obliczeń przed strzałem</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>ślady</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>wykresy</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Włącz automatyczne odtwarzanie</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Opóźnienie automatycznego odtwarzania</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Strefa celowania</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Pokaż średni punkt celowania</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Pokaż średni punkt trafienia</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Pokaż strefę celowania</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Lista strzałów</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Numer strzału</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Kierunek przestrzeliny względem środka</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Wynik strzału</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Czas celowania</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 6 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 9 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Udział trzymania w pierścieniu 10</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Udział trzymania w pierścieniu 10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 10 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 10,5 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Prędkość śladu celowania (przedział obliczeń dla śladów)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Prędkość śladu celowania (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Odległość między średnim punktem celowania a przestrzeliną</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Tło tarczy</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Białe pole tarczy</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Czarne pole tarczy</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Przestrzelina</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Obrys przestrzeliny</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Wybrana przestrzelina</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Obrys wybranej przestrzeliny</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Punkt celowania</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ślad</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Ślad 1 s przed strzałem</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Ślad 0,3 s przed strzałem</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Ślad po strzale</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Średni punkt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Koordynacja</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Przesunięcie czasowe</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Średnia prędkość śladu</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Wyczyść magazyn danych</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Czy na pewno chcesz trwale usunąć wszystkie dane?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Okna z trwającym treningiem powrócą do ekranu startowego.</translation>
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
        <translation>Numer strzału</translation>
    </message>
    <message>
        <source>D</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Kierunek przestrzeliny względem środka</translation>
    </message>
    <message>
        <source>R</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>T</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Czas celowania</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 6 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 9 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Udział trzymania w pierścieniu 10</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Udział trzymania w pierścieniu 10,5</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 10 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Udział trzymania w okręgu o średnicy pierścienia 10,5 wokół średniego punktu celowania</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Prędkość śladu celowania (przedział obliczeń dla śladów) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Prędkość śladu celowania (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Odległość między średnim punktem celowania a przestrzeliną</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Seria %1</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Brak dostępnego serwera dźwięku: dźwięki strzałów pozostaną wyciszone, dopóki jakiś serwer nie zostanie uruchomiony.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Nie można zapisać sesji strzelca %1; pozostaje ona otwarta.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>Sesja strzelca %1 z %2 jest otwarta w oknie strzelania i nie została usunięta.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Nie można usunąć sesji strzelca %1 z %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>Nie można usunąć sesji strzelca %1 z %2, dopóki korzysta z niej zadanie magazynu danych.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Strzelec %1 ma sesję otwartą w oknie strzelania i nie został usunięty.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Nie można usunąć strzelca %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Nie można usunąć strzelca %1, dopóki trwa zadanie magazynu danych.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Nie można wyczyścić bazy danych, dopóki trwa zadanie magazynu danych.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Nie można wyczyścić bazy danych, dopóki jest otwarte okno strzelania.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Nie można wyczyścić bazy danych.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>Nie można usunąć zaznaczonych elementów, dopóki trwa zadanie magazynu danych.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Nie można eksportować sesji, dopóki trwa zadanie magazynu danych.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Nie można zaimportować pliku %1, dopóki trwa zadanie magazynu danych.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Błąd odczytu z %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Plik %1 nie jest prawidłowym dokumentem KAVRI.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Plik %1 nie został zaimportowany: inny program w międzyczasie otworzył bazę danych i usunął już skopiowaną część.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Aby uzyskać dostęp do zapisanych sesji w nowszym formacie, zainstaluj ponownie najnowszą wersję programu.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Nie udało się zaimportować %n pliku.</numerusform>
            <numerusform>Nie udało się zaimportować %n plików.</numerusform>
            <numerusform>Nie udało się zaimportować %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Nie udało się wyeksportować do pliku %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Nie udało się usunąć %n elementu.</numerusform>
            <numerusform>Nie udało się usunąć %n elementów.</numerusform>
            <numerusform>Nie udało się usunąć %n elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Nie można zapisać sesji z pliku %1.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Nie można odczytać wartości zapisanych z sesją strzelca %1; sesja zostanie wczytana bez nich.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Nie udało się usunąć %n elementu: jest otwarty w oknie strzelania.</numerusform>
            <numerusform>Nie udało się usunąć %n elementów: są otwarte w oknie strzelania.</numerusform>
            <numerusform>Nie udało się usunąć %n elementów: są otwarte w oknie strzelania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n z nich jest otwarty w oknie strzelania.</numerusform>
            <numerusform>%n z nich są otwarte w oknie strzelania.</numerusform>
            <numerusform>%n z nich jest otwartych w oknie strzelania.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Nie można wydrukować tarczy: z rzeczywistej odległości %1 m i symulowanej odległości %2 nie wynika żaden rozmiar.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Nie można rozpocząć drukowania.</translation>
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
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>pliki treningowe lub ich folder są tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>dysk zgłosił błąd wejścia/wyjścia</translation>
    </message>
</context>
</TS>
