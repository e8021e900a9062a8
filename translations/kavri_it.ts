<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Non c&apos;è alcuna registrazione da salvare.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versione %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Assistenza e aggiornamenti: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Chiudi diagnostica</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Aggiungi tiratore</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Il nome esiste già</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>I file di allenamento esistenti sono in un formato più recente. Reinstallare la versione più recente del software.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Errore nell&apos;apertura dei file di allenamento.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Il dispositivo non è supportato da questa versione del software</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Assistenza necessaria. Contattare il supporto tecnico KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Il driver del dispositivo KAVRI non è installato o non è aggiornato. Scaricare e installare il driver più recente da &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Autorizzazioni insufficienti per il dispositivo USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Il firmware del dispositivo non è aggiornato. Aggiornarlo all&apos;ultima versione</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>I file di allenamento sono in uso da un&apos;altra copia del programma in esecuzione. Chiuderla e avviare di nuovo il programma.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Impossibile aprire i file di allenamento: %1 è un collegamento o non è un file normale. Spostarlo altrove e avviare di nuovo il programma.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Impossibile scrivere nei file di allenamento %1. I colpi non verranno salvati.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Impossibile scrivere nei file di allenamento %1: %2. I colpi non verranno salvati.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>Impossibile salvare la registrazione della diagnostica di rete in %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Scrittura della registrazione della diagnostica di rete non riuscita: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Il dispositivo non è supportato da questa versione del software</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Assistenza necessaria. Contattare il supporto tecnico KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>È disponibile l&apos;aggiornamento alla versione firmware %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Il firmware è aggiornato</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Dispositivi collegati</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stato dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modello del dispositivo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Profili Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Modalità Wi-Fi</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>SSID predefinito</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Eliminare il profilo Wi-Fi «%1»?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Nuovo profilo Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Modalità Wi-Fi del dispositivo</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Abilita la connessione Wi-Fi tramite router locale (assicurarsi di aver aggiunto il profilo Wi-Fi corrispondente)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Abilita la connessione Wi-Fi diretta alla rete wireless «%1»</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja!</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>La calibrazione memorizzata di %1 per questo sensore e questo bersaglio non è utilizzabile ed è stata ignorata.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>frame di dati di %1 byte senza tipo di pacchetto</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>pacchetto di tipo %1 con %2 byte di intestazione su %3</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>evento di alimentazione di %1 byte su %2</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Il sensore di rete %1 ha inviato un pacchetto non valido (%2), che è stato ignorato.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>In precedenza era stato ignorato %n altro pacchetto non valido.</numerusform>
            <numerusform>In precedenza erano stati ignorati altri %n pacchetti non validi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Impossibile inviare al sensore la richiesta di impostazione 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Il sensore ha rifiutato la richiesta di impostazione 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aggiornamento del firmware non riuscito</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Avvio dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Cancellazione della memoria flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Scrittura del firmware sul dispositivo</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Verifica del firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Riavvio del dispositivo</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Nessun firmware scritto: il programma contiene solo un segnaposto al posto dell&apos;immagine firmware del sensore</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Nessun firmware scritto: il programma non contiene alcuna immagine firmware per questo sensore</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>l&apos;immagine firmware è più grande della memoria del sensore</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>impossibile inviare la richiesta 0x%1 al sensore</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>il sensore ha rifiutato la richiesta 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>il sensore non ha accettato alcun byte all&apos;offset %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Aggiornamento del firmware non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Il programma non integra alcuna immagine firmware per questo sensore</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aggiornamento del firmware non riuscito</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Avvio dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Preparazione dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Scrittura del firmware sul dispositivo</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Completamento dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Preparazione dell&apos;aggiornamento del firmware di avvio</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Scrittura del firmware di avvio sul dispositivo</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Completamento dell&apos;aggiornamento del firmware di avvio</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Preparazione dell&apos;aggiornamento del firmware del modulo Wi-Fi</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Scrittura del firmware del modulo Wi-Fi sul dispositivo</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Completamento dell&apos;aggiornamento del firmware del modulo Wi-Fi</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Riavvio del dispositivo</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Impossibile inviare al sensore la richiesta di impostazione 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Il sensore ha rifiutato la richiesta di impostazione 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Il sensore non è riuscito a memorizzare il profilo Wi-Fi «%1»</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Cancellazione della memoria flash</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Verifica del firmware di avvio</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Verifica del firmware</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Aggiornamento del firmware non riuscito: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Il programma non integra alcuna immagine firmware per questo sensore</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>L&apos;immagine firmware integrata è un segnaposto e non può essere scritta</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>l&apos;immagine firmware non è più disponibile</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>L&apos;immagine firmware integrata non ha un blocco iniziale valido</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>L&apos;immagine firmware integrata non contiene sezioni da scrivere</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Il firmware di avvio del sensore indica una dimensione di trasferimento troppo piccola per scrivere il firmware</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Uscire davvero dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Attenzione richiesta</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Esci dalla modalità a schermo intero</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostra la finestra a schermo intero</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminazione...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importazione di %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Esportazione in %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n colpo</numerusform>
            <numerusform>%1: %n colpi</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Non è stato possibile salvare questi colpi nei file di allenamento e andranno persi se il programma viene chiuso ora:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Da collocare a %1 m dal tiratore</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Stampa bersaglio - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distanza simulata dal bersaglio</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distanza reale dal bersaglio stampato, in metri</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Stampa titolo</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Stampa bordo</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Stampa cerchi di punteggio</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Stampa numeri dei cerchi</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Stampa logo KAVRI</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Le sessioni selezionate non sono state esportate: è ancora in corso un&apos;altra operazione di archiviazione. Esportarle di nuovo al termine.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Le sessioni selezionate non sono state esportate: %1 non è un file di questo computer.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Gli elementi selezionati non sono stati eliminati: è ancora in corso un&apos;altra operazione di archiviazione. Eliminarli di nuovo al termine.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Sono in uso le impostazioni di calibrazione precedenti. Se il supporto del sensore è stato regolato o spostato, è necessario ricalibrare.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Per correggere, fare clic sul bersaglio nel punto in cui si ritiene debba trovarsi l&apos;impatto reale. Il colpo successivo verrà spostato di conseguenza.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Impossibile salvare la sessione nei file di allenamento.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Impossibile salvare la sessione di %1 nei file di allenamento.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Impossibile salvare la sessione nei file di allenamento: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Impossibile salvare la sessione di %1 nei file di allenamento: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Bersaglio non supportato</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n colpo</numerusform>
            <numerusform>%n colpi</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Tiratori</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Nessun elemento</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Eliminare definitivamente gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Selezionare i file da importare</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>File Kavri (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>File Kavri (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Selezionare il file in cui esportare</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Sessione precedente</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Sessione successiva</translation>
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
        <translation>Mirare al bersaglio per vedere il campo visivo del sensore ottico. Sparare un colpo e poi spostare l&apos;arma dal bersaglio per vedere l&apos;immagine di anteprima.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Visione</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Modalità anteprima</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Rilevamento del colpo</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Sensibilità max</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Sensibilità min</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Modalità ultrasensibile</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtra colpi estranei</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Torna al tiro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Pulisci bersaglio</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Il dispositivo non è supportato da questa versione del software</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Assistenza necessaria. Contattare il supporto tecnico KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Il firmware del dispositivo non è aggiornato. Aggiornarlo all&apos;ultima versione</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Questo dispositivo è già in uso in un&apos;altra finestra</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>È disponibile l&apos;aggiornamento alla versione firmware %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (N/S: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (N/S: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Collega il sensore tramite:</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Nessun dispositivo</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Nessun tiratore</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Calibro</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista a griglia</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Stampa bersaglio</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Termina allenamento</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Ricominciare davvero la sessione?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Riprendi riproduzione</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Sospendi riproduzione</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Interrompi riproduzione</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordinazione</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Sfasamento temporale</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Velocità media della traccia</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Commenti: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordinazione</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Sfasamento temporale</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Velocità media della traccia</translation>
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
        <translation>Seleziona tiratore</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configura hardware | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Seleziona bersaglio | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibrazione | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Allenamento | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Allenamento | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archivio | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Il sensore si spegnerà per inattività tra %1 s</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Esci dalla modalità a schermo intero</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostra la finestra a schermo intero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Inizia un nuovo allenamento</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Apri le sessioni recenti</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Riproduci automaticamente la traccia di mira dopo il colpo</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Riproduci il suono del colpo</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Chiedi conferma alla chiusura del programma</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Alcuni tipi di lampade possono causare uno sfarfallio eccessivo.
Per migliorare le prestazioni del sensore, selezionare la frequenza di rete della propria regione.
Per applicare la modifica occorre ricominciare le sessioni di allenamento in corso.</translation>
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
        <translation>Frequenza di rete rilevata automaticamente (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Frequenza di rete rilevata automaticamente: %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>In questo paese (%1) si usano sia la frequenza di rete di 50 Hz sia quella di 60 Hz. Selezionare manualmente la frequenza corretta.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Quanti secondi della traccia di mira registrare</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>prima del colpo</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>dopo il colpo</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Limita la visualizzazione della traccia di mira</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Intervallo di calcolo prima del colpo</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>tracce</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>grafici</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Abilita la riproduzione automatica</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Ritardo della riproduzione automatica</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Zona di mira</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Mostra il punto di mira medio</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Mostra il punto medio degli impatti</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Mostra la zona di mira</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Elenco dei colpi</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Numero del colpo</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Direzione del colpo rispetto al centro</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Punteggio del colpo</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Tempo di mira</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 6 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 9 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Percentuale di tenuta nel cerchio del 10</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Percentuale di tenuta nel cerchio del 10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 10 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 10,5 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Velocità della traccia di mira (intervallo di calcolo per le tracce)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Velocità della traccia di mira (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distanza tra il punto di mira medio e l&apos;impatto</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Sfondo del bersaglio</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Bersaglio «Bianco»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Bersaglio «Nero»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Colpo</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Bordo del colpo</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Colpo selezionato</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Bordo del colpo selezionato</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Punto di mira</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Traccia 1 s prima del colpo</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Traccia 0,3 s prima del colpo</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Traccia dopo il colpo</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordinazione</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Sfasamento temporale</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Velocità media della traccia</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Azzera i dati</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Eliminare definitivamente tutti i dati?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Le finestre con un allenamento in corso torneranno alla schermata Home.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Finestra %1</translation>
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
        <translation>Numero del colpo</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Direzione del colpo rispetto al centro</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Tempo di mira</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 6 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 9 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Percentuale di tenuta nel cerchio del 10</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Percentuale di tenuta nel cerchio del 10,5</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 10 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Percentuale di tenuta entro il diametro del cerchio del 10,5 centrato sul punto di mira medio</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Velocità della traccia di mira (intervallo di calcolo) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Velocità della traccia di mira (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distanza tra il punto di mira medio e l&apos;impatto</translation>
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
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Nessun server audio disponibile: i suoni dei colpi restano muti finché non ne viene avviato uno.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Impossibile salvare la sessione di %1, che resta aperta.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>La sessione di %1 in data %2 è aperta in una finestra di tiro e non è stata eliminata.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Impossibile eliminare la sessione di %1 in data %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>La sessione di %1 in data %2 non può essere eliminata mentre un&apos;operazione di archiviazione la sta usando.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Il tiratore %1 ha una sessione aperta in una finestra di tiro e non è stato eliminato.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Impossibile eliminare il tiratore %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Il tiratore %1 non può essere eliminato mentre è in corso un&apos;operazione di archiviazione.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Il database non può essere svuotato mentre è in corso un&apos;operazione di archiviazione.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Il database non può essere svuotato mentre è aperta una finestra di tiro.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Impossibile svuotare il database.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>La selezione non può essere eliminata mentre è in corso un&apos;operazione di archiviazione.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Le sessioni non possono essere esportate mentre è in corso un&apos;operazione di archiviazione.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Il file %1 non può essere importato mentre è in corso un&apos;operazione di archiviazione.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Errore di lettura da %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Il file %1 non è un documento KAVRI valido.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Il file %1 non è stato importato: un altro programma ha aperto il database nel frattempo e ha rimosso la parte già copiata.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Reinstallare la versione più recente del software per accedere alle sessioni salvate in un formato più recente.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Impossibile importare %n file.</numerusform>
            <numerusform>Impossibile importare %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Impossibile esportare nel file %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Impossibile eliminare %n elemento.</numerusform>
            <numerusform>Impossibile eliminare %n elementi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Impossibile archiviare la sessione proveniente da %1.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Impossibile leggere i valori memorizzati con una sessione di %1; la sessione viene caricata senza di essi.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Impossibile eliminare %n elemento: è aperto in una finestra di tiro.</numerusform>
            <numerusform>Impossibile eliminare %n elementi: sono aperti in una finestra di tiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n di essi è aperto in una finestra di tiro.</numerusform>
            <numerusform>%n di essi sono aperti in una finestra di tiro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Impossibile stampare il bersaglio: dalla distanza reale di %1 m e dalla distanza simulata di %2 non risulta alcuna dimensione.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Impossibile avviare la stampa.</translation>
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
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>i file di allenamento o la loro cartella sono di sola lettura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>il disco ha segnalato un errore di input/output</translation>
    </message>
</context>
</TS>
