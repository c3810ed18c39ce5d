#include "HostEntries.h"

#include <platform/Text.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#endif

namespace platform {

namespace {

// Wine keeps DOS attributes in the user.DOSATTRIB extended attribute as the text "0x" followed
// by hexadecimal digits, and of them it writes and shows only these two: a record that another
// program (Samba) wrote with more bits shows no more under Wine.
constexpr std::uint32_t attributesFromDosAttributeRecord = AttributeHidden | AttributeSystem;

// The attributes a record gives. Anything that does not start with "0x", or does not fit 32
// bits, adds nothing.
std::uint32_t parseDosAttributeRecord(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return 0;
    text.remove_prefix(2);
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        const int digit = hexDigitValue(static_cast<unsigned char>(c));
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > std::numeric_limits<std::uint32_t>::max())
            return 0;
        ++digits;
    }
    if (digits == 0)
        return 0;
    return static_cast<std::uint32_t>(value) & attributesFromDosAttributeRecord;
}

#if defined(__linux__)

#if defined(SYS_getxattrat)
constexpr long getxattratCall = SYS_getxattrat;
#elif !defined(__alpha__)
constexpr long getxattratCall = 464; // one number on every architecture but Alpha
#else
constexpr long getxattratCall = -1;
#endif

// The argument block of getxattrat, as the kernel defines it.
struct ExtendedAttributeArguments
{
    std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
};

// Set once getxattrat turned out to be unusable here (a kernel before 6.13, or a sandbox that
// refuses unknown calls); every later read then takes the /proc way straight away.
std::atomic<bool> getxattratUnusable{getxattratCall < 0};

// Reads one extended attribute of an entry of the folder, never of a link's target. Returns the
// length, or -1 when it cannot be read (missing, or a link, or no support).
ssize_t readAttributeAt(int folderFd, const char *name, const char *attribute, char *value,
                        std::size_t size)
{
    if (!getxattratUnusable.load(std::memory_order_relaxed)) {
        ExtendedAttributeArguments arguments{reinterpret_cast<std::uintptr_t>(value),
                                             static_cast<std::uint32_t>(size), 0};
        const long length = ::syscall(getxattratCall, folderFd, name, AT_SYMLINK_NOFOLLOW,
                                      attribute, &arguments, sizeof arguments);
        // Reading a user attribute never fails with EPERM on its own: that answer comes from a
        // filter that does not know the call.
        if (length >= 0 || (errno != ENOSYS && errno != EPERM))
            return length;
        getxattratUnusable.store(true, std::memory_order_relaxed);
    }
    // Without getxattrat, the descriptor's /proc entry names the open folder itself, so a
    // renamed or replaced path cannot redirect the read. Resolving it costs far more, though.
    std::string path = "/proc/self/fd/";
    path += std::to_string(folderFd);
    path += '/';
    path += name;
    return ::lgetxattr(path.c_str(), attribute, value, size);
}

#endif

std::uint32_t dosAttributesAt(int folderFd, const char *name)
{
#if defined(__linux__)
    char value[256];
    const ssize_t length = readAttributeAt(folderFd, name, "user.DOSATTRIB", value, sizeof value);
    if (length <= 0)
        return 0;
    return parseDosAttributeRecord(std::string_view(value, static_cast<std::size_t>(length)));
#else
    (void)folderFd;
    (void)name;
    return 0;
#endif
}

constexpr MountKey deviceMountKey = MountKey(1) << 63;

// The mount key of a status that statx filled.
std::optional<MountKey> mountKeyOf(const struct statx &status)
{
    if (status.stx_mask & STATX_MNT_ID)
        return static_cast<MountKey>(status.stx_mnt_id) & ~deviceMountKey;
    return deviceMountKey | (MountKey(status.stx_dev_major) << 32) | status.stx_dev_minor;
}

std::optional<MountKey> mountAt(int fd, const char *name, int flags)
{
    struct statx status
    {};
    if (::statx(fd, name, flags | AT_NO_AUTOMOUNT, STATX_MNT_ID, &status) != 0)
        return std::nullopt;
    return mountKeyOf(status);
}

#if defined(SYS_openat2)
// Set once openat2 turned out to be missing (before Linux 5.6) or refused by a filter.
std::atomic<bool> openat2Unusable{false};
#endif

} // namespace

std::optional<MountKey> mountOfDescriptor(int fd)
{
    return mountAt(fd, "", AT_EMPTY_PATH);
}

std::optional<MountKey> mountOfEntryAt(int folderFd, const char *name)
{
    return mountAt(folderFd, name, AT_SYMLINK_NOFOLLOW);
}

std::optional<MountKey> mountOfPath(const std::string &path)
{
    return mountAt(AT_FDCWD, path.c_str(), 0);
}

UniqueFd openSubfolderAt(int folderFd, const char *name, MountKey folderMount)
{
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#if defined(SYS_openat2)
    if (!openat2Unusable.load(std::memory_order_relaxed)) {
        // One call refuses both a link and a mount crossed on the way in.
        open_how how{};
        how.flags = flags;
        how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, folderFd, name, &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM))
            return UniqueFd(static_cast<int>(fd));
        openat2Unusable.store(true, std::memory_order_relaxed);
    }
