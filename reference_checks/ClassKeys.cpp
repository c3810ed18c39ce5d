/*
 * Answers whether an AppID, ProgID or CLSID key exists by trying three class views in turn: the
 * merged HKEY_CLASSES_ROOT, then the machine's and the user's Software\Classes. The first key that
 * opens ends the search, so a class registered in only one place still counts.
 */
#include "reference_checks/ClassKeys.h"

#include "reference_checks/RegistryKey.h"

#include <array>

namespace reference_checks {

namespace {

constexpr std::array<QLatin1StringView, 3> classViews = {
        QLatin1StringView("HKEY_CLASSES_ROOT"),
        QLatin1StringView("HKEY_LOCAL_MACHINE\\Software\\Classes"),
        QLatin1StringView("HKEY_CURRENT_USER\\Software\\Classes"),
};

// Whether view + area + "\" + name opens in one of the views.
bool classKeyExists(QLatin1StringView area, const QString &name)
{
    for (const QLatin1StringView view : classViews) {
        const RegistryKey key(view + area + QLatin1Char('\\') + name);
        if (key.status() == RegistryKey::NoError)
            return true;
    }
    return false;
}

} // namespace

bool appIdKeyExists(const QString &appId)
{
    // The area begins with its own backslash. A ProgID passes an empty area and so sits directly
    // under each view, as in HKEY_CLASSES_ROOT\name.
    return classKeyExists(QLatin1StringView("\\AppID"), appId);
}

bool progIdKeyExists(const QString &progId)
{
    return classKeyExists(QLatin1StringView(), progId);
}

bool clsidKeyExists(const QString &clsid)
{
    return classKeyExists(QLatin1StringView("\\CLSID"), clsid);
}

} // namespace reference_checks
