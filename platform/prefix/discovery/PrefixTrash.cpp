/*
 * Moves an orphaned prefix folder into a Trash laid out as files/ and info/, using a single rename
 * so the data is never copied. refusal first screens the prefix: orphan status, sharing, link or
 * non-folder, mount point, running Wine server. chooseTrash then picks the home Trash when it
 * shares the folder's mount, otherwise a per-user Trash at the top of that mount.
 * movePrefixToTrash reserves a unique info file with O_EXCL, writes and syncs its Path and
 * DeletionDate, then renames without replacing, trying numbered names on collisions. The returned
 * outcome carries either the new paths or the reason it did not move.
 */
#include "DiscoveryFiles.h"

#include "../RegistryServerGuard.h"

#include <platform/PrefixDiscovery.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using namespace discovery;

namespace {

std::string parentOf(const std::string &path)
{
    // "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives ".".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mount a path lies on: bind mounts share a device number, so the mount id decides.
bool sameMount(const std::string &a, const std::string &b, bool followLinks)
{
    // Only a may be followed as a link; b is always examined as it stands.
    const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
    struct statx first
    {};
    struct statx second
    {};
    if (::statx(AT_FDCWD, a.c_str(), flags, STATX_INO, &first) != 0 ||
        ::statx(AT_FDCWD, b.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO, &second) != 0)
        return false;
    // Different device numbers always mean different mounts.
    if (first.stx_dev_major != second.stx_dev_major || first.stx_dev_minor != second.stx_dev_minor)
        return false;
#ifdef STATX_MNT_ID
    struct statx firstMount
    {};
    struct statx secondMount
    {};
    // Mount ids decide only when both calls report them; otherwise a shared device counts as the
    // same mount.
    if (::statx(AT_FDCWD, a.c_str(), flags, STATX_MNT_ID, &firstMount) == 0 &&
        ::statx(AT_FDCWD, b.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &secondMount) == 0 &&
        (firstMount.stx_mask & secondMount.stx_mask & STATX_MNT_ID))
        return firstMount.stx_mnt_id == secondMount.stx_mnt_id;
#endif
    return true;
}

// The top folder of the mount that holds path (a folder).
std::string mountTop(std::string path)
{
    // Climbs while the parent lies on the same mount: with /mnt/data mounted, /mnt/data/wine/x
    // stops at /mnt/data because /mnt differs.
    while (path != "/") {
        const std::string up = parentOf(path);
        if (!sameMount(up, path, true))
            break;
        path = up;
    }
    return path;
}

bool makeOwnFolder(const std::string &path)
{
    // An existing entry is accepted only if lstat shows a real directory, not a link, owned by the
    // current user.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid();
}

std::string urlEscaped(const std::string &path)
{
    // Keeps unreserved characters and '/', and writes every other byte as '%' plus two uppercase
    // hex digits: "Saved Games" becomes "Saved%20Games".
    static const char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
            c == '/') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 15];
        }
    }
    return escaped;
}

struct Trash
{
    std::string folder;     // holds files/ and info/
    std::string pathPrefix; // what Path= is relative to; empty: absolute
};

// The Trash a folder on that mount can be renamed into, or why there is none.
std::optional<Trash> chooseTrash(const std::string &folder, const std::string &dataHome,
                                 std::string &reason)
{
    // Walks up from the Trash path to its nearest existing ancestor so the mount can be compared
    // before the Trash exists.
    const std::string home = joinPath(dataHome, "Trash");
    std::string existing = home;
    while (!exists(existing) && existing != "/")
        existing = parentOf(existing);
    if (sameMount(existing, folder, true)) {
        std::error_code ignored;
        std::filesystem::create_directories(dataHome, ignored);
        // The creation error is ignored because this check decides: the home Trash is used when it
        // can be made as an own folder or already is a folder.
        if (!makeOwnFolder(home) && !isFolder(home)) {
            reason = "the home Trash " + home + " cannot be made";
            return std::nullopt;
        }
        // An empty path prefix makes Path= absolute.
        return Trash{home, {}};
    }
    const std::string top = mountTop(folder);
    const std::string uid = std::to_string(::getuid());
    const std::string shared = joinPath(top, ".Trash");
    struct stat status
    {};
    // A shared .Trash is used only when it is a real directory with the sticky bit set; the user's
    // own subfolder inside it is named by uid.
    if (::lstat(shared.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        (status.st_mode & S_ISVTX)) {
        const std::string own = joinPath(shared, uid);
        if (makeOwnFolder(own))
            return Trash{own, top};
    }
    const std::string own = joinPath(top, ".Trash-" + uid);
    if (makeOwnFolder(own))
        return Trash{own, top};
    reason = "no Trash on its file system (" + top + ") can be used";
    return std::nullopt;
}

// Returns an empty string when the prefix may be moved; otherwise the first reason found, in this
// order.
std::string refusal(const FoundPrefix &prefix)
{
    if (prefix.orphaned == Answer::No)
        return "it is not orphaned: " + std::string(prefixSourceName(prefix.source)) +
               " still lists its program";
    if (prefix.orphaned == Answer::Unknown)
        return "whether its program is gone is not known";
    if (prefix.shared)
        return "it is a shared or default prefix of " +
               std::string(prefixSourceName(prefix.source));
    struct stat status
    {};
    // lstat so that a link to a folder is refused, not followed.
    if (::lstat(prefix.folder.c_str(), &status) != 0)
        return prefix.folder + " is not there";
    if (S_ISLNK(status.st_mode))
        return prefix.folder + " is a link";
    if (!S_ISDIR(status.st_mode))
        return prefix.folder + " is not a folder";
    // The folder is not followed, so a mount point is compared against its parent's mount.
    if (!sameMount(parentOf(prefix.folder), prefix.folder, false))
        return prefix.folder + " is a mount point";
    if (isFolder(prefix.path)) {
        if (const long server = RegistryServerGuard(prefix.path).runningServer())
            return "a Wine server runs for it (process " + std::to_string(server) + ")";
    }
    return {};
}

} // namespace

