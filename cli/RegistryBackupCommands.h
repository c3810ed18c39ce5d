#pragma once

#include "Command.h"

// The backup subcommands of `nimbra registry`:
//   backups        the backups written before the registry deletions on this prefix, newest first
//   restore FILE   imports a backup, whole or not at all; FILE is a path, or the name of a file
//                  in this prefix's backup folder as `backups` lists it
int listRegistryBackupsCommand(CommandContext &context);
int restoreRegistryBackupCommand(CommandContext &context, const QString &file);
