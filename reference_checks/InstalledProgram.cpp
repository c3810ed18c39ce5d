/*
 * Reads one program's uninstall entry from the registry and decides how to run its uninstaller. A
 * Windows Installer product is removed by msiexec /x with its product code. An entry whose command
 * mentions msiexec keeps that command's switches. Any other command is split like a Windows
 * command line, and the machine's programs are asked which program it names. runUninstaller builds
 * the launch through uninstallLaunch and runs its command line; when the entry has no command at
 * all, the entry itself is deleted instead.
 */
#include "reference_checks/InstalledProgram.h"

#include "reference_checks/RegistryKey.h"

#include <platform/Machine.h>
#include <platform/Programs.h>
#include <platform/ShellFolders.h>

#include <QRegularExpression>

#include <optional>

namespace reference_checks {

namespace {

// The default is an invalid QVariant, so a value the key lacks converts to an empty string.
QString text(const RegistryKey &key, const QString &name)
{
    return key.value(name, QVariant()).toString();
}

// A missing value gives 0, and so does one that toInt cannot read as a number.
int number(const RegistryKey &key, const QString &name)
{
    return key.value(name, 0).toInt();
}

// Splits a command line as Windows programs split theirs (CommandLineToArgvW): blanks separate
// arguments outside double quotes; 2n backslashes before a quote give n and the quote toggles,
// 2n+1 give n and a literal quote; the program name ends at its first blank or closing quote.
QStringList splitArguments(const QString &commandLine)
{
    QStringList arguments;
    const qsizetype size = commandLine.size();
    qsizetype i = 0;
    // The program: up to the first blank, quotes only grouping.
    QString program;
    bool quoted = false;
    for (; i < size; ++i) {
        const QChar character = commandLine.at(i);
        if (character == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (character == QLatin1Char(' ') || character == QLatin1Char('\t')))
            break;
        program += character;
    }
    arguments.append(program);
    // Each pass skips blanks, then reads one argument. An argument made of two quotes alone is
    // still appended, as an empty string: a "" gives ["a", ""].
    while (true) {
        while (i < size &&
               (commandLine.at(i) == QLatin1Char(' ') || commandLine.at(i) == QLatin1Char('\t')))
            ++i;
        if (i >= size)
            break;
        QString argument;
        quoted = false;
        for (; i < size; ++i) {
            const QChar character = commandLine.at(i);
            if (!quoted && (character == QLatin1Char(' ') || character == QLatin1Char('\t')))
                break;
            if (character == QLatin1Char('\\')) {
                qsizetype backslashes = 0;
                // The whole run of backslashes is counted first, leaving i on the character after
                // it. With three before a quote, one backslash and a literal quote are kept.
                while (i < size && commandLine.at(i) == QLatin1Char('\\')) {
                    ++backslashes;
                    ++i;
                }
                if (i < size && commandLine.at(i) == QLatin1Char('"')) {
                    argument += QString(backslashes / 2, QLatin1Char('\\'));
                    if (backslashes % 2 == 1) {
                        argument += QLatin1Char('"');
                        continue;
                    }
                    // With an even count, stepping back means the loop's ++i lands on the quote
                    // again. Four backslashes then a quote give two backslashes, and the quote
                    // toggles.
                    --i; // the quote is read again below as a toggle
                    continue;
                }
                argument += QString(backslashes, QLatin1Char('\\'));
                // With no quote after the run, every backslash is kept. i steps back so the loop's
                // ++i reaches the next character, as in c:\dir\x.
                --i;
                continue;
            }
            if (character == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote.
                if (quoted && i + 1 < size && commandLine.at(i + 1) == QLatin1Char('"')) {
                    argument += QLatin1Char('"');
                    ++i;
                    continue;
                }
                quoted = !quoted;
                continue;
            }
            argument += character;
        }
        arguments.append(argument);
    }
    return arguments;
}

} // namespace

// keyName is the text after the last backslash of the path. When the key does not open, none of
// the values below are read.
InstalledProgram::InstalledProgram(const QString &path)
    : keyPath(path)
    , keyName(path.section(QLatin1Char('\\'), -1))
{
    const RegistryKey key(path);
    if (key.status() != RegistryKey::NoError)
        return;
    displayName = text(key, QStringLiteral("DisplayName"));
    uninstallString = text(key, QStringLiteral("UninstallString"));
    quietDisplayName = text(key, QStringLiteral("QuietDisplayName"));
    quietUninstallString = text(key, QStringLiteral("QuietUninstallString"));
    displayVersion = text(key, QStringLiteral("DisplayVersion"));
    publisher = text(key, QStringLiteral("Publisher"));
    urlInfoAbout = text(key, QStringLiteral("URLInfoAbout"));
    helpLink = text(key, QStringLiteral("HelpLink"));
    helpTelephone = text(key, QStringLiteral("HelpTelephone"));
    contact = text(key, QStringLiteral("Contact"));
    comments = text(key, QStringLiteral("Comments"));
    readme = text(key, QStringLiteral("Readme"));
    displayIcon = text(key, QStringLiteral("DisplayIcon"));
    parentKeyName = text(key, QStringLiteral("ParentKeyName"));
    installLocation = text(key, QStringLiteral("InstallLocation"));
    installSource = text(key, QStringLiteral("InstallSource"));
    noModify = number(key, QStringLiteral("NoModify"));
    noRepair = number(key, QStringLiteral("NoRepair"));
    estimatedSize = number(key, QStringLiteral("EstimatedSize"));
    // Only the exact value 1 marks a system component; any other number reads as false.
    systemComponent = number(key, QStringLiteral("SystemComponent")) == 1;
    windowsInstaller = number(key, QStringLiteral("WindowsInstaller"));
}

// The match is case-sensitive. "MsiExec.exe /X{...}" therefore counts only through a
// WindowsInstaller value of 1.
bool InstalledProgram::usesWindowsInstaller() const
{
    const QLatin1StringView msiexec("msiexec");
    return windowsInstaller == 1 || uninstallString.contains(msiexec, Qt::CaseSensitive) ||
           quietUninstallString.contains(msiexec, Qt::CaseSensitive);
}

bool InstalledProgram::isWindowsInstallerProduct() const
{
    // Built once and shared by all calls. The key's own name must be exactly one braced GUID for
    // the entry to be treated as a product code.
    static const QRegularExpression productCode(QStringLiteral(
            "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    return windowsInstaller == 1 && productCode.match(keyName).hasMatch();
}

bool InstalledProgram::hasUninstallCommand() const
{
    return !uninstallString.isEmpty() || !quietUninstallString.isEmpty();
}

bool InstalledProgram::removeUninstallEntry(RegistryDeletionOutcome *outcome) const
{
    // Checking first that the key opens keeps a missing entry from counting as removed. In that
    // case the outcome is reset to its defaults.
    const RegistryKey key(keyPath);
    if (key.status() != RegistryKey::NoError) {
        if (outcome)
            *outcome = {};
        return false;
    }
    RegistryDeletionOutcome result =
            deleteWithBackup({RegistryDeletion::key(keyPath)}, QStringLiteral("remove-entry"));
    // The removal counts only when every deletion in the outcome reports its key gone.
    const bool removed = result.allGone();
    if (outcome)
        *outcome = std::move(result);
    return removed;
}

bool InstalledProgram::uninstallLaunch(UninstallLaunch &launch) const
{
    // Resetting first means a false return never leaves the caller with an earlier launch.
    launch = {};
    const QString command =
            (!uninstallString.isEmpty() ? uninstallString : quietUninstallString).trimmed();
    // A product with no command is still launched, by its code.
    if (command.isEmpty() && !isWindowsInstallerProduct())
        return false;
    const platform::Machine &machine = platform::Machine::current();
    const QString msiexec = QString::fromStdU16String(machine.shellFolders().systemDirectory()) +
                            QStringLiteral("\\msiexec.exe");
    if (isWindowsInstallerProduct()) {
        // What the entry says is often "MsiExec.exe /I{code}", which repairs the product; Windows
        // removes a product by its code.
        launch.program = msiexec;
        launch.arguments = {QStringLiteral("/x"), keyName};
        launch.commandLine = QLatin1Char('"') + msiexec + QStringLiteral("\" /x ") + keyName;
        return true;
    }
    if (usesWindowsInstaller()) {
        // Everything after the first blank becomes one argument. "MsiExec.exe /X{code} /qn" gives
        // "/X{code} /qn". A command with no blank passes itself whole.
        const qsizetype blank = command.indexOf(QLatin1Char(' '));
        const QString argument = blank >= 0 ? command.mid(blank + 1) : command;
        launch.program = msiexec;
        launch.arguments = {argument};
        // The argument goes on the command line as it stands: msiexec reads its switches from
        // there, so "/x {GUID} /qn" keeps meaning what the entry meant.
        launch.commandLine = QLatin1Char('"') + launch.program + QStringLiteral("\" ") + argument;
        return true;
    }
    const QStringList parts = splitArguments(command);
    const std::optional<platform::ProgramCommand> found =
            machine.programs().find(command.toStdU16String());
    // A program the machine resolves replaces the split first part. The arguments always come from
    // the split. An unresolved command made of two quotes alone yields an empty program and false.
    launch.program = found ? QString::fromStdU16String(found->program) : parts.first();
    launch.arguments = parts.mid(1);
    launch.commandLine = command;
    return !launch.program.isEmpty();
}

bool InstalledProgram::runUninstaller(QString *problem) const
{
    UninstallLaunch launch;
    if (!uninstallLaunch(launch)) {
        // When a launch cannot be built but the entry has a command, problem is left untouched.
        // The result is false even when the entry is removed; only the problem text tells the two
        // apart.
        if (!hasUninstallCommand()) {
            RegistryDeletionOutcome outcome;
            const bool removed = removeUninstallEntry(&outcome);
            if (problem)
                *problem = removed ? QStringLiteral("the entry has no uninstall command, so it was "
                                                    "removed instead")
                                   : QStringLiteral("the entry has no uninstall command and could "
                                                    "not be removed: %1")
                                             .arg(outcome.failure);
        }
        return false;
    }
    // What runs is the launch's command line text, not its program and arguments.
    const platform::ProgramRun run =
            platform::Machine::current().programs().run(launch.commandLine.toStdU16String());
    if (!run.started) {
        if (problem)
            *problem = QString::fromStdU16String(run.error);
        return false;
    }
    return true;
}

std::unique_ptr<InstalledProgram> readInstalledProgram(const QString &keyPath)
{
    // An object comes back even for a key that does not open; its fields then stay unread.
    return std::make_unique<InstalledProgram>(keyPath);
}

} // namespace reference_checks
