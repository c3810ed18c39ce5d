// Writes the command line it received (GetCommandLineW) to the file named like the program with
// ".txt" instead of ".exe", in UTF-8, and exits with the number of arguments it was given.
#include <windows.h>

#include <shellapi.h>

int wmain(void)
{
    const wchar_t *line = GetCommandLineW();
    int count = 0;
    LocalFree(CommandLineToArgvW(line, &count));

    wchar_t path[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    if (length < 4 || length >= MAX_PATH)
        return 255;
    lstrcpyW(path + length - 4, L".txt");

    char text[65536];
    const int size = WideCharToMultiByte(CP_UTF8, 0, line, -1, text, sizeof text, NULL, NULL);
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (size <= 0 || file == INVALID_HANDLE_VALUE)
        return 254;
    DWORD written = 0;
    WriteFile(file, text, (DWORD)(size - 1), &written, NULL);
    CloseHandle(file);
    return count - 1;
}
