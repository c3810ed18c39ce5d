/*
 * Builds a throwaway Wine prefix layout in a folder from TemporaryFolder::make, then offers
 * helpers that turn drive_c-relative paths into host paths and create files, folders, links,
 * times, permissions and extended attributes there. Every helper resolves its path from m_path,
 * which the constructor sets before anything else runs. install() hands the prefix to
 * platform::Machine. The destructor removes the whole folder and ignores any error.
 */
#include "TestPrefix.h"
#include "HostFiles.h"
#include "TemporaryFolder.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Falls back to "user" when the real user id has no passwd entry, so the prefix always has a user
// folder name.
std::string unixUserName()
{
    if (const passwd *entry = getpwuid(getuid()))
        return entry->pw_name;
    return "user";
}

} // namespace

TestPrefix::TestPrefix()
    : m_userName(unixUserName())
{
    // make is used rather than a TemporaryFolder member because this class removes the folder
    // itself in its destructor.
    m_path = TemporaryFolder::make("nimbra-prefix").string();
    fs::create_directories(fs::path(m_path) / "dosdevices");
    // The c: link is relative to dosdevices, so it resolves inside this prefix wherever the prefix
    // folder lies; z: exposes the whole host root.
    fs::create_symlink("../drive_c", fs::path(m_path) / "dosdevices" / "c:");
    fs::create_symlink("/", fs::path(m_path) / "dosdevices" / "z:");
    // The user's Temp folder is named after the login found above, e.g. users/tester/Temp for
    // login tester; the first makeFolder call also creates drive_c itself.
    const std::string folders[] = {"users/" + m_userName + "/Temp",
                                   "users/Public",
                                   "windows/system32",
                                   "windows/temp",
                                   "Program Files",
                                   "Program Files (x86)",
                                   "ProgramData"};
    for (const std::string &folder : folders)
        makeFolder(folder);
}

TestPrefix::~TestPrefix()
{
    std::error_code ignored;
    // remove_all removes links as links and never follows them.
    fs::remove_all(m_path, ignored);
}

std::string TestPrefix::hostPath(std::string_view belowDriveC) const
{
    // belowDriveC must be relative: std::filesystem's operator/ replaces the whole path when given
    // an absolute one.
    return (fs::path(m_path) / "drive_c" / belowDriveC).string();
}

void TestPrefix::writeFile(std::string_view belowDriveC, std::string_view content) const
{
    writeHostFile(hostPath(belowDriveC), content);
}

void TestPrefix::writeSparseFile(std::string_view belowDriveC, std::uint64_t size) const
{
    const fs::path file = hostPath(belowDriveC);
    fs::create_directories(file.parent_path());
    // O_TRUNC followed by ftruncate to size gives a file of that length without writing any of its
    // bytes.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0)
        throw std::runtime_error("cannot make sparse file " + file.string());
    ::close(fd);
}

void TestPrefix::makeFolder(std::string_view belowDriveC) const
{
    fs::create_directories(hostPath(belowDriveC));
}

void TestPrefix::setAge(std::string_view belowDriveC, std::chrono::seconds age) const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    timespec times[2];
    // Access and modification times both become now minus age, keeping now's nanoseconds; e.g. an
    // age of 3600 s gives a time one hour in the past.
    times[0].tv_sec = now.tv_sec - age.count();
    times[0].tv_nsec = now.tv_nsec;
    times[1] = times[0];
    // AT_SYMLINK_NOFOLLOW sets a link's own times rather than its target's.
    if (::utimensat(AT_FDCWD, hostPath(belowDriveC).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the time of " + std::string(belowDriveC));
}

void TestPrefix::writeTopFile(std::string_view name, std::string_view content) const
{
    // Binary mode with truncation writes content byte for byte and replaces any earlier file of
    // that name.
    std::ofstream out(fs::path(m_path) / name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string TestPrefix::readTopFile(std::string_view name) const
{
    return readHostFile(fs::path(m_path) / name);
}

std::string TestPrefix::makeTopFolder(std::string_view name) const
{
    const fs::path folder = fs::path(m_path) / name;
    fs::create_directories(folder);
    return folder.string();
}

void TestPrefix::makeLink(std::string_view belowDriveC, const std::string &target) const
{
    const fs::path link = hostPath(belowDriveC);
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
}

void TestPrefix::linkDrive(char letter, const std::string &target) const
{
    // Letter d gives dosdevices/d:. An existing link is removed first because create_symlink fails
    // on a name already taken; a missing one is not an error.
    const fs::path link = fs::path(m_path) / "dosdevices" / (std::string(1, letter) + ":");
    std::error_code ignored;
    fs::remove(link, ignored);
    fs::create_symlink(target, link);
}

bool TestPrefix::exists(const std::string &hostPath)
{
    struct stat status
    {};
    // lstat rather than stat, so a dangling link still counts as present.
    return ::lstat(hostPath.c_str(), &status) == 0;
}

void TestPrefix::makeReadOnly(std::string_view belowDriveC) const
{
    // 0444 keeps read permission for everyone and clears every write bit.
    if (::chmod(hostPath(belowDriveC).c_str(), 0444) != 0)
        throw std::runtime_error("cannot make read-only: " + std::string(belowDriveC));
}

void TestPrefix::setLastWriteTime(std::string_view belowDriveC, std::int64_t seconds,
                                  long nanoseconds) const
{
    timespec times[2];
    // The given instant is used as is for both the access and the modification time.
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = nanoseconds;
    times[1] = times[0];
    if (::utimensat(AT_FDCWD, hostPath(belowDriveC).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the time of " + std::string(belowDriveC));
}

bool TestPrefix::setDosAttributeRecord(std::string_view belowDriveC, std::string_view record) const
{
    if (::setxattr(hostPath(belowDriveC).c_str(), "user.DOSATTRIB", record.data(), record.size(),
                   0) == 0)
        return true;
    // ENOTSUP means the host file system keeps no user extended attributes; it is the only failure
    // reported as false, and any other throws.
    if (errno == ENOTSUP)
        return false;
    throw std::runtime_error("cannot set user.DOSATTRIB on " + std::string(belowDriveC));
}

void TestPrefix::install() const
{
    std::string error;
    // On failure the text left in error becomes part of the exception; on success the machine is
    // moved into platform::Machine, so nothing here keeps it.
    auto machine = platform::openPrefixMachine(m_path, &error);
    if (!machine)
        throw std::runtime_error("cannot open the test prefix: " + error);
    platform::Machine::install(std::move(machine));
}
