/*
 * Gives each interop test program its own Wine prefix inside a folder made by mkdtemp, either
 * copied from a prefix named in the environment or made with wineboot, and runs Wine there through
 * shell commands built from environment() and shellQuoted. The constructor records a skip reason
 * or a failure instead of throwing, so callers check ready() first. Every shell command here waits
 * for what it starts; the destructor waits for the Wine server before removing the folder.
 */
#include "WinePrefixCopy.h"

#include "PrefixTreeCopy.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// command -v exits 0 only when the shell finds the name; its output is discarded.
bool onPath(const std::string &program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

std::string WinePrefixCopy::shellQuoted(std::string_view text)
{
    std::string result = "'";
    // Each single quote becomes '\'' (close the quote, an escaped quote, reopen); e.g. it's
    // becomes 'it'\''s'.
    for (const char character : text)
        result += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return result + "'";
}

std::string WinePrefixCopy::environment() const
{
    // env -u clears both display variables so Wine finds no display; the trailing space lets the
    // caller append its command.
    return "env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=" + shellQuoted(m_path) +
           " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' ";
}

bool WinePrefixCopy::wineInstalled()
{
    return onPath("wine") && onPath("wineboot") && onPath("wineserver");
}

WinePrefixCopy::WinePrefixCopy()
{
    if (!wineInstalled()) {
        m_skipReason = "Wine is not installed";
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "nimbra-wine-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        m_failure = "cannot make a temporary folder";
        return;
    }
    m_folder = pattern;
    m_path = m_folder + "/prefix";
    const char *original = std::getenv("NIMBRA_WINE_PREFIX");
    bool made = false;
    // A prefix from the environment is copied only when it has system.reg; otherwise wineboot -i
    // makes a new one, and the server is awaited so its registry files are written before use.
    if (original && fs::exists(fs::path(original) / "system.reg")) {
        made = copyPrefixTree(original, m_path);
    } else {
        made = wine({"wineboot", "-i"}) == 0;
        waitForServer();
    }
    if (!made)
        m_failure = "no Wine prefix could be made in " + m_path;
}

WinePrefixCopy::~WinePrefixCopy()
{
    // An empty folder means mkdtemp never succeeded, so there is nothing to wait for or remove.
    if (m_folder.empty())
        return;
    // Waiting first lets the Wine server end before its prefix disappears.
    waitForServer();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

bool WinePrefixCopy::copyIn(const std::string &hostFile, std::string_view belowDriveC) const
{
    const fs::path target = fs::path(driveC()) / belowDriveC;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // A file already there may be a hard link to the original prefix's: it is replaced, never
    // written through.
    if (!error)
        fs::remove(target, error);
    return !error && fs::copy_file(hostFile, target, fs::copy_options::overwrite_existing, error) &&
           !error;
}

int WinePrefixCopy::wine(const std::vector<std::string> &arguments, const std::string &folder) const
{
    // The folder and each argument are quoted separately, and all output is discarded, so only the
    // exit status comes back.
    std::string command =
            "cd " + shellQuoted(folder.empty() ? "." : folder) + " && " + environment() + "wine";
    for (const std::string &argument : arguments)
        command += " " + shellQuoted(argument);
    command += " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A command ended by a signal gives -1 rather than a status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> WinePrefixCopy::runBatch(std::string_view lines) const
{
    if (!ready())
        return std::nullopt;
    const std::string script = m_folder + "/script.bat";
    const std::string output = m_folder + "/script.out";
    {
        // The inner scope closes the stream, so the script is complete on disk before Wine runs
        // it.
        std::ofstream file(script, std::ios::binary | std::ios::trunc);
        // LF line ends are written as CRLF, the ending batch files use on Windows.
        for (const char character : lines)
            file << (character == '\n' ? "\r\n" : std::string(1, character));
        if (!file)
            return std::nullopt;
    }
    // The host path behind Z: with slashes turned into backslashes: /tmp/x/script.bat becomes
    // Z:\tmp\x\script.bat.
    std::string windowsScript = "Z:" + script;
    std::replace(windowsScript.begin(), windowsScript.end(), '/', '\\');
    // Standard output goes to a file in the folder; standard error is dropped.
    const int status = std::system((environment() + "wine cmd /c " + shellQuoted(windowsScript) +
                                    " >" + shellQuoted(output) + " 2>/dev/null")
                                           .c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::ifstream file(output, std::ios::binary);
    std::string printed;
    // Carriage returns are dropped, so the result ends its lines with LF only.
    for (char character; file.get(character);) {
        if (character != '\r')
            printed += character;
    }
    return printed;
}

void WinePrefixCopy::waitForServer() const
{
    // wineserver -w waits for the prefix's server to end; an empty path means no prefix was set
    // up, and the result is ignored.
    if (!m_path.empty()) [[maybe_unused]]
        const int ignored =
                std::system(("WINEPREFIX=" + shellQuoted(m_path) + " wineserver -w").c_str());
}
