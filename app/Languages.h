#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

// The interface languages: the codes the settings store and the translation files use, the
// default taken from the system locale, and where a language's translation file lies.
namespace languages {

// The codes in language-box order; the index is the box's index.
const QStringList &languageCodes();

// The box index of the first code that equals code without regard to case; -1 when none does.
int indexOfCode(const QString &code);

// The code of the default language for a Windows locale identifier; "en_US" for every
// identifier without a translation.
QString codeForLocaleId(std::uint32_t localeId);

// The Windows locale identifier that names a locale's language and country. A country Windows
// has no identifier for gives the language's neutral identifier; a language it has none for
// gives 0.
std::uint32_t localeIdOf(const QLocale &locale);

// The identifier of the locale the user's desktop is set to (its first interface language).
std::uint32_t systemDefaultLocaleId();

// The saved language code, spelled as stored. On first start (nothing saved) the default of the
// system locale is saved and returned.
QString readSavedLanguage();

// Saves a language code for the next start. A store that cannot be written keeps it for this
// run only.
void saveLanguage(const QString &code);

// The translation file of a code in languageFolder. An existing file whose name differs only in
// case is taken when the exact name does not exist, as on a system whose file names ignore case.
QString translationFile(const QString &languageFolder, const QString &code);

// Qt's own translation (the buttons and texts of standard dialogs and message boxes) for a code
// of the table, found without regard to case; empty for other codes.
QString qtTranslationFile(const QString &code);

} // namespace languages
