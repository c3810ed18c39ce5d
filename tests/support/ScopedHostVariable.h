#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <stdlib.h>

// Sets a host environment variable, or unsets it for std::nullopt, for the life of the object;
// then its old value (or its absence) comes back.
class ScopedHostVariable final
{
public:
    ScopedHostVariable(const char *name, const std::optional<std::string> &value)
        : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedHostVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedHostVariable(const ScopedHostVariable &) = delete;
    ScopedHostVariable &operator=(const ScopedHostVariable &) = delete;

private:
    const char *m_name;
    std::optional<std::string> m_old;
};
