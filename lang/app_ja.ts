<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DiskWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Run Clean</source>
        <translation>クリーン実行</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>ごみ箱を空にする</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>メモリダンプ</translation>
    </message>
    <message>
        <source>Chkdsk File Fragments</source>
        <translation>Chkdsk のファイル断片</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows のログファイル</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp の履歴</translation>
    </message>
    <message>
        <source>DNS Cache</source>
        <translation>DNS キャッシュ</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>フォントキャッシュ</translation>
    </message>
    <message>
        <source>Start Menu Shortcuts</source>
        <translation>スタートメニューのショートカット</translation>
    </message>
    <message>
        <source>Desktop Shortcuts</source>
        <translation>デスクトップのショートカット</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使ったドキュメント</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>ファイル名を指定して実行 (スタートメニュー)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>エクスプローラーの検索履歴</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Windows の最近使った場所</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>エクスプローラーのファイル検索一覧</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>エクスプローラーの縮小版キャッシュ</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>エクスプローラーのコンピューター検索</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>ファイル検索履歴</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>その他のエクスプローラー履歴 (MRU)</translation>
    </message>
    <message>
        <source>Network Passwords</source>
        <translation>ネットワークパスワード</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer のキャッシュ</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer の履歴</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer の Cookie</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>IE のアドレスバーに入力した URL</translation>
    </message>
    <message>
        <source>Index .dat files</source>
        <translation>index.dat ファイル</translation>
    </message>
    <message>
        <source>Last Download Location</source>
        <translation>最後のダウンロード先</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE のフォームのオートコンプリート履歴</translation>
    </message>
    <message>
        <source>Saved Passwords</source>
        <translation>保存されたパスワード</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox のキャッシュ</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox の履歴</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox の Cookie</translation>
    </message>
    <message>
        <source>Download History</source>
        <translation>ダウンロード履歴</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Site Prefernces</source>
        <translation>サイトの設定</translation>
    </message>
    <message>
        <source>Saved Form Information</source>
        <translation>保存されたフォーム情報</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>データベースの最適化</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome のキャッシュ</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome の Cookie</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome の履歴</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Chrome の前回のセッション</translation>
    </message>
    <message>
        <source>Compact Databases</source>
        <translation>データベースの最適化</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera のキャッシュ</translation>
    </message>
    <message>
        <source>Opera History</source>
        <translation>Opera の履歴</translation>
    </message>
    <message>
        <source>Opera Cookies</source>
        <translation>Opera の Cookie</translation>
    </message>
    <message>
        <source>Opera Download History</source>
        <translation>Opera のダウンロード履歴</translation>
    </message>
    <message>
        <source>Opera Session</source>
        <translation>Opera のセッション</translation>
    </message>
    <message>
        <source>Site Preferences</source>
        <translation>サイトの設定</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon のキャッシュ</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon の Cookie</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon の履歴</translation>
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
        <translation>古いプリフェッチデータ</translation>
    </message>
    <message>
        <source>Menu Order Cache</source>
        <translation>メニュー順序のキャッシュ</translation>
    </message>
    <message>
        <source>Tray Notifications Cache</source>
        <translation>通知領域のキャッシュ</translation>
    </message>
    <message>
        <source>Windows Size/Location Cache</source>
        <translation>ウィンドウのサイズ/位置のキャッシュ</translation>
    </message>
    <message>
        <source>Enviroment Path</source>
        <translation>環境変数 PATH</translation>
    </message>
    <message>
        <source>User Assist History</source>
        <translation>UserAssist の履歴</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <translation>IIS のログファイル</translation>
    </message>
    <message>
        <source>Hotfix Uninstallers</source>
        <translation>修正プログラムのアンインストーラー</translation>
    </message>
    <message>
        <source>Custom Files and Folders</source>
        <translation>カスタムのファイルとフォルダー</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>空き領域の抹消</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Windows Explorer</source>
        <translation>エクスプローラー</translation>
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
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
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
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Disk Clean</source>
        <translation>ディスククリーンアップ</translation>
    </message>
    <message>
        <source>Aborted scanning the select files?</source>
        <translation>選択したファイルのスキャンを中止しますか?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Make sure had close your web browser(Firefox, Chrome, IE, Opera) ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Web ブラウザー (Firefox、Chrome、IE、Opera) をすべて閉じましたか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Remove the select files?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;選択したファイルを削除しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Stop clean ?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;クリーンアップを停止しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除中</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>ごみ箱を空にする</translation>
    </message>
    <message>
        <source>Windows Log Files</source>
        <translation>Windows のログファイル</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <translation>メモリダンプ</translation>
    </message>
    <message>
        <source>WinImp History</source>
        <translation>WinImp の履歴</translation>
    </message>
    <message>
        <source>Windows Recent Destinations</source>
        <translation>Windows の最近使った場所</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近使ったドキュメント</translation>
    </message>
    <message>
        <source>Windows Explorer Find Computer</source>
        <translation>エクスプローラーのコンピューター検索</translation>
    </message>
    <message>
        <source>Windows Explorer Find Files List</source>
        <translation>エクスプローラーのファイル検索一覧</translation>
    </message>
    <message>
        <source>File Search History</source>
        <translation>ファイル検索履歴</translation>
    </message>
    <message>
        <source>Run (in Start Menu)</source>
        <translation>ファイル名を指定して実行 (スタートメニュー)</translation>
    </message>
    <message>
        <source>Windows Explorer Search History</source>
        <translation>エクスプローラーの検索履歴</translation>
    </message>
    <message>
        <source>Windows Explorer Thumbnail Cache</source>
        <translation>エクスプローラーの縮小版キャッシュ</translation>
    </message>
    <message>
        <source>Other Explorer MRUs</source>
        <translation>その他のエクスプローラー履歴 (MRU)</translation>
    </message>
    <message>
        <source>Internet Explorer Cache</source>
        <translation>Internet Explorer のキャッシュ</translation>
    </message>
    <message>
        <source>Internet Explorer History</source>
        <translation>Internet Explorer の履歴</translation>
    </message>
    <message>
        <source>Internet Explorer Cookies</source>
        <translation>Internet Explorer の Cookie</translation>
    </message>
    <message>
        <source>IE Autocomplete Form History</source>
        <translation>IE のフォームのオートコンプリート履歴</translation>
    </message>
    <message>
        <source>IE Address Bar Typed URLs</source>
        <translation>IE のアドレスバーに入力した URL</translation>
    </message>
    <message>
        <source>Firefox Cache</source>
        <translation>Firefox のキャッシュ</translation>
    </message>
    <message>
        <source>Firefox Cookies</source>
        <translation>Firefox の Cookie</translation>
    </message>
    <message>
        <source>Firefox History</source>
        <translation>Firefox の履歴</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome のキャッシュ</translation>
    </message>
    <message>
        <source>Google Chrome Cookies</source>
        <translation>Google Chrome の Cookie</translation>
    </message>
    <message>
        <source>Google Chrome History</source>
        <translation>Google Chrome の履歴</translation>
    </message>
    <message>
        <source>Chrome Last Session</source>
        <translation>Chrome の前回のセッション</translation>
    </message>
    <message>
        <source>Opera Cache</source>
        <translation>Opera のキャッシュ</translation>
    </message>
    <message>
        <source>Comodo Dragon Cache</source>
        <translation>Comodo Dragon のキャッシュ</translation>
    </message>
    <message>
        <source>Comodo Dragon Cookies</source>
        <translation>Comodo Dragon の Cookie</translation>
    </message>
    <message>
        <source>Comodo Dragon History</source>
        <translation>Comodo Dragon の履歴</translation>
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
        <translation>eMule のログファイル</translation>
    </message>
    <message>
        <source>eMule Temporary Files</source>
        <translation>eMule の一時ファイル</translation>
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
        <translation>Feedreader のキャッシュ</translation>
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
        <translation>GoldWave の履歴</translation>
    </message>
    <message>
        <source>Google Earth Cache</source>
        <translation>Google Earth のキャッシュ</translation>
    </message>
    <message>
        <source>Google Tool Bar</source>
        <translation>Google Tool Bar</translation>
    </message>
    <message>
        <source>Google Updater Cache</source>
        <translation>Google Updater のキャッシュ</translation>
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
        <translation>仮想ドライブ</translation>
    </message>
    <message>
        <source>Macromedia Dreamweaver</source>
        <translation>Macromedia Dreamweaver</translation>
    </message>
    <message>
        <source>Map Network Drive MRU</source>
        <translation>ネットワークドライブの割り当て履歴</translation>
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
        <translation>Microsoft ペイントの履歴</translation>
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
        <translation>Microsoft ワードパッドの履歴</translation>
    </message>
    <message>
        <source>NetCaptor</source>
        <translation>NetCaptor</translation>
    </message>
    <message>
        <source>Microsoft Office Recent Files</source>
        <translation>Microsoft Office の最近使ったファイル</translation>
    </message>
    <message>
        <source>OpenOffice Recently opened files</source>
        <translation>OpenOffice で最近開いたファイル</translation>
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
        <translation>Regedit で最後に開いたキー</translation>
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
        <translation>Java Runtime のキャッシュ</translation>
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
        <translation>Winamp の最近使ったファイルとキャッシュ</translation>
    </message>
    <message>
        <source>Windows Defender</source>
        <translation>Windows Defender</translation>
    </message>
    <message>
        <source>Windows Media Player History</source>
        <translation>Windows Media Player の履歴</translation>
    </message>
    <message>
        <source>Windows Media Player cache</source>
        <translation>Windows Media Player のキャッシュ</translation>
    </message>
    <message>
        <source>WinRar</source>
        <translation>WinRar</translation>
    </message>
    <message>
        <source>Forced WindowsTemp</source>
        <translation>Windows Temp (強制)</translation>
    </message>
    <message>
        <source>Winzip History</source>
        <translation>WinZip の履歴</translation>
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
        <translation>フォーム</translation>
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
        <translation type="vanished">ヘルプ</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Email&lt;/strong&gt;&lt;br/&gt;Send emails for product &lt;br/&gt;and service information&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;メール&lt;/strong&gt;&lt;br/&gt;製品とサービスについて&lt;br/&gt;メールでお問い合わせ&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Handbook&lt;/strong&gt;&lt;br/&gt;Consult handbook for &lt;br/&gt;detailed usage instructions&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;マニュアル&lt;/strong&gt;&lt;br/&gt;詳しい使い方は&lt;br/&gt;マニュアルをご覧ください&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Check Update&lt;/strong&gt;&lt;br/&gt;Upgrade to the latest &lt;br/&gt;Version&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;更新の確認&lt;/strong&gt;&lt;br/&gt;最新バージョンに&lt;br/&gt;アップグレードします&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>OptionWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>コンピューター名:</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>オペレーティング システム:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>CPU Usage:</source>
        <translation>CPU 使用率:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>メモリ:</translation>
    </message>
    <message>
        <source>Used Memory:</source>
        <translation>使用中のメモリ:</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>ディスク:</translation>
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
        <translation>現在時刻:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>起動時刻:</translation>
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
        <translation type="vanished">PC 情報</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Computer Info</source>
        <translation>PC 情報</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>レジストリ</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>スタートアップ</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>システムツール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>クリーナー</translation>
    </message>
