// Writes how it was started to C:\argsprobe.txt in UTF-8: its command line on the first line, then
// each argument the C runtime split from it on a line of its own. The file is written whole under
// another name and renamed, so a reader never sees half of it.
#include <windows.h>

#include <stdio.h>

static void writeLine(FILE *out, const wchar_t *text)
{
    char buffer[8192];
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL) > 0)
        fputs(buffer, out);
    fputc('\n', out);
}

int wmain(int argc, wchar_t **argv)
{
    FILE *out = _wfopen(L"C:\\argsprobe.tmp", L"wb");
    if (!out)
        return 1;
    writeLine(out, GetCommandLineW());
    for (int i = 1; i < argc; ++i)
        writeLine(out, argv[i]);
    fclose(out);
    return MoveFileExW(L"C:\\argsprobe.tmp", L"C:\\argsprobe.txt", MOVEFILE_REPLACE_EXISTING) ? 0
                                                                                              : 1;
}
