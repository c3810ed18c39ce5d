/*
 * Scans registries built in a RegistryTestPrefix and compares what RegistryCleaner reports. A
 * table of ScanCase entries runs one category at a time: each case builds keys, calls install(),
 * checks only its own category and scans. The test then compares the problems, in order, as
 * "problem | key | data" lines. Other tests attach a RecordingSink to follow the scan's progress
 * calls (which categories started, which items were shown, how many repaints, and stopping partway
 * through). The rest cover findProblem lookups, lineBrokenText, and the category table's names and
 * scan order.
 */
#include "RegistryTestPrefix.h"

#include <RegistryCategory.h>
#include <RegistryCleaner.h>
#include <RegistryScanSink.h>

#include <reference_checks/PathChecks.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = RegistryTestPrefix;

// What a scan showed, in order.
class RecordingSink final : public RegistryScanSink
{
public:
    // Each notification is appended in the order it arrives, so the tests can compare these lists
    // directly with the expected order.
    void categoryStarted(int, const QString &text) override { categories.append(text); }
    void currentItemChanged(const QString &text) override { items.append(text); }
    void repaintRequested() override { ++repaints; }
    // The stop request is made from inside the callback, while the scan is still running. cleaner
    // must be set whenever stopAfter is positive. A stopAfter of 0 never stops the scan.
    void problemAdded(qsizetype, const ProblemRecord &record) override
    {
        added.append(record.registryKey);
        if (stopAfter > 0 && added.size() == stopAfter)
            cleaner->requestStop();
    }

    QStringList categories;
    QStringList items;
    QStringList added;
    int repaints = 0;
    RegistryCleaner *cleaner = nullptr;
    qsizetype stopAfter = 0;
};

// One expected row: problem, registry key, data. "{recent}" in the data stands for the Recent
// folder.
struct Row
{
    // These texts are exactly what the cleaner writes, including its own spellings, because rows
    // are matched as whole strings.
    std::string problem;
    std::string registryKey;
    std::string data;
};

