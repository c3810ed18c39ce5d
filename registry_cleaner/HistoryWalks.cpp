/*
 * Four registry scans and the dispatch that picks a scan by category index. Each scan opens its
 * category through beginCategory(), which refuses when the category is unchecked or a stop is
 * pending. It reads keys with RegistryKey and tests whether the files they name exist, recording a
 * problem through context.addProblem() for each one that does not. Every loop checks
 * stopRequested() and returns at once, while showCurrentItem() and requestRepaint() keep the
 * page's progress display moving.
 */
#include "RegistryCategory.h"
#include "RegistryScanContext.h"
#include "RegistryWalkSupport.h"
#include "RegistryWalks.h"

#include <reference_checks/PathChecks.h>

#include <QCoreApplication>
#include <QStringList>

using namespace RegistryWalkSupport;

namespace {

// Laid out as Apps\<application>\<event>\<scheme>.
const QString soundSchemeRoot = QStringLiteral("HKEY_CURRENT_USER\\AppEvents\\Schemes\\Apps");

// Value names are font names and the data are file names, bare ones lying in the Fonts folder.
const QString fontList = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");

// Value names are help file names and the data is the folder holding them.
const QStringList helpLists = {
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\HTML Help"),
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\Help"),
};

// Value names are program paths; names starting with '@' and "LangID" are not paths and are
// skipped.
const QString programNameCache =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\ShellNoRoam\\MUICache");

// Values of this key and of each subkey under it name recent documents.
const QString recentDocumentsRoot = QStringLiteral(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs");

// Where Wine records the code pages it registered its raster fonts for.
const QString wineFontSettings = QStringLiteral("HKEY_CURRENT_USER\\Software\\Wine\\Fonts");

// Folder numbers given to specialFolderPath(), for the Fonts and Recent folders used below.
constexpr int csidlFonts = 20;
constexpr int csidlRecent = 8;

// Wine fills the font list with the raster fonts of the code page it runs with ("Courier" as
// "coure.fon", "MS Sans Serif" as "sserife.fon", ...), as bare file names, and writes them again
// whenever the code page changes; it loads them from the prefix's Fonts folder or from its own
// data folder, where they are only when Wine's font package is installed, and one of them is in
// none. They are Wine's, not a program's leftovers: a bare ".fon" name is taken as Wine's own
// once Wine has recorded the code pages it registered fonts for.
bool isWineCodePageFont(const QString &file)
{
    // Only a bare name passes: "coure.fon" does, "C:\\x.fon" or "fonts/x.fon" do not.
    if (!file.endsWith(QLatin1StringView(".fon"), Qt::CaseInsensitive) ||
        file.contains(QLatin1Char('\\')) || file.contains(QLatin1Char('/')) ||
        file.contains(QLatin1Char(':')))
        return false;
    const reference_checks::RegistryKey settings(wineFontSettings);
    return settings.status() == reference_checks::RegistryKey::NoError &&
           !textValue(settings, QStringLiteral("Codepages")).isEmpty();
}

bool isSchemeSubkey(const QString &name)
{
    // Compared ignoring case; other subkeys of an event are not scheme keys.
    return name.compare(QLatin1StringView(".Current"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1StringView(".Modified"), Qt::CaseInsensitive) == 0;
}

// The sound files of one event's ".Current" and ".Modified" keys.
void checkSoundEvent(RegistryScanContext &context, const QString &eventPath)
{
    const reference_checks::RegistryKey event(eventPath);
    if (event.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : event.childGroups()) {
        if (context.stopRequested())
            return;
        if (!isSchemeSubkey(name))
            continue;
        const QString path = joinKey(eventPath, name);
        const reference_checks::RegistryKey scheme(path);
        if (scheme.status() != reference_checks::RegistryKey::NoError)
            continue;
        context.showCurrentItem(path);
        context.requestRepaint();
        // The sound file is read with a null name; an empty one names nothing and is not reported.
        const QString file = textValue(scheme, QString());
        if (!file.isEmpty() && !reference_checks::fileRefExists(file))
            context.addProblem(QCoreApplication::translate("RegistryWidgetPage", "Invalided File"),
                               path, eventPath, name, file, RegistryCategories::SoundEvents, true);
    }
}

// One recent-documents key: each value with a numeric name names a document whose shortcut lies
// in the Recent folder.
void checkRecentDocuments(RegistryScanContext &context, const QString &path)
{
    constexpr int category = RegistryCategories::HistoryList;
    const reference_checks::RegistryKey key(path);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : key.childKeys()) {
        if (context.stopRequested())
            return;
        context.showCurrentItem(name);
        // Only numbered entries name documents ("0", "12"); other values of the key are skipped.
        if (!reference_checks::isAllDigits(name))
            continue;
        // Without a Recent folder no shortcut can be checked, so the rest of this key is left.
        const QString recentFolder = reference_checks::specialFolderPath(csidlRecent);
        if (recentFolder.isEmpty())
            return;
        const QString document = leadingText(key, name);
        const QString shortcut = QStringLiteral("%1\\%2.lnk").arg(recentFolder, document);
        context.showCurrentItem(shortcut);
        // An entry naming no document is reported with no data and its value deleted.
        if (document.isEmpty()) {
            context.addProblem(QStringLiteral("Invalid RegKey"), joinKey(path, name), path, name,
                               QString(), category, false);
            continue;
        }
        QString target;
        QString arguments;
        // Reported when the shortcut is gone or its target is; the target and arguments read back
        // are not used here.
        if (!reference_checks::fileRefExists(shortcut) ||
            !reference_checks::shortcutTargetExists(shortcut, target, arguments))
            context.addProblem(QStringLiteral("Invalid File"), joinKey(path, name), path, name,
                               shortcut, category, false);
    }
}

} // namespace

namespace RegistryWalks {

void scanSoundEvents(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::SoundEvents))
        return;
    // Without the scheme root there is nothing to scan; the category was still announced.
    const reference_checks::RegistryKey root(soundSchemeRoot);
    if (root.status() != reference_checks::RegistryKey::NoError)
        return;
    // Schemes\Apps\<application>\<event>\.Current: the scheme keys lie under each event.
    for (const QString &application : root.childGroups()) {
        if (context.stopRequested())
            return;
        const QString applicationPath = joinKey(soundSchemeRoot, application);
        const reference_checks::RegistryKey applicationKey(applicationPath);
        if (applicationKey.status() != reference_checks::RegistryKey::NoError)
            continue;
        for (const QString &event : applicationKey.childGroups()) {
            if (context.stopRequested())
                return;
            // Events are two levels below the root, so each application key is opened in turn.
            checkSoundEvent(context, joinKey(applicationPath, event));
        }
    }
}

