<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>开始清理</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>内存转储文件</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Chkdsk 文件碎片</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows 日志文件</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp 历史记录</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>DNS 缓存</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>字体缓存</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>开始菜单快捷方式</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>桌面快捷方式</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使用的文档</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>运行（开始菜单）</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>资源管理器搜索历史</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Windows 最近访问的位置</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>资源管理器文件查找列表</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>资源管理器缩略图缓存</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>资源管理器查找计算机</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>文件搜索历史</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>其他资源管理器 MRU 列表</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>网络密码</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer 缓存</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer 历史记录</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer Cookie</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>IE 地址栏输入的网址</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>index.dat 文件</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>上次下载位置</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE 表单自动完成历史</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>已保存的密码</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox 缓存</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox 历史记录</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox Cookie</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>下载历史</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>网站首选项</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>已保存的表单信息</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>压缩数据库</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome 缓存</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome Cookie</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome 历史记录</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Chrome 上次会话</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>压缩数据库</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera 缓存</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Opera 历史记录</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Opera Cookie</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Opera 下载历史</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Opera 会话</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>网站首选项</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon 缓存</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon Cookie</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon 历史记录</translation>
    </message>
    <message>
        <source>Zorvo DVD Ripper</source>
        <translation>Zorvo DVD Ripper</translation>
    </message>
    <message>
        <source>Zorvo Video Converter</source>
        <translation>Zorvo Video Converter</translation>
    </message>
    <message>
        <source>Old Prefetch Data</source>
        <translation>旧的预读数据</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>菜单顺序缓存</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>通知区域缓存</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>窗口大小/位置缓存</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>环境变量 PATH</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>UserAssist 历史记录</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>IIS 日志文件</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>补丁卸载程序</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>自定义文件和文件夹</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>擦除可用空间</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>资源管理器</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Comodo Dragon</source>
        <translation>Comodo Dragon</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>DiskWidgetPage</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>磁盘清理</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>要中止扫描所选文件吗？</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;请确认已关闭所有网页浏览器（Firefox、Chrome、IE、Opera）。是否已全部关闭？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;要删除所选文件吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;要停止清理吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows 日志文件</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>内存转储文件</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp 历史记录</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Windows 最近访问的位置</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使用的文档</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>资源管理器查找计算机</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>资源管理器文件查找列表</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>文件搜索历史</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>运行（开始菜单）</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>资源管理器搜索历史</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>资源管理器缩略图缓存</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>其他资源管理器 MRU 列表</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer 缓存</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer 历史记录</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer Cookie</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE 表单自动完成历史</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>IE 地址栏输入的网址</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox 缓存</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox Cookie</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox 历史记录</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome 缓存</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome Cookie</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome 历史记录</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Chrome 上次会话</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera 缓存</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon 缓存</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon Cookie</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon 历史记录</translation>
    </message>
    <message>
        <source>7zip</source>
        <translation>7zip</translation>
    </message>
    <message>
        <source>Ability Office</source>
        <translation>Ability Office</translation>
    </message>
    <message>
        <source>ACDSee</source>
        <translation>ACDSee</translation>
    </message>
    <message>
        <source>Acrobat Reader</source>
        <translation>Acrobat Reader</translation>
    </message>
    <message>
        <source>Adobe Creative Suite</source>
        <translation>Adobe Creative Suite</translation>
    </message>
    <message>
        <source>eMule Log Files</source>
        <translation>eMule 日志文件</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>eMule 临时文件</translation>
    </message>
    <message>
        <source>JASC Animation Shop</source>
        <translation>JASC Animation Shop</translation>
    </message>
    <message>
        <source>AntiVir Desktop</source>
        <translation>AntiVir Desktop</translation>
    </message>
    <message>
        <source>AntiVir Personal</source>
        <translation>AntiVir Personal</translation>
    </message>
    <message>
        <source>AOL Toolbar</source>
        <translation>AOL Toolbar</translation>
    </message>
    <message>
        <source>Avast! Antivirus</source>
        <translation>Avast! Antivirus</translation>
    </message>
    <message>
        <source>AVG AntiVirus</source>
        <translation>AVG AntiVirus</translation>
    </message>
    <message>
        <source>AX-Icons</source>
        <translation>AX-Icons</translation>
    </message>
    <message>
        <source>CoffeeCup GIF Animator</source>
        <translation>CoffeeCup GIF Animator</translation>
    </message>
    <message>
        <source>CuteFTP</source>
        <translation>CuteFTP</translation>
    </message>
    <message>
        <source>CuteHTML</source>
        <translation>CuteHTML</translation>
    </message>
    <message>
        <source>CutePDF Writer</source>
        <translation>CutePDF Writer</translation>
    </message>
    <message>
        <source>Divx Player</source>
        <translation>Divx Player</translation>
    </message>
    <message>
        <source>EditPad</source>
        <translation>EditPad</translation>
    </message>
    <message>
        <source>EditPlus</source>
        <translation>EditPlus</translation>
    </message>
    <message>
        <source>Feedreader Cache</source>
        <translation>Feedreader 缓存</translation>
    </message>
    <message>
        <source>Adobe Flash Player</source>
        <translation>Adobe Flash Player</translation>
    </message>
    <message>
        <source>FotoCanvas Lite</source>
        <translation>FotoCanvas Lite</translation>
    </message>
    <message>
        <source>Foxit PDF Reader</source>
        <translation>Foxit PDF Reader</translation>
    </message>
    <message>
        <source>FreshDownload</source>
        <translation>FreshDownload</translation>
    </message>
    <message>
        <source>GoldWave History</source>
        <translation>GoldWave 历史记录</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Google Earth 缓存</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Google Updater 缓存</translation>
    </message>
    <message>
        <source>Inno Setup</source>
        <translation>Inno Setup</translation>
    </message>
    <message>
        <source>IZArc</source>
        <translation>IZArc</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>虚拟驱动器</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>映射网络驱动器历史</translation>
    </message>
    <message>
        <source>Media Player Classic</source>
        <translation>Media Player Classic</translation>
    </message>
    <message>
        <source>Metapad</source>
        <translation>Metapad</translation>
    </message>
    <message>
        <source>Microangelo</source>
        <translation>Microangelo</translation>
    </message>
    <message>
        <source>Microsoft FrontPage Express</source>
        <translation>Microsoft FrontPage Express</translation>
    </message>
    <message>
        <source>MS Imaging</source>
        <translation>MS Imaging</translation>
    </message>
    <message>
        <source>MSN Toolbar</source>
        <translation>MSN Toolbar</translation>
    </message>
    <message>
        <source>Microsoft Paint History</source>
        <translation>Microsoft 画图历史记录</translation>
    </message>
    <message>
        <source>Microsoft Photo Editor</source>
        <translation>Microsoft Photo Editor</translation>
    </message>
    <message>
        <source>Microsoft Publisher</source>
        <translation>Microsoft Publisher</translation>
    </message>
    <message>
        <source>Microsoft Wordpad History</source>
        <translation>Microsoft 写字板历史记录</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Microsoft Office 最近使用的文件</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>OpenOffice 最近打开的文件</translation>
    </message>
    <message>
        <source>Paint Shop Pro</source>
        <translation>Paint Shop Pro</translation>
    </message>
    <message>
        <source>PopThis</source>
        <translation>PopThis</translation>
    </message>
    <message>
        <source>PowerArchiver</source>
        <translation>PowerArchiver</translation>
    </message>
    <message>
        <source>PowerZip</source>
        <translation>PowerZip</translation>
    </message>
    <message>
        <source>Apple QuickTime Player</source>
        <translation>Apple QuickTime Player</translation>
    </message>
    <message>
        <source>RealOne</source>
        <translation>RealOne</translation>
    </message>
    <message>
        <source>Regedit Recent Key</source>
        <translation>注册表编辑器最近访问的项</translation>
    </message>
    <message>
        <source>Serif PhotoPlus</source>
        <translation>Serif PhotoPlus</translation>
    </message>
    <message>
        <source>Setup Factory</source>
        <translation>Setup Factory</translation>
    </message>
    <message>
        <source>SmartDraw 6</source>
        <translation>SmartDraw 6</translation>
    </message>
    <message>
        <source>Sonique</source>
        <translation>Sonique</translation>
    </message>
    <message>
        <source>Spybot S&amp;D</source>
        <translation>Spybot S&amp;D</translation>
    </message>
    <message>
        <source>Java Runtime Cache</source>
        <translation>Java Runtime 缓存</translation>
    </message>
    <message>
        <source>Swiff Player</source>
        <translation>Swiff Player</translation>
    </message>
    <message>
        <source>SWiSH</source>
        <translation>SWiSH</translation>
    </message>
    <message>
        <source>The Playa</source>
        <translation>The Playa</translation>
    </message>
    <message>
        <source>Ulead GIF Animator</source>
        <translation>Ulead GIF Animator</translation>
    </message>
    <message>
        <source>WebFerret</source>
        <translation>WebFerret</translation>
    </message>
    <message>
        <source>WinAce</source>
        <translation>WinAce</translation>
    </message>
    <message>
        <source>Winamp Recent &amp; Cache Files</source>
        <translation>Winamp 最近使用的文件和缓存</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Windows Media Player 历史记录</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Windows Media Player 缓存</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows 临时文件夹（强制）</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>WinZip 历史记录</translation>
    </message>
    <message>
        <source>WordPerfect</source>
        <translation>WordPerfect</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>1111111111111111</source>
        <translation>1111111111111111</translation>
    </message>
    <message>
        <source>2222222222222222222</source>
        <translation>2222222222222222222</translation>
    </message>
