<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutMode</name>
    <message>
        <source>There is no recording to save.</source>
        <translation>没有可保存的记录。</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>获取支持和更新：&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>关闭诊断</translation>
    </message>
    <message>
        <source>Copyright © 2012-%1 KAVRI Electronics. All rights reserved.</source>
        <translation>版权所有 © 2012-%1 KAVRI Electronics。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>添加射手</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>该姓名已存在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>现有训练文件的格式较新。请重新安装最新版本的软件。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>打开训练文件时出错。</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本的软件不支持该设备</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>设备需要维修。请联系 KAVRI 技术支持</translation>
    </message>
    <message>
        <source>The device driver for the KAVRI device is not installed or outdated. Please download and install the latest driver from &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>KAVRI 设备的驱动程序未安装或已过时。请从 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 下载并安装最新的驱动程序。</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>没有访问 USB 设备的权限</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>设备固件已过时。请更新到最新版本</translation>
    </message>
    <message>
        <source>The training files are in use by another running copy of the program. Close it and start again.</source>
        <translation>训练文件正被另一个正在运行的程序副本使用。请关闭它后重新启动。</translation>
    </message>
    <message>
        <source>The training files cannot be opened: %1 is a link or not an ordinary file. Move it away and start again.</source>
        <translation>无法打开训练文件：%1 是链接或不是普通文件。请将其移到别处后重新启动。</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written. Shots will not be saved.</source>
        <translation>无法写入训练文件 %1。射击将不会被保存。</translation>
    </message>
    <message>
        <source>The training files %1 cannot be written: %2. Shots will not be saved.</source>
        <translation>无法写入训练文件 %1：%2。射击将不会被保存。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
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
        <translation>无法将网络诊断记录保存到 %1：%2</translation>
    </message>
    <message>
        <source>Writing the network diagnostics recording failed: %1</source>
        <translation>写入网络诊断记录失败：%1</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本的软件不支持该设备</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>设备需要维修。请联系 KAVRI 技术支持</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新到固件版本 %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>固件已是最新版本</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>已连接的设备</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新状态</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Wi-Fi Profiles</source>
        <translation>Wi-Fi 配置文件</translation>
    </message>
    <message>
        <source>Wi-Fi Mode</source>
        <translation>Wi-Fi 模式</translation>
    </message>
    <message>
        <source>Default SSID</source>
        <translation>默认 SSID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the Wi-Fi profile &quot;%1&quot;?</source>
        <translation>删除 Wi-Fi 配置文件“%1”？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>New Wi-Fi Profile</source>
        <translation>新建 Wi-Fi 配置文件</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Device Wi-Fi Mode</source>
        <translation>设备 Wi-Fi 模式</translation>
    </message>
    <message>
        <source>Enable Wi-Fi connection via local router (make sure to add corresponding Wi-Fi profile)</source>
        <translation>启用经由本地路由器的 Wi-Fi 连接（请务必添加相应的 Wi-Fi 配置文件）</translation>
    </message>
    <message>
        <source>Enable direct Wi-Fi connection to &apos;%1&apos; wireless network</source>
        <translation>启用与无线网络“%1”的 Wi-Fi 直连</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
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
        <translation>默认值</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation>天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。</translation>
    </message>
</context>
<context>
    <name>HardwareData</name>
    <message>
        <source>The stored calibration of %1 on this sensor and target cannot be used and was ignored.</source>
        <translation>%1 在此传感器和靶面上保存的校准无法使用，已忽略。</translation>
    </message>
