#pragma once

#include "Command.h"

// `nimbra check KIND REF`: whether a reference that the registry cleaner or the startup manager
// would test counts as present, and what the check found on the way, for a user who wants to know
// why an entry counts as missing.
//   file REF      a file path, or a bare name looked up on the search path
//   folder REF    a folder, or something inside an existing folder
//   command REF   a command line: its program (split at the first blank outside quotes, and by
//                 probing when that finds nothing) and its arguments
//   shortcut REF  a shell link (.lnk): its target and arguments
//   icon REF      an icon location ("file,index", "@file,-id" or "%1")
// The exit status is 0 when the reference counts as present and 1 when it does not.
class CheckCommand final : public Command
{
public:
    QString name() const override { return QStringLiteral("check"); }
    QString summary() const override
    {
        return QStringLiteral("Tell whether a file, folder, command, shortcut or icon reference "
                              "counts as present, and why");
    }
    QString synopsis() const override;
    int run(CommandContext &context) const override;
};
