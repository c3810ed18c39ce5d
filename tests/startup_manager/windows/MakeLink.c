// Saves a shell link through Wine's IShellLinkW: MakeLink FOLDER NAME TARGET [ARGUMENTS]. FOLDER is
// "startup" (the user's Startup folder), "common-startup" (that of all users) or a Windows path.
// Prints the link's path; exits with 1 when a step fails.
#define COBJMACROS
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc < 4 || argc > 5)
        return 2;
    if (FAILED(CoInitialize(NULL)))
        return 1;
    wchar_t path[MAX_PATH];
    if (!wcscmp(argv[1], L"startup") || !wcscmp(argv[1], L"common-startup")) {
        const int folder = argv[1][0] == L's' ? CSIDL_STARTUP : CSIDL_COMMON_STARTUP;
        if (FAILED(SHGetFolderPathW(NULL, folder | CSIDL_FLAG_CREATE, NULL, 0, path)))
            return 1;
    } else {
        lstrcpynW(path, argv[1], MAX_PATH);
    }
    if (lstrlenW(path) + lstrlenW(argv[2]) + 2 > MAX_PATH)
        return 1;
    lstrcatW(path, L"\\");
    lstrcatW(path, argv[2]);
    IShellLinkW *link = NULL;
    if (FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                (void **)&link)))
        return 1;
    int status = 1;
    IPersistFile *file = NULL;
    if (SUCCEEDED(IShellLinkW_SetPath(link, argv[3])) &&
        (argc < 5 || SUCCEEDED(IShellLinkW_SetArguments(link, argv[4]))) &&
        SUCCEEDED(IShellLinkW_QueryInterface(link, &IID_IPersistFile, (void **)&file))) {
        if (SUCCEEDED(IPersistFile_Save(file, path, TRUE))) {
            char printed[4 * MAX_PATH];
            if (WideCharToMultiByte(CP_UTF8, 0, path, -1, printed, sizeof printed, NULL, NULL) > 0)
                puts(printed);
            status = 0;
        }
        IPersistFile_Release(file);
    }
    IShellLinkW_Release(link);
    CoUninitialize();
    return status;
}
