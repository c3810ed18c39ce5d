#pragma once

#include "Command.h"

// The backup subcommands of `nimbra registry`:
//   backups        the backups written before the registry deletions on this prefix, newest first
//   restore FILE   imports a backup, whole or not at all; FILE is a path, or the name of a file
//                  in this prefix's backup folder as `backups` lists it

// True for "backups" and "restore".
bool isRegistryBackupSubcommand(const QString &subcommand);

// Runs one of them with the arguments after its name; returns an ExitStatus.
int runRegistryBackupSubcommand(CommandContext &context, const QString &subcommand,
                                const QStringList &arguments);
