<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Svuota Cestino</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>File temporanei</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Dump di memoria</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Frammenti di file Chkdsk</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>File di log di Windows</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Cronologia WinImp</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>Cache DNS</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Cache dei caratteri</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>Collegamenti del menu Start</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>Collegamenti sul desktop</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Esegui (menu Start)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Cronologia ricerche di Esplora risorse</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinazioni recenti di Windows</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Elenco ricerca file di Esplora risorse</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Cache delle miniature di Esplora risorse</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Ricerca computer di Esplora risorse</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Cronologia ricerca file</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Altri elenchi MRU di Esplora risorse</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>Password di rete</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Cache di Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Cronologia di Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookie di Internet Explorer</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URL digitati nella barra degli indirizzi di IE</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>File index.dat</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>Ultimo percorso di download</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Cronologia completamento automatico moduli di IE</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>Password salvate</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Cache di Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Cronologia di Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookie di Firefox</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>Cronologia download</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>Preferenze dei siti</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>Dati dei moduli salvati</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Compatta database</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache di Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookie di Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Cronologia di Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Ultima sessione di Chrome</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>Compatta i database</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Cache di Opera</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Cronologia di Opera</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Cookie di Opera</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Cronologia download di Opera</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Sessione di Opera</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>Preferenze dei siti</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Cache di Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookie di Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Cronologia di Comodo Dragon</translation>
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
        <translation>Dati di prefetch obsoleti</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>Cache dell&apos;ordine dei menu</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>Cache delle notifiche dell&apos;area di sistema</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>Cache dimensione/posizione finestre</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>Percorso di ambiente (PATH)</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>Cronologia UserAssist</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>File di log di IIS</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>Programmi di disinstallazione degli hotfix</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>File e cartelle personalizzati</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Cancella lo spazio libero</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>Esplora risorse</translation>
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
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
</context>
<context>
    <name>DiskWidgetPage</name>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>Pulizia disco</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>Interrompere la scansione dei file selezionati?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Assicurarsi di aver chiuso i browser web (Firefox, Chrome, IE, Opera). Sono tutti chiusi?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Rimuovere i file selezionati?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Interrompere la pulizia?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimozione</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>File temporanei</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Svuota Cestino</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>File di log di Windows</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Dump di memoria</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Cronologia WinImp</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinazioni recenti di Windows</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Ricerca computer di Esplora risorse</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Elenco ricerca file di Esplora risorse</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Cronologia ricerca file</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Esegui (menu Start)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Cronologia ricerche di Esplora risorse</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Cache delle miniature di Esplora risorse</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Altri elenchi MRU di Esplora risorse</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Cache di Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Cronologia di Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookie di Internet Explorer</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Cronologia completamento automatico moduli di IE</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URL digitati nella barra degli indirizzi di IE</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Cache di Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookie di Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Cronologia di Firefox</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache di Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookie di Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Cronologia di Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Ultima sessione di Chrome</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Cache di Opera</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Cache di Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookie di Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Cronologia di Comodo Dragon</translation>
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
        <translation>File di log di eMule</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>File temporanei di eMule</translation>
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
        <translation>Cache di Feedreader</translation>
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
        <translation>Cronologia di GoldWave</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Cache di Google Earth</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Cache di Google Updater</translation>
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
        <translation>Unità virtuale</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>Cronologia connessione unità di rete</translation>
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
        <translation>Cronologia di Microsoft Paint</translation>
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
        <translation>Cronologia di Microsoft WordPad</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>File recenti di Microsoft Office</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>File aperti di recente in OpenOffice</translation>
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
        <translation>Ultima chiave aperta in Regedit</translation>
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
        <translation>Cache di Java Runtime</translation>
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
        <translation>File recenti e cache di Winamp</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Cronologia di Windows Media Player</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Cache di Windows Media Player</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows Temp (forzato)</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>Cronologia di WinZip</translation>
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
        <translation>Modulo</translation>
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
        <translation type="vanished">Guida</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;E-mail&lt;/strong&gt;&lt;br/&gt;Scrivici per informazioni &lt;br/&gt;su prodotti e assistenza&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Manuale&lt;/strong&gt;&lt;br/&gt;Consulta il manuale per &lt;br/&gt;istruzioni dettagliate&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Verifica aggiornamenti&lt;/strong&gt;&lt;br/&gt;Aggiorna all&apos;ultima &lt;br/&gt;versione&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nome computer:</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Utilizzo CPU:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Disco:</translation>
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
        <translation>Ora corrente:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di avvio:</translation>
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
        <translation type="vanished">Info computer</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Computer Info</source>
        <translation>Info computer</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Pulizia disco</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Disinstallazione</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX e COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">Informazioni applicazioni</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">Percorsi applicazioni</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">Impostazioni software</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">Avvio automatico</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">Driver di sistema</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">DLL condivise mancanti</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">Eventi sonori</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">Elenchi cronologia</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Caratteri di Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">File della guida</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">Estensioni di file inutilizzate</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">Programma di installazione</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Servizi di Windows</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>Chiave di registro</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
