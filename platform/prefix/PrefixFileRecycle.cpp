// PrefixFileSystem::recycleFile: moving a file of the prefix to the desktop's home trash the way
// Wine's shell does it, so that the desktop and the recycle bin of the prefix both see the item.

#include "PrefixFileSystem.h"
#include "PrefixRecycleBin.h"
#include "UniqueFd.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string realPath(const std::string &path)
{
    std::array<char, PATH_MAX> buffer{};
    return ::realpath(path.c_str(), buffer.data()) ? std::string(buffer.data()) : std::string();
}

bool liesIn(const std::string &path, const std::string &folder)
{
    return !folder.empty() && (path == folder || path.starts_with(folder + "/"));
}

// The freedesktop.org Trash percent-encoding of a path; "/" and ":" stay, as Wine writes them.
std::string percentEncoded(const std::string &path)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == ':' ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            encoded += character;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0xf];
        }
    }
    return encoded;
}

std::string deletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &local);
    return text.data();
}

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Copies a plain file into the trash when it lies on another file system, as a move across file
// systems does; the copy is on disk before the caller removes the original.
bool copyFile(int sourceFolder, const std::string &sourceName, int targetFolder,
              const std::string &targetName)
{
    const UniqueFd source(
            ::openat(sourceFolder, sourceName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.isValid())
        return false;
    const UniqueFd target(::openat(targetFolder, targetName.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!target.isValid())
        return false;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t count = ::read(source.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || !writeAll(target.get(), std::string(buffer.data(), count))) {
            ::unlinkat(targetFolder, targetName.c_str(), 0);
            return false;
        }
        if (count == 0)
            break;
    }
    if (::fsync(target.get()) != 0) {
        ::unlinkat(targetFolder, targetName.c_str(), 0);
        return false;
    }
    return true;
}

UniqueFd openOrMakeFolder(int parent, const char *name)
{
    ::mkdirat(parent, name, 0700);
    return UniqueFd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

} // namespace

bool PrefixFileSystem::recycleFile(std::u16string_view windowsPath) const
{
    if (!changeable(windowsPath))
        return false;
    const std::optional<ResolvedPath> resolved = resolve(windowsPath);
    if (!resolved || resolved->name.empty() || resolved->name == "." || resolved->name == "..")
        return false;
    // Only a drive whose root lies in the prefix folder is changed (never Z:, the host's root,
    // even where it reaches the prefix), and only what lies below that root.
    if (windowsPath.size() < 3 || windowsPath[1] != u':')
        return false;
    const char16_t letter = windowsPath[0] | 0x20;
    if (letter < u'a' || letter > u'z')
        return false;
    const std::optional<std::string> root = driveRoot(letter - u'a');
    const std::string rootPath = root ? realPath(*root) : std::string();
    const std::string folderPath = realPath(resolved->folder);
    if (rootPath.empty() || !liesIn(rootPath, realPath(m_prefixPath)) ||
        !liesIn(folderPath, rootPath))
        return false;
    const UniqueFd folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status
    {};
    if (!folder.isValid() ||
        ::fstatat(folder.get(), resolved->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
        return false;

    const std::string trashPath = TrashEnvironment::fromProcess().homeTrash();
    if (trashPath.empty())
        return false;
    ::mkdir(trashPath.substr(0, trashPath.rfind('/')).c_str(), 0700);
    ::mkdir(trashPath.c_str(), 0700);
    const UniqueFd trash(::open(trashPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!trash.isValid())
        return false;
    const UniqueFd files = openOrMakeFolder(trash.get(), "files");
    const UniqueFd info = openOrMakeFolder(trash.get(), "info");
    if (!files.isValid() || !info.isValid())
        return false;

    // The info file comes first and claims the name; a clash takes another, as Wine names it.
    const std::string infoText =
            "[Trash Info]\nPath=" + percentEncoded(folderPath + "/" + resolved->name) +
            "\nDeletionDate=" + deletionDate() + "\n";
    std::mt19937 random{std::random_device{}()};
    std::string trashName = resolved->name;
    std::string infoName;
    UniqueFd infoFile;
    for (int attempt = 0; attempt < 100 && !infoFile.isValid(); ++attempt) {
        if (attempt > 0) {
            std::array<char, 16> suffix{};
            std::snprintf(suffix.data(), suffix.size(), "-%08x", static_cast<unsigned>(random()));
            trashName = resolved->name + suffix.data();
        }
        infoName = trashName + ".trashinfo";
        struct stat existing
        {};
        if (::fstatat(files.get(), trashName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        infoFile.reset(::openat(info.get(), infoName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!infoFile.isValid() && errno != EEXIST)
            return false;
    }
    if (!infoFile.isValid() || !writeAll(infoFile.get(), infoText) ||
        ::fsync(infoFile.get()) != 0) {
        if (infoFile.isValid())
            ::unlinkat(info.get(), infoName.c_str(), 0);
        return false;
    }

    // Never over an item that appeared meanwhile under the chosen name.
    if (::renameat2(folder.get(), resolved->name.c_str(), files.get(), trashName.c_str(),
                    RENAME_NOREPLACE) == 0)
        return true;
    if ((errno == EXDEV || errno == EINVAL) &&
        copyFile(folder.get(), resolved->name, files.get(), trashName)) {
        if (::unlinkat(folder.get(), resolved->name.c_str(), 0) == 0)
            return true;
        ::unlinkat(files.get(), trashName.c_str(), 0);
    }
    ::unlinkat(info.get(), infoName.c_str(), 0);
    return false;
}

} // namespace platform
