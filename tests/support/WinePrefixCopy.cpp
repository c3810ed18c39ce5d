#include "WinePrefixCopy.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool onPath(const std::string &program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

std::string WinePrefixCopy::shellQuoted(std::string_view text)
{
    std::string result = "'";
    for (const char character : text)
        result += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return result + "'";
}

std::string WinePrefixCopy::environment() const
{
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
    if (original && fs::exists(fs::path(original) / "system.reg")) {
        // Wine rewrites a registry file in place, so each copy needs its own; Debian's server
        // pointer is left out so that the copy gets a server of its own.
        const std::string from = shellQuoted(original);
        const std::string to = shellQuoted(m_path);
        made = std::system(("cp -al " + from + " " + to + " && rm -f " + to +
                            "/wineserver && for file in system.reg user.reg userdef.reg; do "
                            "cp --remove-destination " +
                            from + "/$file " + to + "/$file || exit 1; done")
                                   .c_str()) == 0;
    } else {
        made = wine({"wineboot", "-i"}) == 0;
        waitForServer();
    }
    if (!made)
        m_failure = "no Wine prefix could be made in " + m_path;
}

WinePrefixCopy::~WinePrefixCopy()
{
    if (m_folder.empty())
        return;
    waitForServer();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

bool WinePrefixCopy::copyIn(const std::string &hostFile, std::string_view belowDriveC) const
{
    const fs::path target = fs::path(driveC()) / belowDriveC;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    return !error && fs::copy_file(hostFile, target, fs::copy_options::overwrite_existing, error) &&
           !error;
}

int WinePrefixCopy::wine(const std::vector<std::string> &arguments, const std::string &folder) const
{
    std::string command =
            "cd " + shellQuoted(folder.empty() ? "." : folder) + " && " + environment() + "wine";
    for (const std::string &argument : arguments)
        command += " " + shellQuoted(argument);
    command += " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WinePrefixCopy::waitForServer() const
{
    if (!m_path.empty()) [[maybe_unused]]
        const int ignored =
                std::system(("WINEPREFIX=" + shellQuoted(m_path) + " wineserver -w").c_str());
}
