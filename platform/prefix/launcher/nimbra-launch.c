// Starts one Windows program with a command line taken byte for byte from a request file, with
// CreateProcessW, so that the program receives exactly that text, whatever it holds: no shell, no
// batch file and no argument quoting comes between.
//
//   nimbra-launch.exe FOLDER
//
// FOLDER holds "request", UTF-16LE without a byte-order mark, four fields separated by a NUL:
//   the mode ("wait" or "detach"), the program's full path, the working folder, the command line
//   (the rest of the file; it holds no NUL).
// The launcher writes "result" into FOLDER, one line of ASCII:
//   "started EXITCODE"  (wait) every process of the program's job has ended; the exit code is
//                       the first process's, as an unsigned decimal number
//   "started"           (detach) the program runs on by itself
//   "failed ERROR STEP" nothing runs; ERROR is the Windows error code, STEP the call that failed
// and exits with 0. Without a result file it exits with 2 (bad use) or 3 (request unreadable).
//
// Waiting lasts until the job holding the program is empty: an uninstaller that copies itself to
// the temporary folder, starts the copy and exits is waited for to its real end, since the
// processes a job's process starts belong to the job too.
#include <windows.h>

// CreateProcessW takes at most 32,767 characters with the terminating NUL.
#define MAX_COMMAND_LINE 32767
// Mode, program, folder and command line, with their separators, as UTF-16 units.
#define MAX_REQUEST_UNITS (4 * MAX_COMMAND_LINE + 8)

static wchar_t g_folder[MAX_PATH];
static wchar_t g_request[MAX_REQUEST_UNITS + 1];

static int filePath(wchar_t *path, const wchar_t *name)
{
    const int folderLength = lstrlenW(g_folder);
    const int nameLength = lstrlenW(name);
    if (folderLength + 1 + nameLength >= MAX_PATH)
        return 0;
    lstrcpyW(path, g_folder);
    path[folderLength] = L'\\';
    lstrcpyW(path + folderLength + 1, name);
    return 1;
}

static void decimal(char *text, unsigned long value)
{
    char digits[16];
    int count = 0;
    do {
        digits[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *text++ = digits[--count];
    *text = '\0';
}

static int writeResult(const char *line)
{
    wchar_t path[MAX_PATH];
    if (!filePath(path, L"result"))
        return 2;
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    const DWORD length = (DWORD)lstrlenA(line);
    const BOOL done = WriteFile(file, line, length, &written, NULL) && written == length;
    CloseHandle(file);
    return done ? 0 : 2;
}

static int reportStarted(int waited, DWORD exitCode)
{
    char line[32] = "started";
    if (waited) {
        line[7] = ' ';
        decimal(line + 8, exitCode);
    }
    lstrcatA(line, "\n");
    return writeResult(line);
}

static int reportFailure(const char *step)
{
    char line[96] = "failed ";
    decimal(line + 7, GetLastError());
    lstrcatA(line, " ");
    lstrcatA(line, step);
    lstrcatA(line, "\n");
    return writeResult(line);
}

// Reads the request; its fields point into g_request. 0 when it cannot be read or is malformed.
static int readRequest(const wchar_t **mode, const wchar_t **program, const wchar_t **folder,
                       wchar_t **commandLine)
{
    wchar_t path[MAX_PATH];
    if (!filePath(path, L"request"))
        return 0;
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0,
                                    NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    // One byte more than the largest request may hold, so that a longer one is seen.
    char *bytes = (char *)g_request;
    const DWORD limit = MAX_REQUEST_UNITS * sizeof(wchar_t) + 1;
    DWORD total = 0;
    DWORD count = 0;
    while (total < limit && ReadFile(file, bytes + total, limit - total, &count, NULL) && count > 0)
        total += count;
    CloseHandle(file);
    if (total >= limit || total % sizeof(wchar_t) != 0)
        return 0;
    const DWORD units = total / sizeof(wchar_t);
    g_request[units] = L'\0';

    const wchar_t **fields[3] = {mode, program, folder};
    DWORD position = 0;
    for (int field = 0; field < 3; ++field) {
        *fields[field] = g_request + position;
        while (position < units && g_request[position] != L'\0')
            ++position;
        if (position >= units)
            return 0;
        ++position;
    }
    *commandLine = g_request + position;
    return lstrlenW(*commandLine) == (int)(units - position) &&
           units - position < MAX_COMMAND_LINE;
}

// Starts the program suspended inside a job, lets it run, and waits until the job is empty.
static int runInJob(const wchar_t *program, const wchar_t *folder, wchar_t *commandLine)
{
    const HANDLE job = CreateJobObjectW(NULL, NULL);
    if (!job)
        return reportFailure("CreateJobObject");
    const HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, NULL, 0, 1);
    if (!port)
        return reportFailure("CreateIoCompletionPort");
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association;
    association.CompletionKey = job;
    association.CompletionPort = port;
    if (!SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association,
                                 sizeof association))
        return reportFailure("SetInformationJobObject");

    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(program, commandLine, NULL, NULL, FALSE,
                        CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, NULL, folder, &startup,
                        &process))
        return reportFailure("CreateProcess");
    if (!AssignProcessToJobObject(job, process.hProcess)) {
        const DWORD error = GetLastError();
        TerminateProcess(process.hProcess, 1);
        SetLastError(error);
        return reportFailure("AssignProcessToJobObject");
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);

    for (;;) {
        DWORD message = 0;
        ULONG_PTR key = 0;
        LPOVERLAPPED overlapped = NULL;
        if (!GetQueuedCompletionStatus(port, &message, &key, &overlapped, INFINITE))
            return reportFailure("GetQueuedCompletionStatus");
        if ((HANDLE)key == job && message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO)
            break;
    }
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.hProcess, &exitCode))
        return reportFailure("GetExitCodeProcess");
    return reportStarted(1, exitCode);
}

static int detach(const wchar_t *program, const wchar_t *folder, wchar_t *commandLine)
{
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(program, commandLine, NULL, NULL, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        NULL, folder, &startup, &process))
        return reportFailure("CreateProcess");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return reportStarted(0, 0);
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2 || lstrlenW(argv[1]) >= MAX_PATH - 16)
        return 2;
    lstrcpyW(g_folder, argv[1]);
    const wchar_t *mode = NULL;
    const wchar_t *program = NULL;
    const wchar_t *folder = NULL;
    wchar_t *commandLine = NULL;
    if (!readRequest(&mode, &program, &folder, &commandLine))
        return 3;
    if (lstrcmpW(mode, L"wait") == 0)
        return runInJob(program, folder, commandLine);
    if (lstrcmpW(mode, L"detach") == 0)
        return detach(program, folder, commandLine);
    return 3;
}
