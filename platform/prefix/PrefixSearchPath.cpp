#include "PrefixSearchPath.h"

#include <platform/Text.h>

#include <ctime>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace platform {

namespace {

// How long a folder's host path is trusted before it is worked out again (a drive may be mapped
// elsewhere while the program runs).
constexpr std::chrono::seconds resolutionLifetime(2);

// A listing is kept only when the folder has not changed for this long: a change within the
// file system's time granularity could otherwise leave the modification time as it was.
constexpr std::time_t settledSeconds = 2;

bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

bool isDrivePath(std::u16string_view path)
{
    return path.size() >= 2 && path[1] == u':' &&
           ((path[0] >= u'a' && path[0] <= u'z') || (path[0] >= u'A' && path[0] <= u'Z'));
}

// A name that carries a path of its own is tested where it points instead of being searched.
bool containsPath(std::u16string_view name)
{
    if (name.empty())
        return false;
    if (isSeparator(name[0]) || isDrivePath(name))
        return true;
    if (name[0] != u'.')
        return false;
    if (name.size() > 1 && isSeparator(name[1]))
        return true;
    return name.size() > 2 && name[1] == u'.' && isSeparator(name[2]);
}

std::u16string joinWindowsPath(std::u16string_view folder, std::u16string_view name)
{
    std::u16string path(folder);
    if (!path.empty() && !isSeparator(path.back()))
        path += u'\\';
    path += name;
    return path;
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

PrefixSearchPath::PrefixSearchPath(const PrefixFileSystem &fileSystem,
                                   const ShellFolders &shellFolders, const Environment &environment)
    : m_fileSystem(fileSystem)
    , m_shellFolders(shellFolders)
    , m_environment(environment)
{}

std::u16string PrefixSearchPath::systemFolders() const
{
    const std::u16string windows = m_shellFolders.windowsDirectory();
    std::u16string folders = m_shellFolders.systemDirectory();
    folders += u';';
    folders += joinWindowsPath(windows, u"system");
    folders += u';';
    folders += windows;
    if (const std::optional<std::u16string> path = m_environment.get(u"PATH");
        path && !path->empty()) {
        folders += u';';
        folders += *path;
    }
    return folders;
}

std::optional<std::u16string> PrefixSearchPath::find(std::u16string_view name,
                                                     std::u16string_view folders) const
{
    if (name.empty() || name.find(char16_t(0)) != std::u16string_view::npos)
        return std::nullopt;
    if (containsPath(name)) {
        std::u16string path;
        if (isDrivePath(name) && name.size() > 2 && isSeparator(name[2]))
            path = name;
        else if (isSeparator(name[0]) && !(name.size() > 1 && isSeparator(name[1])))
            path = m_shellFolders.windowsDirectory().substr(0, 2) + std::u16string(name);
        else
            return std::nullopt; // relative to a current folder, which the machine lacks
        if (m_fileSystem.entry(path))
            return path;
        return std::nullopt;
    }

    const std::u16string systemOrder = folders.empty() ? systemFolders() : std::u16string();
    const std::u16string_view list = folders.empty() ? std::u16string_view(systemOrder) : folders;
    std::size_t position = 0;
    while (position <= list.size()) {
        std::size_t end = list.find(u';', position);
        if (end == std::u16string_view::npos)
            end = list.size();
        const std::u16string_view folder = list.substr(position, end - position);
        position = end + 1;
        // Only absolute folders: the machine has no current folder for relative ones.
        if (!isDrivePath(folder) || folder.size() < 3 || !isSeparator(folder[2]))
            continue;
        if (existsIn(folder, name))
            return joinWindowsPath(folder, name);
    }
    return std::nullopt;
}

bool PrefixSearchPath::existsIn(std::u16string_view folder, std::u16string_view name) const
{
    // Names with separators, or with trailing dots or blanks (which Windows drops), take the
    // general path; plain names the cached listing.
    bool plain = name.back() != u'.' && name.back() != u' ';
    for (const char16_t unit : name)
        if (isSeparator(unit) || unit == u'*' || unit == u'?')
            plain = false;
    if (plain)
        return folderHolds(folder, name);
    return m_fileSystem.entry(joinWindowsPath(folder, name)).has_value();
}

bool PrefixSearchPath::folderHolds(std::u16string_view folder, std::u16string_view name) const
{
    const std::u16string key = foldCase(folder);
    const auto now = std::chrono::steady_clock::now();
    std::string hostFolder;
    auto resolvedAt = now;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_listings.find(key);
        if (found != m_listings.end() && now - found->second.resolvedAt < resolutionLifetime) {
            hostFolder = found->second.hostFolder;
            resolvedAt = found->second.resolvedAt;
        }
    }
    const bool resolved = hostFolder.empty();
    if (resolved)
        hostFolder = m_fileSystem.hostPath(folder);
    struct stat status
    {};
    if (hostFolder.empty() || ::stat(hostFolder.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode)) {
        if (resolved)
            return false;
        // The folder moved or went: work its host path out again.
        hostFolder = m_fileSystem.hostPath(folder);
        resolvedAt = now;
        if (hostFolder.empty() || ::stat(hostFolder.c_str(), &status) != 0 ||
            !S_ISDIR(status.st_mode))
            return false;
    }
    const std::u16string foldedName = foldCase(name);
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_listings.find(key);
        if (found != m_listings.end() && found->second.valid &&
            found->second.hostFolder == hostFolder && found->second.device == status.st_dev &&
            found->second.inode == status.st_ino &&
            sameTime(found->second.modified, status.st_mtim))
            return found->second.foldedNames.count(foldedName) != 0;
    }

    Listing listing;
    listing.hostFolder = hostFolder;
    listing.resolvedAt = resolvedAt;
    listing.device = status.st_dev;
    listing.inode = status.st_ino;
    listing.modified = status.st_mtim;
    DIR *directory = ::opendir(hostFolder.c_str());
    if (!directory)
        return false;
    while (const dirent *item = ::readdir(directory)) {
        const std::string_view entryName = item->d_name;
        if (entryName != "." && entryName != "..")
            listing.foldedNames.insert(foldCase(fromUtf8(entryName)));
    }
    ::closedir(directory);
    const bool holds = listing.foldedNames.count(foldedName) != 0;
    listing.valid = status.st_mtim.tv_sec + settledSeconds < std::time(nullptr);
    if (!listing.valid)
        listing.foldedNames.clear();
    std::lock_guard lock(m_mutex);
    m_listings[key] = std::move(listing);
    return holds;
}

std::unique_ptr<SearchPath> openPrefixSearchPath(const PrefixFileSystem &fileSystem,
                                                 const ShellFolders &shellFolders,
                                                 const Environment &environment)
{
    return std::make_unique<PrefixSearchPath>(fileSystem, shellFolders, environment);
}

} // namespace platform
