<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>保存する記録がありません。</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>サポートと更新情報: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>診断を閉じる</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>射手を追加</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>この名前はすでに使われています</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>既存の練習ファイルは新しい形式です。最新のソフトウェアを再インストールしてください。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>練習ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>このバージョンのソフトウェアはこのデバイスに対応していません</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>修理が必要です。KAVRI テクニカルサポートにお問い合わせください</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>KAVRI デバイスのドライバーがインストールされていないか、古くなっています。&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; から最新のドライバーをダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>USB デバイスへのアクセス権限がありません</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>デバイスのファームウェアが古くなっています。最新バージョンに更新してください</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>練習ファイルは、別に起動しているこのプログラムで使用中です。そちらを終了してから、もう一度起動してください。</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>練習ファイルを開けません: %1 はリンクであるか、通常のファイルではありません。別の場所に移動してから、もう一度起動してください。</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>練習ファイル %1 に書き込めません。射撃は保存されません。</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>練習ファイル %1 に書き込めません: %2。射撃は保存されません。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>The network diagnostics recording could not be saved to %1: %2</source>
        <translation>ネットワーク診断の記録を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>ネットワーク診断の記録を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>このバージョンのソフトウェアはこのデバイスに対応していません</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>修理が必要です。KAVRI テクニカルサポートにお問い合わせください</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>ファームウェア バージョン %1 への更新があります</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>ファームウェアは最新です</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>接続中のデバイス</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>接続中のデバイスはありません</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新状況</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>ハードウェア バージョン</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Wi-Fi プロファイル</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Wi-Fi モード</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>既定の SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>Wi-Fi プロファイル「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>新しい Wi-Fi プロファイル</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>デバイスの Wi-Fi モード</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>ローカルルーター経由の Wi-Fi 接続を有効にする (対応する Wi-Fi プロファイルを必ず追加してください)</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>ワイヤレスネットワーク「%1」への Wi-Fi 直接接続を有効にする</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>色は匂へど 散りぬるを 我が世誰ぞ 常ならむ</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>%1 の保存済みキャリブレーションは、このセンサーと標的では使用できないため無視されました。</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>パケット種別のない %1 バイトのデータフレーム</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>種別 %1 のパケット (ヘッダー %3 バイト中 %2 バイト)</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>電源イベント (%2 バイト中 %1 バイト)</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>ネットワークセンサー %1 から不正なパケットが送られたため (%2)、無視しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>それ以前にも不正なパケット %n 個を無視しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>設定要求 0x%1 をセンサーに送信できませんでした</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>センサーが設定要求 0x%1 を拒否しました</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>ファームウェアの更新に失敗しました</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>ファームウェアの更新を開始しています</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>フラッシュメモリを消去しています</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>デバイスにファームウェアを書き込んでいます</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>ファームウェアを検証しています</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>デバイスを再起動しています</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>ファームウェアは書き込まれませんでした: このプログラムには、センサーのファームウェア イメージの代わりにプレースホルダーしか含まれていません</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>ファームウェアは書き込まれませんでした: このプログラムには、このセンサー用のファームウェア イメージが含まれていません</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>ファームウェア イメージがセンサーのメモリ容量を超えています</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>要求 0x%1 をセンサーに送信できませんでした</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>センサーが要求 0x%1 を拒否しました</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>センサーがオフセット %1 でデータを 1 バイトも受け付けませんでした</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>ファームウェアの更新に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>このセンサー用のファームウェア イメージはプログラムに組み込まれていません</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>ファームウェアの更新に失敗しました</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>ファームウェアの更新を開始しています</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>ファームウェアの更新を準備しています</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>デバイスにファームウェアを書き込んでいます</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>ファームウェアの更新を完了しています</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>スタブ ファームウェアの更新を準備しています</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>デバイスにスタブ ファームウェアを書き込んでいます</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>スタブ ファームウェアの更新を完了しています</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>WiFi モジュールのファームウェア更新を準備しています</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>デバイスに WiFi モジュールのファームウェアを書き込んでいます</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>WiFi モジュールのファームウェア更新を完了しています</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>デバイスを再起動しています</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>設定要求 0x%1 をセンサーに送信できませんでした</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>センサーが設定要求 0x%1 を拒否しました</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>センサーが Wi-Fi プロファイル「%1」を保存できませんでした</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>フラッシュメモリを消去しています</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>スタブ ファームウェアを検証しています</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>ファームウェアを検証しています</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>ファームウェアの更新に失敗しました: %1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>このセンサー用のファームウェア イメージはプログラムに組み込まれていません</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>組み込みのファームウェア イメージはプレースホルダーのため、書き込めません</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>ファームウェア イメージが見つからなくなりました</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>組み込みのファームウェア イメージに有効な開始ブロックがありません</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>組み込みのファームウェア イメージに書き込むセクションがありません</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>センサーの更新スタブが示す転送サイズが小さすぎるため、ファームウェアを書き込めません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>アプリケーションを終了しますか?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>確認してください</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>ウィンドウを全画面表示</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射撃</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>削除しています...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 をインポートしています</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>%1 にエクスポートしています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1: %n 発</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>次の射撃は練習ファイルに保存できませんでした。今プログラムを終了すると失われます:</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>射手から %1 m の位置に設置</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>標的の印刷 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>標的までの想定距離</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>印刷した標的までの実際の距離 (m)</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>タイトルを印刷</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>枠線を印刷</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>点圏を印刷</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>点数の数字を印刷</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>KAVRI ロゴを印刷</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>The selected sessions were not exported: another storage job is still running. Export them again when it has finished.</source>
        <translation>選択したセッションはエクスポートされませんでした。別のデータ処理がまだ実行中です。処理が終わってから、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>選択したセッションはエクスポートされませんでした。%1 はこのコンピューター上のファイルではありません。</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>選択した項目は削除されませんでした。別のデータ処理がまだ実行中です。処理が終わってから、もう一度削除してください。</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>前回のキャリブレーション設定を使用しています。センサーの取り付け具を調整した場合やずれた場合は、キャリブレーションをやり直す必要があります。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>補正するには、実際の着弾点があるべきだと思う位置で標的をクリックしてください。次のショットはそれに合わせてずらされます。</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>セッションを練習ファイルに保存できませんでした。</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>%1 のセッションを練習ファイルに保存できませんでした。</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>セッションを練習ファイルに保存できませんでした: %1。</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>%1 のセッションを練習ファイルに保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>未対応の標的</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n 発</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>射手</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>項目がありません</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>選択した項目を完全に削除しますか?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>インポートするファイルを選択</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Kavri ファイル (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Kavri ファイル (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>エクスポート先のファイルを選択</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>前のセッション</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>次のセッション</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>標的を狙うと光学センサーの視野が表示されます。1 発撃ってから銃を標的から外すと、プレビュー画像が表示されます。</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>視野</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>プレビューモード</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>ショット検知感度</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>最大感度</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>最小感度</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>超高感度モード</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>他の射手のショットを除外</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>射撃に戻る</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>標的をクリア</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>このバージョンのソフトウェアはこのデバイスに対応していません</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>修理が必要です。KAVRI テクニカルサポートにお問い合わせください</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>デバイスのファームウェアが古くなっています。最新バージョンに更新してください</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>このデバイスは別のウィンドウで使用中です</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>ファームウェア バージョン %1 への更新があります</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (S/N: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (S/N: %2)</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>センサーの接続方法:</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>デバイスがありません</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>射手がいません</translation>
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
        <translation>口径</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>標的を印刷</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>練習を終了</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新規セッション</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>セッションをやり直しますか?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>再生を再開</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>再生を一時停止</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>コーディネーション</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>時間シフト</translation>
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
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView_SidePane</name>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>コメント: %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>コーディネーション</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>時間シフト</translation>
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
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>射手の選択</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>ハードウェアの設定 | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>標的の選択 | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>キャリブレーション | %1 | %2 | %3%4</translation>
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
        <translation>履歴</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>履歴 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>操作がないため、%1 秒後にセンサーの電源が切れます</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>新しいウィンドウ</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>ウィンドウを全画面表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>新⁠し⁠い練⁠習⁠を開⁠始</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>最⁠近⁠のセ⁠ッ⁠シ⁠ョ⁠ン⁠を開⁠く</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>撃発後に照準軌跡を自動再生する</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>射撃音を鳴らす</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>プログラムを閉じるときに確認する</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>照明の種類によっては、ちらつきが大きくなることがあります。
センサーの性能を高めるため、お住まいの地域の電源周波数を選択してください。
変更を反映するには、練習セッションをやり直す必要があります。</translation>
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
        <translation>%1 の電源周波数は %2 Hz と自動検出されました。</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>電源周波数は %1 Hz と自動検出されました。</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>%1 では 50 Hz と 60 Hz の両方の電源周波数が使われています。正しい周波数を手動で選択してください。</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射撃</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>照準軌跡を記録する秒数</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>撃発前</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>撃発後</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>照準軌跡の表示を制限する</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>撃発前の計算区間</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>自動再生を有効にする</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>自動再生までの時間</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>照準範囲</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>平均照準点を表示</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>平均着弾点を表示</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>照準範囲を表示</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>ショット一覧</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>ショット番号</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>中心から見たショットの方向</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>ショットの得点</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>照準時間</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 6 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 9 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>10 点圏内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>10.5 点圏内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 10 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 10.5 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>照準軌跡の速度 (軌跡の計算区間)</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>照準軌跡の速度 (250 ms)</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>平均照準点と着弾点の距離</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>標的の背景</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>標的「白」</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>標的「黒」</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>着弾点</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>着弾点の縁</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>選択した着弾点</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>選択した着弾点の縁</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>照準点</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>撃発前 1 秒の軌跡</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>撃発前 0.3 秒の軌跡</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>フォロースルーの軌跡</translation>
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
        <translation>コーディネーション</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>時間シフト</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均軌跡速度</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>保存データをリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>すべてのデータを完全に削除しますか?</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>練習中のウィンドウはホーム画面に戻ります。</translation>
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
        <translation>ウィンドウ %1</translation>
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
        <translation>ショット番号</translation>
    </message>
    <message>
        <source>D</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>中心から見たショットの方向</translation>
    </message>
    <message>
        <source>R</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>T</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>照準時間</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 6 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 9 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>10 点圏内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>10.5 点圏内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 10 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>平均照準点を中心とする 10.5 点圏の直径内にあった据銃時間の割合</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>速度1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>照準軌跡の速度 (計算区間) (mm/s)</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>速度2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>照準軌跡の速度 (250 ms) (mm/s)</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>平均照準点と着弾点の距離</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>シリーズ %1</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>サウンド サーバーを利用できません。サーバーが起動するまで射撃音は鳴りません。</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>%1 のセッションを保存できませんでした。セッションは開いたままです。</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>%1 の %2 のセッションは射撃ウィンドウで開かれているため、削除しませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>%1 の %2 のセッションを削除できません。</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>%1 の %2 のセッションはデータ処理で使用中のため、削除できません。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>射手 %1 のセッションが射撃ウィンドウで開かれているため、削除しませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>射手 %1 を削除できません。</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>データ処理の実行中は射手 %1 を削除できません。</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>データ処理の実行中はデータベースを空にできません。</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>射撃ウィンドウが開いている間はデータベースを空にできません。</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>データベースを空にできません。</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>データ処理の実行中は選択した項目を削除できません。</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>データ処理の実行中はセッションをエクスポートできません。</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>データ処理の実行中はファイル %1 をインポートできません。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>%1 の読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>ファイル %1 は有効な KAVRI ドキュメントではありません。</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>ファイル %1 はインポートされませんでした。その間に別のプログラムがデータベースを開き、コピー済みの部分を削除しました。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>新しい形式で保存されたセッションを開くには、最新のソフトウェアを再インストールしてください。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>%n 個のファイルをインポートできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>ファイル %1 にエクスポートできません。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>%n 個の項目を削除できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>%1 のセッションを保存できませんでした。</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>%1 のセッションに保存された値を読み込めませんでした。セッションはそれらの値なしで読み込まれます。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>%n 個の項目は射撃ウィンドウで開かれているため、削除できません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>そのうち %n 個は射撃ウィンドウで開かれています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>標的を印刷できません。実際の距離 %1 m と想定距離 %2 からはサイズを求められません。</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>印刷を開始できませんでした。</translation>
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
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>練習ファイルまたはそのフォルダーが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
</context>
</TS>
