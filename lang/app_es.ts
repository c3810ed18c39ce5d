<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vaciar Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Volcados de memoria</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Fragmentos de archivos de Chkdsk</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Archivos de registro de Windows</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Historial de WinImp</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>Caché DNS</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Caché de fuentes</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>Accesos directos del menú Inicio</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>Accesos directos del escritorio</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Ejecutar (menú Inicio)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Historial de búsqueda del Explorador</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinos recientes de Windows</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Lista de búsqueda de archivos del Explorador</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Caché de miniaturas del Explorador</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Búsqueda de equipos del Explorador</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Historial de búsqueda de archivos</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Otras listas MRU del Explorador</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>Contraseñas de red</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Caché de Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Historial de Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookies de Internet Explorer</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URL escritas en la barra de direcciones de IE</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>Archivos index.dat</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>Última ubicación de descarga</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Historial de autocompletar formularios de IE</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>Contraseñas guardadas</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Caché de Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Historial de Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookies de Firefox</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>Preferencias de sitios</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>Información de formularios guardada</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Caché de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookies de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Historial de Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Última sesión de Chrome</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>Compactar bases de datos</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Caché de Opera</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Historial de Opera</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Cookies de Opera</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Historial de descargas de Opera</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Sesión de Opera</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>Preferencias de sitios</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Caché de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookies de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Historial de Comodo Dragon</translation>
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
        <translation>Datos de prefetch antiguos</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>Caché del orden de menús</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>Caché del área de notificación</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>Caché de tamaño/posición de ventanas</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>Ruta de entorno (PATH)</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>Historial de UserAssist</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>Archivos de registro de IIS</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>Desinstaladores de revisiones</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>Archivos y carpetas personalizados</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Borrar espacio libre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>Explorador de Windows</translation>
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
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>DiskWidgetPage</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>Limpieza de disco</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>¿Cancelar el análisis de los archivos seleccionados?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Asegúrese de haber cerrado sus navegadores web (Firefox, Chrome, IE, Opera). ¿Están todos cerrados?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Eliminar los archivos seleccionados?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Detener la limpieza?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vaciar Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Archivos de registro de Windows</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Volcados de memoria</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Historial de WinImp</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinos recientes de Windows</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Búsqueda de equipos del Explorador</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Lista de búsqueda de archivos del Explorador</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Historial de búsqueda de archivos</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Ejecutar (menú Inicio)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Historial de búsqueda del Explorador</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Caché de miniaturas del Explorador</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Otras listas MRU del Explorador</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Caché de Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Historial de Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookies de Internet Explorer</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Historial de autocompletar formularios de IE</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URL escritas en la barra de direcciones de IE</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Caché de Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookies de Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Historial de Firefox</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Caché de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookies de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Historial de Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Última sesión de Chrome</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Caché de Opera</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Caché de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookies de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Historial de Comodo Dragon</translation>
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
        <translation>Archivos de registro de eMule</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>Archivos temporales de eMule</translation>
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
        <translation>Caché de Feedreader</translation>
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
        <translation>Historial de GoldWave</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Caché de Google Earth</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Caché de Google Updater</translation>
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
        <translation>Unidad virtual</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>Historial de unidades de red conectadas</translation>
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
        <translation>Historial de Microsoft Paint</translation>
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
        <translation>Historial de Microsoft WordPad</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Archivos recientes de Microsoft Office</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>Archivos abiertos recientemente en OpenOffice</translation>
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
        <translation>Última clave abierta en Regedit</translation>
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
        <translation>Caché de Java Runtime</translation>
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
        <translation>Archivos recientes y caché de Winamp</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Historial del Reproductor de Windows Media</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Caché del Reproductor de Windows Media</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows Temp (forzado)</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>Historial de WinZip</translation>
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
        <translation>Formulario</translation>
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
        <translation type="vanished">Ayuda</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Correo electrónico&lt;/strong&gt;&lt;br/&gt;Escríbanos sobre el producto &lt;br/&gt;y el servicio&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Manual&lt;/strong&gt;&lt;br/&gt;Consulte el manual para &lt;br/&gt;instrucciones detalladas&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Buscar actualizaciones&lt;/strong&gt;&lt;br/&gt;Actualice a la última &lt;br/&gt;versión&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nombre del equipo:</translation>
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
        <translation>Uso de CPU:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>Memoria en uso:</translation>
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
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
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
        <translation type="vanished">Info. del equipo</translation>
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
        <translation>Info. del equipo</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Limpiar disco</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX y COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">Información de aplicaciones</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">Rutas de aplicaciones</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">Configuración de software</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">Inicio</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">Controladores del sistema</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">DLL compartidas que faltan</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">Eventos de sonido</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">Listas de historial</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Fuentes de Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">Archivos de ayuda</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">Extensiones de archivo sin uso</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">Instalador</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Servicios de Windows</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>Clave del registro</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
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
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>Analizando:</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>Limpieza del registro</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tras un análisis profundo, un diagnóstico &lt;br/&gt;completo y una reparación segura, su sistema &lt;br/&gt;recuperará toda su velocidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Advertencia: algunos errores son peligrosos; &lt;br/&gt;corríjalos de inmediato para mejorar &lt;br/&gt;el rendimiento del sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Informe de resultados: &lt;br/&gt;número de errores encontrados y reparados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>Errores encontrados</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>Errores reparados</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Advertencia: ¡análisis en curso! Si lo detiene, algunos errores no se detectarán.&lt;br/&gt;¿Seguro que desea detener el análisis?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Seguro que desea reparar los problemas seleccionados?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">Configuración</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX y COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>Información de aplicaciones</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>Rutas de aplicaciones</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>Configuración de software</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>Controladores del sistema</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>DLL compartidas que faltan</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>Eventos de sonido</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>Listas de historial</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Fuentes de Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>Archivos de ayuda</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>Extensiones de archivo sin uso</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Servicios de Windows</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>No reparado: %1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>No se reparó nada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>No se pudo reparar %n problema; sigue en la lista.</numerusform>
            <numerusform>No se pudieron reparar %n problemas; siguen en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>Copia de seguridad de lo que eliminó la última reparación: %1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">Agregar entrada de inicio:</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>Agregar entrada de inicio:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Sección:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StartupEditDialog</name>
    <message>
        <source>Edit Startup Entry:</source>
        <translation type="vanished">Editar entrada de inicio:</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>Editar entrada de inicio:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Ejecutar </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Seguro que desea quitar el programa de inicio?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Seguro que desea ejecutar el programa?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>¿Seguro que desea quitar el programa de inicio?</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>¿Seguro que desea ejecutar el programa?</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>La sección de la entrada no es una de las que conoce la lista de inicio.</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>La clave del registro %1 no existe, así que no se escribió nada.</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>La entrada ya no existe; se ha vuelto a leer la lista.</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>El registro no se puede modificar ahora: %1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>La entrada no se quitó porque no se pudo escribir su copia de seguridad: %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>No se pudo realizar el cambio: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>No se puede iniciar %1: no hay ningún prefijo de Wine abierto.</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>No se puede iniciar %1: el programa no está instalado en este equipo.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Administración de equipos&lt;/strong&gt;&lt;br/&gt;Gestione y administre todos &lt;br/&gt;los componentes del sistema&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Desfragmentador de disco&lt;/strong&gt;&lt;br/&gt;Reorganice los archivos y &lt;br/&gt;optimice el espacio en disco&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Configuración de &lt;br/&gt;Windows Update&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Panel de control&lt;/strong&gt;&lt;br/&gt;Administre su equipo,&lt;br/&gt;hardware y software&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Administrador de usuarios&lt;/strong&gt;&lt;br/&gt;Administre los usuarios y&lt;br/&gt;grupos del equipo&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Quitar entrada</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>El programa no se desinstaló: %1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>La entrada no se quitó: %1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Seguro que desea desinstalar el programa?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;¿Seguro que desea quitar la información del registro?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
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
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
