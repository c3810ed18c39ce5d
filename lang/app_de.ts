<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Speicherabbilder</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Chkdsk-Dateifragmente</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows-Protokolldateien</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp-Verlauf</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>DNS-Cache</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Schriftarten-Cache</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>Startmenü-Verknüpfungen</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>Desktop-Verknüpfungen</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Ausführen (im Startmenü)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Suchverlauf des Windows-Explorers</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Zuletzt verwendete Ziele (Windows)</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Dateisuchliste des Windows-Explorers</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Miniaturansichten-Cache des Explorers</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Computersuche des Windows-Explorers</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Dateisuchverlauf</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Weitere Explorer-Verlaufslisten</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>Netzwerkkennwörter</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer-Cache</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer-Verlauf</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer-Cookies</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>In die IE-Adressleiste eingegebene URLs</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>Index.dat-Dateien</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>Letzter Downloadort</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE-AutoVervollständigen für Formulare</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>Gespeicherte Kennwörter</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox-Cache</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox-Verlauf</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox-Cookies</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>Download-Verlauf</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>Website-Einstellungen</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>Gespeicherte Formulardaten</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Datenbank komprimieren</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome-Cache</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome-Cookies</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome-Verlauf</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Letzte Chrome-Sitzung</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>Datenbanken komprimieren</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera-Cache</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Opera-Verlauf</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Opera-Cookies</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Opera-Download-Verlauf</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Opera-Sitzung</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>Website-Einstellungen</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon-Cache</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon-Cookies</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon-Verlauf</translation>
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
        <translation>Alte Prefetch-Daten</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>Cache der Menüreihenfolge</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>Cache der Infobereichssymbole</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>Cache für Fenstergröße/-position</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>Umgebungsvariable PATH</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>UserAssist-Verlauf</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>IIS-Protokolldateien</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>Hotfix-Deinstallationsprogramme</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>Eigene Dateien und Ordner</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Freien Speicherplatz löschen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>Windows-Explorer</translation>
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
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>DiskWidgetPage</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>Datenträgerbereinigung</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>Die Prüfung der ausgewählten Dateien abbrechen?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Bitte schließen Sie zuerst Ihre Webbrowser (Firefox, Chrome, IE, Opera). Sind alle Browser geschlossen?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Die ausgewählten Dateien entfernen?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Die Bereinigung anhalten?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entferne</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows-Protokolldateien</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Speicherabbilder</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp-Verlauf</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Zuletzt verwendete Ziele (Windows)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Computersuche des Windows-Explorers</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Dateisuchliste des Windows-Explorers</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Dateisuchverlauf</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Ausführen (im Startmenü)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Suchverlauf des Windows-Explorers</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Miniaturansichten-Cache des Explorers</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Weitere Explorer-Verlaufslisten</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer-Cache</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer-Verlauf</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer-Cookies</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE-AutoVervollständigen für Formulare</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>In die IE-Adressleiste eingegebene URLs</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox-Cache</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox-Cookies</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox-Verlauf</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome-Cache</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome-Cookies</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome-Verlauf</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Letzte Chrome-Sitzung</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera-Cache</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon-Cache</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon-Cookies</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon-Verlauf</translation>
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
        <translation>eMule-Protokolldateien</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>Temporäre eMule-Dateien</translation>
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
        <translation>Feedreader-Cache</translation>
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
        <translation>GoldWave-Verlauf</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Google Earth-Cache</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Google Updater-Cache</translation>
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
        <translation>Virtuelles Laufwerk</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>Zuletzt verbundene Netzlaufwerke</translation>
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
        <translation>Microsoft Paint-Verlauf</translation>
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
        <translation>Microsoft WordPad-Verlauf</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Zuletzt verwendete Microsoft Office-Dateien</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>Zuletzt geöffnete OpenOffice-Dateien</translation>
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
        <translation>Zuletzt geöffneter Regedit-Schlüssel</translation>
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
        <translation>Java Runtime-Cache</translation>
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
        <translation>Winamp: zuletzt verwendete und Cache-Dateien</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Windows Media Player-Verlauf</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Windows Media Player-Cache</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows-Temp (erzwungen)</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>WinZip-Verlauf</translation>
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
        <translation>Formular</translation>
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
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;E-Mail&lt;/strong&gt;&lt;br/&gt;Fragen zu Produkt und &lt;br/&gt;Service per E-Mail&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Handbuch&lt;/strong&gt;&lt;br/&gt;Ausführliche Anleitung &lt;br/&gt;im Handbuch nachlesen&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Nach Updates suchen&lt;/strong&gt;&lt;br/&gt;Auf die neueste &lt;br/&gt;Version aktualisieren&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Computername:</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>CPU-Auslastung:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Arbeitsspeicher:</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Laufwerk:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Aktuelle Zeit:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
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
        <translation type="vanished">Computer-Info</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Computer Info</source>
        <translation>Computer-Info</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Disk-Reinigung</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registrierung</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Systemtools</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Cleaner</translation>
    </message>