TrashOutcome movePrefixToTrash(const FoundPrefix &prefix, const std::string &dataHome)
{
    TrashOutcome outcome;
    outcome.reason = refusal(prefix);
    if (!outcome.reason.empty())
        return outcome;
    // The folder's real place, so that the Trash remembers where it really was.
    const std::string folder =
            joinPath(realFolder(parentOf(prefix.folder)), lastName(prefix.folder));
    const std::optional<Trash> trash = chooseTrash(folder, dataHome, outcome.reason);
    if (!trash)
        return outcome;
    const std::string files = joinPath(trash->folder, "files");
    const std::string info = joinPath(trash->folder, "info");
    if (!makeOwnFolder(files) || !makeOwnFolder(info)) {
        outcome.reason = "the Trash " + trash->folder + " cannot be used";
        return outcome;
    }

    // A mount Trash stores Path relative to the mount top: top "/mnt/data" and folder
    // "/mnt/data/wine/x" give "wine/x"; top "/" just drops the leading slash.
    std::string original = folder;
    if (!trash->pathPrefix.empty() && trash->pathPrefix != "/")
        original = folder.substr(trash->pathPrefix.size() + 1);
    else if (trash->pathPrefix == "/")
        original = folder.substr(1);
    char date[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Local time without a zone, e.g. "2020-01-31T08:05:09".
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    const std::string content =
            "[Trash Info]\nPath=" + urlEscaped(original) + "\nDeletionDate=" + date + "\n";

    const std::string base = lastName(folder);
    // Names tried are base, base.2, base.3 up to base.999.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "." + std::to_string(attempt);
        const std::string infoPath = joinPath(info, name + ".trashinfo");
        // O_EXCL reserves the name atomically; EEXIST means another entry has it, so the next
        // number is tried.
        const int fd = ::open(infoPath.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            outcome.reason = infoPath + ": " + std::strerror(errno);
            return outcome;
        }
        // The record must be completely written and synced before the folder moves, so a moved
        // folder always has its info file.
        const bool written = ::write(fd, content.data(), content.size()) ==
                                     static_cast<ssize_t>(content.size()) &&
                             ::fsync(fd) == 0;
        ::close(fd);
        const std::string target = joinPath(files, name);
        if (!written) {
            ::unlink(infoPath.c_str());
            outcome.reason = infoPath + " cannot be written";
            return outcome;
        }
        // Only a rename: a folder that cannot be renamed there stays where it is.
        if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) !=
            0) {
            // errno is saved before unlink can overwrite it.
            const int error = errno;
            ::unlink(infoPath.c_str());
            // The name is free in info/ but taken in files/; the record is removed and the next
            // number tried.
            if (error == EEXIST)
                continue;
            outcome.reason = error == EXDEV
                                     ? "no Trash on its file system can be used"
                                     : std::string("it cannot be moved: ") + std::strerror(error);
            return outcome;
        }
        outcome.moved = true;
        outcome.trashPath = target;
        outcome.infoPath = infoPath;
        return outcome;
    }
    outcome.reason = "the Trash holds too many entries of that name";
    return outcome;
}

} // namespace platform
