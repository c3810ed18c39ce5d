#include "PrefixFileSystem.h"

#include "HostEntries.h"
#include "PrefixFolder.h"
#include "UniqueFd.h"

#include <platform/Text.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

namespace platform {

namespace {

constexpr int driveCount = 26;

bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

int driveIndex(char16_t letter)
{
    if (letter >= u'a' && letter <= u'z')
        return letter - u'a';
    if (letter >= u'A' && letter <= u'Z')
        return letter - u'A';
    return -1;
}

std::string joinHostPath(const std::string &folder, std::string_view name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    path.append(name);
    return path;
}

bool hostEntryExists(const std::string &path)
{
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::optional<std::string> readLink(const std::string &path)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// False only for a folder known to find names exactly as they are spelt: one on a file system
// that never folds case, or on one that can but not in this folder.
bool foldsCaseItself(int folderFd)
{
#if defined(__linux__)
    struct statfs info
    {};
    if (::fstatfs(folderFd, &info) != 0)
        return true;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x9123683E: // Btrfs
    case 0x58465342: // XFS (its ASCII-only folding matches any lookup here)
        return false;
    case 0xEF53:     // ext2, ext3, ext4
    case 0xF2F52010: // F2FS
    case 0x01021994: // tmpfs
        break;
    default:
        return true;
    }
#if defined(FS_IOC_GETFLAGS) && defined(FS_CASEFOLD_FL)
    int flags = 0;
    return ::ioctl(folderFd, FS_IOC_GETFLAGS, &flags) != 0 || (flags & FS_CASEFOLD_FL) != 0;
#else
    return true;
#endif
#else
    (void)folderFd;
    return true;
#endif
}

// The names of folders as listed, kept by the folder's device and inode while its modification
// and change times stay what they were. The registry cleaner looks up tens of thousands of paths
// in the same few folders; with the folders on the way kept, each step of a path costs one stat
// of its folder, whatever the case of the name. A listing is kept only when the folder's entries
// had not changed for two seconds when it was read: the file system's clock is coarse, so a
// change made in the same tick as the listing could leave the times as they were.
class FolderNameCache
{
public:
    // The host name of the entry that a Windows name finds in the folder: the name as given when
    // an entry has it, else the first in listing order that equals it without regard to case, as
    // Wine takes it. Empty when there is none or the folder is not one. status is the folder's own
    // when the caller has just read it.
    std::optional<std::string> find(const std::string &folder, const struct stat *status,
                                    std::u16string_view name, const std::string &exact)
    {
        struct stat read
        {};
        if (!status) {
            if (::stat(folder.c_str(), &read) != 0)
                return std::nullopt;
            status = &read;
        }
        if (!S_ISDIR(status->st_mode))
            return std::nullopt;
        const Key key{status->st_dev, status->st_ino};
        {
            const std::lock_guard lock(m_mutex);
            const auto found = m_listings.find(key);
            if (found != m_listings.end() && sameTime(found->second.modified, status->st_mtim) &&
                sameTime(found->second.changed, status->st_ctim))
                return answer(found->second, folder, name, exact, false);
        }
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const bool keep = now.tv_sec - status->st_mtim.tv_sec >= 2;
        // A folder that will not be kept is read whole only when the name is not there as given.
        if (!keep && hostEntryExists(joinHostPath(folder, exact)))
            return exact;
        Listing listing{status->st_mtim, status->st_ctim, {}, {}};
        DIR *directory = ::opendir(folder.c_str());
        if (!directory) {
            // A folder that may be passed but not read still finds names as given.
            if (keep && hostEntryExists(joinHostPath(folder, exact)))
                return exact;
            return std::nullopt;
        }
        while (const dirent *item = ::readdir(directory)) {
            const std::string_view candidate = item->d_name;
            if (candidate == "." || candidate == "..")
                continue;
            // The first in listing order wins, as Wine takes it.
            listing.names.emplace(foldCase(fromHostName(candidate)), std::string(candidate));
            listing.exact.emplace(candidate);
        }
        listing.foldsCase = foldsCaseItself(::dirfd(directory));
        ::closedir(directory);
        std::optional<std::string> result = answer(listing, folder, name, exact, !keep);
        if (keep) {
            const std::lock_guard lock(m_mutex);
            if (m_listings.size() >= maximumFolders)
                m_listings.clear();
            m_listings.insert_or_assign(key, std::move(listing));
        }
        return result;
    }

private:
    static constexpr std::size_t maximumFolders = 4096;

    using Key = std::pair<dev_t, ino_t>;
    struct Listing
    {
        timespec modified;
        timespec changed;
        std::unordered_map<std::u16string, std::string> names;
        std::unordered_set<std::string> exact;
        bool foldsCase = true;
    };

