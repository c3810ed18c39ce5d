<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>開始清理</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>清空資源回收筒</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>暫存檔案</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>記憶體傾印檔</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Chkdsk 檔案片段</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows 記錄檔</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp 歷程記錄</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>DNS 快取</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>字型快取</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>開始功能表捷徑</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>桌面捷徑</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使用的文件</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>執行（開始功能表）</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>檔案總管搜尋記錄</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Windows 最近存取的位置</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>檔案總管檔案搜尋清單</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>檔案總管縮圖快取</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>檔案總管尋找電腦</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>檔案搜尋記錄</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>其他檔案總管 MRU 清單</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>網路密碼</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer 快取</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer 瀏覽記錄</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer Cookie</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>IE 網址列輸入的網址</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>index.dat 檔案</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>上次下載位置</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE 表單自動完成記錄</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>已儲存的密碼</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox 快取</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox 瀏覽記錄</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox Cookie</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>下載記錄</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>網站偏好設定</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>已儲存的表單資訊</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>壓縮資料庫</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome 快取</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome Cookie</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome 瀏覽記錄</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Chrome 上次工作階段</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>壓縮資料庫</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera 快取</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Opera 瀏覽記錄</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Opera Cookie</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Opera 下載記錄</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Opera 工作階段</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>網站偏好設定</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon 快取</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon Cookie</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon 瀏覽記錄</translation>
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
        <translation>舊的預先擷取資料</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>功能表順序快取</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>通知區域快取</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>視窗大小/位置快取</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>環境變數 PATH</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>UserAssist 歷程記錄</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>IIS 記錄檔</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>修補程式解除安裝程式</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>自訂檔案和資料夾</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>抹除可用空間</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>檔案總管</translation>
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
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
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
        <translation>掃描</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>磁碟清理</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>要中止掃描所選檔案嗎？</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;請確認已關閉所有網頁瀏覽器（Firefox、Chrome、IE、Opera）。是否已全部關閉？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;要刪除所選檔案嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;要停止清理嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>正在刪除</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>暫存檔案</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>清空資源回收筒</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows 記錄檔</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>記憶體傾印檔</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp 歷程記錄</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Windows 最近存取的位置</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使用的文件</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>檔案總管尋找電腦</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>檔案總管檔案搜尋清單</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>檔案搜尋記錄</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>執行（開始功能表）</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>檔案總管搜尋記錄</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>檔案總管縮圖快取</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>其他檔案總管 MRU 清單</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer 快取</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer 瀏覽記錄</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer Cookie</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE 表單自動完成記錄</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>IE 網址列輸入的網址</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox 快取</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox Cookie</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox 瀏覽記錄</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome 快取</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome Cookie</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome 瀏覽記錄</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Chrome 上次工作階段</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera 快取</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon 快取</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon Cookie</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon 瀏覽記錄</translation>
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
        <translation>eMule 記錄檔</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>eMule 暫存檔案</translation>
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
        <translation>Feedreader 快取</translation>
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
        <translation>GoldWave 歷程記錄</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Google Earth 快取</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Google Updater 快取</translation>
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
        <translation>虛擬磁碟機</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>連線網路磁碟機記錄</translation>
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
        <translation>Microsoft 小畫家歷程記錄</translation>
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
        <translation>Microsoft WordPad 歷程記錄</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Microsoft Office 最近使用的檔案</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>OpenOffice 最近開啟的檔案</translation>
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
        <translation>登錄編輯程式最近存取的機碼</translation>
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
        <translation>Java Runtime 快取</translation>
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
        <translation>Winamp 最近使用的檔案與快取</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Windows Media Player 歷程記錄</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Windows Media Player 快取</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows 暫存資料夾（強制）</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>WinZip 歷程記錄</translation>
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
        <translation>表單</translation>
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
        <translation type="vanished">說明</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;電子郵件&lt;/strong&gt;&lt;br/&gt;寄送郵件詢問產品&lt;br/&gt;與服務資訊&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;使用手冊&lt;/strong&gt;&lt;br/&gt;查閱手冊取得&lt;br/&gt;詳細使用說明&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;檢查更新&lt;/strong&gt;&lt;br/&gt;升級到&lt;br/&gt;最新版本&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>電腦名稱：</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>作業系統：</translation>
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
        <translation>記憶體：</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>已用記憶體：</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>磁碟：</translation>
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
        <translation>目前時間：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開機時間：</translation>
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
        <translation type="vanished">電腦資訊</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Computer Info</source>
        <translation>電腦資訊</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>磁碟清理</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>登錄檔清理</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>啟動項管理</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>系統工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>清理大師</translation>
    </message>
