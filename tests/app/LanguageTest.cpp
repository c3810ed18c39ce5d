/*
 * Tests how the main window picks, saves and loads its language, how Windows locale identifiers
 * and host locales map to each other, and whether the shipped translation sources are complete. It
 * also checks two start-up details: the title's tooltip naming the prefix, and the --prefix
 * option. main() gives the run a German desktop and a settings store in a temporary folder before
 * the application exists, so the first-start tests see German. Before each test, init() clears the
 * saved language and empties the lang folder beside the test binary, and each test copies in only
 * the .qm files it needs. Expected texts are read through a QTranslator on the same built files,
 * so the tests hold no translated strings of their own.
 */
#include "AppConstants.h"
#include "Languages.h"
#include "PreferenceDialog.h"

#include "TestPrefix.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Paths the build passes in: the source tree with the .ts files, the folder of built .qm files,
// and the built program.
const QString sourceDir = QStringLiteral(NIMBRA_SOURCE_DIR);
const QString builtLanguageDir = QStringLiteral(NIMBRA_QM_DIR);
const QString programPath = QStringLiteral(NIMBRA_PROGRAM);

// The lang folder beside the test binary, which the window reads translations from; each test
// fills it as it needs.
QString languageFolder()
{
    return QCoreApplication::applicationDirPath() + "/lang";
}

// The code stored under Settings/Language in this run's settings store; empty when none is saved.
QString savedLanguage()
{
    return QSettings(productWord, appName).value("Settings/Language").toString();
}

// An empty code removes the key, which is what a first start sees.
void saveLanguage(const QString &code)
{
    QSettings settings(productWord, appName);
    if (code.isEmpty())
        settings.remove("Settings/Language");
    else
        settings.setValue("Settings/Language", code);
}

// The Disk navigation button's text, the sample that tells which translation is loaded.
QString diskButtonText(const PreferenceDialog &dialog)
{
    return dialog.findChild<QToolButton *>("Disk")->text();
}

// In the box, index 0 is English and index 1 Deutsch.
int shownLanguage(const PreferenceDialog &dialog)
{
    return dialog.findChild<QComboBox *>("langComboBox")->currentIndex();
}

// The "Disk Cleaner" button text of each shipped translation.
QString diskCleanerIn(const QString &code)
{
    // When a built file is missing, the marker text it returns matches no button, so the
    // comparison fails and names the code.
    QTranslator translator;
    if (!translator.load(builtLanguageDir + "/app_" + code + ".qm"))
        return "(no " + code + ")";
    return translator.translate("PreferenceDialog", "Disk Cleaner");
}

// One message of a .ts file, with the language of its file and its context. type is the
// translation's type attribute, which is empty when the translation is finished.
struct TsMessage
{
    QString language;
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Reads a .ts file as a flat list of messages. A message is added when its translation element is
// read, and it carries the last language, context name and source seen before it. A file that
// cannot be opened yields nothing, which the caller's count check then catches. An XML error adds
// one message typed "unreadable", so it is reported as unfinished.
QList<TsMessage> readTsFile(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString language;
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            // A context's name element comes before its messages, so every message after it takes
            // that name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = TsMessage{language, context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value("type").toString();
            // A plural translation holds one numerusform element per form.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    if (xml.hasError())
        messages << TsMessage{language, "(xml)", xml.errorString(), {}, "unreadable"};
    return messages;
}

} // namespace

class LanguageTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void defaultLanguageOfLocaleId_data();
    void defaultLanguageOfLocaleId();
    void localeIdOfHostLocale_data();
    void localeIdOfHostLocale();
    void firstStartTakesTheSystemLanguage();
    void savedLanguageSelectsAndLoads_data();
    void savedLanguageSelectsAndLoads();
    void choosingALanguageSavesAndTranslatesEveryPage_data();
    void choosingALanguageSavesAndTranslatesEveryPage();
    void missingTranslationLeavesEnglish();
    void shippedTranslationsAreFinished();
    void titleNamesThePrefix();
    void programTakesPrefixOption();
};

void LanguageTest::initTestCase()
{
    // The program's first start reads the desktop's language: main() makes it German.
    QCOMPARE(QLocale::system().uiLanguages().value(0).left(2), QString("de"));
    // Without the built German file, a loaded translation could not be told from a missing one.
    QVERIFY(QFileInfo::exists(builtLanguageDir + "/app_de.qm"));
}

void LanguageTest::init()
{
    // Each test starts as a first start: no saved language and an empty language folder.
    saveLanguage({});
    QDir(languageFolder()).removeRecursively();
    QDir().mkpath(languageFolder());
}

