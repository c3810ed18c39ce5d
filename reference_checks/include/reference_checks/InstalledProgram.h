#pragma once

#include "reference_checks/RegistryBackup.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace reference_checks {

// Where the machine's uninstall entries lie, one subkey each.
inline const QString uninstallKeyPath = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

// How an uninstall command is started: a Windows program and the arguments it receives, as the
// machine starts programs (through wine in the prefix).
struct UninstallLaunch
{
    QString program;       // the program's full Windows path as found; as written when not found
    QStringList arguments; // the arguments after it, as the program will split them
    QString commandLine;   // the command line the program is started with
};

// One uninstall entry: what it says about an installed program. A snapshot read once from the
// entry's key; it keeps no key open. After an uninstaller has run or an entry has been removed,
// read the entries again.
class InstalledProgram final
{
public:
    // Reads the entry at a complete key path, such as uninstallKeyPath + "\" + the entry's key
    // name, in any hive or view. When the key cannot be opened, keyName is still set and every
    // other field keeps its default.
    explicit InstalledProgram(const QString &keyPath);

    QString keyPath; // the entry's own key path, as given
    QString keyName; // its last component
    QString displayName;
    QString uninstallString;
    QString quietDisplayName;
    QString quietUninstallString;
    QString displayVersion;
    QString publisher;
    QString urlInfoAbout;
    QString helpLink;
    QString helpTelephone;
    QString contact;
    QString comments;
    QString readme;
    QString displayIcon;
    QString parentKeyName;
    QString installLocation;
    QString installSource;
    int noModify = 0;
    int noRepair = 0;
    int estimatedSize = 0;        // in kilobytes
    bool systemComponent = false; // "SystemComponent" is exactly 1
    int windowsInstaller = 0;

    // True when "WindowsInstaller" is 1, or either uninstall command contains "msiexec" (in that
    // case exactly).
    bool usesWindowsInstaller() const;

    // True when "WindowsInstaller" is 1 and the key name is a product code ("{" + GUID + "}"):
    // such a product is removed with "msiexec /x {code}", whatever its commands say.
    bool isWindowsInstallerProduct() const;

    // True when either uninstall command is not empty.
    bool hasUninstallCommand() const;

    // Deletes the entry's own key with everything below it, after a verified backup (see
    // deleteWithBackup; purpose "remove-entry"). True when the key is gone; false when it could
    // not be opened or stays. outcome, when given, gets the backup file and any reason.
    bool removeUninstallEntry(RegistryDeletionOutcome *outcome = nullptr) const;

    // How runUninstaller() starts the uninstall command: for a Windows Installer product the
    // system folder's msiexec.exe with "/x" and the product code; otherwise uninstallString, else
    // quietUninstallString: for other Windows Installer entries msiexec.exe with one argument, the
    // command's text after its first blank, and for the rest the command line as it stands. False
    // when there is nothing to run.
    bool uninstallLaunch(UninstallLaunch &launch) const;

    // Runs the uninstall command on the machine and waits until it ends (its exit code is not
    // looked at). An entry whose commands are both empty is removed instead (with a backup) and
    // the result is false; false too when the program cannot be started. problem, when given,
    // then says why.
    bool runUninstaller(QString *problem = nullptr) const;
};

// Reads an uninstall entry (see InstalledProgram's constructor). The caller owns the record.
std::unique_ptr<InstalledProgram> readInstalledProgram(const QString &keyPath);

} // namespace reference_checks
