/*
 * The table of the fourteen registry categories and the lookups over it: by index, in scan order,
 * by name, and whether a category holds results or is checked by default. Every lookup reads the
 * same static table built on first use.
 */
#include "RegistryCategory.h"

#include <QCoreApplication>

namespace RegistryCategories {

const QList<RegistryCategory> &all()
{
    // Each entry is {index, name, icon, resultCategory, scanPlace}; entries sit at their own
    // index, which at() relies on. Installer lists under 2 and shares that icon.
    static const QList<RegistryCategory> categories = {
            {0, QT_TRANSLATE_NOOP("RegistryWidgetPage", "ActiveX and COM"),
             "registry_set_active.png", 0, 11},
            {1, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Application Info"),
             "registry_set_appinfo.png", 1, 1},
            {2, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Application Paths"),
             "registry_set_apppath.png", 2, 2},
            {3, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Software Setting"),
             "registry_set_appsetting.png", 3, 3},
            {4, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Startup"), "registry_set_startup.png", 4,
             5},
            {5, QT_TRANSLATE_NOOP("RegistryWidgetPage", "System Drivers"),
             "registry_set_driver.png", 5, 6},
            {6, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Missing Shared DLLs"),
             "registry_set_shared.png", 6, 7},
            {7, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Sound Events"), "registry_set_sound.png",
             7, 4},
            {8, QT_TRANSLATE_NOOP("RegistryWidgetPage", "History List"), "registry_set_history.png",
             8, 10},
            {9, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Windows Fonts"), "registry_set_font.png",
             9, 8},
            {10, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Help Files"), "registry_set_help.png", 10,
             9},
            {11, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Unused File Extensions"),
             "registry_set_active.png", 11, 13},
            {12, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Installer"), "registry_set_appinfo.png",
             2, 12},
            {13, QT_TRANSLATE_NOOP("RegistryWidgetPage", "Windows Services"),
             "registry_set_driver.png", 13, 14},
    };
    return categories;
}

const RegistryCategory *at(int index)
{
    // Guards the table lookup, so callers may pass any int.
    if (index < 0 || index >= count)
        return nullptr;
    return &all().at(index);
}

const QList<int> &scanOrder()
{
    // Agrees with the table's scanPlace column (Application Info is 1, Windows Services 14); keep
    // the two in step.
    static const QList<int> order = {
            ApplicationInfo, ApplicationPaths,  SoftwareSetting,      SoundEvents,    Startup,
            SystemDrivers,   MissingSharedDlls, WindowsFonts,         HelpFiles,      HistoryList,
            ActiveXAndCom,   Installer,         UnusedFileExtensions, WindowsServices};
    return order;
}

bool isResultCategory(int index)
{
    // Installer (12) is never a result category.
    return index >= 0 && index < count && index != Installer;
}

bool isCheckedByDefault(int index)
{
    return index != UnusedFileExtensions && index != WindowsServices;
}

QString translatedName(int index)
{
    const RegistryCategory *category = at(index);
    if (!category)
        return {};
    // Translated on each call, so the current language applies.
    return QCoreApplication::translate("RegistryWidgetPage", category->name);
}

int indexOf(const QString &name)
{
    // " startup " trims to "startup" and matches "Startup" ignoring case, giving 4.
    const QString wanted = name.trimmed();
    for (const RegistryCategory &category : all()) {
        if (wanted.compare(QLatin1StringView(category.name), Qt::CaseInsensitive) == 0 ||
            wanted.compare(translatedName(category.index), Qt::CaseInsensitive) == 0)
            return category.index;
    }
    return -1;
}

} // namespace RegistryCategories