    // The name as given when the listing has it, else the first equal without regard to case.
    // exactTried tells that the name as given was looked for on disk already.
    static std::optional<std::string> answer(const Listing &listing, const std::string &folder,
                                             std::u16string_view name, const std::string &exact,
                                             bool exactTried)
    {
        if (listing.exact.contains(exact))
            return exact;
        const auto found = listing.names.find(foldCase(name));
        if (found != listing.names.end())
            return found->second;
        // A folder whose file system folds case itself may find a name its own way.
        if (!exactTried && listing.foldsCase && hostEntryExists(joinHostPath(folder, exact)))
            return exact;
        return std::nullopt;
    }

    std::mutex m_mutex;
    std::map<Key, Listing> m_listings;
};

FolderNameCache &folderNames()
{
    static FolderNameCache cache;
    return cache;
}

// A Windows path taken apart: the drive and the components after "." and ".." are resolved
// lexically, before anything is looked up, as Windows does.
struct WindowsPathParts
{
    int drive = -1;
    std::vector<std::u16string_view> components;
};

std::optional<WindowsPathParts> splitWindowsPath(std::u16string_view path)
{
    // "\\?\C:\..." is the same path with normalisation waived; it is normalised here all the same.
    if (path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) && path[2] == u'?' &&
        isSeparator(path[3]))
        path.remove_prefix(4);
    if (path.size() < 2 || path[1] != u':' || driveIndex(path[0]) < 0)
        return std::nullopt;
    WindowsPathParts parts;
    parts.drive = driveIndex(path[0]);
    path.remove_prefix(2);

    std::size_t position = 0;
    while (position < path.size()) {
        std::size_t end = position;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        const std::u16string_view component = path.substr(position, end - position);
        position = end + 1;
        if (component.empty() || component == u".")
            continue;
        if (component == u"..") {
            if (!parts.components.empty())
                parts.components.pop_back();
            continue;
        }
        // A zero character would end the host name early and reach another file.
        if (component.find(char16_t(0)) != std::u16string_view::npos)
            return std::nullopt;
        parts.components.push_back(component);
    }
    // Windows drops dots and spaces at the end of a path.
    if (!parts.components.empty()) {
        std::u16string_view &last = parts.components.back();
        const std::size_t keep = last.find_last_not_of(u". ");
        if (keep == std::u16string_view::npos)
            parts.components.pop_back();
        else
            last = last.substr(0, keep + 1);
    }
    return parts;
}

std::vector<std::string_view> splitHostPath(std::string_view path)
{
    std::vector<std::string_view> components;
    std::size_t position = 0;
    while (position < path.size()) {
        std::size_t end = path.find('/', position);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view component = path.substr(position, end - position);
        position = end + 1;
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            if (!components.empty())
                components.pop_back();
            continue;
        }
        components.push_back(component);
    }
    return components;
}

std::optional<DriveType> driveTypeFromName(std::u16string_view name)
{
    if (equalsIgnoreCase(name, u"hd"))
        return DriveType::Fixed;
    if (equalsIgnoreCase(name, u"floppy"))
        return DriveType::Removable;
    if (equalsIgnoreCase(name, u"cdrom"))
        return DriveType::CdRom;
    if (equalsIgnoreCase(name, u"network"))
        return DriveType::Remote;
    if (equalsIgnoreCase(name, u"ramdisk"))
        return DriveType::RamDisk;
    return std::nullopt;
}

// The type Wine gives a drive from the file system its root lies on.
DriveType driveTypeOfFileSystem(const std::string &root)
{
#if defined(__linux__)
    struct statfs info
    {};
    if (::statfs(root.c_str(), &info) != 0)
        return DriveType::Fixed;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x9660:     // ISO 9660
    case 0x15013346: // UDF
        return DriveType::CdRom;
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
        return DriveType::Remote;
    default:
        return DriveType::Fixed;
    }
#else
    (void)root;
    return DriveType::Fixed;
#endif
}

// The drive types that Wine's settings give, by drive index.
std::array<std::optional<DriveType>, driveCount>
typeOverridesFrom(const std::map<char16_t, std::u16string> &settings)
{
    std::array<std::optional<DriveType>, driveCount> overrides;
    for (const auto &[letter, typeName] : settings) {
        const int index = driveIndex(letter);
        if (index >= 0)
            overrides[static_cast<std::size_t>(index)] = driveTypeFromName(typeName);
    }
    return overrides;
}

} // namespace