void LanguageTest::cleanupTestCase()
{
    QDir(languageFolder()).removeRecursively();
}

// Windows locale identifiers and the code the program picks for each. Both Portuguese regions give
// br and Chinese (Singapore) gives zh_TW. French (Senegal), Spanish (United States) and neutral
// Chinese fall back to en_US, although French, Spanish and Chinese texts ship.
void LanguageTest::defaultLanguageOfLocaleId_data()
{
    QTest::addColumn<uint>("localeId");
    QTest::addColumn<QString>("code");

    QTest::newRow("German (Germany)") << 0x0407u << "de";
    QTest::newRow("German (Switzerland)") << 0x0807u << "de";
    QTest::newRow("German (Liechtenstein)") << 0x1407u << "de";
    QTest::newRow("German, neutral") << 0x0007u << "de";
    QTest::newRow("Russian") << 0x0419u << "en_US";
    QTest::newRow("English (United States)") << 0x0409u << "en_US";
    QTest::newRow("none") << 0u << "en_US";
    QTest::newRow("Japanese") << 0x0411u << "ja";
    QTest::newRow("Italian (Switzerland)") << 0x0810u << "it";
    QTest::newRow("French (Monaco)") << 0x180Cu << "fr";
    QTest::newRow("French (Senegal)") << 0x280Cu << "en_US";
    QTest::newRow("Spanish (Spain)") << 0x0C0Au << "es";
    QTest::newRow("Spanish (Puerto Rico)") << 0x500Au << "es";
    QTest::newRow("Spanish (United States)") << 0x540Au << "en_US";
    QTest::newRow("Portuguese (Brazil)") << 0x0416u << "br";
    QTest::newRow("Portuguese (Portugal)") << 0x0816u << "br";
    QTest::newRow("Chinese (PRC)") << 0x0804u << "zh_CN";
    QTest::newRow("Chinese (Taiwan)") << 0x0404u << "zh_TW";
    QTest::newRow("Chinese (Singapore)") << 0x1004u << "zh_TW";
    QTest::newRow("Chinese, neutral") << 0x0004u << "en_US";
}

void LanguageTest::defaultLanguageOfLocaleId()
{
    QFETCH(uint, localeId);
    QFETCH(QString, code);
    QCOMPARE(languages::codeForLocaleId(localeId), code);
}

// The other way round: a host locale to a Windows locale identifier. de_BE, which has no
// identifier of its own, gets the neutral German one; zh-Hant and zh-Hans get Taiwan and PRC.
// Russian, British English and the C locale give 0.
void LanguageTest::localeIdOfHostLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<uint>("localeId");

    QTest::newRow("de_DE") << "de_DE" << 0x0407u;
    QTest::newRow("de_AT") << "de_AT" << 0x0C07u;
    QTest::newRow("de_BE has no identifier") << "de_BE" << 0x0007u;
    QTest::newRow("pt_BR") << "pt_BR" << 0x0416u;
    QTest::newRow("pt_PT") << "pt_PT" << 0x0816u;
    QTest::newRow("zh_CN") << "zh_CN" << 0x0804u;
    QTest::newRow("zh_TW") << "zh_TW" << 0x0404u;
    QTest::newRow("zh_HK") << "zh_HK" << 0x0C04u;
    QTest::newRow("zh-Hant") << "zh-Hant" << 0x0404u;
    QTest::newRow("zh-Hans") << "zh-Hans" << 0x0804u;
    QTest::newRow("ja_JP") << "ja_JP" << 0x0411u;
    QTest::newRow("es_MX") << "es_MX" << 0x080Au;
    QTest::newRow("fr_CA") << "fr_CA" << 0x0C0Cu;
    QTest::newRow("it_IT") << "it_IT" << 0x0410u;
    QTest::newRow("ru_RU") << "ru_RU" << 0u;
    QTest::newRow("en_GB") << "en_GB" << 0u;
    QTest::newRow("C") << "C" << 0u;
}

void LanguageTest::localeIdOfHostLocale()
{
    QFETCH(QString, locale);
    QFETCH(uint, localeId);
    QCOMPARE(languages::localeIdOf(QLocale(locale)), localeId);
}

void LanguageTest::firstStartTakesTheSystemLanguage()
{
    // Only the German file is copied. The first start must take German from the desktop, save "de"
    // and load that file.
    QFile::copy(builtLanguageDir + "/app_de.qm", languageFolder() + "/app_de.qm");

    PreferenceDialog dialog;

    QCOMPARE(savedLanguage(), QString("de"));
    // The box shows Deutsch at index 1.
    QCOMPARE(shownLanguage(dialog), 1);
    QCOMPARE(dialog.findChild<QComboBox *>("langComboBox")->currentText(), QString("Deutsch"));
    QCOMPARE(diskButtonText(dialog), diskCleanerIn("de"));
    QVERIFY(diskButtonText(dialog) != "Disk Cleaner");
    // Qt's own texts follow: the Yes button of the pages' questions.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
}

