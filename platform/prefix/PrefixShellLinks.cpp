/*
 * Reads and writes the shell link files of a Wine prefix, turning each Windows link path into a
 * host path through the prefix file system. read loads the file whole, refusing anything that is
 * not a regular file or is over the size bound. It then decodes the bytes, copies the display
 * fields and takes one target from the decoded data in a fixed order. write encodes first, then
 * writes a temporary file in the link's host folder and renames it over the link, so the link's
 * name points at either the old file or the complete new one.
 */
#include "PrefixShellLinks.h"

#include "HostEntries.h"
#include "ShellLinkFormat.h"
#include "UniqueFd.h"

#include <platform/Text.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Links are a few hundred bytes; anything this large is not one.
constexpr off_t largestLink = 1 << 20;

bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

// Opens the file and then runs fstat on that same descriptor, so the type and size checks apply to
// the file actually read. The string is sized from st_size, which largestLink bounds. If the file
// shrinks while it is read, a short read ends the loop and the result is cut to what arrived.
// EINTR retries the read.
std::optional<std::string> readSmallFile(const std::string &hostPath)
{
    const UniqueFd file(::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status
    {};
    if (!file.isValid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > largestLink)
        return std::nullopt;
    std::string bytes(std::size_t(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += std::size_t(count);
    }
    bytes.resize(done);
    return bytes;
}

// A relative path taken from a folder, with "." and ".." removed as Windows removes them.
std::u16string combine(std::u16string_view folder, std::u16string_view relative)
{
    std::vector<std::u16string_view> components;
    // The first two units count as the drive root. Example: folder "C:\\Games\\App" with relative
    // "..\\Tools\\run.exe" is joined as "\\Games\\App\\..\\Tools\\run.exe". That yields Games,
    // App, a pop for "..", then Tools and run.exe, giving "C:\\Games\\Tools\\run.exe".
    std::u16string_view root = folder.substr(0, std::min<std::size_t>(folder.size(), 2));
    const std::u16string joined =
            std::u16string(folder.substr(root.size())) + u'\\' + std::u16string(relative);
    std::u16string_view rest = joined;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        const std::u16string_view component = rest.substr(0, end);
        // A ".." with nothing left to remove is dropped, so the path never climbs above the root.
        if (component == u"..") {
            if (!components.empty())
                components.pop_back();
        } else if (!component.empty() && component != u".") {
            components.push_back(component);
        }
        rest = end < rest.size() ? rest.substr(end + 1) : std::u16string_view();
    }
    std::u16string path(root);
    for (const std::u16string_view component : components) {
        path += u'\\';
        path += component;
    }
    // When every component cancels out, the result is the root with one backslash, e.g. "C:\\".
    if (components.empty())
        path += u'\\';
    return path;
}

std::string hostFolderOf(const std::string &path)
{
    // Everything before the last slash; a path without any slash gives ".".
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// write may accept only part of the bytes, so it loops. A zero or failing count other than EINTR
// returns false rather than spinning.
bool writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += std::size_t(count);
    }
    return true;
}

} // namespace

PrefixShellLinks::PrefixShellLinks(const PrefixFileSystem &fileSystem)
    : m_fileSystem(fileSystem)
{}

std::optional<ShellLink> PrefixShellLinks::read(std::u16string_view linkPath) const
{
    const std::string hostPath = m_fileSystem.hostPath(linkPath);
    // An empty host path means the link path has no place in the prefix.
    if (hostPath.empty())
        return std::nullopt;
    const std::optional<std::string> bytes = readSmallFile(hostPath);
    if (!bytes)
        return std::nullopt;
    const std::optional<ShellLinkData> data = decodeShellLink(*bytes);
    if (!data)
        return std::nullopt;

    ShellLink link;
    link.arguments = data->arguments;
    link.workingDirectory = data->workingDirectory;
    link.iconLocation = data->iconLocation;
    link.iconIndex = data->iconIndex;
    link.description = data->description;
    link.showCommand = data->showCommand;
    // The order Wine's shell link object reads the target in: the link information, then the
    // relative path from the link's folder (as stored when that names nothing), then the item
    // list. An advertised shortcut names an installer's product, not a file.
    if (data->advertised) {
    } else if (!data->localPath.empty()) {
        link.targetPath = data->localPath;
    } else if (!data->networkPath.empty()) {
        link.targetPath = data->networkPath;
    } else if (!data->relativePath.empty()) {
        // folderEnd stops just after the last separator, and folderEnd - 1 drops that separator.
        // Example: "C:\\Links\\a.lnk" gives the folder "C:\\Links". A path without separators
        // gives an empty folder.
        std::size_t folderEnd = linkPath.size();
        while (folderEnd > 0 && !isSeparator(linkPath[folderEnd - 1]))
            --folderEnd;
        const std::u16string resolved =
                combine(linkPath.substr(0, folderEnd ? folderEnd - 1 : 0), data->relativePath);
        // The resolved path is kept only when the prefix has an entry there; otherwise the stored
        // relative text is returned as it is.
        link.targetPath = m_fileSystem.entry(resolved) ? resolved : data->relativePath;
    } else {
        link.targetPath = data->idListPath;
    }
    return link;
}

bool PrefixShellLinks::write(std::u16string_view linkPath, const ShellLink &link) const
{
    // Encoding comes first, so a link that cannot be encoded fails before anything on disk is
    // touched.
    const std::optional<std::string> bytes = encodeShellLink(link);
    const std::string hostPath = m_fileSystem.hostPath(linkPath);
    if (!bytes || hostPath.empty())
        return false;
    // Only inside the prefix, and never over a folder.
    const std::string folder = hostFolderOf(hostPath);
    struct stat status
    {};
    // The link's folder must lie below the prefix path or be the prefix path itself.
    if (!liesBelowHostFolder(folder + "/.", m_fileSystem.prefixPath()) &&
        hostFolderOf(hostPath) != m_fileSystem.prefixPath())
        return false;
    // lstat does not follow a symbolic link at that path; only a real folder there is refused.
    if (::lstat(hostPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return false;

    // mkostemp replaces the X's in place, which is why the name is a mutable string. It creates
    // the file in the link's own folder, so the rename below stays on one file system.
    std::string temporary = folder + "/.nimbra-link-XXXXXX";
    const UniqueFd file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isValid())
        return false;
    // The mode is set to 0644 because mkostemp creates the file readable by its owner only. fsync
    // runs before the rename, so the data is on disk before the link's name points to it.
    const bool written = ::fchmod(file.get(), 0644) == 0 && writeAll(file.get(), *bytes) &&
                         ::fsync(file.get()) == 0;
    // On any failure the temporary file is removed and the existing link stays as it was.
    if (!written || ::rename(temporary.c_str(), hostPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<ShellLinks> openPrefixShellLinks(const PrefixFileSystem &fileSystem)
{
    return std::make_unique<PrefixShellLinks>(fileSystem);
}

} // namespace platform
