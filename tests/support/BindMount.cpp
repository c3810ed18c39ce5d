#include "BindMount.h"

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

namespace {

// Why this process cannot have mounts of its own; empty once it has its own namespace.
std::string ownNamespaceFailure()
{
    static const std::string failure = []() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
        // Nothing mounted here may reach the namespace it was copied from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("cannot make the mounts private: ") + std::strerror(errno);
        return std::string();
    }();
    return failure;
}

} // namespace

BindMount::BindMount(const std::string &source, const std::string &target)
    : m_target(target)
    , m_failure(ownNamespaceFailure())
{
    if (m_failure.empty() &&
        ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        m_failure = std::string("cannot bind-mount: ") + std::strerror(errno);
}

BindMount::~BindMount()
{
    if (m_failure.empty())
        ::umount2(m_target.c_str(), MNT_DETACH);
}
