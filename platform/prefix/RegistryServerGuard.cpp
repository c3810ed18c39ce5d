#include "RegistryServerGuard.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder name Debian's Wine keeps in the prefix's "wineserver" file; empty when there is no
// usable one.
std::string privateServerFolderName(const std::string &prefixPath)
{
    const UniqueFd fd(::open((prefixPath + "/wineserver").c_str(),
                             O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.isValid())
        return {};
    char buffer[256];
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count <= 0)
        return {};
    std::string_view name(buffer, static_cast<std::size_t>(count));
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' '))
        name.remove_suffix(1);
    // Only a plain folder name directly in the server root.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return {};
    return std::string(name);
}

struct flock firstByte(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return lock;
}

long holderOf(int fd)
{
    struct flock lock = firstByte(F_WRLCK);
    if (::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
        return 0;
    // A lock held from another machine may report no process; it still means a server runs.
    return lock.l_pid > 0 ? static_cast<long>(lock.l_pid) : 1;
}

long lockHolder(const std::string &lockPath)
{
    const UniqueFd fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.isValid())
        return 0;
    return holderOf(fd.get());
}

std::string serverFolderName(const struct stat &prefix)
{
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx",
                  static_cast<unsigned long long>(prefix.st_dev),
                  static_cast<unsigned long long>(prefix.st_ino));
    return name;
}

std::string errorText(int error)
{
    return std::strerror(error);
}

// Opens a folder below another (or by path, at -1), making it private to the user where it is
// missing. Wine refuses a server folder that is not a folder of the user's own that nobody else
// may enter, and so does this: what it refuses is never Wine's.
UniqueFd privateFolder(int parent, const std::string &name, const std::string &shown,
                       std::string &problem)
{
    const int at = parent >= 0 ? parent : AT_FDCWD;
    if (::mkdirat(at, name.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = "the Wine server folder " + shown + " cannot be made: " + errorText(errno);
        return {};
    }
    UniqueFd folder(::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info = {};
    if (!folder.isValid() || ::fstat(folder.get(), &info) != 0) {
        problem = "the Wine server folder " + shown + " cannot be opened: " + errorText(errno);
        return {};
    }
    if (info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        problem = "the Wine server folder " + shown +
                  " belongs to another user or is open to others; Wine does not use it either";
        return {};
    }
    return folder;
}

// The name Debian's Wine would find in the prefix's "wineserver" file, made as Wine makes it when
// there is none yet: a new private folder in the root, its name written to a file of its own and
// linked in, so that of two at once only one name stands.
std::string makePrivateServerFolderName(const std::string &prefixPath, const std::string &root,
                                        std::string &problem)
{
    std::string folder = root + "/wine-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        problem = "a Wine server folder cannot be made in " + root + ": " + errorText(errno);
        return {};
    }
    const std::string name = folder.substr(root.size() + 1);
    std::string temporary = prefixPath + "/wineserver.tmp-XXXXXX";
    const UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    bool linked = false;
    if (fd.isValid()) {
        const bool written =
                ::write(fd.get(), name.data(), name.size()) == static_cast<ssize_t>(name.size()) &&
                ::fchmod(fd.get(), 0400) == 0 && ::fsync(fd.get()) == 0;
        linked = written && ::link(temporary.c_str(), (prefixPath + "/wineserver").c_str()) == 0;
        ::unlink(temporary.c_str());
    }
    if (linked)
        return name;
    // Someone else's name stands (or none could be written): the folder made here goes again.
    ::rmdir(folder.c_str());
    std::string existing = privateServerFolderName(prefixPath);
    if (existing.empty())
        problem = "the prefix's wineserver file cannot be written: " + errorText(errno);
    return existing;
}

// SIGINT waits while any lock is held: the process must not end between two renames of a
// change, nor keep Wine waiting for a lock whose files are half replaced.
std::mutex interruptMutex;
int interruptHolds = 0;
struct sigaction previousInterrupt = {};
std::atomic<bool> interruptArrived{false};

extern "C" void rememberInterrupt(int)
{
    interruptArrived.store(true);
}

void deferInterrupts()
{
    const std::lock_guard<std::mutex> guard(interruptMutex);
    if (interruptHolds++ != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = rememberInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previousInterrupt);
    if (previousInterrupt.sa_handler == SIG_IGN)
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
}

void resumeInterrupts()
{
    const std::lock_guard<std::mutex> guard(interruptMutex);
    if (--interruptHolds != 0)
        return;
    ::sigaction(SIGINT, &previousInterrupt, nullptr);
    if (interruptArrived.exchange(false))
        ::raise(SIGINT);
}

} // namespace

