/*
 * Stands in for a Wine server by forking a child that holds a write lock on byte 0 of the lock
 * file. The child reports over the ready pipe whether it took the lock, then blocks reading the
 * release pipe. The destructor closes the parent's write end of that pipe, so the child's read
 * ends, it exits, and waitpid reaps it.
 */
#include "FakeWineServer.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// mkdir -p, every folder it makes private to the user.
void makePrivateFolders(const std::string &folder)
{
    // Searching starts at index 1 so a leading '/' yields no empty part: "/a/b" makes "/a", then,
    // at npos, the whole "/a/b"; folders that already exist are accepted.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot make " + part);
        if (slash == std::string::npos)
            return;
    }
}

} // namespace

FakeWineServer::FakeWineServer(const std::string &serverFolder)
{
    makePrivateFolders(serverFolder);
    const std::string lockPath = serverFolder + "/lock";
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        throw std::runtime_error("pipe");
    m_pid = ::fork();
    if (m_pid < 0)
        throw std::runtime_error("fork");
    if (m_pid == 0) {
        // Only the parent may hold the write end of the release pipe, so that its close ends
        // the wait below.
        ::close(release[1]);
        ::close(ready[0]);
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        // F_SETLK does not wait, so a byte already locked by another process makes the child
        // answer 'n'.
        const char answer = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        char byte;
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_release = release[1];
    char answer = 'n';
    (void)!::read(ready[0], &answer, 1);
    ::close(ready[0]);
    // A child that dies before answering leaves answer at 'n', since read then stores nothing.
    if (answer != 'y') {
        ::close(m_release);
        ::waitpid(m_pid, nullptr, 0);
        throw std::runtime_error("the fake server could not take its lock");
    }
}

FakeWineServer::~FakeWineServer()
{
    ::close(m_release);
    ::waitpid(m_pid, nullptr, 0);
}

std::string FakeWineServer::folderName(const std::string &prefix)
{
    struct stat status = {};
    if (::stat(prefix.c_str(), &status) != 0)
        throw std::runtime_error("no prefix folder at " + prefix);
    char name[64];
    // Device 0x803 with inode 0x1a2b gives "server-803-1a2b".
    std::snprintf(name, sizeof name, "server-%llx-%llx",
                  static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    return name;
}