void scanWindowsFonts(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::WindowsFonts))
        return;
    const reference_checks::RegistryKey key(fontList);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return;
    const QString fontsFolder = reference_checks::specialFolderPath(csidlFonts);
    if (fontsFolder.isEmpty())
        return;
    for (const QString &name : key.childKeys()) {
        if (context.stopRequested())
            return;
        const QString file = textValue(key, name);
        // A font file found at the path as written is not a problem; only bare or missing names
        // are tried in the Fonts folder.
        if (file.isEmpty() || reference_checks::fileRefExists(file))
            continue;
        const QString inFontsFolder = QStringLiteral("%1\\%2").arg(fontsFolder, file);
        context.showCurrentItem(inFontsFolder);
        // Reported only when the file is in neither place and is not one of Wine's code-page
        // fonts; the record carries no data.
        if (!pathExists(inFontsFolder) && !isWineCodePageFont(file))
            context.addProblem(QStringLiteral("Invalid File"), joinKey(fontList, name), fontList,
                               name, QString(), RegistryCategories::WindowsFonts, false);
    }
}

void scanHelpFiles(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::HelpFiles))
        return;
    for (const QString &list : helpLists) {
        if (context.stopRequested())
            return;
        const reference_checks::RegistryKey key(list);
        if (key.status() != reference_checks::RegistryKey::NoError)
            continue;
        for (const QString &name : key.childKeys()) {
            if (context.stopRequested())
                return;
            const QString folder = textValue(key, name);
            context.showCurrentItem(folder);
            // An entry is kept when its folder, its name, or folder\name exists: "x.chm" with
            // "C:\\Help" tries "C:\\Help\\x.chm" last. Entries with an empty name or folder are
            // skipped, not reported.
            if (name.isEmpty() || folder.isEmpty() || reference_checks::fileRefExists(folder) ||
                reference_checks::fileRefExists(name) ||
                reference_checks::fileRefExists(QStringLiteral("%1\\%2").arg(folder, name)))
                continue;
            context.addProblem(QStringLiteral("Invalid File"), joinKey(list, name), list, name,
                               folder, RegistryCategories::HelpFiles, false);
        }
    }
}

