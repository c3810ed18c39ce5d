/*
 * Provides thin wrappers over POSIX calls and standard streams for the prefix readers: reading a
 * whole file, testing paths with stat or lstat, listing a folder's names in sorted order,
 * resolving real paths, and building paths from parts.
 */
#include "DiscoveryFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <sys/stat.h>

namespace platform::discovery {

std::optional<std::string> readWholeFile(const std::string &path, std::string *error)
{
    // Binary mode passes carriage returns and every other byte through unchanged.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        if (error)
            *error = path + ": cannot be read";
        return std::nullopt;
    }
    return text.str();
}

bool isFolder(const std::string &path)
{
    struct stat status
    {};
    // stat follows links, so a link to a folder counts here; isLink and exists use lstat, so a
    // broken link still exists.
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isLink(const std::string &path)
{
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool exists(const std::string &path)
{
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> folderNames(const std::string &path)
{
    std::vector<std::string> names;
    DIR *folder = ::opendir(path.c_str());
    if (!folder)
        return names;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    // Sorting makes the order independent of the order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
}

std::string realFolder(const std::string &path)
{
    if (char *real = ::realpath(path.c_str(), nullptr)) {
        std::string result = real;
        std::free(real);
        return result;
    }
    // When realpath fails, for example because the path does not exist, this resolves the parent
    // and reattaches the last name: "/real/link/missing" becomes realFolder("/real/link") +
    // "/missing". The recursion stops at a path with no slash, or only a leading one, and returns
    // it as given.
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return path;
    return joinPath(realFolder(path.substr(0, slash)), path.substr(slash + 1));
}

std::string expandHome(const std::string &path, const std::string &home)
{
    if (path == "~")
        return home;
    // Only "~" and "~/" are expanded; "~user" is returned as it stands.
    if (path.rfind("~/", 0) == 0)
        return joinPath(home, path.substr(2));
    return path;
}

std::string joinPath(const std::string &a, const std::string &b)
{
    if (a.empty())
        return b;
    if (a.back() == '/')
        return a + b;
    return a + '/' + b;
}

} // namespace platform::discovery
