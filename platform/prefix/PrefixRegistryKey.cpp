/*
 * Implements a registry key as a location in a shared PrefixRegistryStore: a hive, a path of
 * names, and whether any step that reached it went through a link. place() looks the key up again
 * whenever the store's revision changes, and keeps the result until the next change. Each public
 * method constructs a PrefixRegistryOperation, then calls place(); a null place, from damage or a
 * missing key, gives KeyDeleted. The UsersTop hive has no key node of its own: its subkey names
 * come from the store, and it holds no values.
 */
#include "PrefixRegistryKey.h"

#include "PrefixRegistryOperation.h"

#include <algorithm>

namespace platform {

namespace {

// Clamps a size to the 32-bit range, so a count of 5,000,000,000 reports 4294967295.
std::uint32_t count(std::size_t size)
{
    return static_cast<std::uint32_t>(std::min<std::size_t>(size, UINT32_MAX));
}

} // namespace

PrefixRegistryKey::PrefixRegistryKey(std::shared_ptr<PrefixRegistryStore> store, Location location,
                                     bool throughLink)
    : m_store(std::move(store))
    , m_location(std::move(location))
    , m_throughLink(throughLink)
{}

const PrefixRegistryKey::Place *PrefixRegistryKey::place() const
{
    // A damaged registry is read nowhere, also through keys opened before it was damaged.
    if (m_store->damaged())
        return nullptr;
    // The lookup runs again only when the revision has moved. If the key is gone, m_place stays
    // empty and the new revision is still recorded, so later calls return null without searching
    // until the store changes again.
    if (m_placeRevision != m_store->revision()) {
        m_place.reset();
        Place place{m_location.hive, nullptr, m_throughLink};
        if (m_location.hive == PrefixHive::UsersTop ||
            (place.key = m_store->exactKey(m_location.hive, m_location.path)))
            m_place = place;
        m_placeRevision = m_store->revision();
    }
    return m_place ? &*m_place : nullptr;
}

RegistryStatus PrefixRegistryKey::info(RegistryKeyInfo &info) const
{
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    // The reset leaves the value counts, value lengths and time at zero for UsersTop, which fills
    // in only its subkey fields.
    info = RegistryKeyInfo();
    if (place->hive == PrefixHive::UsersTop) {
        for (const std::u16string &name : m_store->subkeyNames(*place)) {
            ++info.subkeyCount;
            info.longestSubkeyName = std::max(info.longestSubkeyName, count(name.size()));
        }
        return RegistryStatus::Success;
    }
    info.subkeyCount = count(place->key->subkeys.size());
    for (const auto &subkey : place->key->subkeys)
        info.longestSubkeyName = std::max(info.longestSubkeyName, count(subkey->name.size()));
    const auto &values = m_store->file(place->hive)->values(*place->key);
    info.valueCount = count(values.size());
    for (const auto &value : values) {
        info.longestValueName = std::max(info.longestValueName, count(value.name.size()));
        info.longestValueData = std::max(info.longestValueData, count(value.value.data.size()));
    }
    info.lastWriteTime = place->key->time;
    return RegistryStatus::Success;
}

RegistryStatus PrefixRegistryKey::subkeyName(std::uint32_t index, std::u16string &name) const
{
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    if (place->hive == PrefixHive::UsersTop) {
        // The names are built again on every call. Enumerating n subkeys this way builds the list
        // n + 1 times, the last call ending with NoMoreItems.
        const std::vector<std::u16string> names = m_store->subkeyNames(*place);
        if (index >= names.size())
            return RegistryStatus::NoMoreItems;
        name = names[index];
        return RegistryStatus::Success;
    }
    if (index >= place->key->subkeys.size())
        return RegistryStatus::NoMoreItems;
    name = place->key->subkeys[index]->name;
    return RegistryStatus::Success;
}

RegistryStatus PrefixRegistryKey::valueAt(std::uint32_t index, std::u16string &name,
                                          RegistryValue *value) const
{
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    // UsersTop holds no values, so enumeration ends at index 0, and value() below answers
    // FileNotFound.
    if (place->hive == PrefixHive::UsersTop)
        return RegistryStatus::NoMoreItems;
    const auto &values = m_store->file(place->hive)->values(*place->key);
    if (index >= values.size())
        return RegistryStatus::NoMoreItems;
    name = values[index].name;
    // The value is optional; a null pointer fetches only the name.
    if (value)
        *value = values[index].value;
    return RegistryStatus::Success;
}

RegistryStatus PrefixRegistryKey::value(std::u16string_view name, RegistryValue &value) const
{
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    if (place->hive == PrefixHive::UsersTop)
        return RegistryStatus::FileNotFound;
    const auto *found = m_store->file(place->hive)->findValue(*place->key, name);
    if (!found)
        return RegistryStatus::FileNotFound;
    value = found->value;
    return RegistryStatus::Success;
}

bool PrefixRegistryKey::subkeyIsLink(std::u16string_view name) const
{
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place || place->hive == PrefixHive::UsersTop)
        return false;
    // Only a direct child with this exact name is checked. A deleted key or UsersTop never reports
    // a link.
    const auto *subkey = WineRegistryFile::subkey(*place->key, name);
    return subkey && subkey->link;
}