</context>
<context>
    <name>RegistryWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Fix Error</source>
        <translation>エラーを修正</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation type="vanished">ActiveX と COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation type="vanished">アプリケーション情報</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation type="vanished">アプリケーションのパス</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation type="vanished">ソフトウェアの設定</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="vanished">スタートアップ</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation type="vanished">システムドライバー</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation type="vanished">見つからない共有 DLL</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation type="vanished">サウンドイベント</translation>
    </message>
    <message>
        <source>History List</source>
        <translation type="vanished">履歴リスト</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation type="vanished">Windows のフォント</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation type="vanished">ヘルプファイル</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation type="vanished">未使用のファイル拡張子</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation type="vanished">インストーラー</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation type="vanished">Windows のサービス</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Registry Key</source>
        <translation>レジストリキー</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
</context>
<context>
    <name>RegistryWidgetPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation type="vanished">レジストリ</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Scaning</source>
        <translation>スキャン中:</translation>
    </message>
    <message>
        <source>Registry Clean</source>
        <translation>レジストリクリーンアップ</translation>
    </message>
    <message>
        <source>&lt;p&gt;You could enjoy fantastic system &lt;br/&gt;speed after deep scan, comprehensive &lt;br/&gt;diagnosis and safe repair.&lt;/p&gt;</source>
        <translation>&lt;p&gt;詳細スキャン、総合診断、安全な修復で&lt;br/&gt;システムを快適な速度で&lt;br/&gt;お使いいただけます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warning: some errors are dangerous, &lt;br/&gt;please fix them immediately for &lt;br/&gt;better system performance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;警告: 危険なエラーがあります。&lt;br/&gt;システムのパフォーマンス向上のため、&lt;br/&gt;すぐに修正してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Result Reports: &lt;br/&gt;Show the errors found and fixed number.&lt;/p&gt;</source>
        <translation>&lt;p&gt;結果レポート:&lt;br/&gt;検出および修正したエラーの数です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Total Errors Found</source>
        <translation>検出されたエラー</translation>
    </message>
    <message>
        <source>Total Fixed Numbers</source>
        <translation>修正されたエラー</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Warning: Scanning in Process! Stop will miss some errors!&lt;br/&gt;Are you sure to stop scanning?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;警告: スキャン中です。停止すると一部のエラーが検出されません。&lt;br/&gt;スキャンを停止しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure to fix selected problems?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;選択した問題を修正しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">設定</translation>
    </message>
    <message>
        <source>ActiveX and COM</source>
        <translation>ActiveX と COM</translation>
    </message>
    <message>
        <source>Application Info</source>
        <translation>アプリケーション情報</translation>
    </message>
    <message>
        <source>Application Paths</source>
        <translation>アプリケーションのパス</translation>
    </message>
    <message>
        <source>Software Setting</source>
        <translation>ソフトウェアの設定</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>スタートアップ</translation>
    </message>
    <message>
        <source>System Drivers</source>
        <translation>システムドライバー</translation>
    </message>
    <message>
        <source>Missing Shared DLLs</source>
        <translation>見つからない共有 DLL</translation>
    </message>
    <message>
        <source>Sound Events</source>
        <translation>サウンドイベント</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>履歴リスト</translation>
    </message>
    <message>
        <source>Windows Fonts</source>
        <translation>Windows のフォント</translation>
    </message>
    <message>
        <source>Help Files</source>
        <translation>ヘルプファイル</translation>
    </message>
    <message>
        <source>Unused File Extensions</source>
        <translation>未使用のファイル拡張子</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>インストーラー</translation>
    </message>
    <message>
        <source>Windows Services</source>
        <translation>Windows のサービス</translation>
    </message>
    <message>
        <source>Invalided File</source>
        <translation>無効なファイル</translation>
    </message>
    <message>
        <source>Not fixed: %1</source>
        <translation>修正できませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing was fixed: %1</source>
        <translation>何も修正されませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) could not be fixed; they stay in the list.</source>
        <translation>
            <numerusform>%n 件の問題を修正できませんでした。これらはリストに残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Backup of what the last fix deleted: %1</source>
        <translation>前回の修正で削除された項目のバックアップ: %1</translation>
    </message>
