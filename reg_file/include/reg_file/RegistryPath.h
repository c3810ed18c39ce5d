#pragma once

#include <platform/Registry.h>

#include <QString>
#include <QStringList>

// Key paths name registry keys as one text: the hive's long name ("HKEY_LOCAL_MACHINE",
// "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_USERS"), then the subkeys, joined with "\".
// Names compare without regard to case. A path that does not begin with a hive name lies under
// HKEY_LOCAL_MACHINE. Only "\" separates names: "/" is an ordinary character of key names (the
// MIME keys are named "text/plain" and the like).

// A key path taken apart: the hive and the names below it (empty names left out).
struct RegistryPath
{
    platform::RegistryHive hive = platform::RegistryHive::LocalMachine;
    QStringList names;

    // The path below the hive, names joined with "\".
    QString subPath() const { return names.join(QLatin1Char('\\')); }

    // The whole path, from the hive's long name down.
    QString text() const;

    bool operator==(const RegistryPath &) const = default;
};

// Whether the short hive names (HKLM, HKCU, HKCR, HKU) are accepted besides the long ones.
enum class HiveNames { LongOnly, LongAndShort };

// Takes a key path apart. A path without a hive name lies under HKEY_LOCAL_MACHINE; with
// HiveNames::LongOnly a leading "HKLM" is therefore the name of a key under it.
RegistryPath parseRegistryPath(const QString &path, HiveNames hiveNames = HiveNames::LongOnly);

// The long name of a hive, "HKEY_LOCAL_MACHINE" and so on.
QString registryHiveName(platform::RegistryHive hive);