</context>
<context>
    <name>IpDevice</name>
    <message>
        <source>data frame of %1 bytes without a packet type</source>
        <translation>没有数据包类型的 %1 字节数据帧</translation>
    </message>
    <message>
        <source>packet of type %1 with %2 of %3 header bytes</source>
        <translation>类型为 %1 的数据包，包头仅有 %2/%3 字节</translation>
    </message>
    <message>
        <source>power event of %1 of %2 bytes</source>
        <translation>电源事件仅有 %1/%2 字节</translation>
    </message>
    <message>
        <source>The network sensor %1 sent a malformed packet (%2); it was ignored.</source>
        <translation>网络传感器 %1 发送了格式错误的数据包（%2），已忽略。</translation>
    </message>
    <message numerus="yes">
        <source>%n more malformed packet(s) were ignored before it.</source>
        <translation>
            <numerusform>在此之前另有 %n 个格式错误的数据包被忽略。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KavriQZ</name>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>无法向传感器发送设置请求 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>传感器拒绝了设置请求 0x%1</translation>
    </message>
    <message>
        <source>Firmware update has failed</source>
        <translation>固件更新失败</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在开始固件更新</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在擦除闪存</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在将固件写入设备</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在校验固件</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重启设备</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries only a placeholder instead of the sensor&apos;s firmware image</source>
        <translation>未写入固件：程序中只有占位文件，而不是传感器的固件映像</translation>
    </message>
    <message>
        <source>No firmware was written: the program carries no firmware image for this sensor</source>
        <translation>未写入固件：程序中没有此传感器的固件映像</translation>
    </message>
    <message>
        <source>the firmware image is larger than the sensor&apos;s memory</source>
        <translation>固件映像超出传感器的存储容量</translation>
    </message>
    <message>
        <source>request 0x%1 could not be sent to the sensor</source>
        <translation>无法向传感器发送请求 0x%1</translation>
    </message>
    <message>
        <source>the sensor refused request 0x%1</source>
        <translation>传感器拒绝了请求 0x%1</translation>
    </message>
    <message>
        <source>the sensor accepted no bytes at offset %1</source>
        <translation>传感器在偏移量 %1 处未接收任何字节</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>固件更新失败：%1</translation>
    </message>
</context>
<context>
    <name>KavriQZBase</name>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>程序中未内置此传感器的固件映像</translation>
    </message>