RegistryServerLock::~RegistryServerLock()
{
    release();
}

RegistryServerLock::RegistryServerLock(RegistryServerLock &&other) noexcept
    : m_locks(std::move(other.m_locks))
    , m_interruptsDeferred(std::exchange(other.m_interruptsDeferred, false))
{
    other.m_locks.clear();
}

RegistryServerLock &RegistryServerLock::operator=(RegistryServerLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_locks = std::move(other.m_locks);
        other.m_locks.clear();
        m_interruptsDeferred = std::exchange(other.m_interruptsDeferred, false);
    }
    return *this;
}

void RegistryServerLock::release()
{
    // Closing a descriptor of a locked file drops the process's lock on it.
    m_locks.clear();
    if (std::exchange(m_interruptsDeferred, false))
        resumeInterrupts();
}

RegistryServerGuard::RegistryServerGuard(std::string prefixPath, std::string serverRoot)
    : m_prefixPath(std::move(prefixPath))
    , m_serverRoot(std::move(serverRoot))
{}

long RegistryServerGuard::runningServer() const
{
    struct stat prefix = {};
    if (::stat(m_prefixPath.c_str(), &prefix) != 0)
        return 0;
    const std::string lockName = "/" + serverFolderName(prefix) + "/lock";

    std::vector<std::string> bases;
    const std::string privateName = privateServerFolderName(m_prefixPath);
    if (!privateName.empty())
        bases.push_back(m_serverRoot + "/" + privateName);
    bases.push_back(m_serverRoot + "/.wine-" + std::to_string(::getuid()));
    for (const std::string &base : bases) {
        if (const long pid = lockHolder(base + lockName))
            return pid;
    }
    return 0;
}

RegistryServerGuard::LockResult RegistryServerGuard::lock(RegistryServerLock &lock) const
{
    lock.release();
    LockResult result;
    struct stat prefix = {};
    if (::stat(m_prefixPath.c_str(), &prefix) != 0) {
        result.problem =
                "the prefix folder " + m_prefixPath + " cannot be read: " + errorText(errno);
        return result;
    }
    std::string privateName = privateServerFolderName(m_prefixPath);
    if (privateName.empty()) {
        privateName = makePrivateServerFolderName(m_prefixPath, m_serverRoot, result.problem);
        if (privateName.empty())
            return result;
    }
    const std::string serverFolder = serverFolderName(prefix);
    RegistryServerLock taken;
    taken.m_interruptsDeferred = true;
    deferInterrupts();
    for (const std::string &base :
         {".wine-" + std::to_string(::getuid()), std::move(privateName)}) {
        const std::string shown = m_serverRoot + "/" + base;
        const UniqueFd root(::open(m_serverRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!root.isValid()) {
            result.problem =
                    "the folder " + m_serverRoot + " cannot be opened: " + errorText(errno);
            return result;
        }
        const UniqueFd baseFolder = privateFolder(root.get(), base, shown, result.problem);
        if (!baseFolder.isValid())
            return result;
        const UniqueFd folder = privateFolder(baseFolder.get(), serverFolder,
                                              shown + "/" + serverFolder, result.problem);
        if (!folder.isValid())
            return result;
        UniqueFd file(
                ::openat(folder.get(), "lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isValid()) {
            result.problem = "Wine's lock file in " + shown + "/" + serverFolder +
                             " cannot be opened: " + errorText(errno);
            return result;
        }
        struct flock write = firstByte(F_WRLCK);
        if (::fcntl(file.get(), F_SETLK, &write) != 0) {
            if (errno != EAGAIN && errno != EACCES) {
                result.problem = "Wine's lock in " + shown + "/" + serverFolder +
                                 " cannot be taken: " + errorText(errno);
                return result;
            }
            result.outcome = LockOutcome::Busy;
            result.holder = holderOf(file.get());
            if (result.holder == 0)
                result.holder = 1;
            return result;
        }
        taken.m_locks.push_back(std::move(file));
    }
    lock = std::move(taken);
    result.outcome = LockOutcome::Held;
    return result;
}

} // namespace platform
