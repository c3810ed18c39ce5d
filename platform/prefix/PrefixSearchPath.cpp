#include "PrefixSearchPath.h"

#include <platform/Text.h>

#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>

namespace platform {

namespace {

// How long a folder's host path is trusted before it is worked out again: a drive may be mapped
// elsewhere, or a folder renamed and another put in its place, while the program runs; the open
// folder would not show either.
constexpr std::chrono::seconds resolutionLifetime(2);

// A listing is kept only when the folder has not changed for this long: a change within the
// file system's time granularity could otherwise leave the modification time as it was.
constexpr std::time_t settledSeconds = 2;

// At most this many folders are kept.
constexpr std::size_t maximumListings = 64;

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
    , m_notify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{}

void PrefixSearchPath::forgetAll() const
{
    for (const auto &[watch, keys] : m_watchedKeys)
        ::inotify_rm_watch(m_notify.get(), watch);
    m_watchedKeys.clear();
    m_changeCounts.clear();
    m_listings.clear();
    ++m_forgotten;
}

void PrefixSearchPath::takeChanges() const
{
    if (!m_notify.isValid())
        return;
    alignas(inotify_event) char buffer[8192];
    while (true) {
        const ssize_t count = ::read(m_notify.get(), buffer, sizeof buffer);
        if (count <= 0)
            return;
        for (ssize_t offset = 0; offset < count;) {
            inotify_event event;
            std::memcpy(&event, buffer + offset, sizeof event);
            offset += ssize_t(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW) {
                forgetAll();
                continue;
            }
            ++m_changeCounts[event.wd];
            const auto watched = m_watchedKeys.find(event.wd);
            if (watched == m_watchedKeys.end())
                continue;
            for (const std::u16string &key : watched->second) {
                const auto listing = m_listings.find(key);
                if (listing != m_listings.end() && listing->second.watch == event.wd)
                    m_listings.erase(listing);
            }
            watched->second.clear();
        }
    }
}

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

    {
        std::lock_guard lock(m_mutex);
        takeChanges();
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
    const std::u16string foldedName = foldCase(name);
    const auto now = std::chrono::steady_clock::now();
    struct stat status
    {};
    {
        // The folder as last seen, while its host path is trusted and it has not changed.
        std::lock_guard lock(m_mutex);
        const auto found = m_listings.find(key);
        if (found != m_listings.end()) {
            const Listing &known = found->second;
            const bool unchanged =
                    known.watch >= 0 ||
                    (::fstat(known.handle.get(), &status) == 0 && status.st_nlink > 0 &&
                     status.st_dev == known.device && status.st_ino == known.inode &&
                     sameTime(status.st_mtim, known.modified));
            if (now - known.resolvedAt < resolutionLifetime && unchanged)
                return !known.missing && known.foldedNames.count(foldedName) != 0;
        }
    }

    Listing listing;
    listing.resolvedAt = now;
    listing.hostFolder = m_fileSystem.hostPath(folder);
    listing.handle =
            UniqueFd(listing.hostFolder.empty() ? -1
                                                : ::open(listing.hostFolder.c_str(),
                                                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    listing.missing = !listing.handle.isValid();
    // A missing folder is known by the nearest folder above it that exists: while that stays
    // unchanged, the folder is still missing.
    while (!listing.handle.isValid() && !listing.hostFolder.empty()) {
        const std::size_t slash = listing.hostFolder.rfind('/');
        listing.hostFolder.resize(slash == std::string::npos ? 0 : slash);
        if (!listing.hostFolder.empty())
            listing.handle = UniqueFd(
                    ::open(listing.hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!listing.handle.isValid())
        return false;
    // Watched before it is read, so that no change after the reading goes unreported.
    std::uint64_t changesBefore = 0;
    std::uint64_t forgottenBefore = 0;
    if (m_notify.isValid()) {
        listing.watch = ::inotify_add_watch(m_notify.get(), listing.hostFolder.c_str(),
                                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                                    IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        std::lock_guard lock(m_mutex);
        takeChanges();
        changesBefore = m_changeCounts[listing.watch];
        forgottenBefore = m_forgotten;
    }
    if (::fstat(listing.handle.get(), &status) != 0)
        return false;
    listing.device = status.st_dev;
    listing.inode = status.st_ino;
    listing.modified = status.st_mtim;
    if (!listing.missing) {
        const int duplicate = ::fcntl(listing.handle.get(), F_DUPFD_CLOEXEC, 0);
        DIR *directory = duplicate >= 0 ? ::fdopendir(duplicate) : nullptr;
        if (!directory) {
            if (duplicate >= 0)
                ::close(duplicate);
            return false;
        }
        while (const dirent *item = ::readdir(directory)) {
            const std::string_view entryName = item->d_name;
            if (entryName != "." && entryName != "..")
                listing.foldedNames.insert(foldCase(fromUtf8(entryName)));
        }
        ::closedir(directory);
    }
    const bool holds = !listing.missing && listing.foldedNames.count(foldedName) != 0;
    std::lock_guard lock(m_mutex);
    if (listing.watch >= 0) {
        // Kept only when nothing changed while it was read.
        takeChanges();
        if (m_changeCounts[listing.watch] != changesBefore || m_forgotten != forgottenBefore)
            return holds;
    } else if (status.st_mtim.tv_sec >= std::time(nullptr) - settledSeconds) {
        // Without inotify, kept only once the folder has settled: a change within the file
        // system's time granularity could leave its modification time as it was.
        return holds;
    }
    // Every kept folder holds a descriptor and a watch: folder lists from the registry can name
    // many.
    if (m_listings.size() >= maximumListings && !m_listings.count(key))
        forgetAll();
    if (listing.watch >= 0)
        m_watchedKeys[listing.watch].push_back(key);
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