</context>
<context>
    <name>HelpWidgetPage</name>
    <message>
        <source>Help</source>
        <translation type="vanished">帮助</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;电子邮件&lt;/strong&gt;&lt;br/&gt;发送邮件咨询产品&lt;br/&gt;和服务信息&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;使用手册&lt;/strong&gt;&lt;br/&gt;查阅手册获取&lt;br/&gt;详细使用说明&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;检查更新&lt;/strong&gt;&lt;br/&gt;升级到&lt;br/&gt;最新版本&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>计算机名：</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>操作系统：</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU：</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>CPU 使用率：</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>内存：</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>已用内存：</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>当前时间：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>启动时间：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>OptionWidgetPage</name>
    <message>
        <source>Computer Info</source>
        <translation type="vanished">电脑信息</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Computer Info</source>
        <translation>电脑信息</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>磁盘清理</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>注册表清理</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>启动项管理</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>软件卸载</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>系统工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>清理大师</translation>
    </message>
</context>
<context>
    <name>RegistryWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>修复错误</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX 和 COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">应用程序信息</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">应用程序路径</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">软件设置</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">启动项</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">系统驱动程序</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">缺失的共享 DLL</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">声音事件</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">历史记录列表</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Windows 字体</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">帮助文件</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">未使用的文件扩展名</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">安装程序</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Windows 服务</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>注册表项</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>RegistryWidgetPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation type="vanished">注册表清理</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>注册表清理</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;经过深度扫描、全面诊断和安全修复，&lt;br/&gt;您的系统将重获&lt;br/&gt;出色的运行速度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;警告：部分错误存在风险，&lt;br/&gt;请立即修复，&lt;br/&gt;以提升系统性能。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;结果报告：&lt;br/&gt;显示发现并修复的错误数量。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>发现的错误总数</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>已修复的总数</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;警告：正在扫描！停止将遗漏部分错误！&lt;br/&gt;确定要停止扫描吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;确定要修复所选问题吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">设置</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX 和 COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>应用程序信息</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>应用程序路径</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动项</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>系统驱动程序</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>缺失的共享 DLL</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>声音事件</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>历史记录列表</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Windows 字体</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>帮助文件</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>未使用的文件扩展名</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>安装程序</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Windows 服务</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>无效文件</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>未修复：%1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>未修复任何问题：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>%n 个问题无法修复，仍保留在列表中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>上次修复所删除内容的备份：%1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">添加启动项：</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">对话框</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>添加启动项：</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StartupEditDialog</name>
    <message>
        <source>Edit Startup Entry:</source>
        <translation type="vanished">编辑启动项：</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">对话框</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>编辑启动项：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>运行 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>启动项管理</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;确定要删除此启动程序吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;确定要运行此程序吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>确定要删除此启动程序吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>确定要运行此程序吗？</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>该条目所在的位置不在启动项列表之中。</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>注册表项 %1 不存在，因此未写入任何内容。</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>该条目已不存在；已重新读取列表。</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>当前无法修改注册表：%1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>未删除该条目，因为无法写入其备份：%1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>无法进行更改：%1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>无法启动该程序：%1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>1111111111111111</source>
        <translation>1111111111111111</translation>
    </message>
    <message>
        <source>2222222222222222222</source>
        <translation>2222222222222222222</translation>
    </message>
    <message>
        <source>4444444444444444444</source>
        <translation>4444444444444444444</translation>
    </message>
    <message>
        <source>3333333333333333</source>
        <translation>3333333333333333</translation>
    </message>
</context>
<context>
    <name>ToolsWidgetPage</name>
    <message>
        <source>System Tools</source>
        <translation>系统工具</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>无法启动 %1：未打开任何 Wine 前缀。</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>无法启动 %1：此计算机上未安装该程序。</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;计算机管理&lt;/strong&gt;&lt;br/&gt;管理和维护所有&lt;br/&gt;系统组件&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;磁盘碎片整理&lt;/strong&gt;&lt;br/&gt;重新整理文件并&lt;br/&gt;优化硬盘空间&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows 更新&lt;/strong&gt;&lt;br/&gt;Windows 更新的&lt;br/&gt;相关设置&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;控制面板&lt;/strong&gt;&lt;br/&gt;管理您的计算机、&lt;br/&gt;硬件和软件&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;用户管理&lt;/strong&gt;&lt;br/&gt;管理计算机的&lt;br/&gt;用户和组&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>发布者</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>删除条目</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>软件卸载</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>程序未被卸载：%1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>条目未被删除：%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;确定要卸载此程序吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;确定要删除注册表信息吗？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>问题：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