struct ScanCase
{
    // The name becomes the parameterised test's name and is what operator<< prints.
    const char *name;
    // The only category left checked for this case.
    int category;
    // Fills the prefix before install(), which writes it out.
    void (*build)(RegistryTestPrefix &);
    // Listed in the order the cleaner reports them, because the comparison is of ordered vectors.
    std::vector<Row> rows;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream &operator<<(std::ostream &out, const ScanCase &scanCase)
{
    return out << scanCase.name;
}

// Class keys stored only once are reported under the merged HKEY_CLASSES_ROOT view. hklmClasses is
// used only when the same key is stored in both the machine store and the user store.
const std::string hkcr = "HKEY_CLASSES_ROOT\\";
const std::string hklmClasses = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\";
const std::string uninstall =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const std::string appPaths =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
const std::string run = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\";
const std::string sounds = "HKEY_CURRENT_USER\\AppEvents\\Schemes\\Apps\\";
// The expected keys keep the exact spelling the cleaner reports: Fonts, like SharedDLLs below,
// uses "Software" where most others use "SOFTWARE".
const std::string fonts =
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts\\";
const std::string recentDocs =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs\\";

const ScanCase scanCases[] = {
        {"classKeys",
         RegistryCategories::ActiveXAndCom,
         [](T &p) {
             p.machineKey("Software\\Classes\\*");
             // .gone names Gone.Prog, which does not exist, so it is reported with that ProgID as
             // data. .good names a class that exists, and .noprog names none at all, so neither is
             // reported.
             p.machineKey("Software\\Classes\\.gone", {{"", T::text("Gone.Prog")}});
             p.machineKey("Software\\Classes\\.good", {{"", T::text("Good.Prog")}});
             p.machineKey("Software\\Classes\\.noprog", {{"Content Type", T::text("a/b")}});
             // User.Prog is stored only in the user store, but the merged view finds it, so .user
             // is not reported.
             p.machineKey("Software\\Classes\\.user", {{"", T::text("User.Prog")}});
             p.userKey("Software\\Classes\\User.Prog", {{"", T::text("x")}});
             p.machineKey("Software\\Classes\\Good.Prog", {{"", T::text("Good")}});
             p.machineKey("Software\\Classes\\EmptyClass");
             p.machineKey("Software\\Classes\\Icons\\DefaultIcon",
                          {{"", T::text("C:\\missing\\x.ico,0")}});
             // A "%1" icon means the file's own icon, not a path, so OwnIcon is not reported.
             p.machineKey("Software\\Classes\\OwnIcon\\DefaultIcon", {{"", T::text("%1")}});
             // Dangling names a CLSID that has no key, so it is reported. Bound's CLSID has a key
             // under CLSID, so it is not.
             p.machineKey("Software\\Classes\\Dangling\\CLSID",
                          {{"", T::text("{00000000-1111-2222-3333-444444444444}")}});
             p.machineKey("Software\\Classes\\Bound\\CLSID",
                          {{"", T::text("{00000000-1111-2222-3333-555555555555}")}});
             p.machineKey("Software\\Classes\\CLSID\\{00000000-1111-2222-3333-555555555555}",
                          {{"", T::text("bound")}});
             // The reported key ends with the value name AppID, and the data is the missing AppID.
             // noappid.exe has no AppID value, so nothing is checked for it.
             p.machineKey("Software\\Classes\\AppID\\gone.exe",
                          {{"AppID", T::text("{99999999-1111-2222-3333-444444444444}")}});
             p.machineKey("Software\\Classes\\AppID\\noappid.exe", {{"x", T::text("y")}});
         },
         {
                 // Each stored key once, under the merged view that shows it.
                 {"Missing ProgID", hkcr + ".gone", "Gone.Prog"},
                 {"Missing CLSID", hkcr + "Dangling\\CLSID", ""},
                 {"Invalid ProgID File", hkcr + "EmptyClass", ""},
                 {"Invalid File", hkcr + "Icons\\DefaultIcon", ""},
                 {"Missing AppID", hkcr + "AppID\\gone.exe\\AppID",
                  "{99999999-1111-2222-3333-444444444444}"},
         }},
        {"classKeysStoredTwice",
         RegistryCategories::ActiveXAndCom,
         [](T &p) {
             // The same dangling CLSID is stored three times: under Both in the machine store,
             // under Both in the user store, and under UserOnly in the user store only.
             const std::string gone = "{00000000-1111-2222-3333-444444444444}";
             p.machineKey("Software\\Classes\\Both\\CLSID", {{"", T::text(gone)}});
             p.userKey("Software\\Classes\\Both\\CLSID", {{"", T::text(gone)}});
             p.userKey("Software\\Classes\\UserOnly\\CLSID", {{"", T::text(gone)}});
         },
         {
                 // Two stored keys behind one merged name are told apart by their stores.
                 {"Missing CLSID", hklmClasses + "Both\\CLSID", ""},
                 {"Missing CLSID", "HKEY_CURRENT_USER\\SOFTWARE\\Classes\\Both\\CLSID", ""},
                 {"Missing CLSID", hkcr + "UserOnly\\CLSID", ""},
         }},
        {"fileTypeVerbs",
         RegistryCategories::ActiveXAndCom,
         [](T &p) {
             p.prefix().writeFile("windows/system32/rundll32.exe");
             p.prefix().writeFile("Program Files/App/app.exe");
             const std::string c = "Software\\Classes\\";
             // Only the missing program is reported, and the row's key is the verb (shell\\open),
             // not its command subkey, while the data keeps the whole command line with its
             // arguments.
             p.machineKey(c + "Doc.File\\shell\\open\\command",
                          {{"", T::text("\"C:\\Program Files\\Gone\\gone.exe\" \"%1\"")}});
             p.machineKey(c + "Doc.File\\shell\\print\\command",
                          {{"", T::text("\"C:\\Program Files\\App\\app.exe\" /p \"%1\"")}});
             // The unquoted path contains spaces but still resolves to the existing app.exe, so
             // this verb is not reported.
             p.machineKey(c + "Doc.File\\shell\\edit\\command",
                          {{"", T::text("C:\\Program Files\\App\\app.exe /e %1")}});
             // A command that starts with "%1" runs the file itself, so it names no program to
             // check.
             p.machineKey(c + "exefile\\shell\\open\\command", {{"", T::text("\"%1\" %*")}});
             // rundll32.exe exists in system32, so this verb is not reported. The none verb has a
             // command key with no value, so it yields no row.
             p.machineKey(c + "Lib.File\\shell\\run\\command",
                          {{"", T::text("rundll32.exe lib.dll,Entry %1")}});
             p.machineKey(c + "Lib.File\\shell\\none\\command");
             // The program's folder is there, the program is not.
             p.machineKey(c + ".xdoc\\shell\\open\\command",
                          {{"", T::text("C:\\Program Files\\App\\missing.exe %1")}});
         },
         {
                 {"Missing Program", hkcr + ".xdoc\\shell\\open",
                  "C:\\Program Files\\App\\missing.exe %1"},
                 {"Missing Program", hkcr + "Doc.File\\shell\\open",
                  "\"C:\\Program Files\\Gone\\gone.exe\" \"%1\""},
         }},
        {"wineOwnExtensions",
         RegistryCategories::ActiveXAndCom,
         [](T &p) {
             // A Software\\Wine key with a Version value marks the prefix as made by Wine. Wine's
             // own .dll entry, with its dllfile class and Content Type, is then not reported, even
             // though dllfile has no key.
             p.machineKey("Software\\Wine", {{"Version", T::text("8.0")}});
             p.machineKey("Software\\Classes\\.dll",
                          {{"", T::text("dllfile")},
                           {"Content Type", T::text("application/x-msdownload")}});
             // The same class with another content type is not what Wine writes.
             p.machineKey("Software\\Classes\\.xsl",
                          {{"", T::text("xslfile")}, {"Content Type", T::text("text/plain")}});
         },
         {{"Missing ProgID", hkcr + ".xsl", "xslfile"}}},
        {"wineOwnExtensionsOutsideWine",
         RegistryCategories::ActiveXAndCom,
         [](T &p) {
             // The same .dll entry is reported once the Software\\Wine key is absent.
             p.machineKey("Software\\Classes\\.dll",
                          {{"", T::text("dllfile")},
                           {"Content Type", T::text("application/x-msdownload")}});
         },
         {{"Missing ProgID", hkcr + ".dll", "dllfile"}}},
        {"unusedExtensions",
         RegistryCategories::UnusedFileExtensions,
         [](T &p) {
             // notepad.exe exists in the windows folder, so .withlist and .verb lead to a real
             // program.
             p.prefix().writeFile("windows/notepad.exe");
             const std::string c = "Software\\Classes\\";
             p.machineKey(c + "Good.Prog", {{"", T::text("Good")}});
             // .blank names an empty class, .gonewith lists only a class that is missing, and
             // .oldlist lists only gone.exe. These three are the only ones reported.
             p.machineKey(c + ".blank", {{"", T::text("")}});
             p.machineKey(c + ".gonewith\\OpenWithProgids", {{"Gone.Prog", T::text("")}});
             p.machineKey(c + ".oldlist\\OpenWithList",
                          {{"a", T::text("gone.exe")}, {"MRUList", T::text("a")}});
             // An extension with no values at all is not reported here. Neither is one that
             // carries only a content type, a perceived type or a persistent handler.
             p.machineKey(c + ".empty");
             p.machineKey(c + ".typed", {{"Content Type", T::text("text/plain")}});
             p.machineKey(c + ".perceived", {{"PerceivedType", T::text("text")}});
             p.machineKey(c + ".handled\\PersistentHandler", {{"", T::text("{0}")}});
             p.machineKey(c + ".withprog\\OpenWithProgids", {{"Good.Prog", T::text("")}});
             p.machineKey(c + ".withlist\\OpenWithList", {{"a", T::text("notepad.exe")}});
             p.machineKey(c + ".verb\\shell\\open\\command", {{"", T::text("notepad.exe %1")}});
             p.machineKey(c + ".named", {{"", T::text("Good.Prog")}});
         },
         {
                 {"Unused Extension", hkcr + ".blank", ""},
                 {"Unused Extension", hkcr + ".gonewith", ""},
                 {"Unused Extension", hkcr + ".oldlist", ""},
         }},
        {"services",
         RegistryCategories::WindowsServices,
         [](T &p) {
             // here.sys and svc.exe exist, so every ImagePath form below that resolves to them
             // goes unreported.
             p.prefix().writeFile("windows/system32/drivers/here.sys");
             p.prefix().writeFile("windows/system32/svc.exe");
             const std::string s = "System\\CurrentControlSet\\Services\\";
             p.machineKey(s + "Gone", {{"ImagePath", T::text("C:\\gone\\svc.exe -k x")}});
             // A relative ImagePath is resolved against the windows folder: gone.sys is missing
             // there, while Relative's here.sys is found.
             p.machineKey(s + "GoneRelative",
                          {{"ImagePath", T::text("system32\\drivers\\gone.sys")}});
             p.machineKey(s + "Relative", {{"ImagePath", T::text("system32\\drivers\\here.sys")}});
             p.machineKey(s + "SystemRoot",
                          {{"ImagePath", T::text("\\SystemRoot\\system32\\drivers\\here.sys")}});
             p.machineKey(s + "Expanded",
                          {{"ImagePath", "str(2):\"%SystemRoot%\\\\system32\\\\svc.exe -k y\""}});
             p.machineKey(
                     s + "NtPath",
                     {{"ImagePath", T::text("\\??\\C:\\windows\\system32\\drivers\\here.sys")}});
             p.machineKey(s + "Quoted",
                          {{"ImagePath", T::text("\"C:\\windows\\system32\\svc.exe\"")}});
             // A service without an ImagePath is not checked.
             p.machineKey(s + "NoImage", {{"Type", T::dword(1)}});
             // This entry is not reported, even though the prefix holds no such file.
             p.machineKey(s + "FontCache3.0.0.0",
                          {{"ImagePath", T::text("C:\\windows\\Microsoft.NET\\Framework\\v3.0\\"
                                                 "wpf\\PresentationFontCache.exe")}});
         },
         {
                 {"Invalid File", "HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Gone",
                  "C:\\gone\\svc.exe -k x"},
                 {"Invalid File",
                  "HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\GoneRelative",
                  "system32\\drivers\\gone.sys"},
         }},
        {"uninstallEntries",
         RegistryCategories::ApplicationInfo,
         [](T &p) {
             const std::string u = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
             // An entry with only a subkey is reported as Invalid RegKey with empty data.
             p.machineKey(u + "Empty\\Sub");
             // An entry with WindowsInstaller set to 1 is not reported, even though its icon is
             // missing.
             p.machineKey(u + "Msi", {{"WindowsInstaller", T::dword(1)},
                                      {"DisplayIcon", T::text("C:\\gone\\a.ico")}});
             // Each missing value is reported on its own, with the value name appended to the key
             // and empty data.
             p.machineKey(u + "Nameless", {{"Publisher", T::text("p")}});
             p.machineKey(u + "NamelessRuns", {{"UninstallString", T::text("C:\\gone\\u.exe")}});
             // Each bad value gets its own row. DisplayIcon and InstallSource put the value name
             // in the key and the stored text in the data, while InstallLocation keeps the entry's
             // key and puts the value name in the data.
             p.machineKey(u + "Broken", {{"DisplayName", T::text("Broken")},
                                         {"DisplayIcon", T::text("C:\\gone\\b.ico,0")},
                                         {"InstallLocation", T::text("C:\\gone\\b")},
                                         {"InstallSource", T::text("D:\\nodrive\\b")}});
             p.machineKey(u + "Fine", {{"DisplayName", T::text("Fine")},
                                       {"InstallLocation", T::text("C:\\windows\\win.ini")}});
             p.prefix().writeFile("windows/win.ini");
             const std::string cache =
                     "Software\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\";
             // ARPCache entries without a matching Uninstall entry are reported as Obsolete
             // RegKey. Fine has a matching entry, so it is kept.
             p.userKey(cache + "Fine", {{"x", T::dword(1)}});
             p.userKey(cache + "Gone", {{"x", T::dword(1)}});
         },
         {
                 {"Invalid RegKey", uninstall + "Broken\\DisplayIcon", "C:\\gone\\b.ico,0"},
                 {"Invalid RegKey", uninstall + "Broken", "InstallLocation"},
                 {"Invalid RegKey", uninstall + "Broken\\InstallSource", "D:\\nodrive\\b"},
                 {"Invalid RegKey", uninstall + "Empty", ""},
                 {"Invalid RegKey", uninstall + "Nameless\\DisplayName", ""},
                 {"Invalid RegKey", uninstall + "Nameless\\UninstallString", ""},
                 // Its uninstaller is missing and it names no install folder: the program is gone.
                 {"Missing Program", uninstall + "NamelessRuns", "C:\\gone\\u.exe"},
                 {"Obsolete RegKey",
                  "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                  "Management\\ARPCache\\Gone",
                  ""},
         }},
        {"programsThatAreGone",
         RegistryCategories::ApplicationInfo,
         [](T &p) {
             const std::string u = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
             p.prefix().writeFile("Program Files/Kept/uninstall.exe");
             p.prefix().writeFile("Program Files/Folder/readme.txt");
             // Both the uninstaller and the install folder are missing, so the whole entry gets
             // one Missing Program row. The missing DisplayIcon and InstallLocation get no rows of
             // their own.
             p.machineKey(u + "Gone", {{"DisplayName", T::text("Gone")},
                                       {"DisplayIcon", T::text("C:\\Program Files\\Gone\\g.exe")},
                                       {"UninstallString",
                                        T::text("\"C:\\Program Files\\Gone\\uninstall.exe\" /S")},
                                       {"InstallLocation", T::text("C:\\Program Files\\Gone")}});
             // Its uninstaller is there: not gone, whatever its folder says.
             p.machineKey(u + "Kept", {{"DisplayName", T::text("Kept")},
                                       {"UninstallString",
                                        T::text("\"C:\\Program Files\\Kept\\uninstall.exe\"")},
                                       {"InstallLocation", T::text("C:\\Program Files\\Gone")}});
             // Its uninstaller is gone but its folder is still there.
             p.machineKey(u + "Folder",
                          {{"DisplayName", T::text("Folder")},
                           {"UninstallString", T::text("C:\\Program Files\\Folder\\uninstall.exe")},
                           {"InstallLocation", T::text("C:\\Program Files\\Folder\\")}});
             // A Windows Installer entry whose command is MsiExec is not reported.
             p.machineKey(u + "{11111111-2222-3333-4444-555555555555}",
                          {{"DisplayName", T::text("Msi")},
                           {"WindowsInstaller", T::dword(1)},
                           {"UninstallString", T::text("MsiExec.exe /X{1}")}});
             // The same check covers Uninstall entries in the user store and under Wow6432Node.
             p.userKey("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mine",
                       {{"DisplayName", T::text("Mine")},
                        {"UninstallString", T::text("C:\\users\\gone\\unins000.exe")}});
             p.machineKey(
                     "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Old",
                     {{"DisplayName", T::text("Old")},
                      {"UninstallString", T::text("C:\\Program Files (x86)\\Old\\u.exe")}});
         },
         {
                 {"Missing Program", uninstall + "Gone",
                  "\"C:\\Program Files\\Gone\\uninstall.exe\" /S"},
                 {"Missing Program",
                  "HKEY_CURRENT_"
                  "USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mine",
                  "C:\\users\\gone\\unins000.exe"},
                 {"Missing Program",
                  "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\"
                  "Uninstall\\Old",
                  "C:\\Program Files (x86)\\Old\\u.exe"},
         }},
        {"programPaths",
         RegistryCategories::ApplicationPaths,
         [](T &p) {
             const std::string a = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
             // An entry with BlockOnTSNonInstallMode set is not reported, even though its program
             // is missing.
             p.machineKey(a + "blocked.exe", {{"", T::text("C:\\gone\\blocked.exe")},
                                              {"BlockOnTSNonInstallMode", T::dword(1)}});
             // An entry without a default value is reported as Invalid Reg Key, spelled with the
             // space.
             p.machineKey(a + "empty.exe", {{"Path", T::text("C:\\tools")}});
             p.machineKey(a + "gone.exe", {{"", T::text("C:\\gone\\gone.exe")}});
             // The default path is missing, but tool.exe exists in the folder named by Path (the
             // trailing semicolon is allowed), so this entry is not reported.
             p.machineKey(a + "tool.exe", {{"", T::text("C:\\elsewhere\\tool.exe")},
                                           {"Path", T::text("C:\\tools;")}});
             p.prefix().writeFile("tools/tool.exe");
         },
         {
                 {"Invalid Reg Key", appPaths + "empty.exe", ""},
                 {"Invalid File", appPaths + "gone.exe", "C:\\gone\\gone.exe"},
         }},
        {"installerFoldersListedUnderProgramPaths",
         RegistryCategories::Installer,
         [](T &p) {
             p.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders",
                          {{"C:\\gone\\", T::text("")}, {"C:\\windows\\", T::text("")}});
         },
         {
                 {"Invalid File",
                  "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\"
                  "Folders\\C:\\gone\\",
                  ""},
         }},
        {"emptyVendorKeys",
         RegistryCategories::SoftwareSetting,
         [](T &p) {
             // Of the empty keys, only HKEY_LOCAL_MACHINE's "Policies" is left out. The user
             // store's lower-case "policies" is reported, and so is EmptyVendor. Vendor has a
             // subkey with values, so it is kept.
             p.machineKey("Software\\Policies");
             p.machineKey("Software\\EmptyVendor");
             p.machineKey("Software\\Vendor\\Product", {{"x", T::text("y")}});
             p.userKey("Software\\policies");
         },
         {
                 {"No RegKey", "HKEY_LOCAL_MACHINE\\SOFTWARE\\EmptyVendor", ""},
                 {"No RegKey", "HKEY_CURRENT_USER\\SOFTWARE\\policies", ""},
         }},
        {"runCommands",
         RegistryCategories::Startup,
         [](T &p) {
             p.prefix().writeFile("Program Files/App/app.exe");
             // Only bad is reported, keyed by its value name and with its arguments kept in the
             // data. Empty values are skipped, and quoted or unquoted paths with spaces resolve to
             // app.exe.
             p.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                          {{"bad", T::text("C:\\gone\\bad.exe -x")},
                           {"empty", T::text("")},
                           {"quoted", T::text("\"C:\\Program Files\\App\\app.exe\" /s")},
                           {"spaced", T::text("C:\\Program Files\\App\\app.exe /s")}});
             // A missing program under RunOnceEx's numbered subkey is not reported.
             p.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx\\0001",
                          {{"x", T::text("C:\\gone\\x.exe")}});
         },
         {{"Invalid File", run + "bad", "C:\\gone\\bad.exe -x"}}},
        {"driverFiles",
         RegistryCategories::SystemDrivers,
         [](T &p) {
             p.prefix().writeFile("windows/system32/present.acm");
             // Bare file names are looked up in system32: gone.acm is missing there, while
             // present.acm is found.
             p.machineKey(
                     "Software\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32",
                     {{"msacm.gone", T::text("gone.acm")}, {"msacm.here", T::text("present.acm")}});
         },
         {{"Invalid File",
           "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\msacm."
           "gone",
           "gone.acm"}}},
        {"sharedLibraries",
         RegistryCategories::MissingSharedDlls,
         [](T &p) {
             p.prefix().writeFile("windows/system32/here.dll");
             // The value names are file paths, and the counts are ignored. The reported key
             // appends the missing path to the SharedDLLs key, and the data is empty.
             p.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
                          {{"C:\\gone\\gone.dll", T::dword(1)},
                           {"C:\\windows\\system32\\here.dll", T::dword(2)}});
         },
         {{"Invalid File",
           "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs\\C:"
           "\\gone\\"
           "gone.dll",
           ""}}},
        {"soundSchemesUnderEachEvent",
         RegistryCategories::SoundEvents,
         [](T &p) {
             p.prefix().writeFile("windows/media/ding.wav");
             const std::string apps = "AppEvents\\Schemes\\Apps\\";
             // A scheme directly under Apps is not under an event, so its missing file is not
             // reported.
             p.userKey(apps + ".Current", {{"", T::text("C:\\gone\\direct.wav")}});
             // Only the .CURRENT scheme under an event is checked, and its case does not matter. A
             // missing .Default is not reported, and an empty .Current is skipped.
             p.userKey(apps + "App\\Ev\\.CURRENT", {{"", T::text("C:\\gone\\event.wav")}});
             p.userKey(apps + "App\\Ev\\.Modified",
                       {{"", T::text("C:\\windows\\media\\ding.wav")}});
             p.userKey(apps + "App\\Ev\\.Default", {{"", T::text("C:\\gone\\default.wav")}});
             p.userKey(apps + "Explorer\\Navigating\\.Current", {{"", T::text("")}});
         },
         {{"Invalided File", sounds + "App\\Ev\\.CURRENT", "C:\\gone\\event.wav"}}},
        {"historyLists",
         RegistryCategories::HistoryList,
         [](T &p) {
             // Resource strings beginning with "@" and the LangID value are not file paths, so
             // only C:\\gone\\prog.exe is reported.
             p.userKey("Software\\Microsoft\\Windows\\ShellNoRoam\\MUICache",
                       {{"@shell32.dll,-1", T::text("x")},
                        {"C:\\gone\\prog.exe", T::text("Prog")},
                        {"LangID", T::dword(9)}});
             const std::string recent =
                     "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs";
             // Each numbered RecentDocs value holds a UTF-16 name, which is looked for as a .lnk
             // in the Recent folder: "12" becomes {recent}\\doc.txt.lnk. The all-zero value "3" is
             // reported as Invalid RegKey, and MRUListEx is not checked.
             p.userKey(recent, {{"12", T::utf16Binary("doc.txt")},
                                {"3", "hex:00,00,00,00"},
                                {"MRUListEx", "hex:0c,00,00,00"}});
             p.userKey(recent + "\\.txt", {{"0", T::utf16Binary("other.txt")}});
         },
         {
                 {"Invalid File",
                  "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\ShellNoRoam\\MUICache\\C:\\gone"
                  "\\prog.exe",
                  ""},
                 {"Invalid File", recentDocs.substr(0, recentDocs.size() - 1) + "\\12",
                  "{recent}\\doc.txt.lnk"},
                 {"Invalid RegKey", recentDocs + "3", ""},
                 {"Invalid File", recentDocs + ".txt\\0", "{recent}\\other.txt.lnk"},
         }},
        {"fontFiles",
         RegistryCategories::WindowsFonts,
         [](T &p) {
             // Bare font file names are looked up in windows/Fonts, so only gone.ttf is missing.
             p.prefix().writeFile("windows/Fonts/infolder.ttf");
             p.machineKey("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
                          {{"Gone (TrueType)", T::text("gone.ttf")},
                           {"In Folder (TrueType)", T::text("infolder.ttf")}});
         },
         {{"Invalid File", fonts + "Gone (TrueType)", ""}}},
        {"winesCodePageFonts",
         RegistryCategories::WindowsFonts,
         [](T &p) {
             // With a Codepages value in Wine's font settings, the raster font Courier is not
             // reported even though its file is missing. A .fon given with a full path, like
             // Placed, still is.
             p.userKey("Software\\Wine\\Fonts", {{"Codepages", T::text("1252,437")}});
             p.machineKey("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
                          {{"Courier", T::text("coure.fon")},
                           {"Gone (TrueType)", T::text("gone.ttf")},
                           {"Placed", T::text("C:\\gone\\placed.fon")}});
         },
         {
                 {"Invalid File", fonts + "Gone (TrueType)", ""},
                 {"Invalid File", fonts + "Placed", ""},
         }},
        {"rasterFontsOutsideWine",
         RegistryCategories::WindowsFonts,
         [](T &p) {
             // Without that Codepages value, the same Courier entry is reported.
             p.machineKey("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
                          {{"Courier", T::text("coure.fon")}});
         },
         {{"Invalid File", fonts + "Courier", ""}}},
        {"helpFiles",
         RegistryCategories::HelpFiles,
         [](T &p) {
             // Each value name is a help file, and its data is a folder. Only gone.chm, whose
             // folder is missing, is reported. An empty folder value is not.
             p.machineKey("Software\\Microsoft\\Windows\\HTML Help",
                          {{"gone.chm", T::text("C:\\gonefolder")},
                           {"nofolder.chm", T::text("")},
                           {"infolder.chm", T::text("C:\\windows")}});
         },
         {{"Invalid File", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\HTML Help\\gone.chm",
           "C:\\gonefolder"}}},
};

