/*
 * Scans the machine's uninstall list, the App Paths list, the installer's folder list and the
 * vendor keys under the software roots for entries whose programs, files or folders are gone, and
 * reports each one through the scan context. Each public scan first asks beginCategory whether its
 * category runs, then walks the child keys of fixed roots, checking stopRequested before each item
 * so that a stop takes effect between entries. Uninstall entries are read as InstalledProgram
 * records. recordIfProgramGone is shared by the machine's list and the other uninstall roots; when
 * it returns true, the entry has been reported as a whole and gets no further checks. The ARP
 * cache entries are matched by name against the machine's uninstall list.
 */
#include "RegistryCategory.h"
#include "RegistryScanContext.h"
#include "RegistryWalkSupport.h"
#include "RegistryWalks.h"

#include <reference_checks/InstalledProgram.h>
#include <reference_checks/PathChecks.h>

#include <QStringList>

using namespace RegistryWalkSupport;

namespace {

// The machine's uninstall list: the only root whose entries are checked value by value.
const QString uninstallRoot = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
// With the trailing "\", an entry's path is this prefix followed by the entry's name.
const QString uninstallPrefix = uninstallRoot + QLatin1Char('\\');

// The other places programs list their uninstall entries: the user's own, and the 32-bit view of
// the machine's. Only programs that are gone are looked for there.
const QStringList otherUninstallRoots = {
        QStringLiteral(
                "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"),
        QStringLiteral(
                "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion"
                "\\Uninstall"),
};

// Both end with "\", so a cache entry's path is the root followed by its name.
const QStringList cacheRoots = {
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                       "Management\\ARPCache\\"),
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                       "Management\\ARPCache\\"),
};

// The list of programs the shell finds by name, one subkey for each program.
const QString programPathRoot = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
const QString programPathPrefix = programPathRoot + QLatin1Char('\\');

// The value names of this key are folder paths; scanInstaller reads them with childKeys.
const QString installerFolders = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders");

// Whether a location names a folder present, or a file present.
bool locationExists(const QString &location)
{
    // Either kind counts, so a location that names a single file passes as well as a folder.
    return reference_checks::folderRefExists(location) || reference_checks::fileRefExists(location);
}

// An entry of a program that is gone: its uninstall program is missing (the file itself, the
// command split as a run command is) and so is its install folder, when it names one. It can
// neither uninstall nor be repaired, so the whole entry is the problem.
bool recordIfProgramGone(RegistryScanContext &context, const QString &path,
                         const reference_checks::InstalledProgram &program)
{
    // Windows Installer entries are left alone here, and an entry with a blank uninstall command
    // has nothing to test, so neither kind is ever called gone.
    if (program.usesWindowsInstaller() || program.uninstallString.trimmed().isEmpty())
        return false;
    // A command that still starts something means the program is present, whatever its install
    // folder says.
    if (commandStartsSomething(program.uninstallString))
        return false;
    // Only an install folder that is named and present saves the entry; a blank install location
    // does not count in the entry's favour.
    if (!program.installLocation.trimmed().isEmpty() && folderItselfExists(program.installLocation))
        return false;
    // The shown key and the reported key are the entry itself, with no name below it, so the
    // problem covers the whole entry.
    context.addProblem(QStringLiteral("Missing Program"), path, path, QString(),
                       program.uninstallString, RegistryCategories::ApplicationInfo, true);
    return true;
}

void checkOtherUninstallRoot(RegistryScanContext &context, const QString &root)
{
    const reference_checks::RegistryKey rootKey(root);
    if (rootKey.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : rootKey.childGroups()) {
        if (context.stopRequested())
            return;
        // A name holding "\" cannot be joined into a path, because "\" separates names: it would
        // be read as a key two levels down.
        if (name.contains(QLatin1Char('\\')))
            continue;
        const QString path = joinKey(root, name);
        context.showCurrentItem(path);
        // Only the gone-program test runs for these roots; they get none of the value checks of
        // checkUninstallEntry.
        recordIfProgramGone(context, path, reference_checks::InstalledProgram(path));
    }
}