void scanHistoryList(RegistryScanContext &context)
{
    constexpr int category = RegistryCategories::HistoryList;
    if (!context.beginCategory(category))
        return;
    const reference_checks::RegistryKey cache(programNameCache);
    if (cache.status() == reference_checks::RegistryKey::NoError) {
        for (const QString &name : cache.childKeys()) {
            if (context.stopRequested())
                return;
            context.showCurrentItem(name);
            if (name.startsWith(QLatin1Char('@')) || name == QLatin1StringView("LangID"))
                continue;
            // The value name itself is the program path tested.
            if (!reference_checks::fileRefExists(name))
                context.addProblem(QStringLiteral("Invalid File"), joinKey(programNameCache, name),
                                   programNameCache, name, QString(), category, false);
        }
    }
    if (context.stopRequested())
        return;
    const reference_checks::RegistryKey recent(recentDocumentsRoot);
    if (recent.status() != reference_checks::RegistryKey::NoError)
        return;
    context.requestRepaint();
    // The root's own values come first, then each subkey's.
    checkRecentDocuments(context, recentDocumentsRoot);
    for (const QString &type : recent.childGroups()) {
        if (context.stopRequested())
            return;
        context.showCurrentItem(type);
        const QString path = joinKey(recentDocumentsRoot, type);
        if (reference_checks::RegistryKey(path).status() != reference_checks::RegistryKey::NoError)
            return;
        checkRecentDocuments(context, path);
    }
}

} // namespace RegistryWalks

namespace RegistryWalks {

void scanCategory(int index, RegistryScanContext &context)
{
    // An index without a scan does nothing; each scan checks itself whether its category is
    // checked.
    switch (index) {
    case RegistryCategories::ActiveXAndCom:
        return scanActiveXAndCom(context);
    case RegistryCategories::ApplicationInfo:
        return scanApplicationInfo(context);
    case RegistryCategories::ApplicationPaths:
        return scanApplicationPaths(context);
    case RegistryCategories::SoftwareSetting:
        return scanSoftwareSetting(context);
    case RegistryCategories::Startup:
        return scanStartup(context);
    case RegistryCategories::SystemDrivers:
        return scanSystemDrivers(context);
    case RegistryCategories::MissingSharedDlls:
        return scanMissingSharedDlls(context);
    case RegistryCategories::SoundEvents:
        return scanSoundEvents(context);
    case RegistryCategories::HistoryList:
        return scanHistoryList(context);
    case RegistryCategories::WindowsFonts:
        return scanWindowsFonts(context);
    case RegistryCategories::HelpFiles:
        return scanHelpFiles(context);
    case RegistryCategories::Installer:
        return scanInstaller(context);
    case RegistryCategories::UnusedFileExtensions:
        return scanUnusedFileExtensions(context);
    case RegistryCategories::WindowsServices:
        return scanWindowsServices(context);
    default:
        return;
    }
}

} // namespace RegistryWalks
