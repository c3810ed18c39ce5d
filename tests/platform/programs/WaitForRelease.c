// A program that runs until the test lets it go: it writes "<name>.started" beside itself, waits
// until "<name>.release" lies there (at most five minutes), writes "<name>.done" and exits with 7.
// Given "/restart" it behaves as an uninstaller that restarts itself: it starts its own file again,
// without that switch, and exits with 5 at once.
#include <windows.h>

static wchar_t g_path[MAX_PATH + 16];

static void besideMe(const wchar_t *extension, wchar_t *path)
{
    lstrcpyW(path, g_path);
    lstrcpyW(path + lstrlenW(path) - 4, extension);
}

static int touch(const wchar_t *extension)
{
    wchar_t path[MAX_PATH + 16];
    besideMe(extension, path);
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    CloseHandle(file);
    return 1;
}

int wmain(int argc, wchar_t **argv)
{
    const DWORD length = GetModuleFileNameW(NULL, g_path, MAX_PATH);
    if (length < 4 || length >= MAX_PATH)
        return 255;
    if (argc > 1 && lstrcmpW(argv[1], L"/restart") == 0) {
        wchar_t commandLine[MAX_PATH + 8] = L"\"";
        lstrcatW(commandLine, g_path);
        lstrcatW(commandLine, L"\"");
        STARTUPINFOW startup;
        ZeroMemory(&startup, sizeof startup);
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process;
        if (!CreateProcessW(g_path, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup,
                            &process))
            return 254;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return 5;
    }
    if (!touch(L".started"))
        return 253;
    wchar_t release[MAX_PATH + 16];
    besideMe(L".release", release);
    for (int wait = 0; GetFileAttributesW(release) == INVALID_FILE_ATTRIBUTES; ++wait) {
        if (wait >= 15000)
            return 9;
        Sleep(20);
    }
    return touch(L".done") ? 7 : 252;
}