void checkUninstallEntry(RegistryScanContext &context, const QString &name)
{
    constexpr int category = RegistryCategories::ApplicationInfo;
    const QString path = uninstallPrefix + name;
    context.showCurrentItem(path);
    context.requestRepaint();
    const reference_checks::RegistryKey key(path);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return;
    const reference_checks::InstalledProgram program(path);

    // An entry for which allKeys gives nothing is reported as a whole, before any of its values
    // are read.
    if (key.allKeys().isEmpty()) {
        context.addProblem(QStringLiteral("Invalid RegKey"), path, path, QString(), QString(),
                           category, true);
        return;
    }
    // Windows Installer entries get no value checks at all.
    if (program.usesWindowsInstaller())
        return;
    if (program.displayName.isEmpty() && !program.hasUninstallCommand()) {
        // An entry that can be neither shown nor run is useless as a whole: both problems
        // delete it.
        context.addProblem(QStringLiteral("Invalid RegKey"),
                           joinKey(path, QStringLiteral("DisplayName")), path, QString(), QString(),
                           category, true);
        context.addProblem(QStringLiteral("Invalid RegKey"),
                           joinKey(path, QStringLiteral("UninstallString")), path, QString(),
                           program.uninstallString, category, true);
        return;
    }
    // The entry goes as a whole; its values are not listed besides.
    if (recordIfProgramGone(context, path, program))
        return;
    // The icon, location and source are checked one by one, so one entry can give up to three
    // problems. Unlike the entry-wide problems above, these name the value and pass false.
    if (!program.displayIcon.isEmpty() && !reference_checks::iconRefExists(program.displayIcon))
        context.addProblem(QStringLiteral("Invalid RegKey"),
                           joinKey(path, QStringLiteral("DisplayIcon")), path,
                           QStringLiteral("DisplayIcon"), program.displayIcon, category, false);
    // The install location may name a file or a folder.
    if (!program.installLocation.isEmpty() && !locationExists(program.installLocation))
        context.addProblem(QStringLiteral("Invalid RegKey"), path, path,
                           QStringLiteral("InstallLocation"), QStringLiteral("InstallLocation"),
                           category, false);
    if (!program.installSource.isEmpty() && !locationExists(program.installSource))
        context.addProblem(QStringLiteral("Invalid RegKey"),
                           joinKey(path, QStringLiteral("InstallSource")), path,
                           QStringLiteral("InstallSource"), program.installSource, category, false);
}

void checkCacheRoot(RegistryScanContext &context, const QString &root)
{
    const reference_checks::RegistryKey rootKey(root);
    if (rootKey.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : rootKey.childGroups()) {
        if (context.stopRequested())
            return;
        // For both cache roots, the cache entry is matched by name against the machine's uninstall
        // list only.
        const reference_checks::RegistryKey entry(uninstallPrefix + name);
        // root.chopped(1) drops the trailing "\" to give the parent key, with the cache entry's
        // name below it. The shown path is root + name, because the trailing "\" already separates
        // the two.
        if (entry.status() != reference_checks::RegistryKey::NoError)
            context.addProblem(QStringLiteral("Obsolete RegKey"), root + name, root.chopped(1),
                               name, QString(), RegistryCategories::ApplicationInfo, true);
    }
}

} // namespace

namespace RegistryWalks {

void scanApplicationInfo(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::ApplicationInfo))
        return;
    // A missing machine uninstall list ends the scan here, so the other uninstall roots and the
    // caches are then not examined either.
    const reference_checks::RegistryKey root(uninstallRoot);
    if (root.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : root.childGroups()) {
        if (context.stopRequested())
            return;
        // Names holding "\" are skipped because they cannot be joined into a path.
        if (!name.contains(QLatin1Char('\\')))
            checkUninstallEntry(context, name);
    }
    for (const QString &otherRoot : otherUninstallRoots) {
        if (context.stopRequested())
            return;
        checkOtherUninstallRoot(context, otherRoot);
    }
    for (const QString &cacheRoot : cacheRoots) {
        if (context.stopRequested())
            return;
        checkCacheRoot(context, cacheRoot);
    }
}