</context>
<context>
    <name>RegistryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX und COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">Anwendungsinformationen</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">Anwendungspfade</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">Softwareeinstellungen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">Autostart</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">Systemtreiber</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">Fehlende gemeinsame DLLs</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">Systemklänge</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">Verlaufslisten</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Windows-Schriftarten</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">Hilfedateien</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">Unbenutzte Dateierweiterungen</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">Installer</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Windows-Dienste</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>Registrierungsschlüssel</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>RegistryWidgetPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation type="vanished">Registrierung</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>Wird geprüft:</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>Registry-Bereinigung</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nach gründlicher Prüfung, umfassender &lt;br/&gt;Diagnose und sicherer Reparatur läuft &lt;br/&gt;Ihr System spürbar schneller.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Warnung: Einige Fehler sind gefährlich. &lt;br/&gt;Beheben Sie sie sofort für eine &lt;br/&gt;bessere Systemleistung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ergebnisbericht: &lt;br/&gt;Anzahl der gefundenen und behobenen Fehler.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>Gefundene Fehler</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>Behobene Fehler</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warnung: Die Prüfung läuft! Bei einem Abbruch werden manche Fehler nicht gefunden!&lt;br/&gt;Möchten Sie die Prüfung wirklich beenden?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Möchten Sie die ausgewählten Probleme wirklich beheben?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">Einstellungen</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX und COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>Anwendungsinformationen</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>Anwendungspfade</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>Softwareeinstellungen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>Systemtreiber</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>Fehlende gemeinsame DLLs</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>Systemklänge</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>Verlaufslisten</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Windows-Schriftarten</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>Hilfedateien</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>Unbenutzte Dateierweiterungen</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Windows-Dienste</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>Nicht behoben: %1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>Es wurde nichts behoben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>%n Problem konnte nicht behoben werden; es bleibt in der Liste.</numerusform>
            <numerusform>%n Probleme konnten nicht behoben werden; sie bleiben in der Liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>Sicherung der beim letzten Beheben gelöschten Einträge: %1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">Autostart-Eintrag hinzufügen:</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>Autostart-Eintrag hinzufügen:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StartupEditDialog</name>
    <message>
        <source>Edit Startup Entry:</source>
        <translation type="vanished">Autostart-Eintrag bearbeiten:</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>Autostart-Eintrag bearbeiten:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Ausführen </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Möchten Sie dieses Autostart-Programm wirklich entfernen?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Möchten Sie das Programm wirklich ausführen?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>Möchten Sie dieses Autostart-Programm wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>Möchten Sie das Programm wirklich ausführen?</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>Der Bereich dieses Eintrags ist in der Autostart-Liste unbekannt.</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>Der Registrierungsschlüssel %1 existiert nicht; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>Der Eintrag ist nicht mehr vorhanden; die Liste wurde neu eingelesen.</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>Die Registrierung kann jetzt nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>Der Eintrag wurde nicht entfernt, weil seine Sicherung nicht geschrieben werden konnte: %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>Die Änderung konnte nicht vorgenommen werden: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Systemtools</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>%1 kann nicht gestartet werden: Es ist kein Wine-Präfix geöffnet.</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>%1 kann nicht gestartet werden: Das Programm ist auf diesem Computer nicht installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Computerverwaltung&lt;/strong&gt;&lt;br/&gt;Alle Systemkomponenten &lt;br/&gt;verwalten und einrichten&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Defragmentierung&lt;/strong&gt;&lt;br/&gt;Dateien neu anordnen und &lt;br/&gt;Festplattenplatz optimieren&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Einstellungen von &lt;br/&gt;Windows Update&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Systemsteuerung&lt;/strong&gt;&lt;br/&gt;Computer, Hardware und&lt;br/&gt;Software verwalten&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Benutzerverwaltung&lt;/strong&gt;&lt;br/&gt;Benutzer und Gruppen des&lt;br/&gt;Computers verwalten&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>Das Programm wurde nicht deinstalliert: %1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>Der Eintrag wurde nicht entfernt: %1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Möchten Sie das Programm wirklich deinstallieren?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Möchten Sie die Registrierungsinformationen wirklich entfernen?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problem:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
