#pragma once

#include <cstdlib>

#include <unistd.h>

// Makes the running process act as another user until the object goes, so that permissions
// hold even when the tests run as root (who may read and remove anything). Check switched():
// only root may switch. Going back is vital for the tests that follow, so a failure aborts.
class ScopedEffectiveUser final
{
public:
    ScopedEffectiveUser(uid_t user, gid_t group)
    {
        m_switched = ::setegid(group) == 0 && ::seteuid(user) == 0;
    }
    ~ScopedEffectiveUser()
    {
        if (::seteuid(m_user) != 0 || ::setegid(m_group) != 0)
            std::abort();
    }
    ScopedEffectiveUser(const ScopedEffectiveUser &) = delete;
    ScopedEffectiveUser &operator=(const ScopedEffectiveUser &) = delete;

    bool switched() const { return m_switched; }

private:
    uid_t m_user = ::geteuid();
    gid_t m_group = ::getegid();
    bool m_switched = false;
};
