#pragma once

#include "reg_file/RegFile.h"

#include <platform/Registry.h>

// Registration files against a registry: checking one before it is applied, applying it, and
// making one from a key that is there.

// What applying a file did: all its operations, or none. status is Success when all were carried
// out (applied is then their number); otherwise nothing was changed, applied is 0, line is the
// line of the operation that was refused (0 when no single one was), and writability says why
// when the registry is read-only.
struct RegFileOutcome
{
    platform::RegistryStatus status = platform::RegistryStatus::Success;
    int line = 0;
    int applied = 0;
    platform::RegistryWritability writability;
    QString failure; // what failed and why, in words, when the registry said
};

// Checks what only the registry can tell before anything is changed: a key under HKEY_USERS must
// lie below one of its users, which can be neither made nor deleted. False with the line and
// reason.
bool checkRegFile(const RegFile &file, const platform::Registry &registry,
                  RegFileError *error = nullptr);

// Carries a file's operations out in order as one change batch of the registry: all of them, or
// none when one is refused (a key the registry is built on, a link, a read-only registry) or a
// registry file cannot be written. Deleting a key or value that is not there is no failure; a key
// goes with everything below it.
RegFileOutcome applyRegFile(const RegFile &file, platform::Registry &registry);

// Makes file the one that makes the key at path again with everything below it, from the registry
// as it is: each key with its values, depth first, subkeys and values in the registry's order,
// paths spelled from the hive's long name and then as given and as stored below. FileNotFound
// (and an empty file) when the key does not exist.
platform::RegistryStatus exportRegistryKey(const platform::Registry &registry,
                                           const RegistryPath &path, RegFile &file);