void LanguageTest::savedLanguageSelectsAndLoads_data()
{
    // Each row holds the saved code, the files put in the folder, the index the box shows, the
    // code saved after start, and whose texts the Disk button shows.
    QTest::addColumn<QString>("saved");
    // The language folder: file name and the shipped translation copied under it.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("savedAfterStart");
    QTest::addColumn<QString>("textsOf");

    // The box shows Deutsch, which saves "de" and loads app_de.qm; then the file named as the code
    // was read is loaded, app_DE.qm (here holding the French texts, to tell the two apart).
    QTest::newRow("DE") << "DE" << QStringList{"app_de.qm=de", "app_DE.qm=fr"} << 1 << "de"
                        << "fr";
    // Where only app_de.qm exists, app_DE.qm is that file, as on a system whose names ignore
    // case; the German texts stay.
    QTest::newRow("DE, only app_de.qm") << "DE" << QStringList{"app_de.qm=de"} << 1 << "de"
                                        << "de";
    // A code outside the table leaves the box at English but loads its file.
    QTest::newRow("pt") << "pt" << QStringList{"app_pt.qm=it", "app_br.qm=br"} << 0 << "pt"
                        << "it";
    // en_US loads nothing even with a German file present, so the texts stay the English source.
    QTest::newRow("en_US") << "en_US" << QStringList{"app_de.qm=de"} << 0 << "en_US"
                           << "English";
    // A code in another letter case is matched to its table entry, index 8, and saved again in the
    // table's case.
    QTest::newRow("zh_tw") << "zh_tw" << QStringList{"app_zh_TW.qm=zh_TW"} << 8 << "zh_TW"
                           << "zh_TW";
}

void LanguageTest::savedLanguageSelectsAndLoads()
{
    QFETCH(QString, saved);
    QFETCH(QStringList, files);
    QFETCH(int, shown);
    QFETCH(QString, savedAfterStart);
    QFETCH(QString, textsOf);

    // Each "name=code" entry copies the built file of code under name, so a file's name can differ
    // from the texts it holds.
    for (const QString &file : files) {
        const QStringList parts = file.split('=');
        QVERIFY(QFile::copy(builtLanguageDir + "/app_" + parts[1] + ".qm",
                            languageFolder() + '/' + parts[0]));
    }
    saveLanguage(saved);

    PreferenceDialog dialog;

    QCOMPARE(shownLanguage(dialog), shown);
    QCOMPARE(savedLanguage(), savedAfterStart);
    // "English" stands for the untranslated source text.
    QCOMPARE(diskButtonText(dialog),
             textsOf == "English" ? QString("Disk Cleaner") : diskCleanerIn(textsOf));
}

// One row per language except English, with its box index. English is left out because the window
// starts in English.
void LanguageTest::choosingALanguageSavesAndTranslatesEveryPage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");

    // In the order the box lists them.
    const QStringList codes{"en_US", "de", "ja", "it", "fr", "es", "br", "zh_CN", "zh_TW"};
    for (int index = 1; index < codes.size(); ++index)
        QTest::newRow(qPrintable(codes[index])) << index << codes[index];
}

