#pragma once

#include <QList>
#include <QString>

// The registry cleaner's categories, in the order of the page's category tree; a category's index
// is its position there. Every category but "Installer" (12) is a result category, under which
// problems are listed; the Installer's problems are listed under "Application Paths" (2).
// "Unused File Extensions" (11) and "Windows Services" (13) find entries that are harmless more
// often than not, so they are scanned and fixed only when the user asks for them.
struct RegistryCategory
{
    int index = 0;
    const char *name = "";   // untranslated; translated in the context "RegistryWidgetPage"
    const char *icon = "";   // image file in the skin folder, for the category tree
    int resultCategory = -1; // where its problems are listed
    int scanPlace = 0;       // 1 for the first step of a scan
};

namespace RegistryCategories {

inline constexpr int count = 14;

inline constexpr int ActiveXAndCom = 0;
inline constexpr int ApplicationInfo = 1;
inline constexpr int ApplicationPaths = 2;
inline constexpr int SoftwareSetting = 3;
inline constexpr int Startup = 4;
inline constexpr int SystemDrivers = 5;
inline constexpr int MissingSharedDlls = 6;
inline constexpr int SoundEvents = 7;
inline constexpr int HistoryList = 8;
inline constexpr int WindowsFonts = 9;
inline constexpr int HelpFiles = 10;
inline constexpr int UnusedFileExtensions = 11;
inline constexpr int Installer = 12;
inline constexpr int WindowsServices = 13;

// All fourteen, by index.
const QList<RegistryCategory> &all();

// The category of an index; nullptr outside 0 to 13.
const RegistryCategory *at(int index);

// The indices of the categories a scan walks, in the order it walks them.
const QList<int> &scanOrder();

// Whether problems may be listed under the index (0 to 13 but 12).
bool isResultCategory(int index);

// Whether a category is scanned when the user names none: all but "Unused File Extensions" and
// "Windows Services".
bool isCheckedByDefault(int index);

// The name translated for display (context "RegistryWidgetPage"); empty outside 0 to 13.
QString translatedName(int index);

// The index of a category named in either language or by its untranslated name, ignoring case;
// -1 when no category has that name.
int indexOf(const QString &name);

} // namespace RegistryCategories
