#pragma once

#include <string>

#include <sys/types.h>

// Stands in for a running Wine server: another process takes the lock a Wine server holds on
// the first byte of "lock" in its server folder, and keeps it until the object goes. The lock
// file stays behind, as Wine leaves it.
class FakeWineServer final
{
public:
    // Makes the server folder and the missing folders above it private to the user, as Wine
    // makes them (Wine refuses a server folder that others may enter). Throws when the folder
    // cannot be made or the lock cannot be taken.
    explicit FakeWineServer(const std::string &serverFolder);
    ~FakeWineServer();
    FakeWineServer(const FakeWineServer &) = delete;
    FakeWineServer &operator=(const FakeWineServer &) = delete;

    // The process that holds the lock.
    pid_t pid() const { return m_pid; }

    // The name Wine gives the server folder of a prefix: "server-<device>-<inode>" of the prefix
    // folder, in hexadecimal. Throws when the prefix folder is not there.
    static std::string folderName(const std::string &prefix);

private:
    pid_t m_pid = -1;
    int m_release = -1;
};
