#pragma once

#include "PrefixRegistryStore.h"

#include <platform/Registry.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An open key of HKEY_CLASSES_ROOT: the same path below the user's classes and below the
// machine's, found anew whenever the files change. It exists while either part does. Reading
// takes the user's part first and listings show each name of both parts once; a value is set in
// the user's part when it exists, new keys are made in the machine's part, and deletions reach
// both.
class PrefixMergedRegistryKey final : public RegistryKey
{
public:
    using Location = PrefixRegistryStore::Location;

    PrefixMergedRegistryKey(std::shared_ptr<PrefixRegistryStore> store, Location user,
                            Location machine);

    RegistryStatus info(RegistryKeyInfo &info) const override;
    RegistryStatus subkeyName(std::uint32_t index, std::u16string &name) const override;
    RegistryStatus valueAt(std::uint32_t index, std::u16string &name,
                           RegistryValue *value) const override;
    RegistryStatus value(std::u16string_view name, RegistryValue &value) const override;
    bool subkeyIsLink(std::u16string_view name) const override;
    RegistryStatus open(std::u16string_view path, std::unique_ptr<RegistryKey> &key) const override;
    RegistryStatus create(std::u16string_view path, std::unique_ptr<RegistryKey> &key) override;
    RegistryStatus setValue(std::u16string_view name, const RegistryValue &value) override;
    RegistryStatus deleteValue(std::u16string_view name) override;
    RegistryStatus deleteKey(std::u16string_view path) override;

private:
    using Place = PrefixRegistryStore::Place;

    // A name in the merged view, and the index in places() of the part it comes from.
    struct Entry
    {
        std::u16string name;
        std::size_t place = 0;
    };

    // The parts that exist now, the user's first; empty when the key is gone.
    const std::vector<Place> &places() const;
    const std::vector<Entry> &subkeys() const;
    const std::vector<Entry> &values() const;
    RegistryStatus openLocked(std::u16string_view path, std::unique_ptr<RegistryKey> &key) const;

    // Sorts the names of both parts without regard to case and keeps the first of each, so
    // where both parts have a name the user's spelling stands.
    static void mergeNames(std::vector<Entry> &entries);

    std::shared_ptr<PrefixRegistryStore> m_store;
    std::array<Location, 2> m_locations; // the user's, then the machine's

    mutable std::uint64_t m_placesRevision = 0;
    mutable std::vector<Place> m_places;
    mutable std::uint64_t m_subkeysRevision = 0;
    mutable std::vector<Entry> m_subkeys;
    mutable std::uint64_t m_valuesRevision = 0;
    mutable std::vector<Entry> m_values;
};

} // namespace platform
