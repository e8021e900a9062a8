<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>沒有可儲存的記錄。</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>取得支援與更新：&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>關閉診斷</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics。版權所有，保留一切權利。</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>新增射手</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>此姓名已存在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>現有的訓練檔案為較新的格式。請重新安裝最新版軟體。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>開啟訓練檔案時發生錯誤。</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本的軟體不支援這個裝置</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>裝置需要維修。請聯絡 KAVRI 技術支援</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>KAVRI 裝置的驅動程式尚未安裝或已過時。請從 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 下載並安裝最新的驅動程式。</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>沒有存取 USB 裝置的權限</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>裝置韌體已過時。請更新至最新版本</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>訓練檔案正被另一個執行中的程式副本使用。請關閉它後重新啟動。</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>無法開啟訓練檔案：%1 是連結或不是一般檔案。請將其移到別處後重新啟動。</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>無法寫入訓練檔案 %1。射擊將不會被儲存。</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>無法寫入訓練檔案 %1：%2。射擊將不會被儲存。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>無法將網路診斷記錄儲存至 %1：%2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>寫入網路診斷記錄失敗：%1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本的軟體不支援這個裝置</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>裝置需要維修。請聯絡 KAVRI 技術支援</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新至韌體版本 %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>韌體已是最新版本</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>已連線的裝置</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>沒有已連線的裝置</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新狀態</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>裝置型號</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Wi-Fi 設定檔</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Wi-Fi 模式</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>預設 SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>要刪除 Wi-Fi 設定檔「%1」嗎？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>新增 Wi-Fi 設定檔</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>裝置 Wi-Fi 模式</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>啟用經由區域路由器的 Wi-Fi 連線（請務必新增對應的 Wi-Fi 設定檔）</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>啟用與無線網路「%1」的 Wi-Fi 直接連線</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字型樣式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>天地玄黃，宇宙洪荒。日月盈昃，辰宿列張。</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>%1 在此感測器與靶面上儲存的校準無法使用，已略過。</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>沒有封包類型的 %1 位元組資料訊框</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>類型 %1 的封包，標頭僅有 %2/%3 位元組</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>電源事件僅有 %1/%2 位元組</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>網路感測器 %1 傳送了格式錯誤的封包（%2），已略過。</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>在此之前另有 %n 個格式錯誤的封包已略過。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>無法傳送設定要求 0x%1 給感測器</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>感測器拒絕了設定要求 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>韌體更新失敗</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在開始韌體更新</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在清除快閃記憶體</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在將韌體寫入裝置</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在驗證韌體</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重新啟動裝置</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>未寫入韌體：程式內只有預留位置檔案，而非感測器的韌體映像檔</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>未寫入韌體：程式內沒有此感測器的韌體映像檔</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>韌體映像檔超出感測器的記憶體容量</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>無法傳送要求 0x%1 給感測器</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>感測器拒絕了要求 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>感測器在位移 %1 處未接收任何位元組</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>韌體更新失敗：%1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>程式未內建此感測器的韌體映像檔</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>韌體更新失敗</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在開始韌體更新</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>正在準備韌體更新</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在將韌體寫入裝置</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>正在完成韌體更新</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>正在準備引導韌體更新</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>正在將引導韌體寫入裝置</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>正在完成引導韌體更新</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>正在準備 WiFi 模組韌體更新</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>正在將 WiFi 模組韌體寫入裝置</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>正在完成 WiFi 模組韌體更新</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重新啟動裝置</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>無法傳送設定要求 0x%1 給感測器</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>感測器拒絕了設定要求 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>感測器無法儲存 Wi-Fi 設定檔「%1」</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在清除快閃記憶體</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>正在驗證引導韌體</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在驗證韌體</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>韌體更新失敗：%1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>程式未內建此感測器的韌體映像檔</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>內建的韌體映像檔僅為預留位置，無法寫入</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>韌體映像檔已無法使用</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>內建的韌體映像檔沒有有效的起始區塊</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>內建的韌體映像檔沒有可寫入的區段</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>感測器的更新引導程式回報的傳輸大小過小，無法寫入韌體</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>確定要結束應用程式嗎？</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>請注意</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>離開全螢幕模式</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>以全螢幕顯示視窗</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射擊</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在刪除...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在匯入 %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>正在匯出至 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>仍要結束</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1：%n 發</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>以下射擊無法儲存至訓練檔案，若現在結束程式將會遺失：</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>放置於距射手 %1 公尺處</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>列印靶面 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>模擬射擊距離</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>至列印靶面的實際距離（公尺）</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>列印標題</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>列印框線</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>列印環線</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>列印環值</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>列印 KAVRI 標誌</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>選取的訓練未匯出：另一個儲存工作仍在執行。請在其完成後重新匯出。</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>選取的訓練未匯出：%1 不是這部電腦上的檔案。</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>選取的項目未刪除：另一個儲存工作仍在執行。請在其完成後重新刪除。</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>目前使用先前的校準設定。若感測器支架經過調整或發生位移，必須重新校準。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>若要修正，請在靶面上按一下您認為實際彈著點應在的位置。下一發將隨之偏移。</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>無法將訓練儲存至訓練檔案。</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>無法將 %1 的訓練儲存至訓練檔案。</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>無法將訓練儲存至訓練檔案：%1。</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>無法將 %1 的訓練儲存至訓練檔案：%2。</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>不支援的靶面</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n 發</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>射手</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>沒有項目</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>訓練</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>確定要永久刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>選取要匯入的檔案</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Kavri 檔案 (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Kavri 檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>選取匯出檔案</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>上一次訓練</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>下一次訓練</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>瞄準靶面即可看到光學感測器的視野。擊發一發後將槍移離靶面，即可看到預覽影像。</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>視野</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>預覽模式</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>擊發偵測靈敏度</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>最高靈敏度</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>最低靈敏度</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>超高靈敏度模式</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>過濾他人擊發</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>返回射擊</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>清除靶面</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本的軟體不支援這個裝置</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>裝置需要維修。請聯絡 KAVRI 技術支援</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>裝置韌體已過時。請更新至最新版本</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>此裝置已在另一個視窗中使用</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新至韌體版本 %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2（序號：%3）</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1（序號：%2）</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>感測器連線方式：</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>沒有裝置</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>沒有射手</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>口徑</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>格狀檢視</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>清單檢視</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>列印靶面</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>停止練習</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新訓練</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>確定要重新開始訓練嗎？</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>開始重播</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>繼續重播</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>暫停重播</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>停止重播</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>協調性</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>時間偏移</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均軌跡速度</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>備註：%1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>協調性</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>時間偏移</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均軌跡速度</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>選取射手</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>設定硬體 | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>選取靶面 | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>校準 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>練習 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>練習 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>訓練記錄</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>訓練記錄 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>因無操作，感測器將於 %1 秒後關機</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>新視窗</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>離開全螢幕模式</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>以全螢幕顯示視窗</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>開始新練習</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>開啟最近的訓練</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>擊發後自動重播瞄準軌跡</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>播放射擊音效</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>關閉程式時要求確認</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>某些類型的燈具可能造成嚴重閃爍。
為提升感測器效能，請選擇您所在地區的電源頻率。
需要重新開始練習中的訓練，變更才會生效。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>自動偵測到 %1 的電源頻率為 %2 Hz。</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>自動偵測到的電源頻率為 %1 Hz。</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>%1 同時使用 50 Hz 與 60 Hz 兩種電源頻率。請手動選擇正確的頻率。</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射擊</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>瞄準軌跡的記錄秒數</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>擊發前</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>擊發後</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>限制瞄準軌跡的顯示</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>擊發前的計算區間</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>啟用自動重播</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>自動重播延遲</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>瞄準區域</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>顯示平均瞄準點</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>顯示平均彈著點</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>顯示瞄準區域</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>單發清單</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>彈序</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>彈著點相對靶心的方位</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>單發環數</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>瞄準時間</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、6 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、9 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>10 環內的據槍時間比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>10.5 環內的據槍時間比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、10 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、10.5 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>瞄準軌跡速度（軌跡計算區間）</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>瞄準軌跡速度（250 ms）</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>平均瞄準點與彈著點的距離</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>靶面背景</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>靶面「白色」</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>靶面「黑色」</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>彈著點</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>彈著點框線</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>選取的彈著點</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>選取彈著點的框線</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>瞄準點</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>擊發前 1 秒的軌跡</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>擊發前 0.3 秒的軌跡</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>擊發後保持軌跡</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>平均位置</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>協調性</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>時間偏移</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均軌跡速度</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>重設資料</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>確定要永久刪除所有資料嗎？</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>正在練習的視窗將返回首頁。</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>視窗 %1</translation>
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
        <translation>彈序</translation>
    </message>
    <message>
        <source>D</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>彈著點相對靶心的方位</translation>
    </message>
    <message>
        <source>R</source>
        <translation>環</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>環數</translation>
    </message>
    <message>
        <source>T</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>瞄準時間</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、6 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、9 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>10 環內的據槍時間比例</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>10.5 環內的據槍時間比例</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、10 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄準點為中心、10.5 環直徑範圍內的據槍時間比例</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>速度1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>瞄準軌跡速度（計算區間）（mm/s）</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>速度2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>瞄準軌跡速度（250 ms）（mm/s）</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>平均瞄準點與彈著點的距離</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>第 %1 組</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>沒有可用的音訊伺服器：在音訊伺服器執行之前，射擊音效將保持靜音。</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>無法儲存 %1 的訓練，該訓練仍保持開啟。</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>%1 %2 的訓練正在射擊視窗中開啟，未刪除。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>無法刪除 %1 %2 的訓練。</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>%1 %2 的訓練正由儲存工作使用，無法刪除。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>射手 %1 有訓練正在射擊視窗中開啟，未刪除。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>無法刪除射手 %1。</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>儲存工作執行期間無法刪除射手 %1。</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>儲存工作執行期間無法清空資料庫。</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>射擊視窗開啟期間無法清空資料庫。</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>無法清空資料庫。</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>儲存工作執行期間無法刪除選取的內容。</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>儲存工作執行期間無法匯出訓練。</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>儲存工作執行期間無法匯入檔案 %1。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>讀取 %1 時發生錯誤。</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>檔案 %1 不是有效的 KAVRI 文件。</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>檔案 %1 未匯入：在此期間另一個程式開啟了資料庫，並刪除了已複製的部分。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>請重新安裝最新版軟體，以存取以較新格式儲存的訓練。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>無法匯入 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>無法匯出至檔案 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>無法刪除 %n 個項目。</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>無法儲存來自 %1 的訓練。</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>無法讀取隨 %1 的訓練儲存的數值；該訓練將在不含這些數值的情況下載入。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>無法刪除 %n 個項目：它們正在射擊視窗中開啟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>其中 %n 個正在射擊視窗中開啟。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>無法列印靶面：依據實際距離 %1 公尺與模擬射擊距離 %2 無法得出靶面尺寸。</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>無法開始列印。</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>訓練檔案或其資料夾為唯讀</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁碟回報了輸入/輸出錯誤</translation>
    </message>
</context>
</TS>