// The targets of the drive links, each read when first asked for and kept while the dosdevices
// folder keeps its device, inode, modification and change time: a link cannot be changed in place,
// so adding, removing or replacing one changes the folder's times. As with folder listings, what
// was read is kept only once the folder had been unchanged for two seconds. The file system type of
// a root is kept while the root folder keeps its device, inode and change time.
class PrefixFileSystem::DriveTable final
{
public:
    explicit DriveTable(const std::string &prefixPath)
        : m_prefixPath(prefixPath)
        , m_devices(prefixPath + "/dosdevices")
    {}

    std::optional<std::string> target(int index)
    {
        struct stat status
        {};
        // Without a dosdevices folder there is nothing to keep the reading by.
        if (::stat(m_devices.c_str(), &status) != 0)
            return read(index);
        const std::lock_guard lock(m_mutex);
        if (!m_kept || status.st_dev != m_device || status.st_ino != m_inode ||
            !sameTime(status.st_mtim, m_modified) || !sameTime(status.st_ctim, m_changed)) {
            m_targets = {};
            m_device = status.st_dev;
            m_inode = status.st_ino;
            m_modified = status.st_mtim;
            m_changed = status.st_ctim;
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME, &now);
            m_kept = now.tv_sec - status.st_mtim.tv_sec >= 2;
            if (!m_kept)
                return read(index);
        }
        std::optional<std::optional<std::string>> &kept =
                m_targets[static_cast<std::size_t>(index)];
        if (!kept)
            kept = read(index);
        return *kept;
    }

    DriveType fileSystemType(int index, const DriveRoot &root)
    {
        const std::lock_guard lock(m_mutex);
        KeptType &kept = m_types[static_cast<std::size_t>(index)];
        if (!kept.known || kept.device != root.status.st_dev || kept.inode != root.status.st_ino ||
            !sameTime(kept.changed, root.status.st_ctim)) {
            kept = {true, root.status.st_dev, root.status.st_ino, root.status.st_ctim,
                    driveTypeOfFileSystem(root.folder)};
        }
        return kept.type;
    }

private:
    struct KeptType
    {
        bool known = false;
        dev_t device{};
        ino_t inode{};
        timespec changed{};
        DriveType type = DriveType::Fixed;
    };

    std::optional<std::string> read(int index) const
    {
        const std::string link = m_devices + "/" + char('a' + index) + ":";
        struct stat status
        {};
        if (::lstat(link.c_str(), &status) != 0) {
            // Wine makes dosdevices with c: and z: when it first runs in a prefix that lacks it;
            // such a prefix gets those two drives here too, without anything being written.
            if (errno == ENOENT && !hostEntryExists(m_devices)) {
                if (index == 'c' - 'a')
                    return m_prefixPath + "/drive_c";
                if (index == 'z' - 'a')
                    return std::string("/");
            }
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return link;
        const std::optional<std::string> target = readLink(link);
        if (!target || target->empty())
            return std::string();
        if (target->front() == '/')
            return PrefixFileSystem::absoluteHostPath(*target);
        // A relative target counts from the real dosdevices folder, wherever a link to it leads.
        std::string base = m_devices;
        struct stat devicesStatus
        {};
        if (::lstat(m_devices.c_str(), &devicesStatus) == 0 && S_ISLNK(devicesStatus.st_mode)) {
            if (char *real = ::realpath(m_devices.c_str(), nullptr)) {
                base = real;
                std::free(real);
            }
        }
        return PrefixFileSystem::absoluteHostPath(base + "/" + *target);
    }

    const std::string m_prefixPath;
    const std::string m_devices;
    std::mutex m_mutex;
    bool m_kept = false;
    dev_t m_device{};
    ino_t m_inode{};
    timespec m_modified{};
    timespec m_changed{};
    std::array<std::optional<std::optional<std::string>>, driveCount> m_targets;
    std::array<KeptType, driveCount> m_types;
};

PrefixFileSystem::PrefixFileSystem(std::string_view prefixPath)
    : m_prefixPath(absoluteHostPath(prefixPath))
    , m_driveTable(std::make_unique<DriveTable>(m_prefixPath))
{}

PrefixFileSystem::~PrefixFileSystem() = default;

void PrefixFileSystem::setDriveTypeOverrides(const std::map<char16_t, std::u16string> &overrides)
{
    m_typeOverrides = typeOverridesFrom(overrides);
}

void PrefixFileSystem::setDriveTypeSource(
        std::function<std::map<char16_t, std::u16string>()> source)
{
    m_typeSource = std::move(source);
}