class CategoryScan : public testing::TestWithParam<ScanCase>
{};

// Each problem becomes one "problem | key | data" line, so a failure shows every field of every
// row that differs, in order.
TEST_P(CategoryScan, FindsWhatIsMissingAndNothingElse)
{
    const ScanCase &scanCase = GetParam();
    RegistryTestPrefix prefix;
    scanCase.build(prefix);
    prefix.install();

    RegistryCleaner cleaner;
    cleaner.setAllCategoriesChecked(false);
    cleaner.setCategoryChecked(scanCase.category, true);
    cleaner.scan();

    // Recent documents are expected in the Recent folder that reference_checks resolves for id 8.
    const QString recent = reference_checks::specialFolderPath(8);
    std::vector<std::string> expected;
    for (const Row &row : scanCase.rows) {
        std::string data = row.data;
        // Only the first "{recent}" in a row is replaced, and 8 is the placeholder's length. For
        // example, "{recent}\\doc.txt.lnk" becomes the Recent path followed by "\\doc.txt.lnk".
        if (const auto at = data.find("{recent}"); at != std::string::npos)
            data.replace(at, 8, recent.toStdString());
        expected.push_back(row.problem + " | " + row.registryKey + " | " + data);
    }
    std::vector<std::string> found;
    for (const ProblemRecord &record : cleaner.problems())
        found.push_back(
                (record.problem + " | " + record.registryKey + " | " + record.data).toStdString());
    EXPECT_EQ(found, expected);
    // The scan ends in ScanDone whether or not it found anything.
    EXPECT_EQ(cleaner.state(), ScanState::ScanDone);
}

