#pragma once

#include "PrefixRegistryStore.h"

#include <mutex>

namespace platform {

// One call on a prefix's registry, from start to end: holds the store's lock while it lives and
// first brings every registry file up to date, so the keys a call finds stay valid until it
// returns. Every call of a key or of the registry runs inside one.
class PrefixRegistryOperation final
{
public:
    explicit PrefixRegistryOperation(PrefixRegistryStore &store)
        : m_lock(store.m_mutex)
    {
        store.beginOperation();
    }

    PrefixRegistryOperation(const PrefixRegistryOperation &) = delete;
    PrefixRegistryOperation &operator=(const PrefixRegistryOperation &) = delete;

private:
    std::lock_guard<std::mutex> m_lock;
};

} // namespace platform
