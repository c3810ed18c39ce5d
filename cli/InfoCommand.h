#pragma once

#include "Command.h"

// `nimbra info`: the figures of the Computer Info page, the computer's name, Windows version,
// processor and its load over half a second, memory, fixed disks, network addresses, the time
// now and the time the computer started.
class InfoCommand final : public Command
{
public:
    QString name() const override { return QStringLiteral("info"); }
    QString summary() const override
    {
        return QStringLiteral("Show the computer's figures as the Computer Info page does");
    }
    int run(CommandContext &context) const override;
};
