/* Prints what a Windows program on the prefix is told about the system, one "name=value" line
 * each: the version of RtlGetVersion (the one Wine is set to, without the compatibility answer
 * of GetVersionExW), the edition of GetProductInfo, the native processor architecture, the
 * computer name and Wine's own version. */
#include <windows.h>
#include <stdio.h>

typedef LONG(WINAPI *RtlGetVersionFunction)(OSVERSIONINFOEXW *);
typedef const char *(CDECL *WineGetVersionFunction)(void);

int wmain(void)
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    RtlGetVersionFunction rtlGetVersion =
            (RtlGetVersionFunction)(void *)GetProcAddress(ntdll, "RtlGetVersion");
    WineGetVersionFunction wineGetVersion =
            (WineGetVersionFunction)(void *)GetProcAddress(ntdll, "wine_get_version");
    OSVERSIONINFOEXW version;
    ZeroMemory(&version, sizeof version);
    version.dwOSVersionInfoSize = sizeof version;
    if (!rtlGetVersion || rtlGetVersion(&version) != 0)
        return 1;
    DWORD edition = 0;
    GetProductInfo(version.dwMajorVersion, version.dwMinorVersion, 0, 0, &edition);
    SYSTEM_INFO system;
    GetNativeSystemInfo(&system);
    WCHAR name[MAX_COMPUTERNAME_LENGTH + 64];
    DWORD size = sizeof name / sizeof name[0];
    if (!GetComputerNameW(name, &size))
        name[0] = 0;
    printf("platform=%lu\n", (unsigned long)version.dwPlatformId);
    printf("major=%lu\nminor=%lu\nbuild=%lu\n", (unsigned long)version.dwMajorVersion,
           (unsigned long)version.dwMinorVersion, (unsigned long)version.dwBuildNumber);
    printf("servicePack=%ls\n", version.szCSDVersion);
    printf("servicePackMajor=%u\nservicePackMinor=%u\n", version.wServicePackMajor,
           version.wServicePackMinor);
    printf("suiteMask=%u\nproductType=%u\n", version.wSuiteMask, version.wProductType);
    printf("edition=%lu\n", (unsigned long)edition);
    printf("architecture=%u\n", system.wProcessorArchitecture);
    printf("computerName=%ls\n", name);
    printf("wine=%s\n", wineGetVersion ? wineGetVersion() : "");
    return 0;
}
