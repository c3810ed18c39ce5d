/*
 * Converts between registry path texts and RegistryPath, a hive plus the names below it, using one
 * table of the four root keys with long and short names. Parsing matches the first part against
 * that table, and text() and registryHiveName write only the long names.
 */
#include "reg_file/RegistryPath.h"

#include <array>

namespace {

struct HiveName
{
    platform::RegistryHive hive;
    QLatin1StringView longName;
    QLatin1StringView shortName;
};

constexpr std::array knownHives = {
        HiveName{platform::RegistryHive::LocalMachine, QLatin1StringView("HKEY_LOCAL_MACHINE"),
                 QLatin1StringView("HKLM")},
        HiveName{platform::RegistryHive::CurrentUser, QLatin1StringView("HKEY_CURRENT_USER"),
                 QLatin1StringView("HKCU")},
        HiveName{platform::RegistryHive::ClassesRoot, QLatin1StringView("HKEY_CLASSES_ROOT"),
                 QLatin1StringView("HKCR")},
        HiveName{platform::RegistryHive::Users, QLatin1StringView("HKEY_USERS"),
                 QLatin1StringView("HKU")},
};

} // namespace

QString RegistryPath::text() const
{
    QString path = registryHiveName(hive);
    for (const QString &name : names)
        path += QLatin1Char('\\') + name;
    return path;
}

RegistryPath parseRegistryPath(const QString &path, HiveNames hiveNames)
{
    RegistryPath result;
    // Empty parts are dropped, so "HKCU\\Software\" gives ["HKCU", "Software"] before the root is
    // matched.
    result.names = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (result.names.isEmpty())
        return result;
    const QString &first = result.names.constFirst();
    // Case-insensitive. "hkcu\Software\X" with short names allowed gives CurrentUser and
    // ["Software", "X"]. Without a match the hive keeps its default and every part stays a name.
    for (const HiveName &hive : knownHives) {
        if (first.compare(hive.longName, Qt::CaseInsensitive) == 0 ||
            (hiveNames == HiveNames::LongAndShort &&
             first.compare(hive.shortName, Qt::CaseInsensitive) == 0)) {
            result.hive = hive.hive;
            result.names.removeFirst();
            break;
        }
    }
    return result;
}

QString registryHiveName(platform::RegistryHive hive)
{
    for (const HiveName &name : knownHives) {
        if (name.hive == hive)
            return name.longName;
    }
    // Empty for a hive not in the table, so text() then begins with a backslash.
    return {};
}
