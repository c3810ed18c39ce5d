#pragma once

#include "Command.h"

// `nimbra programs`: the installed programs of the prefix, as the Uninstaller page lists them.
//   list [--filter TEXT]  the listed entries (those with a display name), optionally only those
//                         whose display name contains TEXT in any letter case
//   uninstall KEY --yes   runs the entry's uninstaller through Wine and waits for it; an entry
//                         without an uninstall command is removed instead, after a backup
//   remove KEY --yes      deletes the entry's key after a backup, and names the backup file
// KEY is an entry's full key path (short hive names allowed) or its key name where only one entry
// has that name. Nothing changes without --yes.
class ProgramsCommand final : public Command
{
public:
    QString name() const override { return QStringLiteral("programs"); }
    QString summary() const override
    {
        return QStringLiteral("List installed programs, run their uninstallers, remove entries");
    }
    QString synopsis() const override;
    QList<QCommandLineOption> options() const override;
    int run(CommandContext &context) const override;
};