</context>
<context>
    <name>StartupAddDialog</name>
    <message>
        <source>Add Startup Entry:</source>
        <translation type="vanished">スタートアップ項目の追加:</translation>
    </message>
</context>
<context>
    <name>StartupAddDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>Add Startup Entry:</source>
        <translation>スタートアップ項目の追加:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>セクション:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StartupEditDialog</name>
    <message>
        <source>Edit Startup Entry:</source>
        <translation type="vanished">スタートアップ項目の編集:</translation>
    </message>
</context>
<context>
    <name>StartupEditDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>Edit Startup Entry:</source>
        <translation>スタートアップ項目の編集:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>実行 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>StartupWidgetPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>スタートアップ</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the start program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;このスタートアッププログラムを削除しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to run the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;このプログラムを実行しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the start program?</source>
        <translation>このスタートアッププログラムを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to run the program?</source>
        <translation>このプログラムを実行しますか?</translation>
    </message>
    <message>
        <source>The entry&apos;s section is not one the startup list knows.</source>
        <translation>この項目のセクションはスタートアップ一覧にありません。</translation>
    </message>
    <message>
        <source>The registry key %1 does not exist, so nothing was written.</source>
        <translation>レジストリキー %1 が存在しないため、何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The entry is no longer there; the list has been read again.</source>
        <translation>この項目はもう存在しません。一覧を読み込み直しました。</translation>
    </message>
    <message>
        <source>The registry cannot be changed now: %1</source>
        <translation>現在レジストリを変更できません: %1</translation>
    </message>
    <message>
        <source>The entry was not removed, because its backup could not be written: %1</source>
        <translation>バックアップを書き込めなかったため、項目は削除されませんでした: %1</translation>
    </message>
    <message>
        <source>The change could not be made: %1</source>
        <translation>変更できませんでした: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>プログラムを起動できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>システムツール</translation>
    </message>
    <message>
        <source>%1 cannot be started: no Wine prefix is open.</source>
        <translation>%1 を起動できません: Wine プレフィックスが開かれていません。</translation>
    </message>
    <message>
        <source>%1 cannot be started: the program is not installed on this computer.</source>
        <translation>%1 を起動できません: このコンピューターにはプログラムがインストールされていません。</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 を起動できません: %2</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Computer Management&lt;/strong&gt;&lt;br/&gt;Manage and administer all &lt;br/&gt;system components&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;コンピューターの管理&lt;/strong&gt;&lt;br/&gt;すべてのシステム コンポーネントを&lt;br/&gt;管理します&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Disk Defragmenter&lt;/strong&gt;&lt;br/&gt;Reorganize files and &lt;br/&gt;optimize hard disk space&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;ディスク デフラグ&lt;/strong&gt;&lt;br/&gt;ファイルを再配置して&lt;br/&gt;ディスク領域を最適化します&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Settings of Windows &lt;br/&gt;Update&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;Windows Update&lt;/strong&gt;&lt;br/&gt;Windows Update の&lt;br/&gt;設定を行います&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;Control Panel&lt;/strong&gt;&lt;br/&gt;Manage your computer,&lt;br/&gt;hardware and software&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;コントロール パネル&lt;/strong&gt;&lt;br/&gt;コンピューター、ハードウェア、&lt;br/&gt;ソフトウェアを管理します&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;&lt;strong&gt;User Manager&lt;/strong&gt;&lt;br/&gt;Manage the computer&apos;s&lt;br/&gt;users and groups&lt;/span&gt;</source>
        <translation>&lt;span&gt;&lt;strong&gt;ユーザー管理&lt;/strong&gt;&lt;br/&gt;コンピューターのユーザーと&lt;br/&gt;グループを管理します&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UninstallWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>項目を削除</translation>
    </message>
</context>
<context>
    <name>UninstallWidgetPage</name>
    <message>
        <source>Uninstaller</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>The program was not uninstalled: %1</source>
        <translation>プログラムはアンインストールされませんでした: %1</translation>
    </message>
    <message>
        <source>The entry was not removed: %1</source>
        <translation>項目は削除されませんでした: %1</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to uninstall the program?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;このプログラムをアンインストールしますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;Are you sure you want to remove the registry info?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:rgb(70,113,156)&quot;&gt;レジストリ情報を削除しますか?&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>registryDetailDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>問題:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>値:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