std::string PrefixFileSystem::absoluteHostPath(std::string_view path)
{
    std::string absolute;
    if (path.empty() || path.front() != '/') {
        char buffer[PATH_MAX];
        if (::getcwd(buffer, sizeof buffer))
            absolute = buffer;
        absolute.push_back('/');
    }
    absolute.append(path);
    std::string normal;
    for (const std::string_view component : splitHostPath(absolute)) {
        normal.push_back('/');
        normal.append(component);
    }
    return normal.empty() ? std::string("/") : normal;
}

std::optional<std::string> PrefixFileSystem::driveTarget(int index) const
{
    return m_driveTable->target(index);
}

std::optional<PrefixFileSystem::DriveRoot> PrefixFileSystem::statDriveRoot(int index) const
{
    std::optional<std::string> target = driveTarget(index);
    if (!target || target->empty())
        return std::nullopt;
    DriveRoot root{std::move(*target), {}};
    if (::stat(root.folder.c_str(), &root.status) != 0 || !S_ISDIR(root.status.st_mode))
        return std::nullopt;
    return root;
}

std::optional<std::string> PrefixFileSystem::driveRoot(int index) const
{
    std::optional<DriveRoot> root = statDriveRoot(index);
    if (!root)
        return std::nullopt;
    return std::move(root->folder);
}

DriveType PrefixFileSystem::typeOfRoot(int index, const DriveRoot &root) const
{
    if (m_typeSource) {
        std::call_once(m_typeSourceRead,
                       [this] { m_typeOverrides = typeOverridesFrom(m_typeSource()); });
    }
    if (const std::optional<DriveType> &override = m_typeOverrides[static_cast<std::size_t>(index)])
        return *override;
    if (index < 2)
        return DriveType::Removable;
    return m_driveTable->fileSystemType(index, root);
}

std::optional<PrefixFileSystem::ResolvedPath>
PrefixFileSystem::resolve(std::u16string_view windowsPath) const
{
    const std::optional<WindowsPathParts> parts = splitWindowsPath(windowsPath);
    if (!parts)
        return std::nullopt;
    const std::optional<DriveRoot> root = statDriveRoot(parts->drive);
    if (!root)
        return std::nullopt;

    ResolvedPath resolved{root->folder, std::string(), false};
    // The root's status was just read; each folder below is read by the lookup in it.
    const struct stat *folderStatus = &root->status;
    for (const std::u16string_view component : parts->components) {
        if (!resolved.name.empty())
            resolved.folder = joinHostPath(resolved.folder, resolved.name);
        resolved.name = hostName(component).value_or(toUtf8(component));
        // Once a component is missing nothing below it can exist: keep the rest as written.
        if (resolved.missing)
            continue;
        if (std::optional<std::string> found =
                    folderNames().find(resolved.folder, folderStatus, component, resolved.name))
            resolved.name = std::move(*found);
        else
            resolved.missing = true;
        folderStatus = nullptr;
    }
    return resolved;
}

std::unique_ptr<Folder> PrefixFileSystem::openFolder(std::u16string_view windowsPath) const
{
    const std::string path = hostPath(windowsPath);
    if (path.empty())
        return nullptr;
    return PrefixFolder::open(path, machineFolder(), mountOfPath(m_prefixPath));
}

