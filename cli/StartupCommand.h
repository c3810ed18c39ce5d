#pragma once

#include "Command.h"

// `nimbra startup`: the programs the prefix starts at log-on, as the Startup page lists them.
//   list                               the sections, each with its entries' names, programs and
//                                      arguments; with --json one object per entry
//   add SECTION NAME PATH [ARGS]       stores a new entry in a run key that exists
//   edit SECTION NAME PATH [ARGS]      changes an entry's program and arguments
//   remove SECTION NAME --yes          removes an entry: a run-key value after a backup, a link
//                                      to the trash
//   run SECTION NAME                   starts an entry's program and returns at once
// SECTION is a section's text as listed: a run key's path (any letter case) or a Startup folder.
class StartupCommand final : public Command
{
public:
    QString name() const override { return QStringLiteral("startup"); }
    QString summary() const override
    {
        return QStringLiteral("List, add, edit, remove and run the startup entries");
    }
    QString synopsis() const override;
    QList<QCommandLineOption> options() const override;
    int run(CommandContext &context) const override;
};
