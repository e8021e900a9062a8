<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>Нет записи для сохранения.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1, версия %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Поддержка и обновления: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Закрыть диагностику</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Добавить стрелка</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Такое имя уже существует</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Существующие файлы тренировок имеют более новый формат. Установите последнюю версию программы.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Ошибка открытия файлов тренировок.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Устройство не поддерживается этой версией программы</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Требуется сервисное обслуживание. Обратитесь в техническую поддержку KAVRI</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Драйвер устройства KAVRI не установлен или устарел. Загрузите и установите последнюю версию драйвера с сайта &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Недостаточно прав для доступа к USB-устройству</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Прошивка устройства устарела. Обновите её до последней версии</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>Файлы тренировок используются другой запущенной копией программы. Закройте её и запустите программу снова.</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>Не удаётся открыть файлы тренировок: %1 — ссылка или не обычный файл. Переместите его в другое место и запустите программу снова.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>Запись в файлы тренировок %1 невозможна. Выстрелы не будут сохранены.</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>Запись в файлы тренировок %1 невозможна: %2. Выстрелы не будут сохранены.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>Не удалось сохранить запись сетевой диагностики в %1: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>Ошибка записи сетевой диагностики: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Устройство не поддерживается этой версией программы</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Требуется сервисное обслуживание. Обратитесь в техническую поддержку KAVRI</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Доступно обновление прошивки до версии %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Установлена актуальная прошивка</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Подключённые устройства</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Нет подключённых устройств</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Состояние обновления</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Модель устройства</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Версия оборудования</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Профили Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Режим Wi-Fi</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>SSID по умолчанию</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Удалить профиль Wi-Fi «%1»?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>Новый профиль Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>Режим Wi-Fi устройства</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>Включить подключение по Wi-Fi через локальный маршрутизатор (не забудьте добавить соответствующий профиль Wi-Fi)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>Включить прямое подключение по Wi-Fi к беспроводной сети «%1»</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>Съешь же ещё этих мягких французских булок, да выпей чаю</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>Сохранённую калибровку стрелка %1 для этого датчика и этой мишени использовать нельзя; она проигнорирована.</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>кадр данных размером %1 Б без типа пакета</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>пакет типа %1 с заголовком %2 из %3 Б</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>событие питания размером %1 из %2 Б</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>Сетевой датчик %1 отправил некорректный пакет (%2); пакет проигнорирован.</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>Перед ним был проигнорирован ещё %n некорректный пакет.</numerusform>
            <numerusform>Перед ним были проигнорированы ещё %n некорректных пакета.</numerusform>
            <numerusform>Перед ним было проигнорировано ещё %n некорректных пакетов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Не удалось отправить датчику запрос настройки 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Датчик отклонил запрос настройки 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>Ошибка обновления прошивки</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Запуск обновления прошивки</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Стирание флеш-памяти</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Запись прошивки в устройство</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Проверка прошивки</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Перезапуск устройства</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>Прошивка не записана: вместо образа прошивки датчика программа содержит только заглушку</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>Прошивка не записана: программа не содержит образа прошивки для этого датчика</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>образ прошивки больше памяти датчика</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>не удалось отправить датчику запрос 0x%1</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>датчик отклонил запрос 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>датчик не принял ни одного байта по смещению %1</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Ошибка обновления прошивки: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>В программу не встроен образ прошивки для этого датчика</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Ошибка обновления прошивки</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Запуск обновления прошивки</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>Подготовка обновления прошивки</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Запись прошивки в устройство</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>Завершение обновления прошивки</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>Подготовка обновления вспомогательной прошивки</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>Запись вспомогательной прошивки в устройство</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>Завершение обновления вспомогательной прошивки</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>Подготовка обновления прошивки модуля Wi-Fi</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>Запись прошивки модуля Wi-Fi в устройство</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>Завершение обновления прошивки модуля Wi-Fi</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Перезапуск устройства</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>Не удалось отправить датчику запрос настройки 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>Датчик отклонил запрос настройки 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>Датчику не удалось сохранить профиль Wi-Fi «%1»</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Стирание флеш-памяти</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>Проверка вспомогательной прошивки</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Проверка прошивки</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>Ошибка обновления прошивки: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>В программу не встроен образ прошивки для этого датчика</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>Встроенный образ прошивки является заглушкой и не может быть записан</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>образ прошивки стал недоступен</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>Встроенный образ прошивки не содержит корректного начального блока</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>Встроенный образ прошивки не содержит секций для записи</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>Вспомогательная прошивка обновления датчика сообщает слишком малый для записи прошивки размер передачи</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Требуется ваше внимание</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Развернуть окно на весь экран</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Удаление...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Экспорт в %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n выстрел</numerusform>
            <numerusform>%1: %n выстрела</numerusform>
            <numerusform>%1: %n выстрелов</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>Эти выстрелы не удалось сохранить в файлах тренировок, и они будут потеряны, если закрыть программу сейчас:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Разместить на расстоянии %1 м от стрелка</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Печать мишени - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Имитируемая дистанция до мишени</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Фактическое расстояние до распечатанной мишени в метрах</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Печатать заголовок</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Печатать рамку</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Печатать кольца</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Печатать цифры колец</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>Печатать логотип KAVRI</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>Выбранные сессии не экспортированы: ещё выполняется другое задание хранилища. Экспортируйте их снова, когда оно завершится.</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>Выбранные сессии не экспортированы: %1 не является файлом на этом компьютере.</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>Выбранные элементы не удалены: ещё выполняется другое задание хранилища. Удалите их снова, когда оно завершится.</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Используются предыдущие настройки калибровки. Если крепление датчика было отрегулировано или смещено, необходимо выполнить калибровку заново.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Чтобы ввести поправку, щёлкните по мишени в том месте, где, по вашему мнению, должна быть настоящая пробоина. Следующий выстрел будет смещён соответствующим образом.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>Не удалось сохранить сессию в файлах тренировок.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>Не удалось сохранить сессию стрелка %1 в файлах тренировок.</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>Не удалось сохранить сессию в файлах тренировок: %1.</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>Не удалось сохранить сессию стрелка %1 в файлах тренировок: %2.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Неподдерживаемая мишень</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n выстрел</numerusform>
            <numerusform>%n выстрела</numerusform>
            <numerusform>%n выстрелов</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Нет элементов</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Тренировки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Вы действительно хотите безвозвратно удалить выбранные элементы?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Выберите файлы для импорта</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Файлы Kavri (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Файлы Kavri (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Выберите файл для экспорта</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Предыдущая сессия</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Следующая сессия</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Наведите оружие на мишень, чтобы увидеть поле зрения оптического датчика. Произведите выстрел, затем отведите оружие от мишени, чтобы увидеть изображение предпросмотра.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Режим предпросмотра</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Чувствительность к выстрелу</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Макс. чувствительность</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Мин. чувствительность</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Сверхчувствительный режим</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Фильтровать чужие выстрелы</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Назад к стрельбе</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Очистить мишень</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Устройство не поддерживается этой версией программы</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>Требуется сервисное обслуживание. Обратитесь в техническую поддержку KAVRI</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Прошивка устройства устарела. Обновите её до последней версии</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Это устройство уже используется в другом окне</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Доступно обновление прошивки до версии %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (зав. № %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (зав. № %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>Подключить датчик через:</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Нет устройств</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Нет стрелков</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Дистанция</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Вид сеткой</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Вид списком</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Печать мишени</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Завершить тренировку</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Ввести поправку</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Новая сессия</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Вы действительно хотите начать сессию заново?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Продолжить воспроизведение</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Приостановить воспроизведение</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Координация</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Сдвиг по времени</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Средняя скорость траектории</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Комментарии: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Координация</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Сдвиг по времени</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Средняя скорость траектории</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Выбор стрелка</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Настройка оборудования | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Выбор мишени | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Калибровка | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Тренировка | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Тренировка | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Каталог | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>Датчик отключится из-за бездействия через %1 с</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Развернуть окно на весь экран</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Начать новую тренировку</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Открыть последние сессии</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Автоматически воспроизводить траекторию прицеливания после выстрела</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Воспроизводить звук выстрела</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Запрашивать подтверждение при закрытии программы</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Частота электросети</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Некоторые типы ламп могут вызывать сильное мерцание.
Для улучшения работы датчика выберите частоту электросети, принятую в вашем регионе.
Чтобы изменение вступило в силу, перезапустите тренировочные сессии.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>Автоматически определённая частота электросети (%1): %2 Гц.</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Автоматически определённая частота электросети: %1 Гц.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>В регионе %1 используются обе частоты электросети — 50 и 60 Гц. Выберите нужную частоту вручную.</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>Сколько секунд траектории прицеливания записывать</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>до выстрела</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>после выстрела</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>Ограничить отображение траектории прицеливания</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>Интервал расчётов перед выстрелом</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>траектории</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>графики</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>Включить автовоспроизведение</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>Задержка автовоспроизведения</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>Зона прицеливания</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>Показывать среднюю точку прицеливания</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>Показывать среднюю точку попадания</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>Показывать зону прицеливания</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>Список выстрелов</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Номер выстрела</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Направление пробоины относительно центра</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>Результат выстрела</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Время прицеливания</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 6 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 9 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Доля удержания в кольце 10</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Доля удержания в кольце 10,5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 10 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 10,5 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>Скорость траектории прицеливания (интервал расчётов для траекторий)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>Скорость траектории прицеливания (250 мс)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Расстояние между средней точкой прицеливания и пробоиной</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>Фон мишени</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Белое поле мишени</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Чёрное яблоко мишени</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Пробоина</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Контур пробоины</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Выбранная пробоина</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Контур выбранной пробоины</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Точка прицеливания</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Траектория</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Траектория за 1 с до выстрела</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>Траектория за 0,3 с до выстрела</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Траектория после выстрела</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>Средняя точка</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>Координация</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Сдвиг по времени</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>Средняя скорость траектории</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Очистить хранилище</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Вы действительно хотите безвозвратно удалить все данные?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>Окна с текущей тренировкой вернутся на главный экран.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Окно %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Номер выстрела</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Направление пробоины относительно центра</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Р</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>T</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Время прицеливания</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 6 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 9 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>Доля удержания в кольце 10</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>Доля удержания в кольце 10,5</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 10 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>Доля удержания в пределах диаметра кольца 10,5 с центром в средней точке прицеливания</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>С1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Скорость траектории прицеливания (интервал расчётов для траекторий) (мм/с)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>С2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>Скорость траектории прицеливания (250 мс) (мм/с)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>РП</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>Расстояние между средней точкой прицеливания и пробоиной</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Серия %1</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>Звуковой сервер недоступен: звуки выстрелов не будут воспроизводиться, пока он не будет запущен.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>Не удалось сохранить сессию стрелка %1; она остаётся открытой.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>Сессия стрелка %1 от %2 открыта в окне стрельбы и не была удалена.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>Не удалось удалить сессию стрелка %1 от %2.</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>Сессию стрелка %1 от %2 нельзя удалить, пока её использует задание хранилища.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>У стрелка %1 есть сессия, открытая в окне стрельбы; стрелок не был удалён.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Не удалось удалить стрелка %1.</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>Стрелка %1 нельзя удалить, пока выполняется задание хранилища.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>Базу данных нельзя очистить, пока выполняется задание хранилища.</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>Базу данных нельзя очистить, пока открыто окно стрельбы.</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>Не удалось очистить базу данных.</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>Выбранные элементы нельзя удалить, пока выполняется задание хранилища.</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>Сессии нельзя экспортировать, пока выполняется задание хранилища.</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>Файл %1 нельзя импортировать, пока выполняется задание хранилища.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Ошибка чтения из %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>Файл %1 не является корректным документом KAVRI.</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>Файл %1 не импортирован: другая программа тем временем открыла базу данных и удалила уже скопированную часть.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Для доступа к сохранённым сессиям в более новом формате установите последнюю версию программы.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Не удалось импортировать %n файл.</numerusform>
            <numerusform>Не удалось импортировать %n файла.</numerusform>
            <numerusform>Не удалось импортировать %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Не удалось выполнить экспорт в файл %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>Не удалось удалить %n элемент.</numerusform>
            <numerusform>Не удалось удалить %n элемента.</numerusform>
            <numerusform>Не удалось удалить %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>Не удалось сохранить сессию из файла %1.</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>Не удалось прочитать значения, сохранённые с сессией стрелка %1; сессия загружается без них.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>Не удалось удалить %n элемент: открыт в окне стрельбы.</numerusform>
            <numerusform>Не удалось удалить %n элемента: открыты в окне стрельбы.</numerusform>
            <numerusform>Не удалось удалить %n элементов: открыты в окне стрельбы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>%n из них открыт в окне стрельбы.</numerusform>
            <numerusform>%n из них открыты в окне стрельбы.</numerusform>
            <numerusform>%n из них открыты в окне стрельбы.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>Невозможно напечатать мишень: по фактическому расстоянию %1 м и имитируемой дистанции %2 нельзя определить размер.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>файлы тренировок или их папка доступны только для чтения</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
</context>
</TS>