</context>
<context>
    <name>RegistryWidgetPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation type="vanished">Registro</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>Scansione:</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>Pulizia registro</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dopo una scansione approfondita, una diagnosi &lt;br/&gt;completa e una riparazione sicura il sistema &lt;br/&gt;tornerà velocissimo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Attenzione: alcuni errori sono pericolosi, &lt;br/&gt;correggerli subito per migliorare &lt;br/&gt;le prestazioni del sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Rapporto: &lt;br/&gt;numero di errori trovati e corretti.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>Errori trovati</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>Errori corretti</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Attenzione: scansione in corso! Interrompendola alcuni errori non verranno trovati!&lt;br/&gt;Interrompere davvero la scansione?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Correggere i problemi selezionati?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">Impostazioni</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX e COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>Informazioni applicazioni</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>Percorsi applicazioni</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>Impostazioni software</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>Driver di sistema</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>DLL condivise mancanti</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>Eventi sonori</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>Elenchi cronologia</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Caratteri di Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>File della guida</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>Estensioni di file inutilizzate</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Programma di installazione</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Servizi di Windows</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>Non corretto: %1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>Non è stato corretto nulla: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>Impossibile correggere %n problema, che resta nell&apos;elenco.</numerusform>
            <numerusform>Impossibile correggere %n problemi, che restano nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>Backup degli elementi eliminati dall&apos;ultima correzione: %1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">Aggiungi voce di avvio:</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>Aggiungi voce di avvio:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Sezione:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StartupEditDialog</name>
    <message>
        <source>Edit Startup Entry:</source>
        <translation type="vanished">Modifica voce di avvio:</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>Modifica voce di avvio:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Esegui </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Rimuovere davvero il programma di avvio?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Eseguire davvero il programma?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>Rimuovere davvero il programma di avvio?</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>Eseguire davvero il programma?</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>La sezione della voce non è tra quelle note all&apos;elenco di avvio.</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>La chiave di registro %1 non esiste, quindi non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>La voce non esiste più; l&apos;elenco è stato riletto.</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>Il registro non può essere modificato ora: %1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>La voce non è stata rimossa perché non è stato possibile scriverne il backup: %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>Impossibile apportare la modifica: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Impossibile avviare il programma: %1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>Impossibile avviare %1: nessun prefisso Wine è aperto.</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>Impossibile avviare %1: il programma non è installato su questo computer.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Gestione computer&lt;/strong&gt;&lt;br/&gt;Gestisci e amministra tutti i &lt;br/&gt;componenti di sistema&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Utilità di deframmentazione&lt;/strong&gt;&lt;br/&gt;Riorganizza i file e &lt;br/&gt;ottimizza lo spazio su disco&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Impostazioni di &lt;br/&gt;Windows Update&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Pannello di controllo&lt;/strong&gt;&lt;br/&gt;Gestisci computer,&lt;br/&gt;hardware e software&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Gestione utenti&lt;/strong&gt;&lt;br/&gt;Gestisci utenti e gruppi&lt;br/&gt;del computer&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Rimuovi voce</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>Disinstallazione</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>Il programma non è stato disinstallato: %1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>La voce non è stata rimossa: %1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Disinstallare davvero il programma?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Rimuovere davvero le informazioni dal registro?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problema:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