void LanguageTest::choosingALanguageSavesAndTranslatesEveryPage()
{
    QFETCH(int, index);
    QFETCH(QString, code);

    // Every built translation goes in the folder, so any choice can load its file.
    for (const QString &file : QDir(builtLanguageDir).entryList({"*.qm"}))
        QVERIFY(QFile::copy(builtLanguageDir + '/' + file, languageFolder() + '/' + file));
    // Starting in English makes the first comparison against the untranslated text.
    saveLanguage("en_US");
    PreferenceDialog dialog;
    QCOMPARE(diskButtonText(dialog), QString("Disk Cleaner"));

    dialog.findChild<QComboBox *>("langComboBox")->setCurrentIndex(index);

    QCOMPARE(savedLanguage(), code);
    QTranslator expected;
    QVERIFY(expected.load(builtLanguageDir + "/app_" + code + ".qm"));
    // A text the translation leaves empty is shown as its source, so the expectation falls back to
    // the source too.
    const auto expect = [&](const char *context, const char *source) {
        const QString text = expected.translate(context, source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    QCOMPARE(diskButtonText(dialog), expect("PreferenceDialog", "Disk Cleaner"));
    QCOMPARE(dialog.findChild<QComboBox *>("langComboBox")->itemText(2),
             expect("PreferenceDialog", "Japanese"));
    // Deutsch keeps its own name whatever language is chosen.
    QCOMPARE(dialog.findChild<QComboBox *>("langComboBox")->itemText(1), QString("Deutsch"));
    // The pages re-set their texts at once: the Disk page's form and its catalogue.
    const auto *analyze = dialog.findChild<QPushButton *>("pushButtonAnalyze");
    QVERIFY(analyze);
    QCOMPARE(analyze->text(), expect("DiskWidget", "Analyze"));
    // The Disk page's catalogue tree is rebuilt as well: its first top-level item and that item's
    // second child are checked.
    const auto *catalogue = analyze->parentWidget()->findChild<QTreeWidget *>("treeWidgetLeft");
    QVERIFY(catalogue && catalogue->topLevelItemCount() > 0);
    QCOMPARE(catalogue->topLevelItem(0)->text(0), expect("DiskWidget", "System"));
    QCOMPARE(catalogue->topLevelItem(0)->child(1)->text(0),
             expect("DiskWidget", "Temporary Files"));
}

void LanguageTest::missingTranslationLeavesEnglish()
{
    // An empty language folder: German is chosen on this German desktop, but nothing loads.
    PreferenceDialog dialog;

    QCOMPARE(savedLanguage(), QString("de"));
    QCOMPARE(shownLanguage(dialog), 1);
    QCOMPARE(diskButtonText(dialog), QString("Disk Cleaner"));
    // Nothing is loaded, so the title keeps its source text.
    QCOMPARE(dialog.findChild<QLabel *>("Title")->text(), QString("Nimbra Cleaner 6.6"));
}

// Checks the .ts sources. There must be exactly these eight files, each with more than 300 live
// texts and no unfinished or empty translation. Rich-text and %1/%2 markers must be kept, and
// every file must hold the same set of context-and-source texts.
void LanguageTest::shippedTranslationsAreFinished()
{
    const QStringList files = QDir(sourceDir + "/lang").entryList({"app_*.ts"});
    QCOMPARE(files, (QStringList{"app_br.ts", "app_de.ts", "app_es.ts", "app_fr.ts", "app_it.ts",
                                 "app_ja.ts", "app_zh_CN.ts", "app_zh_TW.ts"}));

    QSet<QString> firstTexts;
    QStringList faults;
    for (const QString &file : files) {
        QSet<QString> texts;
        for (const TsMessage &message : readTsFile(sourceDir + "/lang/" + file)) {
            const QString where = file + ' ' + message.context + ": " + message.source;
            // Vanished and obsolete messages are no longer used and are not checked.
            if (message.type == "vanished" || message.type == "obsolete")
                continue;
            // A text is keyed by context and source, so the same source in two contexts counts
            // twice.
            texts << message.context + '\n' + message.source;
            // Any type left on a translation, or an empty translation, counts as unfinished.
            if (!message.type.isEmpty() || message.translation.isEmpty())
                faults << where + " is unfinished";
            // Rich texts stay rich texts, and texts keep their place markers.
            for (const char *marker : {"<p", "<span><strong>", "%1", "%2"}) {
                // A marker counts as lost when only one of source and translation has it, so a
                // marker the translation adds is reported too.
                if (message.source.contains(marker) != message.translation.contains(marker))
                    faults << where + " loses " + marker;
            }
        }
        QVERIFY2(texts.size() > 300, qPrintable(file));
        // The first file's texts are the reference for every later file.
        if (firstTexts.isEmpty())
            firstTexts = texts;
        else if (texts != firstTexts)
            faults << file + " has other texts than " + files.first();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void LanguageTest::titleNamesThePrefix()
{
    // With a machine for a prefix installed before the window is built, the title's tooltip shows
    // that machine's location.
    TestPrefix prefix;
    auto machine = platform::openPrefixMachine(prefix.path(), nullptr);
    QVERIFY(machine);
    const QString location = QString::fromStdString(machine->location());
    platform::Machine::install(std::move(machine));

    PreferenceDialog dialog;

    QCOMPARE(dialog.findChild<QLabel *>("Title")->toolTip(), location);
}

void LanguageTest::programTakesPrefixOption()
{
    // Runs the built program with --help and expects its usage text to offer --prefix DIR.
    QProcess program;
    program.start(programPath, {"--help"});
    // Up to a minute for the program to finish.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().contains("--prefix DIR"));
}

int main(int argc, char *argv[])
{
    // A German desktop, and a settings store of this run's own.
    QTemporaryDir config;
    // Set before QApplication exists, so the locale and the settings paths are read from them.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("LANGUAGE", "de_DE");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
