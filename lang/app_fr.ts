<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nbre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vider la Corbeille</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Fichiers temporaires</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Vidages mémoire</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Fragments de fichiers Chkdsk</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Fichiers journaux de Windows</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Historique WinImp</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>Cache DNS</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Cache des polices</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>Raccourcis du menu Démarrer</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>Raccourcis du Bureau</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Exécuter (menu Démarrer)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Historique de recherche de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinations récentes de Windows</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Liste de recherche de fichiers de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Cache des miniatures de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Recherche d&apos;ordinateurs de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Historique de recherche de fichiers</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Autres listes MRU de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>Mots de passe réseau</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Cache d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Historique d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookies d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URL saisies dans la barre d&apos;adresse d&apos;IE</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>Fichiers index.dat</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>Dernier emplacement de téléchargement</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Historique de saisie semi-automatique d&apos;IE</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>Mots de passe enregistrés</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Cache de Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Historique de Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookies de Firefox</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>Préférences des sites</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>Données de formulaires enregistrées</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Compacter la base de données</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookies de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Historique de Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Dernière session de Chrome</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>Compacter les bases de données</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Cache d&apos;Opera</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Historique d&apos;Opera</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Cookies d&apos;Opera</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Historique des téléchargements d&apos;Opera</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Session d&apos;Opera</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>Préférences des sites</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Cache de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookies de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Historique de Comodo Dragon</translation>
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
        <translation>Anciennes données de prélecture</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>Cache de l&apos;ordre des menus</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>Cache de la zone de notification</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>Cache de taille/position des fenêtres</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>Chemin d&apos;environnement (PATH)</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>Historique UserAssist</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>Fichiers journaux d&apos;IIS</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>Programmes de désinstallation des correctifs</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>Fichiers et dossiers personnalisés</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>Explorateur Windows</translation>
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
        <translation>Applications</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>DiskWidgetPage</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>Nettoyage du disque</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>Interrompre l&apos;analyse des fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Assurez-vous d&apos;avoir fermé vos navigateurs web (Firefox, Chrome, IE, Opera). Sont-ils tous fermés ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Supprimer les fichiers sélectionnés ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Arrêter le nettoyage ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Fichiers temporaires</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vider la Corbeille</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Fichiers journaux de Windows</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>Vidages mémoire</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>Historique WinImp</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Destinations récentes de Windows</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>Recherche d&apos;ordinateurs de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>Liste de recherche de fichiers de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>Historique de recherche de fichiers</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>Exécuter (menu Démarrer)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>Historique de recherche de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>Cache des miniatures de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>Autres listes MRU de l&apos;Explorateur</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Cache d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Historique d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Cookies d&apos;Internet Explorer</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>Historique de saisie semi-automatique d&apos;IE</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>URL saisies dans la barre d&apos;adresse d&apos;IE</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Cache de Firefox</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Cookies de Firefox</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Historique de Firefox</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Cookies de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Historique de Google Chrome</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Dernière session de Chrome</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Cache d&apos;Opera</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Cache de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Cookies de Comodo Dragon</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Historique de Comodo Dragon</translation>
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
        <translation>Fichiers journaux d&apos;eMule</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>Fichiers temporaires d&apos;eMule</translation>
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
        <translation>Cache de Feedreader</translation>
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
        <translation>Historique de GoldWave</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Cache de Google Earth</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Cache de Google Updater</translation>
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
        <translation>Lecteur virtuel</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>Historique des lecteurs réseau connectés</translation>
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
        <translation>Historique de Microsoft Paint</translation>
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
        <translation>Historique de Microsoft WordPad</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Fichiers récents de Microsoft Office</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>Fichiers récemment ouverts dans OpenOffice</translation>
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
        <translation>Dernière clé ouverte dans Regedit</translation>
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
        <translation>Cache de Java Runtime</translation>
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
        <translation>Fichiers récents et cache de Winamp</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Historique du Lecteur Windows Media</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Cache du Lecteur Windows Media</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows Temp (forcé)</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>Historique de WinZip</translation>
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
        <translation>Formulaire</translation>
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
        <translation type="vanished">Aide</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;E-mail&lt;/strong&gt;&lt;br/&gt;Écrivez-nous au sujet du produit &lt;br/&gt;et du service&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Manuel&lt;/strong&gt;&lt;br/&gt;Consultez le manuel pour &lt;br/&gt;des instructions détaillées&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Mises à jour&lt;/strong&gt;&lt;br/&gt;Passer à la dernière &lt;br/&gt;version&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nom de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Système d&apos;exploitation :</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Processeur :</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>Utilisation du processeur :</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Disque :</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP :</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC :</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Heure actuelle :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de démarrage :</translation>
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
        <translation type="vanished">Infos système</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Computer Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Outils système</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX et COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">Informations sur les applications</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">Chemins d&apos;applications</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">Paramètres des logiciels</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">Démarrage</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">Pilotes système</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">DLL partagées manquantes</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">Événements sonores</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">Listes d&apos;historique</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Polices Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">Fichiers d&apos;aide</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">Extensions de fichiers inutilisées</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">Programme d&apos;installation</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Services Windows</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>Clé de registre</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>RegistryWidgetPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation type="vanished">Registre</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>Analyse :</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>Nettoyage du registre</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Après une analyse approfondie, un diagnostic &lt;br/&gt;complet et une réparation sûre, votre système &lt;br/&gt;retrouve toute sa vitesse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Attention : certaines erreurs sont dangereuses, &lt;br/&gt;corrigez-les immédiatement pour de &lt;br/&gt;meilleures performances.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Rapport : &lt;br/&gt;nombre d&apos;erreurs trouvées et corrigées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>Erreurs trouvées</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>Erreurs corrigées</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Attention : analyse en cours ! En l&apos;arrêtant, certaines erreurs ne seront pas détectées !&lt;br/&gt;Voulez-vous vraiment arrêter l&apos;analyse ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Voulez-vous vraiment corriger les problèmes sélectionnés ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">Paramètres</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX et COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>Informations sur les applications</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>Chemins d&apos;applications</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>Paramètres des logiciels</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>Pilotes système</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>DLL partagées manquantes</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>Événements sonores</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>Listes d&apos;historique</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Polices Windows</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>Fichiers d&apos;aide</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>Extensions de fichiers inutilisées</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Programme d&apos;installation</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Services Windows</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>Non corrigé : %1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>Rien n&apos;a été corrigé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>%n problème n&apos;a pas pu être corrigé ; il reste dans la liste.</numerusform>
            <numerusform>%n problèmes n&apos;ont pas pu être corrigés ; ils restent dans la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>Sauvegarde des éléments supprimés par la dernière correction : %1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">Ajouter une entrée de démarrage :</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Boîte de dialogue</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>Ajouter une entrée de démarrage :</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Section :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StartupEditDialog</name>
    <message>
        <source>Edit Startup Entry:</source>
        <translation type="vanished">Modifier l&apos;entrée de démarrage :</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Boîte de dialogue</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>Modifier l&apos;entrée de démarrage :</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Exécuter </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Voulez-vous vraiment supprimer ce programme de démarrage ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Voulez-vous vraiment exécuter ce programme ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>Voulez-vous vraiment supprimer ce programme de démarrage ?</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>Voulez-vous vraiment exécuter ce programme ?</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>La section de cette entrée n&apos;est pas connue de la liste de démarrage.</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>La clé de registre %1 n&apos;existe pas ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>L&apos;entrée n&apos;existe plus ; la liste a été relue.</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>Le registre ne peut pas être modifié pour le moment : %1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>L&apos;entrée n&apos;a pas été supprimée, car sa sauvegarde n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>La modification n&apos;a pas pu être effectuée : %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Le programme n&apos;a pas pu être lancé : %1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Outils système</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>Impossible de lancer %1 : aucun préfixe Wine n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>Impossible de lancer %1 : le programme n&apos;est pas installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Gestion de l&apos;ordinateur&lt;/strong&gt;&lt;br/&gt;Gérer et administrer tous les &lt;br/&gt;composants du système&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Défragmenteur de disque&lt;/strong&gt;&lt;br/&gt;Réorganiser les fichiers et &lt;br/&gt;optimiser l&apos;espace disque&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Paramètres de &lt;br/&gt;Windows Update&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Panneau de configuration&lt;/strong&gt;&lt;br/&gt;Gérer l&apos;ordinateur, le matériel&lt;br/&gt;et les logiciels&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Gestion des utilisateurs&lt;/strong&gt;&lt;br/&gt;Gérer les utilisateurs et&lt;br/&gt;groupes de l&apos;ordinateur&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>Le programme n&apos;a pas été désinstallé : %1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>L&apos;entrée n&apos;a pas été supprimée : %1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Voulez-vous vraiment désinstaller ce programme ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Voulez-vous vraiment supprimer les informations du registre ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problème :</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
