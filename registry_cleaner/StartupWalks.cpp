/*
 * Walks four parts of the registry that point at programs or files and reports each entry whose
 * target cannot be found. Each walk opens its category through the scan context and gives up when
 * that is refused or its key cannot be opened. Before every entry it checks for a stop, then shows
 * the entry it is at, and adds a problem record for each missing target. Service image paths are
 * first turned into a full Windows command line, and Wine's own services from the table are let
 * through while their program lies in Wine's folder.
 */
#include "RegistryCategory.h"
#include "RegistryScanContext.h"
#include "RegistryWalkSupport.h"
#include "RegistryWalks.h"

#include <reference_checks/PathChecks.h>
#include <reference_checks/RunKeys.h>

#include <QStringList>

using namespace RegistryWalkSupport;

namespace {

const QString driverList = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32");

const QString sharedLibraryList = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs");

const QString servicesRoot =
        QStringLiteral("HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services");

// Passed to specialFolderPath to get the folder that a relative service path is joined to.
constexpr int csidlWindows = 0x24;

// Services Wine's own setup registers whose program is not there by design. Each is skipped only
// while its program lies where Wine puts it, so another program under the same name is checked.
struct WineOwnService
{
    const char *name;
    const char *programFolder;
};

const WineOwnService wineOwnServices[] = {
        // wine.inf registers the font cache service of the .NET Framework 3.0 with its program in
        // the 32-bit Framework folder, which only Wine's 32-bit part fills.
        {"FontCache3.0.0.0", "c:\\windows\\microsoft.net\\framework\\"},
};

bool isWineOwnService(const QString &name, const QString &program)
{
    for (const WineOwnService &own : wineOwnServices) {
        if (name.compare(QLatin1StringView(own.name), Qt::CaseInsensitive) == 0 &&
            program.startsWith(QLatin1StringView(own.programFolder), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A service's image path as a command line with a full program path: the forms the service
// manager accepts ("\SystemRoot\...", "%SystemRoot%\...", "\??\C:\..." and a path relative to
// the Windows folder) made into a Windows path.
QString serviceCommand(const QString &imagePath)
{
    QString command = imagePath.trimmed();
    if (command.startsWith(QLatin1StringView("\\??\\")))
        command = command.mid(4);
    // "\SystemRoot\" is twelve characters, so "\SystemRoot\system32\x.sys" becomes
    // "%SystemRoot%\system32\x.sys" and both spellings go through the same expansion on the next
    // line.
    if (command.startsWith(QLatin1StringView("\\SystemRoot\\"), Qt::CaseInsensitive))
        command = QStringLiteral("%SystemRoot%\\") + command.mid(12);
    command = reference_checks::expandEnvStrings(command);
    // A leading quote is set aside for the absolute test and put back in front when the folder is
    // prefixed; "\"svc.exe\" -k" becomes a quote, the folder, a backslash and "svc.exe\" -k".
    const bool quoted = command.startsWith(QLatin1Char('"'));
    const QString program = quoted ? command.mid(1) : command;
    // A leading backslash, or a colon as second character as in "C:\x.exe", counts as absolute;
    // "system32\x.sys" is relative.
    const bool absolute = program.startsWith(QLatin1Char('\\')) ||
                          (program.size() > 1 && program.at(1) == QLatin1Char(':'));
    if (!absolute && !program.isEmpty()) {
        const QString windows = reference_checks::specialFolderPath(csidlWindows);
        // Without a known Windows folder the relative command is returned as it is.
        if (!windows.isEmpty())
            command = (quoted ? QStringLiteral("\"") : QString()) + windows + QLatin1Char('\\') +
                      program;
    }
    return command;
}

} // namespace

namespace RegistryWalks {

void scanStartup(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::Startup))
        return;
    // Each run key is opened on its own; one that cannot be opened is skipped and the others are
    // still walked.
    for (const QString &runKey : reference_checks::startupRunKeys()) {
        if (context.stopRequested())
            return;
        context.showCurrentItem(runKey);
        const reference_checks::RegistryKey key(runKey);
        if (key.status() != reference_checks::RegistryKey::NoError)
            continue;
        // childKeys gives the key's value names; each value's text is the command, and a value
        // with empty text is not checked.
        for (const QString &name : key.childKeys()) {
            if (context.stopRequested())
                return;
            const QString command = textValue(key, name);
            if (command.isEmpty())
                continue;
            const QString path = joinKey(runKey, name);
            context.showCurrentItem(path);
            // The record keeps the full value path, the run key, the value name and the command
            // text.
            if (!commandStartsSomething(command))
                context.addProblem(QStringLiteral("Invalid File"), path, runKey, name, command,
                                   RegistryCategories::Startup, false);
        }
    }
}

void scanSystemDrivers(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::SystemDrivers))
        return;
    const reference_checks::RegistryKey key(driverList);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : key.childKeys()) {
        if (context.stopRequested())
            return;
        const QString path = joinKey(driverList, name);
        context.showCurrentItem(path);
        const QString file = textValue(key, name);
        // Here the value's data is the file; an empty value is not reported.
        if (!file.isEmpty() && !reference_checks::fileRefExists(file))
            context.addProblem(QStringLiteral("Invalid File"), path, driverList, name, file,
                               RegistryCategories::SystemDrivers, false);
    }
}

void scanMissingSharedDlls(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::MissingSharedDlls))
        return;
    const reference_checks::RegistryKey key(sharedLibraryList);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : key.childKeys()) {
        if (context.stopRequested())
            return;
        // In this list the value name itself is the file path and its data is not read, so the
        // record carries an empty data text and only the name is shown.
        context.showCurrentItem(name);
        if (!name.isEmpty() && !reference_checks::fileRefExists(name))
            context.addProblem(QStringLiteral("Invalid File"), joinKey(sharedLibraryList, name),
                               sharedLibraryList, name, QString(),
                               RegistryCategories::MissingSharedDlls, false);
    }
}

void scanWindowsServices(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::WindowsServices))
        return;
    const reference_checks::RegistryKey root(servicesRoot);
    if (root.status() != reference_checks::RegistryKey::NoError)
        return;
    // childGroups gives the subkeys, one per service; each is opened on its own and skipped when
    // that fails or it has no ImagePath.
    for (const QString &name : root.childGroups()) {
        if (context.stopRequested())
            return;
        const QString path = joinKey(servicesRoot, name);
        context.showCurrentItem(path);
        const reference_checks::RegistryKey service(path);
        if (service.status() != reference_checks::RegistryKey::NoError)
            continue;
        const QString imagePath = textValue(service, QStringLiteral("ImagePath"));
        if (imagePath.trimmed().isEmpty())
            continue;
        const QString command = serviceCommand(imagePath);
        if (commandStartsSomething(command) || isWineOwnService(name, command))
            continue;
        // The record keeps the image path as stored, not the rewritten command that was checked.
        context.addProblem(QStringLiteral("Invalid File"), path, servicesRoot, name, imagePath,
                           RegistryCategories::WindowsServices, true);
    }
}

} // namespace RegistryWalks