</context>
<context>
    <name>KavriQZW</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>固件更新失败</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在开始固件更新</translation>
    </message>
    <message>
        <source>Preparing the firmware update</source>
        <translation>正在准备固件更新</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在将固件写入设备</translation>
    </message>
    <message>
        <source>Finishing the firmware update</source>
        <translation>正在完成固件更新</translation>
    </message>
    <message>
        <source>Preparing the stub firmware update</source>
        <translation>正在准备引导固件更新</translation>
    </message>
    <message>
        <source>Writing the stub firmware to the device</source>
        <translation>正在将引导固件写入设备</translation>
    </message>
    <message>
        <source>Finishing the stub firmware update</source>
        <translation>正在完成引导固件更新</translation>
    </message>
    <message>
        <source>Preparing the WiFi module firmware update</source>
        <translation>正在准备 WiFi 模块固件更新</translation>
    </message>
    <message>
        <source>Writing the WiFi module firmware to the device</source>
        <translation>正在将 WiFi 模块固件写入设备</translation>
    </message>
    <message>
        <source>Finishing the WiFi module firmware update</source>
        <translation>正在完成 WiFi 模块固件更新</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重启设备</translation>
    </message>
    <message>
        <source>The sensor could not be sent setting request 0x%1</source>
        <translation>无法向传感器发送设置请求 0x%1</translation>
    </message>
    <message>
        <source>The sensor refused setting request 0x%1</source>
        <translation>传感器拒绝了设置请求 0x%1</translation>
    </message>
    <message>
        <source>The sensor could not store the Wi-Fi profile &quot;%1&quot;</source>
        <translation>传感器无法保存 Wi-Fi 配置文件“%1”</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在擦除闪存</translation>
    </message>
    <message>
        <source>Validating the stub firmware</source>
        <translation>正在校验引导固件</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在校验固件</translation>
    </message>
    <message>
        <source>Firmware update has failed: %1</source>
        <translation>固件更新失败：%1</translation>
    </message>
    <message>
        <source>No firmware image for this sensor is built into the program</source>
        <translation>程序中未内置此传感器的固件映像</translation>
    </message>
    <message>
        <source>The built-in firmware image is a placeholder and cannot be written</source>
        <translation>内置固件映像只是占位文件，无法写入</translation>
    </message>
    <message>
        <source>the firmware image went away</source>
        <translation>固件映像已不可用</translation>
    </message>
    <message>
        <source>The built-in firmware image has no valid start block</source>
        <translation>内置固件映像没有有效的起始块</translation>
    </message>
    <message>
        <source>The built-in firmware image has no sections to write</source>
        <translation>内置固件映像没有可写入的段</translation>
    </message>
    <message>
        <source>The sensor&apos;s update stub reports a transfer size too small to write the firmware</source>
        <translation>传感器的更新引导程序报告的传输大小过小，无法写入固件</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>确定要退出应用程序吗？</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>请注意</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>退出全屏模式</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>全屏显示窗口</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射击</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在删除...</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在导入 %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>正在导出到 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>仍然退出</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n shot(s)</source>
        <translation>
            <numerusform>%1：%n 发</numerusform>
        </translation>
    </message>
    <message>
        <source>These shots could not be saved to the training files and are lost if the program quits now:</source>
        <translation>以下射击无法保存到训练文件，如果现在退出程序将会丢失：</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>放置在距射手 %1 米处</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>打印靶面 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>模拟射击距离</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>到打印靶面的实际距离（米）</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>打印标题</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>打印边框</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>打印环线</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>打印环值</translation>
    </message>
    <message>
        <source>Print KAVRI logo</source>
        <translation>打印 KAVRI 标志</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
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
        <translation>所选训练未导出：另一个存储任务仍在运行。请在其完成后重新导出。</translation>
    </message>
    <message>
        <source>The selected sessions were not exported: %1 is not a file on this computer.</source>
        <translation>所选训练未导出：%1 不是此计算机上的文件。</translation>
    </message>
    <message>
        <source>The selected items were not deleted: another storage job is still running. Delete them again when it has finished.</source>
        <translation>所选项目未删除：另一个存储任务仍在运行。请在其完成后重新删除。</translation>
    </message>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>正在使用先前的校准设置。如果传感器支架经过调整或发生移位，必须重新校准。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>要进行修正，请在靶面上点击您认为实际弹着点应在的位置。下一发将相应偏移。</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files.</source>
        <translation>无法将训练保存到训练文件。</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files.</source>
        <translation>无法将 %1 的训练保存到训练文件。</translation>
    </message>
    <message>
        <source>The session could not be saved to the training files: %1.</source>
        <translation>无法将训练保存到训练文件：%1。</translation>
    </message>
    <message>
        <source>The session of %1 could not be saved to the training files: %2.</source>
        <translation>无法将 %1 的训练保存到训练文件：%2。</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>不支持的靶面</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n 发</numerusform>
        </translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>射手</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>无项目</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>确定要永久删除所选项目吗？</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>选择要导入的文件</translation>
    </message>
    <message>
        <source>Kavri files (*.%1 *.kavri)</source>
        <translation>Kavri 文件 (*.%1 *.kavri)</translation>
    </message>
    <message>
        <source>Kavri files (*.%1)</source>
        <translation>Kavri 文件 (*.%1)</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>选择导出文件</translation>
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
        <translation>上一次训练</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>下一次训练</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>瞄准靶面即可看到光学传感器的视野。击发一发后将枪移离靶面，即可看到预览图像。</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>视野</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>击发检测灵敏度</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>最高灵敏度</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>最低灵敏度</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>超高灵敏度模式</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>过滤他人击发</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>返回射击</translation>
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
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本的软件不支持该设备</translation>
    </message>
    <message>
        <source>Service required. Please contact KAVRI tech support</source>
        <translation>设备需要维修。请联系 KAVRI 技术支持</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>设备固件已过时。请更新到最新版本</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>此设备已在另一个窗口中使用</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新到固件版本 %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2（序列号：%3）</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1（序列号：%2）</translation>
    </message>
    <message>
        <source>Connect the sensor via:</source>
        <translation>传感器连接方式：</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>无设备</translation>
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
        <translation>添加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>无射手</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>口径</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>打印靶面</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>停止练习</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新训练</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>确定要重新开始训练吗？</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>继续回放</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>暂停回放</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>协调性</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>时间偏移</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均轨迹速度</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适合窗口</translation>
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
        <translation>备注</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>备注：%1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>协调性</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>时间偏移</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均轨迹速度</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>选择射手</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>配置硬件 | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>选择靶面 | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>校准 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>练习 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>练习 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>训练记录</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>训练记录 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Sensor will shutdown due to inactivity in %1 sec</source>
        <translation>因无操作，传感器将在 %1 秒后关闭</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>新窗口</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>退出全屏模式</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>全屏显示窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>开始新练习</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>打开最近的训练</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>击发后自动回放瞄准轨迹</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>播放射击音效</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>关闭程序时要求确认</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>某些类型的灯具可能会产生严重闪烁。