std::string PrefixFileSystem::machineFolder() const
{
    char *resolved = ::realpath(m_prefixPath.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string folder(resolved);
    std::free(resolved);
    return folder;
}

UniqueFd PrefixFileSystem::openChangeableFolder(const std::string &folder) const
{
    UniqueFd opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Inside by its path is not enough: a folder on another mount (a bind mount of host files
    // into the prefix) holds what is not the machine's.
    if (!opened.isValid() ||
        !isSameOrBelowHostFolder(hostPathOfDescriptor(opened.get()), machineFolder()))
        return UniqueFd();
    const std::optional<MountKey> mount = mountOfDescriptor(opened.get());
    if (!mount || mount != mountOfPath(m_prefixPath))
        return UniqueFd();
    return opened;
}

bool PrefixFileSystem::changeable(std::u16string_view windowsPath) const
{
    // The entry itself may be a link, which is deleted as itself: what counts is where the
    // folder holding it lies.
    const std::optional<ResolvedPath> resolved = resolve(windowsPath);
    return resolved && openChangeableFolder(resolved->folder).isValid();
}

std::u16string PrefixFileSystem::resolvedPath(std::u16string_view windowsPath) const
{
    const std::string host = hostPath(windowsPath);
    if (host.empty())
        return std::u16string();
    // The longest existing start of the path is resolved; the rest is kept as written.
    std::string existing = host;
    std::string rest;
    char *resolved = nullptr;
    while (!(resolved = ::realpath(existing.c_str(), nullptr))) {
        const std::size_t slash = existing.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return std::u16string();
        rest = existing.substr(slash) + rest;
        existing.resize(slash);
    }
    std::string full(resolved);
    std::free(resolved);
    full += rest;
    if (!isSameOrBelowHostFolder(full, machineFolder()))
        return std::u16string();
    return this->windowsPath(full);
}

std::optional<DirectoryEntry> PrefixFileSystem::entry(std::u16string_view windowsPath) const
{
    const std::optional<ResolvedPath> resolved = resolve(windowsPath);
    if (!resolved || resolved->missing)
        return std::nullopt;
    const UniqueFd folder(::open(resolved->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isValid())
        return std::nullopt;
    if (!resolved->name.empty())
        return describeEntryAt(folder.get(), resolved->name);
    std::optional<DirectoryEntry> root = describeEntryAt(folder.get(), ".");
    if (root)
        root->name.clear();
    return root;
}

bool PrefixFileSystem::deleteFile(std::u16string_view windowsPath) const
{
    const std::optional<ResolvedPath> resolved = resolve(windowsPath);
    if (!resolved || resolved->name.empty())
        return false;
    const UniqueFd folder = openChangeableFolder(resolved->folder);
    return folder.isValid() && deleteFileAt(folder.get(), resolved->name);
}

bool PrefixFileSystem::removeDirectory(std::u16string_view windowsPath) const
{
    const std::optional<ResolvedPath> resolved = resolve(windowsPath);
    if (!resolved || resolved->name.empty())
        return false;
    const UniqueFd folder = openChangeableFolder(resolved->folder);
    return folder.isValid() && removeFolderAt(folder.get(), resolved->name);
}

std::string PrefixFileSystem::hostPath(std::u16string_view windowsPath) const
{
    const std::optional<ResolvedPath> resolved = resolve(windowsPath);
    if (!resolved)
        return std::string();
    if (resolved->name.empty())
        return resolved->folder;
    return joinHostPath(resolved->folder, resolved->name);
}

std::u16string PrefixFileSystem::windowsPath(std::string_view hostPath) const
{
    if (hostPath.empty())
        return std::u16string();
    struct RootIdentity
    {
        dev_t device;
        ino_t inode;
        int index;
    };
    std::vector<RootIdentity> roots;
    for (int index = 0; index < driveCount; ++index) {
        if (const std::optional<DriveRoot> root = statDriveRoot(index))
            roots.push_back({root->status.st_dev, root->status.st_ino, index});
    }

    // Walk up from the full path; the deepest existing folder that is a drive root wins, and
    // among drives sharing a root the first letter.
    const std::string absolute = absoluteHostPath(hostPath);
    const std::vector<std::string_view> components = splitHostPath(absolute);
    for (std::size_t depth = components.size() + 1; depth-- > 0;) {
        std::string folder = "/";
        for (std::size_t i = 0; i < depth; ++i)
            folder = joinHostPath(folder, components[i]);
        struct stat status
        {};
        if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            continue;
        for (const RootIdentity &root : roots) {
            if (root.device != status.st_dev || root.inode != status.st_ino)
                continue;
            std::u16string result{char16_t(u'A' + root.index), u':', u'\\'};
            for (std::size_t i = depth; i < components.size(); ++i) {
                if (i > depth)
                    result.push_back(u'\\');
                result += fromHostName(components[i]);
            }
            return result;
        }
    }
    return std::u16string();
}

std::vector<Drive> PrefixFileSystem::drives() const
{
    std::vector<Drive> result;
    for (int index = 0; index < driveCount; ++index) {
        const std::optional<std::string> target = driveTarget(index);
        if (!target)
            continue;
        Drive drive;
        drive.letter = static_cast<char16_t>(u'A' + index);
        DriveRoot root{*target, {}};
        if (!target->empty() && ::stat(target->c_str(), &root.status) == 0 &&
            S_ISDIR(root.status.st_mode)) {
            drive.type = typeOfRoot(index, root);
            drive.hostFolder = *target;
        } else {
            drive.type = DriveType::NoRootDirectory;
        }
        result.push_back(std::move(drive));
    }
    return result;
}

DriveType PrefixFileSystem::driveType(char16_t letter) const
{
    const int index = driveIndex(letter);
    if (index < 0)
        return DriveType::NoRootDirectory;
    const std::optional<DriveRoot> root = statDriveRoot(index);
    if (!root)
        return DriveType::NoRootDirectory;
    return typeOfRoot(index, *root);
}

FileTime PrefixFileSystem::currentTime() const
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return fileTimeFromHostTime(now);
}

} // namespace platform
