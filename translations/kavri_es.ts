<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>No hay ninguna grabación que guardar.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Soporte y actualizaciones en &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Cerrar diagnóstico</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Añadir tirador</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Los archivos de entrenamiento existentes tienen un formato más reciente. Vuelva a instalar la última versión del software.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Error al abrir los archivos de entrenamiento.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Esta versión del software no admite el dispositivo</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Se requiere servicio técnico. Póngase en contacto con el soporte técnico de KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>El controlador del dispositivo KAVRI no está instalado o está obsoleto. Descargue e instale el controlador más reciente desde &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Permisos insuficientes para el dispositivo USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>El firmware del dispositivo está obsoleto. Actualícelo a la última versión</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Otra copia del programa en ejecución está usando los archivos de entrenamiento. Ciérrela y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>No se pueden abrir los archivos de entrenamiento: %1 es un enlace o no es un archivo normal. Muévalo a otro lugar y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>No se puede escribir en los archivos de entrenamiento %1. Los disparos no se guardarán.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>No se puede escribir en los archivos de entrenamiento %1: %2. Los disparos no se guardarán.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>No se pudo guardar la grabación del diagnóstico de red en %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Error al escribir la grabación del diagnóstico de red: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Esta versión del software no admite el dispositivo</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Se requiere servicio técnico. Póngase en contacto con el soporte técnico de KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Hay una actualización disponible a la versión de firmware %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>El firmware está actualizado</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>No hay dispositivos conectados</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Estado de la actualización</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Perfiles Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Modo Wi-Fi</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>SSID predeterminado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>¿Eliminar el perfil Wi-Fi «%1»?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Nuevo perfil Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Modo Wi-Fi del dispositivo</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Activar la conexión Wi-Fi a través del router local (asegúrese de haber añadido el perfil Wi-Fi correspondiente)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Activar la conexión Wi-Fi directa a la red inalámbrica «%1»</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>La cigüeña tocaba el saxofón detrás del palenque de paja</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>La calibración guardada de %1 para este sensor y esta diana no se puede usar y se ha ignorado.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>trama de datos de %1 bytes sin tipo de paquete</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>paquete de tipo %1 con %2 de %3 bytes de cabecera</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>evento de alimentación de %1 de %2 bytes</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>El sensor de red %1 envió un paquete mal formado (%2), que se ha ignorado.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Antes se había ignorado %n paquete mal formado más.</numerusform>
            <numerusform>Antes se habían ignorado %n paquetes mal formados más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>No se pudo enviar al sensor la solicitud de ajuste 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>El sensor rechazó la solicitud de ajuste 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>La actualización del firmware ha fallado</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Iniciando la actualización del firmware</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Borrando la memoria flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Escribiendo el firmware en el dispositivo</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validando el firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Reiniciando el dispositivo</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>No se ha escrito ningún firmware: el programa solo contiene un marcador de posición en lugar de la imagen de firmware del sensor</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>No se ha escrito ningún firmware: el programa no contiene ninguna imagen de firmware para este sensor</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>la imagen de firmware es más grande que la memoria del sensor</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>no se pudo enviar la solicitud 0x%1 al sensor</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>el sensor rechazó la solicitud 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>el sensor no aceptó ningún byte en el desplazamiento %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>La actualización del firmware ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>El programa no incluye ninguna imagen de firmware para este sensor</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>La actualización del firmware ha fallado</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Iniciando la actualización del firmware</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Preparando la actualización del firmware</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Escribiendo el firmware en el dispositivo</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Finalizando la actualización del firmware</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Preparando la actualización del firmware de arranque</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Escribiendo el firmware de arranque en el dispositivo</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Finalizando la actualización del firmware de arranque</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Preparando la actualización del firmware del módulo Wi-Fi</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Escribiendo el firmware del módulo Wi-Fi en el dispositivo</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Finalizando la actualización del firmware del módulo Wi-Fi</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Reiniciando el dispositivo</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>No se pudo enviar al sensor la solicitud de ajuste 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>El sensor rechazó la solicitud de ajuste 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>El sensor no pudo guardar el perfil Wi-Fi «%1»</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Borrando la memoria flash</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Validando el firmware de arranque</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validando el firmware</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>La actualización del firmware ha fallado: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>El programa no incluye ninguna imagen de firmware para este sensor</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>La imagen de firmware integrada es un marcador de posición y no se puede escribir</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>la imagen de firmware ya no está disponible</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>La imagen de firmware integrada no tiene un bloque de inicio válido</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>La imagen de firmware integrada no tiene secciones que escribir</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>El firmware de arranque del sensor indica un tamaño de transferencia demasiado pequeño para escribir el firmware</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>¿Seguro que desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Se requiere su atención</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Salir del modo de pantalla completa</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostrar la ventana en pantalla completa</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminando...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exportando a %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n disparo</numerusform>
            <numerusform>%1: %n disparos</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Estos disparos no se pudieron guardar en los archivos de entrenamiento y se perderán si el programa se cierra ahora:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Para colocar a %1 m del tirador</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Imprimir diana - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distancia simulada a la diana</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distancia real a la diana impresa, en metros</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Imprimir título</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Imprimir borde</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Imprimir anillos de puntuación</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Imprimir números de los anillos</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Imprimir logotipo de KAVRI</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Las sesiones seleccionadas no se han exportado: todavía se está ejecutando otra tarea de almacenamiento. Vuelva a exportarlas cuando haya terminado.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Las sesiones seleccionadas no se han exportado: %1 no es un archivo de este equipo.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Los elementos seleccionados no se han eliminado: todavía se está ejecutando otra tarea de almacenamiento. Vuelva a eliminarlos cuando haya terminado.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Se están usando los ajustes de calibración anteriores. Debe volver a calibrar si el soporte del sensor se ha ajustado o desplazado.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Para corregir, haga clic en la diana en el punto donde cree que debería estar el impacto real. El siguiente disparo se desplazará en consecuencia.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>No se pudo guardar la sesión en los archivos de entrenamiento.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>No se pudo guardar la sesión de %1 en los archivos de entrenamiento.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>No se pudo guardar la sesión en los archivos de entrenamiento: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>No se pudo guardar la sesión de %1 en los archivos de entrenamiento: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Diana no compatible</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n disparo</numerusform>
            <numerusform>%n disparos</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Tiradores</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>No hay elementos</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>¿Seguro que desea eliminar definitivamente los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Seleccione los archivos que desea importar</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Archivos Kavri (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Archivos Kavri (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Seleccione el archivo de exportación</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Sesión anterior</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Sesión siguiente</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Apunte a la diana para ver el campo de visión del sensor óptico. Realice un disparo y después aparte el arma de la diana para ver la imagen de vista previa.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Modo de vista previa</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Detección del disparo</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Sensibilidad máxima</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Sensibilidad mínima</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Modo ultrasensible</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrar disparos ajenos</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Volver al tiro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Limpiar diana</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Esta versión del software no admite el dispositivo</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Se requiere servicio técnico. Póngase en contacto con el soporte técnico de KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>El firmware del dispositivo está obsoleto. Actualícelo a la última versión</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Este dispositivo ya se está usando en otra ventana</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Hay una actualización disponible a la versión de firmware %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (n.º de serie: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (n.º de serie: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Conectar el sensor mediante:</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>No hay dispositivos</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>No hay tiradores</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Imprimir diana</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Terminar entrenamiento</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>¿Seguro que desea reiniciar la sesión?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Iniciar reproducción</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pausar reproducción</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Detener reproducción</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordinación</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Desfase temporal</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Velocidad media del trazo</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Comentarios: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordinación</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Desfase temporal</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Velocidad media del trazo</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Seleccionar tirador</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configurar hardware | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Seleccionar diana | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibración | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Entrenamiento | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Entrenamiento | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Catálogo | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>El sensor se apagará por inactividad en %1 s</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Salir del modo de pantalla completa</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostrar la ventana en pantalla completa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Iniciar un nuevo entrenamiento</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Abrir sesiones recientes</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Reproducir automáticamente el trazo de puntería tras el disparo</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Reproducir sonido de disparo</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Pedir confirmación al cerrar el programa</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Algunos tipos de lámparas pueden provocar un parpadeo excesivo.
Para mejorar el rendimiento del sensor, seleccione la frecuencia de la red eléctrica de su región.
Para aplicar el cambio, debe reiniciar las sesiones de entrenamiento en curso.</translation>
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
        <translation>Frecuencia de la red detectada automáticamente (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Frecuencia de la red detectada automáticamente: %1 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>En este país (%1) se usan frecuencias de red de 50 y de 60 Hz. Seleccione manualmente la frecuencia correcta.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Cuántos segundos del trazo de puntería se graban</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>antes del disparo</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>después del disparo</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Limitar la visualización del trazo de puntería</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Intervalo de cálculo antes del disparo</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>trazos</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>gráficos</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Activar la reproducción automática</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Retardo de la reproducción automática</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Zona de puntería</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Mostrar el punto de puntería medio</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Mostrar el punto medio de impactos</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Mostrar la zona de puntería</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Lista de disparos</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Número del disparo</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Dirección del disparo respecto al centro</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Puntuación del disparo</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Tiempo de puntería</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 6 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 9 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Porcentaje de permanencia dentro del anillo 10</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Porcentaje de permanencia dentro del anillo 10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 10 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 10,5 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Velocidad del trazo de puntería (intervalo de cálculo de los trazos)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Velocidad del trazo de puntería (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distancia entre el punto de puntería medio y el impacto</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Fondo de la diana</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Diana «Blanco»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Diana «Negro»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Borde del disparo</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Disparo seleccionado</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Borde del disparo seleccionado</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Punto de puntería</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Trazo 1 s antes del disparo</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Trazo 0,3 s antes del disparo</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Trazo tras el disparo</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Coordinación</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Desfase temporal</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Velocidad media del trazo</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Restablecer datos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>¿Seguro que desea eliminar definitivamente todos los datos?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Las ventanas con un entrenamiento en curso volverán a su pantalla de inicio.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Ventana %1</translation>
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
        <translation>Número del disparo</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Dirección del disparo respecto al centro</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Tiempo de puntería</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 6 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 9 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Porcentaje de permanencia dentro del anillo 10</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Porcentaje de permanencia dentro del anillo 10,5</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 10 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Porcentaje de permanencia dentro del diámetro del anillo 10,5 centrado en el punto de puntería medio</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Velocidad del trazo de puntería (intervalo de cálculo) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Velocidad del trazo de puntería (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Distancia entre el punto de puntería medio y el impacto</translation>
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
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>No hay ningún servidor de sonido disponible: los sonidos de disparo permanecerán en silencio hasta que se inicie uno.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>No se pudo guardar la sesión de %1; sigue abierta.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>La sesión de %1 del %2 está abierta en una ventana de tiro y no se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>No se puede eliminar la sesión de %1 del %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>La sesión de %1 del %2 no se puede eliminar mientras una tarea de almacenamiento la esté usando.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>El tirador %1 tiene una sesión abierta en una ventana de tiro y no se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>No se puede eliminar al tirador %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>El tirador %1 no se puede eliminar mientras se ejecuta una tarea de almacenamiento.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>La base de datos no se puede vaciar mientras se ejecuta una tarea de almacenamiento.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>La base de datos no se puede vaciar mientras haya una ventana de tiro abierta.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>No se puede vaciar la base de datos.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>La selección no se puede eliminar mientras se ejecuta una tarea de almacenamiento.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Las sesiones no se pueden exportar mientras se ejecuta una tarea de almacenamiento.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>El archivo %1 no se puede importar mientras se ejecuta una tarea de almacenamiento.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Error al leer de %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>El archivo %1 no es un documento KAVRI válido.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>El archivo %1 no se importó: otro programa abrió la base de datos entretanto y eliminó la parte ya copiada.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Vuelva a instalar la última versión del software para acceder a las sesiones guardadas en un formato más reciente.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>No se puede importar %n archivo.</numerusform>
            <numerusform>No se pueden importar %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>No se puede exportar al archivo %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>No se puede eliminar %n elemento.</numerusform>
            <numerusform>No se pueden eliminar %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>No se pudo almacenar la sesión procedente de %1.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>No se pudieron leer los valores guardados con una sesión de %1; la sesión se carga sin ellos.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>No se puede eliminar %n elemento: está abierto en una ventana de tiro.</numerusform>
            <numerusform>No se pueden eliminar %n elementos: están abiertos en una ventana de tiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n de ellos está abierto en una ventana de tiro.</numerusform>
            <numerusform>%n de ellos están abiertos en una ventana de tiro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>No se puede imprimir la diana: la distancia real de %1 m y la distancia simulada de %2 no permiten calcular un tamaño.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresión.</translation>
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
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>los archivos de entrenamiento o su carpeta son de solo lectura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
</context>
</TS>