为提高传感器性能，请选择您所在地区对应的电源频率。
需要重新开始练习中的训练，更改才会生效。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>自动检测到 %1 的电源频率为 %2 Hz。</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>自动检测到的电源频率为 %1 Hz。</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>%1 同时使用 50 Hz 和 60 Hz 两种电源频率。请手动选择正确的频率。</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射击</translation>
    </message>
    <message>
        <source>How many seconds of the aiming trace to record</source>
        <translation>瞄准轨迹的记录时长</translation>
    </message>
    <message>
        <source>before the shot</source>
        <translation>击发前</translation>
    </message>
    <message>
        <source>after the shot</source>
        <translation>击发后</translation>
    </message>
    <message>
        <source>Limit display of aiming trace</source>
        <translation>限制瞄准轨迹的显示</translation>
    </message>
    <message>
        <source>Calculations interval before shot</source>
        <translation>击发前的计算区间</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Enable auto replay</source>
        <translation>启用自动回放</translation>
    </message>
    <message>
        <source>Auto replay delay</source>
        <translation>自动回放延迟</translation>
    </message>
    <message>
        <source>Aiming zone</source>
        <translation>瞄准区域</translation>
    </message>
    <message>
        <source>Display average aimpoint</source>
        <translation>显示平均瞄准点</translation>
    </message>
    <message>
        <source>Display average shot coordinate</source>
        <translation>显示平均弹着点</translation>
    </message>
    <message>
        <source>Display aiming zone</source>
        <translation>显示瞄准区域</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Shot list</source>
        <translation>单发列表</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>弹序</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>弹着点相对靶心的方位</translation>
    </message>
    <message>
        <source>Shot score</source>
        <translation>单发环数</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>瞄准时间</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、6 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、9 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>10 环内的据枪时间比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>10.5 环内的据枪时间比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、10 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、10.5 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>Aiming trace speed (calculations interval for traces)</source>
        <translation>瞄准轨迹速度（轨迹计算区间）</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms)</source>
        <translation>瞄准轨迹速度（250 ms）</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>平均瞄准点与弹着点的距离</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Target background</source>
        <translation>靶面背景</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>靶面“白色”</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>靶面“黑色”</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>弹着点</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>弹着点边框</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>选中的弹着点</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>选中弹着点的边框</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>瞄准点</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>击发前 1 秒的轨迹</translation>
    </message>
    <message>
        <source>Trace 0.3 sec before shot</source>
        <translation>击发前 0.3 秒的轨迹</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>击发后保持轨迹</translation>
    </message>
    <message>
        <source>Average point</source>
        <translation>平均位置</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Coordination</source>
        <translation>协调性</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>时间偏移</translation>
    </message>
    <message>
        <source>Average trace speed</source>
        <translation>平均轨迹速度</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>重置数据</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>确定要永久删除所有数据吗？</translation>
    </message>
    <message>
        <source>Windows in practice will return to their home screen.</source>
        <translation>正在练习的窗口将返回主页。</translation>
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
        <translation>窗口 %1</translation>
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
        <translation>弹序</translation>
    </message>
    <message>
        <source>D</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>弹着点相对靶心的方位</translation>
    </message>
    <message>
        <source>R</source>
        <translation>环</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>环数</translation>
    </message>
    <message>
        <source>T</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>瞄准时间</translation>
    </message>
    <message>
        <source>6a0</source>
        <translation>6a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 6 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、6 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>9a0</source>
        <translation>9a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 9 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、9 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10.0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring</source>
        <translation>10 环内的据枪时间比例</translation>
    </message>
    <message>
        <source>10.5</source>
        <translation>10.5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring</source>
        <translation>10.5 环内的据枪时间比例</translation>
    </message>
    <message>
        <source>10a0</source>
        <translation>10a0</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、10 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>10a5</source>
        <translation>10a5</translation>
    </message>
    <message>
        <source>Ratio of hold inside 10.5 ring diameter centered on average aimpoint</source>
        <translation>以平均瞄准点为中心、10.5 环直径范围内的据枪时间比例</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>速度1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>瞄准轨迹速度（计算区间）（mm/s）</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>速度2</translation>
    </message>
    <message>
        <source>Aiming trace speed (250 ms) (mm/s)</source>
        <translation>瞄准轨迹速度（250 ms）（mm/s）</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Distance between average aimpoint and breach</source>
        <translation>平均瞄准点与弹着点的距离</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>第 %1 组</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>No sound server is available: shot sounds stay silent until one is running.</source>
        <translation>没有可用的音频服务器：在有音频服务器运行之前，射击音效将保持静音。</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The session of %1 could not be saved; it stays open.</source>
        <translation>无法保存 %1 的训练，该训练仍保持打开。</translation>
    </message>
    <message>
        <source>The session of %1 from %2 is open in a shooting window and was not deleted.</source>
        <translation>%1 %2 的训练正在射击窗口中打开，未删除。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 from %2.</source>
        <translation>无法删除 %1 %2 的训练。</translation>
    </message>
    <message>
        <source>The session of %1 from %2 cannot be deleted while a storage job uses it.</source>
        <translation>%1 %2 的训练正被存储任务使用，无法删除。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a shooting window and was not deleted.</source>
        <translation>射手 %1 有训练正在射击窗口中打开，未删除。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>无法删除射手 %1。</translation>
    </message>
    <message>
        <source>Shooter %1 cannot be deleted while a storage job is running.</source>
        <translation>存储任务运行期间无法删除射手 %1。</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a storage job is running.</source>
        <translation>存储任务运行期间无法清空数据库。</translation>
    </message>
    <message>
        <source>The database cannot be emptied while a shooting window is open.</source>
        <translation>射击窗口打开期间无法清空数据库。</translation>
    </message>
    <message>
        <source>Unable to empty the database.</source>
        <translation>无法清空数据库。</translation>
    </message>
    <message>
        <source>The selection cannot be deleted while a storage job is running.</source>
        <translation>存储任务运行期间无法删除所选内容。</translation>
    </message>
    <message>
        <source>The sessions cannot be exported while a storage job is running.</source>
        <translation>存储任务运行期间无法导出训练。</translation>
    </message>
    <message>
        <source>File %1 cannot be imported while a storage job is running.</source>
        <translation>存储任务运行期间无法导入文件 %1。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>读取 %1 时出错。</translation>
    </message>
    <message>
        <source>File %1 is not a valid KAVRI document.</source>
        <translation>文件 %1 不是有效的 KAVRI 文档。</translation>
    </message>
    <message>
        <source>File %1 was not imported: another program opened the database meanwhile and removed the part already copied.</source>
        <translation>文件 %1 未导入：在此期间另一个程序打开了数据库，并删除了已复制的部分。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>请重新安装最新版本的软件，以访问以较新格式保存的训练。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>无法导入 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>无法导出到文件 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s).</source>
        <translation>
            <numerusform>无法删除 %n 个项目。</numerusform>
        </translation>
    </message>
    <message>
        <source>The session from %1 could not be stored.</source>
        <translation>无法存储来自 %1 的训练。</translation>
    </message>
    <message>
        <source>Values stored with a session of %1 could not be read; the session is loaded without them.</source>
        <translation>无法读取随 %1 的训练保存的数值；该训练将在不含这些数值的情况下加载。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n item(s): they are open in a shooting window.</source>
        <translation>
            <numerusform>无法删除 %n 个项目：它们正在射击窗口中打开。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are open in a shooting window.</source>
        <translation>
            <numerusform>其中 %n 个正在射击窗口中打开。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetPrintout</name>
    <message>
        <source>The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.</source>
        <translation>无法打印靶面：根据实际距离 %1 米和模拟射击距离 %2 无法得出靶面尺寸。</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法开始打印。</translation>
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
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the training files or their folder are read-only</source>
        <translation>训练文件或其文件夹为只读</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁盘报告了输入/输出错误</translation>
    </message>
</context>
</TS>
