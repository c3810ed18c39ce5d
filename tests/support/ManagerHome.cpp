/*
 * Builds a home folder inside a temporary folder and fills it with prefix-manager files: plain
 * files, symbolic links, Wine prefixes, SQLite databases and binary shortcut lists. Every path
 * goes through path(), so all of them land below m_home, and text passed to write or makeDatabase
 * goes through expand, which replaces "@HOME" with that path.
 */
#include "ManagerHome.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

namespace fs = std::filesystem;

ManagerHome::ManagerHome()
    : m_home(fs::canonical(m_folder.path()).string() + "/home")
{
    fs::create_directories(m_home);
}

platform::DiscoveryPlaces ManagerHome::places() const
{
    platform::DiscoveryPlaces places;
    places.home = m_home;
    places.dataHome = m_home + "/.local/share";
    places.configHome = m_home + "/.config";
    return places;
}

std::string ManagerHome::expand(const std::string &content) const
{
    std::string text = content;
    // The search resumes past the inserted path, so "@HOME" appearing inside the home path itself
    // is never replaced again.
    for (std::size_t at = text.find("@HOME"); at != std::string::npos;
         at = text.find("@HOME", at + m_home.size()))
        text.replace(at, 5, m_home);
    return text;
}

void ManagerHome::write(const std::string &relative, const std::string &content) const
{
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << expand(content);
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
}

void ManagerHome::makeFolder(const std::string &relative) const
{
    fs::create_directories(path(relative));
}

void ManagerHome::link(const std::string &relative, const std::string &target) const
{
    const fs::path at = path(relative);
    fs::create_directories(at.parent_path());
    // An absolute target is kept as given; any other becomes an absolute path under the home.
    fs::create_symlink(target.front() == '/' ? target : path(target), at);
}

std::string ManagerHome::windowsUser()
{
    const passwd *entry = ::getpwuid(::getuid());
    // Falls back to "user" when the user id has no passwd entry.
    return entry ? entry->pw_name : "user";
}

void ManagerHome::makePrefix(const std::string &relative, const std::string &arch) const
{
    makeFolder(relative + "/drive_c/users/steamuser/Documents");
    makeFolder(relative + "/drive_c/windows/system32");
    makeFolder(relative + "/dosdevices");
    // The target is relative to dosdevices, so c: reaches drive_c wherever the prefix lies.
    fs::create_directory_symlink("../drive_c", path(relative + "/dosdevices/c:"));
    const std::string header = "WINE REGISTRY Version 2\n;; All keys relative to ";
    write(relative + "/system.reg",
          header + "REGISTRY\\\\Machine\n\n#arch=" + arch +
                  "\n\n[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion] 1700000000\n"
                  "\"CurrentVersion\"=\"6.1\"\n\"ProductName\"=\"Microsoft Windows 7\"\n");
    write(relative + "/user.reg",
          header + "REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=" + arch + "\n");
    write(relative + "/userdef.reg",
          header + "REGISTRY\\\\User\\\\.Default\n\n#arch=" + arch + "\n");
}

void ManagerHome::makeDatabase(const std::string &relative, const std::string &sql) const
{
    fs::create_directories(fs::path(path(relative)).parent_path());
    sqlite3 *database = nullptr;
    if (sqlite3_open(path(relative).c_str(), &database) != SQLITE_OK)
        throw std::runtime_error("cannot make " + relative);
    char *error = nullptr;
    const int status = sqlite3_exec(database, expand(sql).c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the database is closed before any
    // throw.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(database);
    if (status != SQLITE_OK)
        throw std::runtime_error(relative + ": " + message);
}

void ManagerHome::writeShortcuts(const std::string &relative,
                                 const std::vector<Shortcut> &entries) const
{
    std::string data;
    // Each key is a type byte, its name and a NUL; type 0x00 opens a map that a 0x08 byte ends,
    // 0x01 is followed by a NUL-ended string and 0x02 by four bytes.
    const auto key = [&](char type, const std::string &name) {
        data += type;
        data += name;
        data += '\0';
    };
    const auto text = [&](const std::string &name, const std::string &value) {
        key('\x01', name);
        data += value;
        data += '\0';
    };
    key('\x00', "shortcuts");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Shortcut &entry = entries[i];
        key('\x00', std::to_string(i));
        if (entry.hasAppId) {
            key('\x02', "appid");
            // Written little-endian on any host: appId -1 gives ff ff ff ff, and 0x01020304 gives
            // 04 03 02 01.
            const auto bits = static_cast<std::uint32_t>(entry.appId);
            for (int byte = 0; byte < 4; ++byte)
                data += static_cast<char>((bits >> (8 * byte)) & 0xff);
        }
        text("AppName", entry.appName);
        text("Exe", entry.exe);
        text("StartDir", "\"/\"");
        key('\x00', "tags");
        // The first 0x08 ends the empty tags map and the second ends this entry's map.
        data += '\x08';
        data += '\x08';
    }
    // These end the shortcuts map and the outer map around it.
    data += '\x08';
    data += '\x08';
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
}
