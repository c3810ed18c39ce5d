#pragma once

#include "PrefixRegistryStore.h"

#include <platform/Registry.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

// An open key of a prefix's registry that names one key exactly: the file and the path of names
// in it, found when it was opened (links already followed), or the top of HKEY_USERS. It is gone
// once that path no longer exists. The keys of HKEY_CLASSES_ROOT are PrefixMergedRegistryKey.
class PrefixRegistryKey final : public RegistryKey
{
public:
    using Location = PrefixRegistryStore::Location;

    // throughLink tells that a link was followed to reach the key.
    PrefixRegistryKey(std::shared_ptr<PrefixRegistryStore> store, Location location,
                      bool throughLink);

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

    // Where the key is now, for the current operation; null when it is gone.
    const Place *place() const;
    RegistryStatus openLocked(std::u16string_view path, std::unique_ptr<RegistryKey> &key) const;

    std::shared_ptr<PrefixRegistryStore> m_store;
    Location m_location;
    bool m_throughLink = false;

    mutable std::uint64_t m_placeRevision = 0;
    mutable std::optional<Place> m_place;
};

} // namespace platform
