#pragma once

#include "Command.h"

// `nimbra registry scan` and `nimbra registry fix`: the registry cleaner's engine on the prefix.
//   scan [--category NAME]...                 the problems found, grouped by category; every
//                                             scanned category when none is named
//   fix [--category NAME]... [--key KEY]... --yes
//                                             scans, then deletes what the chosen problems name
//                                             (all found when no --key is given) after a
//                                             verified backup, and says what was fixed, what
//                                             was not and why, and where the backup lies
// Category names compare without regard to case. With no category named, "Unused File
// Extensions" and "Windows Services" are left out: they are scanned and fixed only when named.
// fix also deletes what the fixed problems leave behind for the next scan to report, in the same
// backup. fix changes nothing without --yes.

// The options of both subcommands, added to `nimbra registry`'s own.
QList<QCommandLineOption> registryCleanerOptions();

// Whether the subcommand is one of these.
bool isRegistryCleanerSubcommand(const QString &subcommand);

// Runs "scan" or "fix"; arguments are the positional arguments after the subcommand.
int runRegistryCleanerCommand(CommandContext &context, const QString &subcommand,
                              const QStringList &arguments);
