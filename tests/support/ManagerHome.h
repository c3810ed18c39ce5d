#pragma once

#include "TemporaryFolder.h"

#include <platform/PrefixDiscovery.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A home folder made for one test, holding the prefix managers' files in their real formats.
// Paths given to its functions are relative to the home folder.
class ManagerHome final
{
public:
    ManagerHome();

    const std::string &home() const { return m_home; }
    std::string path(const std::string &relative) const { return m_home + "/" + relative; }

    // The places a discovery looks at for this home (XDG folders at their defaults, no
    // WINEPREFIX, WINE_PREFIXES or CX_BOTTLE_PATH).
    platform::DiscoveryPlaces places() const;

    // Writes a file, making its folders. "@HOME" in the content becomes the home folder's path.
    void write(const std::string &relative, const std::string &content) const;
    void makeFolder(const std::string &relative) const;
    // A symbolic link at relative pointing at target (relative to the home folder when it does
    // not start with '/').
    void link(const std::string &relative, const std::string &target) const;
    // The Windows user Wine makes in a prefix: the Unix login name (Proton's is "steamuser").
    static std::string windowsUser();

    // A Wine prefix as wineboot leaves it: drive_c/, dosdevices/c:, the three hives.
    void makePrefix(const std::string &relative, const std::string &arch = "win64") const;
    // A SQLite database made from SQL statements ("@HOME" replaced as above).
    void makeDatabase(const std::string &relative, const std::string &sql) const;
    // A binary shortcuts.vdf listing the given entries: (appid or nullopt-as-absent, exe, name).
    struct Shortcut
    {
        bool hasAppId = true;
        std::int32_t appId = 0;
        std::string exe;
        std::string appName;
    };
    void writeShortcuts(const std::string &relative, const std::vector<Shortcut> &entries) const;

private:
    std::string expand(const std::string &content) const;

    TemporaryFolder m_folder{"nimbra-home"};
    std::string m_home;
};
