#pragma once

class RegistryScanContext;

// The scan steps, one per scanned category. Each begins with the context's beginCategory(),
// reads the registry through the current machine, reports every key or value it examines and
// every problem it finds to the context, and returns early once the context asks it to stop.
namespace RegistryWalks {

// "ActiveX and COM" (0): class keys and AppID keys of the three class views.
void scanActiveXAndCom(RegistryScanContext &context);

// "Application Info" (1): uninstall entries and the software list's cache entries.
void scanApplicationInfo(RegistryScanContext &context);

// "Application Paths" (2): the program path entries.
void scanApplicationPaths(RegistryScanContext &context);

// "Software Setting" (3): empty vendor keys under the two software branches.
void scanSoftwareSetting(RegistryScanContext &context);

// "Startup" (4): the commands of the run-at-start keys.
void scanStartup(RegistryScanContext &context);

// "System Drivers" (5): the driver files of the driver list.
void scanSystemDrivers(RegistryScanContext &context);

// "Missing Shared DLLs" (6): the library files of the shared-library use counts.
void scanMissingSharedDlls(RegistryScanContext &context);

// "Sound Events" (7): the sound files of the event schemes.
void scanSoundEvents(RegistryScanContext &context);

// "History List" (8): the program-name cache and the recent-documents lists.
void scanHistoryList(RegistryScanContext &context);

// "Windows Fonts" (9): the font files of the font list.
void scanWindowsFonts(RegistryScanContext &context);

// "Help Files" (10): the help files of the two help lists.
void scanHelpFiles(RegistryScanContext &context);

// "Unused File Extensions" (11): extension keys that lead nowhere.
void scanUnusedFileExtensions(RegistryScanContext &context);

// "Windows Services" (13): services whose program file is missing.
void scanWindowsServices(RegistryScanContext &context);

// "Installer" (12): the installer's folder list; its problems are listed under category 2.
void scanInstaller(RegistryScanContext &context);

// The step of a category index; nothing for a category without one.
void scanCategory(int index, RegistryScanContext &context);

} // namespace RegistryWalks