// Each case runs under its own name, for example
// RegistryCleaner/CategoryScan.FindsWhatIsMissingAndNothingElse/classKeys.
INSTANTIATE_TEST_SUITE_P(RegistryCleaner, CategoryScan, testing::ValuesIn(scanCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A prefix with one problem in each of four categories.
void buildMixed(RegistryTestPrefix &prefix)
{
    // The problems are EmptyClass (ActiveX and COM), the Uninstall entry with only a subkey
    // (Application Info), a missing Installer folder (Installer) and an empty vendor key (Software
    // Setting), four in all.
    prefix.machineKey("Software\\Classes\\EmptyClass");
    prefix.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Empty\\Sub");
    prefix.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\Folders",
                      {{"C:\\gone\\", T::text("")}});
    prefix.machineKey("Software\\EmptyVendor");
}

TEST(RegistryScan, ListsCategoriesInTheScanOrder)
{
    RegistryTestPrefix prefix;
    buildMixed(prefix);
    prefix.install();
    RecordingSink sink;
    RegistryCleaner cleaner(&sink);
    // All the default categories stay checked except Application Paths.
    cleaner.setCategoryChecked(RegistryCategories::ApplicationPaths, false);
    cleaner.scan();

    QStringList categories;
    for (const ProblemRecord &record : cleaner.problems()) {
        // Consecutive problems of the same category are merged into one entry, so the list shows
        // the order of the category groups.
        if (categories.isEmpty() || categories.last() != record.categoryName)
            categories.append(record.categoryName);
    }
    // The Installer's problem is listed under "Application Paths", even with that unchecked.
    EXPECT_EQ(categories, QStringList({"Application Info", "Software Setting", "ActiveX and COM",
                                       "Application Paths"}));
    // Eleven categories start: the fourteen, less Application Paths and the two that are unchecked
    // by default. The started texts use the cleaner's own spelling.
    EXPECT_EQ(sink.categories,
              QStringList({"Scaning Application Info", "Scaning Software Setting",
                           "Scaning Sound Events", "Scaning Startup", "Scaning System Drivers",
                           "Scaning Missing Shared DLLs", "Scaning Windows Fonts",
                           "Scaning Help Files", "Scaning History List", "Scaning ActiveX and COM",
                           "Scaning Installer"}));
    // The Installer's problem keeps the ApplicationPaths category index, not just that name.
    EXPECT_EQ(cleaner.problems().last().category, RegistryCategories::ApplicationPaths);
}

TEST(RegistryScan, LeavesOutExtensionsAndServicesUnlessAsked)
{
    RegistryCleaner cleaner;
    // By default every category is checked except UnusedFileExtensions and WindowsServices.
    for (int index = 0; index < RegistryCategories::count; ++index)
        EXPECT_EQ(cleaner.isCategoryChecked(index),
                  index != RegistryCategories::UnusedFileExtensions &&
                          index != RegistryCategories::WindowsServices)
                << index;
}

TEST(RegistryScan, WithoutCheckedCategoriesScansNothing)
{
    RegistryTestPrefix prefix;
    buildMixed(prefix);
    prefix.install();
    RecordingSink sink;
    RegistryCleaner cleaner(&sink);
    cleaner.setAllCategoriesChecked(false);
    cleaner.scan();
    EXPECT_TRUE(cleaner.problems().isEmpty());
    EXPECT_TRUE(sink.categories.isEmpty());
    // With nothing to scan, no category starts and the sink is never asked to repaint, but the
    // state still becomes ScanDone.
    EXPECT_EQ(sink.repaints, 0);
    EXPECT_EQ(cleaner.state(), ScanState::ScanDone);
}

TEST(RegistryScan, ShowsEveryRunKeyEvenWhenNoneExists)
{
    RegistryTestPrefix prefix;
    prefix.install();
    RecordingSink sink;
    RegistryCleaner cleaner(&sink);
    cleaner.setAllCategoriesChecked(false);
    cleaner.setCategoryChecked(RegistryCategories::Startup, true);
    cleaner.scan();
    // All sixteen Run keys are shown as items, even in an empty prefix.
    ASSERT_EQ(sink.items.size(), 16);
    // Items come through lineBrokenText, which breaks after 65 characters:
    // "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Poli" is exactly 65
    // characters long.
    EXPECT_EQ(sink.items.first().toStdString(),
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Poli\r\n"
              "cies\\Explorer\\Run");
    // One repaint for the category's start, one for each item shown.
    EXPECT_EQ(sink.repaints, 17);
}

TEST(RegistryScan, StopKeepsWhatWasFoundAndRecordsNothingMore)
{
    RegistryTestPrefix prefix;
    buildMixed(prefix);
    prefix.install();
    RecordingSink sink;
    RegistryCleaner cleaner(&sink);
    sink.cleaner = &cleaner;
    // The stop is requested when the second problem is added, which is the Software Setting one.
    // The test expects three categories to have started and no problem recorded after that point.
    sink.stopAfter = 2;
    cleaner.scan();
    EXPECT_EQ(sink.added.size(), 2);
    ASSERT_EQ(cleaner.problems().size(), 2);
    EXPECT_EQ(cleaner.problems().at(1).categoryName, "Software Setting");
    EXPECT_EQ(sink.categories.size(), 3);
    EXPECT_EQ(cleaner.state(), ScanState::ScanDone);

    // A new scan starts afresh.
    sink.stopAfter = 0;
    // The earlier stop request no longer holds: the second scan finds all four problems of
    // buildMixed.
    cleaner.scan();
    EXPECT_EQ(cleaner.problems().size(), 4);
}

TEST(RegistryScan, FindProblemIgnoresCaseAndGivesAnEmptyRecordOtherwise)
{
    RegistryTestPrefix prefix;
    buildMixed(prefix);
    prefix.install();
    RegistryCleaner cleaner;
    cleaner.scan();
    // The lookup ignores case, so the lower-cased key still finds the EmptyVendor record.
    EXPECT_EQ(cleaner.findProblem("hkey_local_machine\\software\\emptyvendor").problem,
              "No RegKey");
    const ProblemRecord none = cleaner.findProblem("HKEY_LOCAL_MACHINE\\SOFTWARE\\Nothing");
    // A key that was not found gives a default record, with problem, key and fix path all empty.
    EXPECT_TRUE(none.problem.isEmpty() && none.registryKey.isEmpty() && none.fixPath.isEmpty());
}

struct LineCase
{
    // length is the number of input characters, and lines holds the expected length of each line
    // after breaking.
    int length;
    std::vector<int> lines;
};

class LineBreaks : public testing::TestWithParam<LineCase>
{};

TEST_P(LineBreaks, BreakIntoLinesOf65)
{
    QString text;
    // The text cycles through a to z, so a dropped or moved character would show up in the joined
    // comparison below.
    for (int i = 0; i < GetParam().length; ++i)
        text.append(QChar(u'a' + i % 26));
    const QString broken = RegistryCleaner::lineBrokenText(text);
    std::vector<int> lengths;
    for (const QString &line : broken.split(QStringLiteral("\r\n")))
        lengths.push_back(static_cast<int>(line.size()));
    EXPECT_EQ(lengths, GetParam().lines);
    // Joining the lines back must give the original text, which shows that breaking only inserts
    // "\r\n".
    EXPECT_EQ(QString(broken).remove(QStringLiteral("\r\n")), text);
}

// Empty text gives one empty line, and text of exactly 65 or 325 characters gives no trailing
// empty line. For 400 characters the remainder after five full lines stays together: 400 = 5 × 65
// + 75.
INSTANTIATE_TEST_SUITE_P(RegistryCleaner, LineBreaks,
                         testing::Values(LineCase{0, {0}}, LineCase{65, {65}},
                                         LineCase{66, {65, 1}}, LineCase{70, {65, 5}},
                                         LineCase{325, {65, 65, 65, 65, 65}},
                                         LineCase{400, {65, 65, 65, 65, 65, 75}}));

TEST(RegistryCategoriesTable, NamesAndOrder)
{
    // indexOf matches names regardless of case and returns -1 for an unknown name. The table holds
    // 14 categories.
    EXPECT_EQ(RegistryCategories::all().size(), 14);
    EXPECT_EQ(RegistryCategories::indexOf("windows fonts"), RegistryCategories::WindowsFonts);
    EXPECT_EQ(RegistryCategories::indexOf("Nothing"), -1);
    // scanPlace is each category's 1-based position in scanOrder.
    for (qsizetype place = 0; place < RegistryCategories::scanOrder().size(); ++place)
        EXPECT_EQ(RegistryCategories::at(RegistryCategories::scanOrder().at(place))->scanPlace,
                  place + 1);
}

} // namespace
