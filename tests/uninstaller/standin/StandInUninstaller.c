/* A stand-in uninstaller for the uninstaller's interop test. It writes the command line it got
 * (GetCommandLineW, as UTF-8) to "commandline.txt" beside itself, then waits while a file "hold"
 * lies beside itself (at most two minutes), so that the test can look at the waiting page. Given
 * the switch /removeentry it deletes its uninstall entry, as a real uninstaller does, and it ends
 * with exit code 3. */
#include <windows.h>

#include <wchar.h>

static const wchar_t entryKey[] =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\NimbraStandIn";

static void besideMe(wchar_t *path, DWORD size, const wchar_t *name)
{
    DWORD length = GetModuleFileNameW(NULL, path, size);
    while (length > 0 && path[length - 1] != L'\\')
        --length;
    path[length] = 0;
    wcsncat(path, name, size - length - 1);
}

int wmain(void)
{
    const wchar_t *commandLine = GetCommandLineW();
    wchar_t path[MAX_PATH * 2];
    char text[8192];
    int bytes = WideCharToMultiByte(CP_UTF8, 0, commandLine, -1, text, sizeof text, NULL, NULL);
    if (bytes <= 0)
        return 1;
    besideMe(path, MAX_PATH * 2, L"commandline.txt");
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, text, (DWORD)(bytes - 1), &written, NULL);
    CloseHandle(file);

    besideMe(path, MAX_PATH * 2, L"hold");
    for (int wait = 0; wait < 2400 && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; ++wait)
        Sleep(50);

    if (wcsstr(commandLine, L"/removeentry"))
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, entryKey);
    return 3;
}
