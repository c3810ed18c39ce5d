<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Esvaziar Lixeira</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Arquivos temporários</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Despejos de memória</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Fragmentos de arquivos do Chkdsk</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Arquivos de log do Windows</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Histórico do WinImp</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>Cache de DNS</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Cache de fontes</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>Atalhos do menu Iniciar</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>Atalhos da área de trabalho</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recentes</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Executar (menu Iniciar)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Histórico de pesquisa do Windows Explorer</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinos recentes do Windows</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Lista de pesquisa de arquivos do Windows Explorer</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Cache de miniaturas do Windows Explorer</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Pesquisa de computadores do Windows Explorer</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Histórico de pesquisa de arquivos</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Outras listas MRU do Explorer</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>Senhas de rede</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Cache do Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Histórico do Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookies do Internet Explorer</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URLs digitadas na barra de endereços do IE</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>Arquivos index.dat</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>Último local de download</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Histórico de preenchimento automático do IE</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>Senhas salvas</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Cache do Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Histórico do Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookies do Firefox</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>Histórico de downloads</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>Preferências de sites</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>Informações de formulários salvas</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Compactar banco de dados</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache do Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookies do Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Histórico do Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Última sessão do Chrome</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>Compactar bancos de dados</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Cache do Opera</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Histórico do Opera</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Cookies do Opera</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Histórico de downloads do Opera</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Sessão do Opera</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>Preferências de sites</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Cache do Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookies do Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Histórico do Comodo Dragon</translation>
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
        <translation>Dados antigos de prefetch</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>Cache da ordem dos menus</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>Cache da área de notificação</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>Cache de tamanho/posição de janelas</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>Caminho de ambiente (PATH)</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>Histórico do UserAssist</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>Arquivos de log do IIS</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>Desinstaladores de hotfixes</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>Arquivos e pastas personalizados</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Limpar espaço livre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>Windows Explorer</translation>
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
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
</context>
<context>
    <name>DiskWidgetPage</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>Limpeza de disco</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>Cancelar a verificação dos arquivos selecionados?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Certifique-se de ter fechado seus navegadores (Firefox, Chrome, IE, Opera). Todos estão fechados?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remover os arquivos selecionados?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Parar a limpeza?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Removendo</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Arquivos temporários</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Esvaziar Lixeira</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Arquivos de log do Windows</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Despejos de memória</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Histórico do WinImp</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinos recentes do Windows</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recentes</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Pesquisa de computadores do Windows Explorer</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Lista de pesquisa de arquivos do Windows Explorer</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Histórico de pesquisa de arquivos</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Executar (menu Iniciar)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Histórico de pesquisa do Windows Explorer</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Cache de miniaturas do Windows Explorer</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Outras listas MRU do Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Cache do Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Histórico do Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookies do Internet Explorer</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Histórico de preenchimento automático do IE</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URLs digitadas na barra de endereços do IE</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Cache do Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookies do Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Histórico do Firefox</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache do Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookies do Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Histórico do Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Última sessão do Chrome</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Cache do Opera</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Cache do Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookies do Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Histórico do Comodo Dragon</translation>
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
        <translation>Arquivos de log do eMule</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>Arquivos temporários do eMule</translation>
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
        <translation>Cache do Feedreader</translation>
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
        <translation>Histórico do GoldWave</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Cache do Google Earth</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Cache do Google Updater</translation>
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
        <translation>Unidade virtual</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>Histórico de unidades de rede mapeadas</translation>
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
        <translation>Histórico do Microsoft Paint</translation>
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
        <translation>Histórico do Microsoft WordPad</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Arquivos recentes do Microsoft Office</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>Arquivos abertos recentemente no OpenOffice</translation>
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
        <translation>Última chave aberta no Regedit</translation>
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
        <translation>Cache do Java Runtime</translation>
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
        <translation>Arquivos recentes e cache do Winamp</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Histórico do Windows Media Player</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Cache do Windows Media Player</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows Temp (forçado)</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>Histórico do WinZip</translation>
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
        <translation>Formulário</translation>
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
        <translation type="vanished">Ajuda</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;E-mail&lt;/strong&gt;&lt;br/&gt;Escreva-nos sobre o produto &lt;br/&gt;e o serviço&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Manual&lt;/strong&gt;&lt;br/&gt;Consulte o manual para &lt;br/&gt;instruções detalhadas&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Verificar atualizações&lt;/strong&gt;&lt;br/&gt;Atualize para a versão &lt;br/&gt;mais recente&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nome do computador:</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Sistema operacional:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Uso da CPU:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memória:</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>Memória em uso:</translation>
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
        <translation>Hora atual:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicialização:</translation>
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
        <translation type="vanished">Computador</translation>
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
        <translation>Computador</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Limpar disco</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX e COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">Informações de aplicativos</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">Caminhos de aplicativos</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">Configurações de software</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">Inicialização</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">Drivers do sistema</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">DLLs compartilhadas ausentes</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">Eventos de som</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">Listas de histórico</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Fontes do Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">Arquivos de ajuda</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">Extensões de arquivo não usadas</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">Instalador</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Serviços do Windows</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>Chave do registro</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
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
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>Verificando:</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>Limpeza do registro</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Após uma verificação profunda, um diagnóstico &lt;br/&gt;completo e um reparo seguro, seu sistema &lt;br/&gt;volta a ficar rápido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aviso: alguns erros são perigosos; &lt;br/&gt;corrija-os imediatamente para melhorar &lt;br/&gt;o desempenho do sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Relatório: &lt;br/&gt;número de erros encontrados e corrigidos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>Erros encontrados</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>Erros corrigidos</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Aviso: verificação em andamento! Se parar, alguns erros não serão encontrados!&lt;br/&gt;Tem certeza de que deseja parar a verificação?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Tem certeza de que deseja corrigir os problemas selecionados?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">Configurações</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX e COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>Informações de aplicativos</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>Caminhos de aplicativos</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>Configurações de software</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>Drivers do sistema</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>DLLs compartilhadas ausentes</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>Eventos de som</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>Listas de histórico</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Fontes do Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>Arquivos de ajuda</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>Extensões de arquivo não usadas</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Serviços do Windows</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>Arquivo inválido</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>Não corrigido: %1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>Nada foi corrigido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>Não foi possível corrigir %n problema; ele continua na lista.</numerusform>
            <numerusform>Não foi possível corrigir %n problemas; eles continuam na lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>Backup do que a última correção excluiu: %1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">Adicionar entrada de inicialização:</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Caixa de diálogo</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>Adicionar entrada de inicialização:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Seção:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation type="vanished">Editar entrada de inicialização:</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Caixa de diálogo</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>Editar entrada de inicialização:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Executar </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Tem certeza de que deseja remover o programa de inicialização?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Tem certeza de que deseja executar o programa?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>Tem certeza de que deseja remover o programa de inicialização?</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>Tem certeza de que deseja executar o programa?</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>A seção da entrada não é conhecida pela lista de inicialização.</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>A chave do registro %1 não existe, então nada foi gravado.</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>A entrada não existe mais; a lista foi lida novamente.</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>O registro não pode ser alterado agora: %1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>A entrada não foi removida porque não foi possível gravar o backup: %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>Não foi possível fazer a alteração: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Não foi possível iniciar o programa: %1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>Não é possível iniciar %1: nenhum prefixo do Wine está aberto.</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>Não é possível iniciar %1: o programa não está instalado neste computador.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>Não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Gerenciamento do computador&lt;/strong&gt;&lt;br/&gt;Gerencie e administre todos os &lt;br/&gt;componentes do sistema&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Desfragmentador de disco&lt;/strong&gt;&lt;br/&gt;Reorganize os arquivos e &lt;br/&gt;otimize o espaço em disco&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Configurações do &lt;br/&gt;Windows Update&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Painel de controle&lt;/strong&gt;&lt;br/&gt;Gerencie seu computador,&lt;br/&gt;hardware e software&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Gerenciador de usuários&lt;/strong&gt;&lt;br/&gt;Gerencie os usuários e&lt;br/&gt;grupos do computador&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Remover entrada</translation>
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
        <translation>O programa não foi desinstalado: %1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>A entrada não foi removida: %1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Tem certeza de que deseja desinstalar o programa?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Tem certeza de que deseja remover as informações do registro?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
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
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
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
