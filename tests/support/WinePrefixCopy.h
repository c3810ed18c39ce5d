#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Wine prefix that Wine's wineboot made, for one interop test program: a copy of the test run's
// prefix (NIMBRA_WINE_PREFIX, copied as copyPrefixTree does), or a new one when the run made none.
// Removed, after its Wine server ended, when the object goes. Check ready() first: without Wine the
// test skips with skipReason().
class WinePrefixCopy
{
public:
    WinePrefixCopy();
    ~WinePrefixCopy();
    WinePrefixCopy(const WinePrefixCopy &) = delete;
    WinePrefixCopy &operator=(const WinePrefixCopy &) = delete;

    // True when wine, wineboot and wineserver are on the PATH.
    static bool wineInstalled();

    // True when the prefix is there; otherwise skipReason() or failure() says why not.
    bool ready() const { return m_skipReason.empty() && m_failure.empty(); }
    const std::string &skipReason() const { return m_skipReason; }
    const std::string &failure() const { return m_failure; }

    // The prefix folder, and its drive_c.
    const std::string &path() const { return m_path; }
    std::string driveC() const { return m_path + "/drive_c"; }

    // The folder that holds the prefix: room for a test's own files, removed with the prefix.
    const std::string &folder() const { return m_folder; }

    // The shell words that run the command after them in the prefix (WINEPREFIX set, quiet, no
    // display): environment() + "wine cmd /c set".
    std::string environment() const;

    // A text as one shell word, in single quotes.
    static std::string shellQuoted(std::string_view text);

    // Copies a host file to a path below drive_c ("Program Files/Probe/probe.exe"), making its
    // folders. False when that fails.
    bool copyIn(const std::string &hostFile, std::string_view belowDriveC) const;

    // Runs wine with these arguments ({"C:\\x.exe", "/S"}, or {"wineboot", "-i"}) in the
    // prefix (WINEPREFIX set, quiet, no display) from the host folder given (the current one when
    // empty) and waits for it. Its exit status, or -1
    // when it did not end normally.
    int wine(const std::vector<std::string> &arguments, const std::string &folder = {}) const;

    // Runs a batch script, given as its lines, with Wine's cmd in the prefix and returns what it
    // printed, lines ending in LF; nullopt when Wine did not end with status 0.
    std::optional<std::string> runBatch(std::string_view lines) const;

    // Waits until the prefix's Wine server has ended, so that its registry files are written.
    void waitForServer() const;

private:
    std::string m_folder;
    std::string m_path;
    std::string m_skipReason;
    std::string m_failure;
};