#endif
    UniqueFd folder(::openat(folderFd, name, flags));
    if (folder.isValid() && mountOfDescriptor(folder.get()) != folderMount)
        return UniqueFd();
    return folder;
}

std::optional<std::string> hostEntryName(std::u16string_view name)
{
    if (name.empty() || name == u"." || name == u"..")
        return std::nullopt;
    for (const char16_t unit : name) {
        if (unit == u'/' || unit == 0)
            return std::nullopt;
    }
    // The exact bytes a listing found, including those that are not UTF-8.
    return hostName(name);
}

std::string hostPathOfDescriptor(int fd)
{
    char buffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer || buffer[0] != '/')
        return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool isSameOrBelowHostFolder(const std::string &path, const std::string &folder)
{
    if (path.empty() || folder.empty() || !path.starts_with(folder))
        return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

bool liesBelowHostFolder(const std::string &path, const std::string &folder)
{
    char *real = ::realpath(path.c_str(), nullptr);
    char *realFolder = ::realpath(folder.c_str(), nullptr);
    const bool below = real && realFolder && std::string_view(real) != realFolder &&
                       isSameOrBelowHostFolder(real, realFolder);
    std::free(real);
    std::free(realFolder);
    return below;
}

std::optional<DirectoryEntry> describeEntryAt(int folderFd, const std::string &name)
{
    DirectoryEntry entry;
    if (!describeEntryAt(folderFd, name.c_str(), entry))
        return std::nullopt;
    entry.name = fromHostName(name);
    return entry;
}

bool describeEntryAt(int folderFd, const char *name, DirectoryEntry &entry, ListDetail detail)
{
    struct statx status
    {};
    // Only what a listing shows is asked for; AT_NO_AUTOMOUNT leaves an automount point as it is.
    if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME, &status) != 0)
        return false;

    entry.attributes = 0;
    entry.size = 0;
    entry.lastWriteTime = fileTimeFromHostTime(
            timespec{static_cast<time_t>(status.stx_mtime.tv_sec), status.stx_mtime.tv_nsec});
    // The root of a mount named inside the folder is another mount placed there.
    entry.otherMount = (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
                       (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) &&
                       !(name[0] == '.' && name[1] == '\0');
    if (entry.otherMount) {
        entry.attributes = AttributeReparsePoint;
        if (S_ISDIR(status.stx_mode))
            entry.attributes |= AttributeDirectory;
    } else if (S_ISLNK(status.stx_mode)) {
        entry.attributes = AttributeReparsePoint;
        struct stat target
        {};
        if (::fstatat(folderFd, name, &target, 0) == 0 && S_ISDIR(target.st_mode))
            entry.attributes |= AttributeDirectory;
    } else {
        if (S_ISDIR(status.stx_mode))
            entry.attributes |= AttributeDirectory;
        else
            entry.size = status.stx_size;
        if (!(status.stx_mode & S_IWUSR))
            entry.attributes |= AttributeReadOnly;
        if (detail == ListDetail::Everything &&
            (S_ISDIR(status.stx_mode) || S_ISREG(status.stx_mode)))
            entry.attributes |= dosAttributesAt(folderFd, name);
    }
    if (name[0] == '.' && name[1] != '\0')
        entry.attributes |= AttributeHidden;
    if (entry.attributes == 0)
        entry.attributes = AttributeNormal;
    return true;
}

bool deleteFileAt(int folderFd, const std::string &name)
{
    struct statx status
    {};
    if (::statx(folderFd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                STATX_TYPE | STATX_MODE, &status) != 0)
        return false;
    if (S_ISDIR(status.stx_mode) || (status.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return false;
    if (!S_ISLNK(status.stx_mode) && !(status.stx_mode & S_IWUSR))
        return false;
    // Without AT_REMOVEDIR the call refuses a folder, even one that replaced the file just now.
    return ::unlinkat(folderFd, name.c_str(), 0) == 0;
}

bool deleteListedFileAt(int folderFd, const std::string &name, const DirectoryEntry &listed)
{
    if (listed.otherMount)
        return false;
    if (!(listed.attributes & AttributeReparsePoint) &&
        (listed.attributes & (AttributeDirectory | AttributeReadOnly)))
        return false;
    return ::unlinkat(folderFd, name.c_str(), 0) == 0;
}

bool removeFolderAt(int folderFd, const std::string &name)
{
    // With AT_REMOVEDIR a link is refused (ENOTDIR) and is never taken for its target.
    return ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) == 0;
}

FileTime fileTimeFromHostTime(const timespec &time)
{
    constexpr std::int64_t secondsBefore1970 = fileTimeUnixEpoch / fileTimeTicksPerSecond;
    constexpr std::int64_t ticks = fileTimeTicksPerSecond;
    const std::int64_t seconds = static_cast<std::int64_t>(time.tv_sec);
    if (seconds < -secondsBefore1970)
        return 0;
    const auto sinceFileTimeEpoch = static_cast<std::uint64_t>(seconds + secondsBefore1970);
    if (sinceFileTimeEpoch > (std::numeric_limits<std::uint64_t>::max() - ticks) / ticks)
        return std::numeric_limits<FileTime>::max();
    return sinceFileTimeEpoch * ticks + static_cast<std::uint64_t>(time.tv_nsec / 100);
}

} // namespace platform