void scanApplicationPaths(RegistryScanContext &context)
{
    constexpr int category = RegistryCategories::ApplicationPaths;
    if (!context.beginCategory(category))
        return;
    const reference_checks::RegistryKey root(programPathRoot);
    if (root.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : root.childGroups()) {
        if (context.stopRequested())
            return;
        const QString path = programPathPrefix + name;
        const reference_checks::RegistryKey key(path);
        if (key.status() != reference_checks::RegistryKey::NoError)
            continue;
        context.showCurrentItem(path);
        context.requestRepaint();
        // An entry with BlockOnTSNonInstallMode set to 1 is skipped without any check.
        if (numberValue(key, QStringLiteral("BlockOnTSNonInstallMode")) == 1)
            continue;
        // The default value names the program's file; the "Path" value lists the folders it runs
        // from.
        const QString program = textValue(key, QString());
        QString folders = textValue(key, QStringLiteral("Path"));
        // An entry without a program is reported for deletion by its name under App Paths.
        if (program.isEmpty()) {
            context.addProblem(QStringLiteral("Invalid Reg Key"), path, programPathRoot, name,
                               QString(), category, true);
            continue;
        }
        // Environment variables in the Path value are expanded first. The program counts as
        // present when either its own text or the key's name is found in those folders.
        if (!folders.isEmpty()) {
            folders = reference_checks::expandEnvStrings(folders);
            if (reference_checks::isInFolders(program, folders) ||
                reference_checks::isInFolders(name, folders))
                continue;
        }
        // Otherwise the program's file itself must exist.
        if (!reference_checks::fileRefExists(program))
            context.addProblem(QStringLiteral("Invalid File"), path, programPathRoot, name, program,
                               category, true);
    }
}

void scanInstaller(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::Installer))
        return;
    const reference_checks::RegistryKey root(installerFolders);
    if (root.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : root.childKeys()) {
        if (context.stopRequested())
            return;
        context.showCurrentItem(joinKey(installerFolders, name));
        context.requestRepaint();
        // Missing folders are reported in the ApplicationPaths category with false, although the
        // scan began the Installer category.
        if (!folderExists(name))
            context.addProblem(QStringLiteral("Invalid File"), joinKey(installerFolders, name),
                               installerFolders, name, QString(),
                               RegistryCategories::ApplicationPaths, false);
    }
}

void scanSoftwareSetting(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::SoftwareSetting))
        return;
    for (const QString &rootPath : softwareRoots) {
        if (context.stopRequested())
            return;
        const reference_checks::RegistryKey root(rootPath);
        // A missing root is skipped and the next one is tried, unlike the single roots of the
        // scans above, where a missing root ends the scan.
        if (root.status() != reference_checks::RegistryKey::NoError)
            continue;
        for (const QString &name : root.childGroups()) {
            if (context.stopRequested())
                return;
            const QString path = joinKey(rootPath, name);
            context.showCurrentItem(path);
            // Names in vendorKeysNotExamined are shown as the current item but are not examined.
            if (vendorKeysNotExamined.contains(name))
                continue;
            const reference_checks::RegistryKey key(path);
            // Only an empty vendor key is reported, for deletion by its name under its root.
            if (key.status() == reference_checks::RegistryKey::NoError && isEmptyKey(key))
                context.addProblem(QStringLiteral("No RegKey"), path, rootPath, name, QString(),
                                   RegistryCategories::SoftwareSetting, true);
        }
    }
}

} // namespace RegistryWalks
