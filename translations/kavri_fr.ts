<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Il n&apos;y a aucun enregistrement à sauvegarder.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Assistance et mises à jour&#xa0;: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Fermer le diagnostic</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Ajouter un tireur</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Les fichiers d&apos;entraînement existants sont dans un format plus récent. Veuillez réinstaller la dernière version du logiciel.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Erreur à l&apos;ouverture des fichiers d&apos;entraînement.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>L&apos;appareil n&apos;est pas pris en charge par cette version du logiciel</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Intervention requise. Veuillez contacter l&apos;assistance technique KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Le pilote de l&apos;appareil KAVRI n&apos;est pas installé ou est obsolète. Veuillez télécharger et installer le dernier pilote depuis &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Autorisations insuffisantes pour l&apos;appareil USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Le micrologiciel de l&apos;appareil est obsolète. Veuillez installer la dernière version</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Les fichiers d&apos;entraînement sont utilisés par une autre copie du programme en cours d&apos;exécution. Fermez-la, puis relancez le programme.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Impossible d&apos;ouvrir les fichiers d&apos;entraînement : %1 est un lien ou n&apos;est pas un fichier ordinaire. Déplacez-le ailleurs, puis relancez le programme.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Impossible d&apos;écrire dans les fichiers d&apos;entraînement %1. Les coups ne seront pas sauvegardés.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Impossible d&apos;écrire dans les fichiers d&apos;entraînement %1 : %2. Les coups ne seront pas sauvegardés.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>L&apos;enregistrement du diagnostic réseau n&apos;a pas pu être sauvegardé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>L&apos;écriture de l&apos;enregistrement du diagnostic réseau a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>L&apos;appareil n&apos;est pas pris en charge par cette version du logiciel</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Intervention requise. Veuillez contacter l&apos;assistance technique KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Une mise à jour vers la version %1 du micrologiciel est disponible</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Le micrologiciel est à jour</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>État de la mise à jour</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Profils Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Mode Wi-Fi</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>SSID par défaut</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Supprimer le profil Wi-Fi «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Nouveau profil Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Mode Wi-Fi de l&apos;appareil</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Activer la connexion Wi-Fi via le routeur local (le profil Wi-Fi correspondant doit avoir été ajouté)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Activer la connexion Wi-Fi directe au réseau sans fil «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Portez ce vieux whisky au juge blond qui fume</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Le calibrage enregistré de %1 pour ce capteur et cette cible est inutilisable et a été ignoré.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>trame de données de %1 octets sans type de paquet</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>paquet de type %1 avec %2 octets d&apos;en-tête sur %3</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>événement d&apos;alimentation de %1 octets sur %2</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Le capteur réseau %1 a envoyé un paquet mal formé (%2)&#xa0;; il a été ignoré.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>%n autre paquet mal formé avait été ignoré auparavant.</numerusform>
            <numerusform>%n autres paquets mal formés avaient été ignorés auparavant.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>La requête de réglage 0x%1 n&apos;a pas pu être envoyée au capteur</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Le capteur a refusé la requête de réglage 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>La mise à jour du micrologiciel a échoué</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Démarrage de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Effacement de la mémoire flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Écriture du micrologiciel sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Vérification du micrologiciel</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Redémarrage de l&apos;appareil</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Aucun micrologiciel n&apos;a été écrit&#xa0;: le programme ne contient qu&apos;un substitut au lieu de l&apos;image du micrologiciel du capteur</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Aucun micrologiciel n&apos;a été écrit&#xa0;: le programme ne contient aucune image de micrologiciel pour ce capteur</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>l&apos;image du micrologiciel dépasse la taille de la mémoire du capteur</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>la requête 0x%1 n&apos;a pas pu être envoyée au capteur</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>le capteur a refusé la requête 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>le capteur n&apos;a accepté aucun octet à la position %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>La mise à jour du micrologiciel a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Aucune image de micrologiciel pour ce capteur n&apos;est intégrée au programme</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>La mise à jour du micrologiciel a échoué</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Démarrage de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Préparation de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Écriture du micrologiciel sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Finalisation de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Préparation de la mise à jour du micrologiciel d&apos;amorçage</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Écriture du micrologiciel d&apos;amorçage sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Finalisation de la mise à jour du micrologiciel d&apos;amorçage</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Préparation de la mise à jour du micrologiciel du module Wi-Fi</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Écriture du micrologiciel du module Wi-Fi sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Finalisation de la mise à jour du micrologiciel du module Wi-Fi</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Redémarrage de l&apos;appareil</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>La requête de réglage 0x%1 n&apos;a pas pu être envoyée au capteur</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Le capteur a refusé la requête de réglage 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Le capteur n&apos;a pas pu enregistrer le profil Wi-Fi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Effacement de la mémoire flash</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Vérification du micrologiciel d&apos;amorçage</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Vérification du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>La mise à jour du micrologiciel a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>Aucune image de micrologiciel pour ce capteur n&apos;est intégrée au programme</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>L&apos;image du micrologiciel intégrée est un substitut et ne peut pas être écrite</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>l&apos;image du micrologiciel n&apos;est plus disponible</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>L&apos;image du micrologiciel intégrée n&apos;a pas de bloc de démarrage valide</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>L&apos;image du micrologiciel intégrée ne contient aucune section à écrire</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Le micrologiciel d&apos;amorçage du capteur indique une taille de transfert trop petite pour écrire le micrologiciel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Votre attention est requise</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Afficher la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exportation vers %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1 : %n coup</numerusform>
            <numerusform>%1 : %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Ces coups n&apos;ont pas pu être sauvegardés dans les fichiers d&apos;entraînement et seront perdus si le programme se ferme maintenant :</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>À placer à %1&#xa0;m du tireur</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Imprimer la cible - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distance simulée de la cible</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distance réelle de la cible imprimée, en mètres</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Imprimer le titre</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Imprimer le cadre</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Imprimer les cercles de points</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Imprimer les chiffres des cercles</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Imprimer le logo KAVRI</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Les séances sélectionnées n&apos;ont pas été exportées&#xa0;: une autre tâche de stockage est encore en cours. Exportez-les de nouveau lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Les séances sélectionnées n&apos;ont pas été exportées&#xa0;: %1 n&apos;est pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Les éléments sélectionnés n&apos;ont pas été supprimés&#xa0;: une autre tâche de stockage est encore en cours. Supprimez-les de nouveau lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Les réglages de calibrage précédents sont utilisés. Vous devez refaire le calibrage si le support du capteur a été réglé ou déplacé.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Pour corriger, cliquez sur la cible à l&apos;endroit où devrait se trouver selon vous l&apos;impact réel. Le coup suivant sera décalé en conséquence.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>La séance n&apos;a pas pu être sauvegardée dans les fichiers d&apos;entraînement.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>La séance de %1 n&apos;a pas pu être sauvegardée dans les fichiers d&apos;entraînement.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>La séance n&apos;a pas pu être sauvegardée dans les fichiers d&apos;entraînement : %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>La séance de %1 n&apos;a pas pu être sauvegardée dans les fichiers d&apos;entraînement : %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Cible non prise en charge</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Tireurs</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer définitivement les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Choisir les fichiers à importer</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Fichiers Kavri (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Fichiers Kavri (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Choisir le fichier d&apos;exportation</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Séance précédente</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Séance suivante</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Visez la cible pour voir le champ de vision du capteur optique. Tirez un coup, puis écartez l&apos;arme de la cible pour voir l&apos;image d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Mode aperçu</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Détection du coup</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Sensibilité maximale</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Sensibilité minimale</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Mode ultrasensible</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrer les coups étrangers</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Retour au tir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Effacer la cible</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>L&apos;appareil n&apos;est pas pris en charge par cette version du logiciel</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Intervention requise. Veuillez contacter l&apos;assistance technique KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Le micrologiciel de l&apos;appareil est obsolète. Veuillez installer la dernière version</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Cet appareil est déjà utilisé dans une autre fenêtre</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Une mise à jour vers la version %1 du micrologiciel est disponible</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (n° de série&#xa0;: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (n° de série&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Connecter le capteur via&#xa0;:</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Aucun appareil</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Aucun tireur</translation>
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
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Imprimer la cible</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Arrêter l&apos;entraînement</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nouvelle séance</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Voulez-vous vraiment recommencer la séance&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Lancer la relecture</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Reprendre la relecture</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Suspendre la relecture</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Arrêter la relecture</translation>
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
        <translation>Décalage temporel</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Vitesse moyenne du tracé</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Commentaires&#xa0;: %1</translation>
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
        <translation>Décalage temporel</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Vitesse moyenne du tracé</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Choisir le tireur</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configurer le matériel | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Choisir la cible | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibrage | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Entraînement | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Entraînement | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Catalogue | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Le capteur s&apos;éteindra pour inactivité dans %1&#xa0;s</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Afficher la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Commencer un nouvel entraînement</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Ouvrir les séances récentes</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Rejouer automatiquement le tracé de visée après le coup</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Émettre un son à chaque coup</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Demander une confirmation à la fermeture du programme</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Certains types de lampes peuvent provoquer un scintillement excessif.