</context>
<context>
    <name>RegistryWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>修復錯誤</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX 與 COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">應用程式資訊</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">應用程式路徑</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">軟體設定</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">啟動項</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">系統驅動程式</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">遺失的共用 DLL</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">音效事件</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">歷程記錄清單</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Windows 字型</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">說明檔案</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">未使用的副檔名</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">安裝程式</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Windows 服務</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>登錄機碼</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>RegistryWidgetPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation type="vanished">登錄檔清理</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>登錄檔清理</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;經過深度掃描、全面診斷與安全修復，&lt;br/&gt;您的系統將重獲&lt;br/&gt;出色的執行速度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;警告：部分錯誤存在風險，&lt;br/&gt;請立即修復，&lt;br/&gt;以提升系統效能。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;結果報告：&lt;br/&gt;顯示發現並修復的錯誤數量。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>發現的錯誤總數</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>已修復的總數</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;警告：正在掃描！停止將遺漏部分錯誤！&lt;br/&gt;確定要停止掃描嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;確定要修復所選問題嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">設定</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX 與 COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>應用程式資訊</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>應用程式路徑</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動項</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>系統驅動程式</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>遺失的共用 DLL</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>音效事件</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>歷程記錄清單</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Windows 字型</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>說明檔案</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>未使用的副檔名</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>安裝程式</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Windows 服務</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>無效檔案</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>未修復：%1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>未修復任何問題：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>%n 個問題無法修復，仍保留在清單中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>上次修復所刪除內容的備份：%1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">新增啟動項：</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">對話方塊</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>新增啟動項：</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>參數：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation type="vanished">編輯啟動項：</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">對話方塊</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>編輯啟動項：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>參數：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>執行 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>啟動項管理</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;確定要移除此啟動程式嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;確定要執行此程式嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>確定要移除此啟動程式嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>確定要執行此程式嗎？</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>該項目所在的位置不在啟動項清單之中。</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>登錄機碼 %1 不存在，因此未寫入任何內容。</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>該項目已不存在；已重新讀取清單。</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>目前無法修改登錄：%1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>未移除該項目，因為無法寫入其備份：%1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>無法進行變更：%1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>無法啟動該程式：%1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>系統工具</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>無法啟動 %1：未開啟任何 Wine 前綴。</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>無法啟動 %1：此電腦上未安裝該程式。</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>無法啟動 %1：%2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;電腦管理&lt;/strong&gt;&lt;br/&gt;管理與維護所有&lt;br/&gt;系統元件&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;磁碟重組工具&lt;/strong&gt;&lt;br/&gt;重新整理檔案並&lt;br/&gt;最佳化硬碟空間&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Windows Update 的&lt;br/&gt;相關設定&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;控制台&lt;/strong&gt;&lt;br/&gt;管理您的電腦、&lt;br/&gt;硬體和軟體&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;使用者管理&lt;/strong&gt;&lt;br/&gt;管理電腦的&lt;br/&gt;使用者和群組&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>發行者</translation>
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
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>移除項目</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>程式未被解除安裝：%1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>項目未被移除：%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;確定要解除安裝此程式嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;確定要移除登錄資訊嗎？&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>問題：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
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