RegistryStatus PrefixRegistryKey::open(std::u16string_view path,
                                       std::unique_ptr<RegistryKey> &key) const
{
    const PrefixRegistryOperation operation(*m_store);
    return openLocked(path, key);
}

// Does the work of open without constructing a PrefixRegistryOperation of its own, so create can
// call it while its own operation is still held.
RegistryStatus PrefixRegistryKey::openLocked(std::u16string_view path,
                                             std::unique_ptr<RegistryKey> &key) const
{
    const std::vector<std::u16string> names = PrefixRegistryStore::splitPath(path);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    // resolve may end at UsersTop, which has no key node, and the new key's path then stays empty.
    Place found;
    if (!m_store->resolve(*place, names, found))
        return RegistryStatus::FileNotFound;
    Location location{found.hive, {}};
    if (found.key)
        location.path = PrefixRegistryStore::pathOf(*found.key);
    // The link flag is inherited. A key opened through a key reached by a link keeps throughLink
    // true, even when the later steps are plain.
    key = std::make_unique<PrefixRegistryKey>(m_store, std::move(location),
                                              m_throughLink || found.throughLink);
    return RegistryStatus::Success;
}

RegistryStatus PrefixRegistryKey::create(std::u16string_view path,
                                         std::unique_ptr<RegistryKey> &key)
{
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<std::u16string> names = PrefixRegistryStore::splitPath(path);
    // Names are checked before the place is looked up, so a bad name returns its error even on a
    // deleted key.
    if (const RegistryStatus status = PrefixRegistryStore::checkKeyNames(names);
        status != RegistryStatus::Success)
        return status;
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    if (const RegistryStatus status = m_store->createBelow(*place, names);
        status != RegistryStatus::Success)
        return status;
    // After creation, the path is resolved again from this key, so the returned key points at the
    // node the store now holds.
    return openLocked(path, key);
}

RegistryStatus PrefixRegistryKey::setValue(std::u16string_view name, const RegistryValue &value)
{
    // The length is checked before any operation or lookup, so a name that is too long gives
    // InvalidParameter even on a deleted key.
    if (name.size() > PrefixRegistryStore::maximumValueNameLength)
        return RegistryStatus::InvalidParameter;
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    return m_store->setValue(*place, name, value);
}

RegistryStatus PrefixRegistryKey::deleteValue(std::u16string_view name)
{
    const PrefixRegistryOperation operation(*m_store);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    // The store takes a span of places, and this key passes its single place as a span of length
    // one.
    return m_store->deleteValue(std::span(place, 1), name);
}

RegistryStatus PrefixRegistryKey::deleteKey(std::u16string_view path)
{
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<std::u16string> names = PrefixRegistryStore::splitPath(path);
    const Place *place = this->place();
    if (!place)
        return RegistryStatus::KeyDeleted;
    // The path is split into names relative to this key, and the store resolves and deletes it
    // within the current operation.
    return m_store->deleteKey(std::span(place, 1), names);
}

} // namespace platform