Pour améliorer les performances du capteur, veuillez choisir la fréquence du secteur de votre région.
Les séances d&apos;entraînement en cours doivent être recommencées pour appliquer la modification.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50&#xa0;Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60&#xa0;Hz</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>Fréquence du secteur détectée automatiquement (%1)&#xa0;: %2&#xa0;Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Fréquence du secteur détectée automatiquement&#xa0;: %1&#xa0;Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Les fréquences de secteur de 50 et de 60&#xa0;Hz sont toutes deux utilisées dans ce pays (%1). Veuillez choisir manuellement la bonne fréquence.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Durée du tracé de visée à enregistrer</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>avant le coup</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>après le coup</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Limiter l&apos;affichage du tracé de visée</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Intervalle de calcul avant le coup</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>tracés</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>graphiques</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Activer la relecture automatique</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Délai de relecture automatique</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Zone de visée</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Afficher le point de visée moyen</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Afficher le point moyen des impacts</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Afficher la zone de visée</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Numéro du coup</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Direction du coup par rapport au centre</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Points du coup</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Temps de visée</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 6 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 9 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Part de la tenue dans le cercle du 10</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Part de la tenue dans le cercle du 10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 10 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 10,5 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Vitesse du tracé de visée (intervalle de calcul des tracés)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Vitesse du tracé de visée (250&#xa0;ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distance entre le point de visée moyen et l&apos;impact</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Fond de la cible</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Cible «&#xa0;Blanc&#xa0;»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Cible «&#xa0;Noir&#xa0;»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Bordure du coup</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Coup sélectionné</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Bordure du coup sélectionné</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Point de visée</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Tracé 1&#xa0;s avant le coup</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Tracé 0,3&#xa0;s avant le coup</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Tracé après le départ du coup</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Point moyen</translation>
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
        <translation>Décalage temporel</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Vitesse moyenne du tracé</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Réinitialiser les données</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Voulez-vous vraiment supprimer définitivement toutes les données&#xa0;?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Les fenêtres en cours d&apos;entraînement reviendront à leur écran d&apos;accueil.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Fenêtre %1</translation>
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
        <translation>Numéro du coup</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Direction du coup par rapport au centre</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Temps de visée</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 6 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 9 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Part de la tenue dans le cercle du 10</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Part de la tenue dans le cercle du 10,5</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 10 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Part de la tenue dans le diamètre du cercle du 10,5 centré sur le point de visée moyen</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Vitesse du tracé de visée (intervalle de calcul) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Vitesse du tracé de visée (250&#xa0;ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distance entre le point de visée moyen et l&apos;impact</translation>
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
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Aucun serveur audio n&apos;est disponible&#xa0;: les coups resteront silencieux jusqu&apos;à ce qu&apos;un serveur soit lancé.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>La séance de %1 n&apos;a pas pu être sauvegardée&#xa0;; elle reste ouverte.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>La séance de %1 du %2 est ouverte dans une fenêtre de tir et n&apos;a pas été supprimée.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Impossible de supprimer la séance de %1 du %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>La séance de %1 du %2 ne peut pas être supprimée tant qu&apos;une tâche de stockage l&apos;utilise.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>Le tireur %1 a une séance ouverte dans une fenêtre de tir et n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Impossible de supprimer le tireur %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Le tireur %1 ne peut pas être supprimé tant qu&apos;une tâche de stockage est en cours.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>La base de données ne peut pas être vidée tant qu&apos;une tâche de stockage est en cours.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>La base de données ne peut pas être vidée tant qu&apos;une fenêtre de tir est ouverte.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Impossible de vider la base de données.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>La sélection ne peut pas être supprimée tant qu&apos;une tâche de stockage est en cours.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Les séances ne peuvent pas être exportées tant qu&apos;une tâche de stockage est en cours.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Le fichier %1 ne peut pas être importé tant qu&apos;une tâche de stockage est en cours.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Erreur de lecture de %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Le fichier %1 n&apos;est pas un document KAVRI valide.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Le fichier %1 n&apos;a pas été importé : un autre programme a ouvert la base de données entre-temps et a supprimé la partie déjà copiée.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Veuillez réinstaller la dernière version du logiciel pour accéder aux séances enregistrées dans un format plus récent.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Impossible d&apos;importer %n fichier.</numerusform>
            <numerusform>Impossible d&apos;importer %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Impossible d&apos;exporter vers le fichier %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Impossible de supprimer %n élément.</numerusform>
            <numerusform>Impossible de supprimer %n éléments.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>La séance provenant de %1 n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Les valeurs enregistrées avec une séance de %1 n&apos;ont pas pu être lues&#xa0;; la séance est chargée sans elles.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Impossible de supprimer %n élément&#xa0;: il est ouvert dans une fenêtre de tir.</numerusform>
            <numerusform>Impossible de supprimer %n éléments&#xa0;: ils sont ouverts dans une fenêtre de tir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n d&apos;entre eux est ouvert dans une fenêtre de tir.</numerusform>
            <numerusform>%n d&apos;entre eux sont ouverts dans une fenêtre de tir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>La cible ne peut pas être imprimée&#xa0;: la distance réelle de %1&#xa0;m et la distance simulée de %2 ne permettent pas de calculer une taille.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;impression n&apos;a pas pu être lancée.</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>les fichiers d&apos;entraînement ou leur dossier sont en lecture seule</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
</context>
</TS>
