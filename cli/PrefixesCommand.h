#pragma once

#include "Command.h"

#include <cstdint>
#include <string>

namespace platform {
class Machine;
}

// `nimbra prefixes`: every Wine prefix the prefix managers keep on this computer.
//   (no action) [--json]   each prefix with its size, what cleaning would free, its state and,
//                          for an orphan, the user's own files in it; largest first
//   --ids                  only the ids, one a line (for shell completion)
//   remove ID --yes        moves an orphaned prefix's folder to the Trash
class PrefixesCommand final : public Command
{
public:
    QString name() const override { return QStringLiteral("prefixes"); }
    QString summary() const override
    {
        return QStringLiteral("List every Wine prefix on this computer; remove orphaned ones");
    }
    QString synopsis() const override;
    QList<QCommandLineOption> options() const override;
    bool needsMachine() const override { return false; }
    int run(CommandContext &context) const override;
};

// What the disk cleaner's items checked at start would free on the current machine.
std::uint64_t defaultCleanableBytes(const platform::Machine &machine);

// Runs a command (only `disk analyze` and `disk clean`) once on every found prefix for which no
// Wine server runs, one block per prefix, then the total; the prefixes a server runs for are
// named and skipped.
int runOnAllPrefixes(const Command &command, CommandContext &context);
