/*
 * Gives the registry of a Wine prefix by handing out keys over one shared PrefixRegistryStore.
 * Each hive maps to a key rooted at a location in the store, built fresh on every call by top().
 * Every public call first constructs a PrefixRegistryOperation over the store and holds it while
 * it reads or changes the store. open and create refuse to hand out keys while the store reports
 * damage.
 */
#include "PrefixRegistry.h"

#include "PrefixMergedRegistryKey.h"
#include "PrefixRegistryKey.h"
#include "PrefixRegistryOperation.h"
#include "PrefixRegistryStore.h"

namespace platform {

PrefixRegistry::PrefixRegistry(std::string prefixPath, std::string serverRoot)
    : m_store(std::make_shared<PrefixRegistryStore>(std::move(prefixPath), std::move(serverRoot)))
{}

PrefixRegistry::~PrefixRegistry() = default;

// The ClassesRoot key merges two locations, the user's Software\Classes over the machine's.
// CurrentUser and LocalMachine start at the root of their hive. Users, and any hive value the
// switch does not name, falls through to the UsersTop location. Every key starts with throughLink
// false.
std::unique_ptr<RegistryKey> PrefixRegistry::top(RegistryHive hive) const
{
    using Location = PrefixRegistryStore::Location;
    switch (hive) {
    case RegistryHive::ClassesRoot:
        return std::make_unique<PrefixMergedRegistryKey>(
                m_store, Location{PrefixHive::User, {u"Software", u"Classes"}},
                Location{PrefixHive::Machine, {u"Software", u"Classes"}});
    case RegistryHive::CurrentUser:
        return std::make_unique<PrefixRegistryKey>(m_store, Location{PrefixHive::User, {}}, false);
    case RegistryHive::LocalMachine:
        return std::make_unique<PrefixRegistryKey>(m_store, Location{PrefixHive::Machine, {}},
                                                   false);
    case RegistryHive::Users:
        break;
    }
    return std::make_unique<PrefixRegistryKey>(m_store, Location{PrefixHive::UsersTop, {}}, false);
}

RegistryStatus PrefixRegistry::open(RegistryHive hive, std::u16string_view path,
                                    std::unique_ptr<RegistryKey> &key) const
{
    // Damage is checked before any path is resolved, so a damaged registry gives RegistryCorrupt
    // rather than a key.
    if (damaged())
        return RegistryStatus::RegistryCorrupt;
    return top(hive)->open(path, key);
}

RegistryStatus PrefixRegistry::create(RegistryHive hive, std::u16string_view path,
                                      std::unique_ptr<RegistryKey> &key)
{
    if (damaged())
        return RegistryStatus::RegistryCorrupt;
    return top(hive)->create(path, key);
}

bool PrefixRegistry::damaged() const
{
    // The operation is held only for the length of the damage query.
    const PrefixRegistryOperation operation(*m_store);
    return m_store->damaged();
}

RegistryDamage PrefixRegistry::damage() const
{
    const PrefixRegistryOperation operation(*m_store);
    return m_store->damage();
}

RegistryWritability PrefixRegistry::writability() const
{
    const PrefixRegistryOperation operation(*m_store);
    return m_store->writability();
}

RegistryBatchResult PrefixRegistry::apply(std::span<const RegistryChange> changes)
{
    const PrefixRegistryOperation operation(*m_store);
    return m_store->applyBatch(changes);
}

std::unique_ptr<Registry> openPrefixRegistry(const std::string &prefixPath)
{
    return std::make_unique<PrefixRegistry>(prefixPath);
}

} // namespace platform
