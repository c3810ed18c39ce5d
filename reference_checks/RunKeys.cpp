/*
 * Builds, once per process, the full key paths of the Windows startup Run keys under both the
 * machine and the user hive.
 */
#include <reference_checks/RunKeys.h>

namespace reference_checks {

QStringList startupRunKeys()
{
    // The lambda runs on the first call only, and later calls return the same list.
    static const QStringList keys = [] {
        const char *const names[] = {
                "Policies\\Explorer\\Run", "RunServicesOnce", "RunServices", "RunOnceEx",
                "RunOnce\\Setup",          "RunOnce",         "RunEx",       "Run",
        };
        QStringList paths;
        // Machine paths come first, then user paths, each in the order of names: 16 paths in all.
        for (const char *hive : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"}) {
            for (const char *name : names)
                paths.append(QLatin1StringView(hive) +
                             QLatin1StringView("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\") +
                             QLatin1StringView(name));
        }
        return paths;
    }();
    return keys;
}

} // namespace reference_checks
