// Wine's own shell and kernel functions, for interop tests. Results go to an output file, one per
// line, in UTF-8:
//   ShellTool writelink LINK TARGET ARGUMENTS FOLDER DESCRIPTION ICONFILE ICONINDEX SHOWCMD
//       saves a link through IShellLinkW and IPersistFile (empty texts are not set)
//   ShellTool readlink LINK OUTPUT
//       loads a link and writes GetPath, GetArguments, GetWorkingDirectory, GetDescription,
//       GetIconLocation's file and index, and GetShowCmd
//   ShellTool longpath PATH OUTPUT, ShellTool shortpath PATH OUTPUT
//       GetLongPathNameW / GetShortPathNameW, or an empty line when they fail
//   ShellTool searchpath NAME OUTPUT
//       SearchPathW(NULL, NAME, NULL), or an empty line when it fails
#define COBJMACROS
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <wchar.h>

static HANDLE output = INVALID_HANDLE_VALUE;

static void writeLine(const wchar_t *text)
{
    char buffer[4 * 32768];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    DWORD written = 0;
    if (size > 0)
        WriteFile(output, buffer, (DWORD)(size - 1), &written, NULL);
    WriteFile(output, "\n", 1, &written, NULL);
}

static int openOutput(const wchar_t *path)
{
    output = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    return output != INVALID_HANDLE_VALUE;
}

static int writeLink(wchar_t **argv)
{
    IShellLinkW *link = NULL;
    IPersistFile *file = NULL;
    if (FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                (void **)&link)))
        return 2;
    if (FAILED(IShellLinkW_SetPath(link, argv[3])))
        return 3;
    if (*argv[4])
        IShellLinkW_SetArguments(link, argv[4]);
    if (*argv[5])
        IShellLinkW_SetWorkingDirectory(link, argv[5]);
    if (*argv[6])
        IShellLinkW_SetDescription(link, argv[6]);
    if (*argv[7])
        IShellLinkW_SetIconLocation(link, argv[7], _wtoi(argv[8]));
    IShellLinkW_SetShowCmd(link, _wtoi(argv[9]));
    if (FAILED(IShellLinkW_QueryInterface(link, &IID_IPersistFile, (void **)&file)))
        return 4;
    const HRESULT saved = IPersistFile_Save(file, argv[2], TRUE);
    IPersistFile_Release(file);
    IShellLinkW_Release(link);
    return FAILED(saved) ? 5 : 0;
}

static int readLink(wchar_t **argv)
{
    IShellLinkW *link = NULL;
    IPersistFile *file = NULL;
    if (FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                (void **)&link)))
        return 2;
    if (FAILED(IShellLinkW_QueryInterface(link, &IID_IPersistFile, (void **)&file)))
        return 4;
    if (FAILED(IPersistFile_Load(file, argv[2], STGM_READ)))
        return 5;
    if (!openOutput(argv[3]))
        return 6;
    static wchar_t text[32768];
    text[0] = 0;
    IShellLinkW_GetPath(link, text, 32768, NULL, 0);
    writeLine(text);
    text[0] = 0;
    IShellLinkW_GetArguments(link, text, 32768);
    writeLine(text);
    text[0] = 0;
    IShellLinkW_GetWorkingDirectory(link, text, 32768);
    writeLine(text);
    text[0] = 0;
    IShellLinkW_GetDescription(link, text, 32768);
    writeLine(text);
    int index = 0;
    text[0] = 0;
    IShellLinkW_GetIconLocation(link, text, 32768, &index);
    writeLine(text);
    int show = 0;
    IShellLinkW_GetShowCmd(link, &show);
    wchar_t numbers[64];
    wsprintfW(numbers, L"%d", index);
    writeLine(numbers);
    wsprintfW(numbers, L"%d", show);
    writeLine(numbers);
    IPersistFile_Release(file);
    IShellLinkW_Release(link);
    return 0;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2)
        return 1;
    CoInitialize(NULL);
    static wchar_t result[32768];
    result[0] = 0;
    if (!wcscmp(argv[1], L"writelink") && argc == 10)
        return writeLink(argv);
    if (!wcscmp(argv[1], L"readlink") && argc == 4)
        return readLink(argv);
    if (argc != 4 || !openOutput(argv[3]))
        return 1;
    DWORD length = 0;
    if (!wcscmp(argv[1], L"longpath"))
        length = GetLongPathNameW(argv[2], result, 32768);
    else if (!wcscmp(argv[1], L"shortpath"))
        length = GetShortPathNameW(argv[2], result, 32768);
    else if (!wcscmp(argv[1], L"searchpath"))
        length = SearchPathW(NULL, argv[2], NULL, 32768, result, NULL);
    else
        return 1;
    if (!length)
        result[0] = 0;
    writeLine(result);
    CloseHandle(output);
    return 0;
}
