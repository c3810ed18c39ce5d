/*
 * Picks the interface language and finds its translation files. On first start, readSavedLanguage
 * takes the desktop's first interface language and turns it into a Windows locale identifier with
 * localeIdOf. codeForLocaleId turns that identifier into a code, which is saved under
 * Settings/Language in the store named by productWord and appName. languageCodes fixes an order
 * shared with the language box and with qtTranslationFile's list of Qt names, so all three must
 * change together.
 */
#include "Languages.h"

#include "AppConstants.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>

#include <algorithm>
#include <array>
#include <utility>

namespace languages {

namespace {

// Settings key that both readSavedLanguage and saveLanguage use.
const QString languageKey = QStringLiteral("Settings/Language");

struct CodeForIds
{
    std::initializer_list<std::uint32_t> localeIds;
    const char *code;
};

// Searched top to bottom by codeForLocaleId, and an identifier in no entry gives en_US. Both
// neutral identifiers (0x0007) and country ones (0x0407) are listed, so localeIdOf's fallback to a
// neutral identifier still finds a code.
const std::array<CodeForIds, 9> defaultLanguages{{
        {{0x0404, 0x0C04, 0x1004, 0x1404}, "zh_TW"},
        {{0x0804}, "zh_CN"},
        {{0x0016, 0x0416, 0x0816}, "br"},
        {{0x000A, 0x040A, 0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A, 0x240A, 0x280A,
          0x2C0A, 0x300A, 0x340A, 0x380A, 0x3C0A, 0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A},
         "es"},
        {{0x000C, 0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x180C}, "fr"},
        {{0x0010, 0x0410, 0x0810}, "it"},
        {{0x0011, 0x0411}, "ja"},
        {{0x0007, 0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}, "de"},
}};

struct CountryId
{
    QLocale::Territory territory;
    std::uint32_t localeId;
};

struct LanguageIds
{
    QLocale::Language language;
    // The identifier for the language alone (its primary language identifier).
    std::uint32_t neutralId;
    std::initializer_list<CountryId> countries;
};

// Windows' identifiers for the countries of the languages that have translations; English
// needs none, since every identifier without a translation gives it.
const std::array<LanguageIds, 7> windowsLocaleIds{{
        {QLocale::German,
         0x0007,
         {{QLocale::Germany, 0x0407},
          {QLocale::Switzerland, 0x0807},
          {QLocale::Austria, 0x0C07},
          {QLocale::Luxembourg, 0x1007},
          {QLocale::Liechtenstein, 0x1407}}},
        {QLocale::Japanese, 0x0011, {{QLocale::Japan, 0x0411}}},
        {QLocale::Italian, 0x0010, {{QLocale::Italy, 0x0410}, {QLocale::Switzerland, 0x0810}}},
        {QLocale::French,
         0x000C,
         {{QLocale::France, 0x040C},
          {QLocale::Belgium, 0x080C},
          {QLocale::Canada, 0x0C0C},
          {QLocale::Switzerland, 0x100C},
          {QLocale::Luxembourg, 0x140C},
          {QLocale::Monaco, 0x180C}}},
        {QLocale::Spanish,
         0x000A,
         {{QLocale::Spain, 0x0C0A},
          {QLocale::Mexico, 0x080A},
          {QLocale::Guatemala, 0x100A},
          {QLocale::CostaRica, 0x140A},
          {QLocale::Panama, 0x180A},
          {QLocale::DominicanRepublic, 0x1C0A},
          {QLocale::Venezuela, 0x200A},
          {QLocale::Colombia, 0x240A},
          {QLocale::Peru, 0x280A},
          {QLocale::Argentina, 0x2C0A},
          {QLocale::Ecuador, 0x300A},
          {QLocale::Chile, 0x340A},
          {QLocale::Uruguay, 0x380A},
          {QLocale::Paraguay, 0x3C0A},
          {QLocale::Bolivia, 0x400A},
          {QLocale::ElSalvador, 0x440A},
          {QLocale::Honduras, 0x480A},
          {QLocale::Nicaragua, 0x4C0A},
          {QLocale::PuertoRico, 0x500A}}},
        {QLocale::Portuguese, 0x0016, {{QLocale::Brazil, 0x0416}, {QLocale::Portugal, 0x0816}}},
        {QLocale::Chinese,
         0x0004,
         {{QLocale::China, 0x0804},
          {QLocale::Taiwan, 0x0404},
          {QLocale::HongKong, 0x0C04},
          {QLocale::Singapore, 0x1004},
          {QLocale::Macao, 0x1404}}},
}};

} // namespace

const QStringList &languageCodes()
{
    static const QStringList codes{"en_US", "de", "ja", "it", "fr", "es", "br", "zh_CN", "zh_TW"};
    return codes;
}

// Linear and case-insensitive: "ZH_cn" gives 7.
int indexOfCode(const QString &code)
{
    const QStringList &codes = languageCodes();
    for (int index = 0; index < codes.size(); ++index) {
        if (codes[index].compare(code, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// 0x0C0A is in the "es" entry, so it gives "es". 0 is in no entry and gives "en_US".
QString codeForLocaleId(std::uint32_t localeId)
{
    for (const CodeForIds &row : defaultLanguages) {
        if (std::ranges::find(row.localeIds, localeId) != row.localeIds.end())
            return QString::fromLatin1(row.code);
    }
    return QStringLiteral("en_US");
}

// Looks up the language first, then its country. German in Austria gives 0x0C07. German in Belgium
// has no listed country and gives the neutral 0x0007. English is not in the table and gives 0.
std::uint32_t localeIdOf(const QLocale &locale)
{
    const auto language =
            std::ranges::find(windowsLocaleIds, locale.language(), &LanguageIds::language);
    if (language == windowsLocaleIds.end())
        return 0;
    QLocale::Territory territory = locale.territory();
    // Chinese written without a country: the script tells which of the two it is.
    if (locale.language() == QLocale::Chinese && territory == QLocale::AnyTerritory) {
        // Any script other than the traditional one, including an unspecified script, is treated
        // as China.
        territory = locale.script() == QLocale::TraditionalChineseScript ? QLocale::Taiwan
                                                                         : QLocale::China;
    }
    const auto country = std::ranges::find(language->countries, territory, &CountryId::territory);
    return country == language->countries.end() ? language->neutralId : country->localeId;
}

std::uint32_t systemDefaultLocaleId()
{
    // The first interface language honours LANGUAGE and LC_MESSAGES, which say the language the
    // user wants to read, before the formats of LANG.
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    // Falls back to the system locale itself when it reports no interface languages.
    const QLocale locale = uiLanguages.isEmpty() ? QLocale::system() : QLocale(uiLanguages.first());
    return localeIdOf(locale);
}

QString readSavedLanguage()
{
    QString code;
    {
        // Scoped so this settings object is gone before saveLanguage opens its own.
        const QSettings settings(productWord, appName);
        code = settings.value(languageKey).toString();
    }
    // An empty value means nothing was saved, so the system default is worked out and stored once.
    if (code.isEmpty()) {
        code = codeForLocaleId(systemDefaultLocaleId());
        saveLanguage(code);
    }
    return code;
}

void saveLanguage(const QString &code)
{
    QSettings settings(productWord, appName);
    settings.setValue(languageKey, code);
}

QString translationFile(const QString &languageFolder, const QString &code)
{
    // Tries app_<code>.qm first, then a folder entry that matches ignoring case: code "zh_cn"
    // finds "app_zh_CN.qm". If nothing matches, the exact path is returned anyway and loading it
    // fails.
    const QString name = QStringLiteral("app_") + code + QStringLiteral(".qm");
    const QString exact = languageFolder + '/' + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList files = QDir(languageFolder).entryList(QDir::Files);
    const auto sameName = std::ranges::find_if(files, [&](const QString &file) {
        return file.compare(name, Qt::CaseInsensitive) == 0;
    });
    return sameName == files.end() ? exact : languageFolder + '/' + *sameName;
}

QString qtTranslationFile(const QString &code)
{
    // Qt's names of the table's languages, in table order.
    static const QStringList qtNames{"en", "de", "ja", "it", "fr", "es", "pt_BR", "zh_CN", "zh_TW"};
    // The code's index in languageCodes picks Qt's name: "br" is index 6 and gives qtbase_pt_BR.qm
    // in Qt's translations folder.
    const int index = indexOfCode(code);
    if (index < 0)
        return {};
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           qtNames[index] + QStringLiteral(".qm");
}

} // namespace languages
