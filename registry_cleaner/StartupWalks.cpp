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

// Whether a run command starts something present: as a file, as a program with arguments, or as
// an unquoted program path with blanks followed by switches.
bool commandStartsSomething(const QString &command)
{
    QString file;
    QString arguments;
    return reference_checks::fileRefExists(command) ||
           reference_checks::commandTargetExists(command, file, arguments) ||
           reference_checks::splitCommandLine(command, file, arguments);
}

} // namespace

namespace RegistryWalks {

void scanStartup(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::Startup))
        return;
    for (const QString &runKey : reference_checks::startupRunKeys()) {
        if (context.stopRequested())
            return;
        context.showCurrentItem(runKey);
        const reference_checks::RegistryKey key(runKey);
        if (key.status() != reference_checks::RegistryKey::NoError)
            continue;
        for (const QString &name : key.childKeys()) {
            if (context.stopRequested())
                return;
            const QString command = textValue(key, name);
            if (command.isEmpty())
                continue;
            const QString path = joinKey(runKey, name);
            context.showCurrentItem(path);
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
        context.showCurrentItem(name);
        if (!name.isEmpty() && !reference_checks::fileRefExists(name))
            context.addProblem(QStringLiteral("Invalid File"), joinKey(sharedLibraryList, name),
                               sharedLibraryList, name, QString(),
                               RegistryCategories::MissingSharedDlls, false);
    }
}

} // namespace RegistryWalks
