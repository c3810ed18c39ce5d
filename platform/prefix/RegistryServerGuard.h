#pragma once

#include "UniqueFd.h"

#include <string>
#include <vector>

namespace platform {

// Wine's server lock of a prefix, held: while it lives no Wine server runs for the prefix and
// none can start (a starting server finds the lock taken and exits, and the Windows program that
// started it waits and tries again), so registry files replaced meanwhile are the ones the next
// server reads. SIGINT (what `wineserver -k` sends the holder) waits until it is released.
// Release it within a second or two: Wine's programs wait about five seconds.
class RegistryServerLock final
{
public:
    RegistryServerLock() = default;
    ~RegistryServerLock();
    RegistryServerLock(RegistryServerLock &&other) noexcept;
    RegistryServerLock &operator=(RegistryServerLock &&other) noexcept;
    RegistryServerLock(const RegistryServerLock &) = delete;
    RegistryServerLock &operator=(const RegistryServerLock &) = delete;

    bool held() const { return !m_locks.empty(); }

    // Lets the lock go now (closing its files drops it); a delayed SIGINT then arrives.
    void release();

private:
    friend class RegistryServerGuard;

    std::vector<UniqueFd> m_locks;
    bool m_interruptsDeferred = false;
};

// Finds out whether a Wine server runs for a prefix, and takes Wine's own lock so that none can
// start while the registry files change. While a server runs it owns the prefix's registry: it
// read the files when it started, and it writes its own copy back over them while running and
// when it exits, so changes made to the files meanwhile would be lost.
//
// A running server holds a POSIX write lock on the first byte of the "lock" file in its server
// folder, "<root>/.wine-<uid>/server-<device>-<inode>/", or with Debian's Wine
// "<root>/<name>/server-...", where the prefix's "wineserver" file holds the name. A server that
// starts takes that lock before it reads any registry file, and gives up when another process
// holds it.
class RegistryServerGuard final
{
public:
    // serverRoot is the folder that holds the server folders: "/tmp" for Wine.
    explicit RegistryServerGuard(std::string prefixPath, std::string serverRoot = "/tmp");

    // The process id of the server running for the prefix; 0 when none runs. Only looks.
    long runningServer() const;

    enum class LockOutcome {
        Held,   // no server runs and none can start until the lock is released
        Busy,   // a server runs: holder is its process id
        Failed, // the lock could not be taken: problem says why, in words
    };

    struct LockResult
    {
        LockOutcome outcome = LockOutcome::Failed;
        long holder = 0;
        std::string problem;
    };

    // Takes the lock of both folders a server of the prefix may use, upstream's and Debian's, in
    // that fixed order, making them (and Debian's name file, atomically) as Wine does where
    // they are missing. Never waits. Locks are the process's own: the descriptors are not
    // inherited by programs started meanwhile.
    LockResult lock(RegistryServerLock &lock) const;

private:
    std::string m_prefixPath;
    std::string m_serverRoot;
};

} // namespace platform
