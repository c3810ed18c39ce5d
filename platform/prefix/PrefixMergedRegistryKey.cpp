/*
 * Presents one registry key seen through two locations in a shared PrefixRegistryStore, the user's
 * and the machine's, in that order. places() resolves the locations to stored keys. subkeys() and
 * values() merge their names without regard to case, and each of the three lists is cached until
 * the store's revision changes. Each public call takes a PrefixRegistryOperation on the store for
 * its whole duration, and reads, lookups and writes all rely on the order of places: the user's
 * part first when it exists. open() appends a path to both locations, and create() makes missing
 * keys under the machine's part.
 */
#include "PrefixMergedRegistryKey.h"

#include "PrefixRegistryOperation.h"

#include <platform/Text.h>

#include <algorithm>

namespace platform {

namespace {

// Clamps counts to 32 bits; a size of 2^32 + 5 is reported as 4294967295.
std::uint32_t count(std::size_t size)
{
    return static_cast<std::uint32_t>(std::min<std::size_t>(size, UINT32_MAX));
}

} // namespace

PrefixMergedRegistryKey::PrefixMergedRegistryKey(std::shared_ptr<PrefixRegistryStore> store,
                                                 Location user, Location machine)
    : m_store(std::move(store))
    , m_locations{std::move(user), std::move(machine)}
{}

// Holds zero, one or two places, because a location that does not resolve is simply left out. An
// empty result means the key exists in neither part. The list is rebuilt only when the store's
// revision differs from the one it was built at.
const std::vector<PrefixMergedRegistryKey::Place> &PrefixMergedRegistryKey::places() const
{
    // A damaged registry is read nowhere, also through keys opened before it was damaged.
    static const std::vector<Place> none;
    if (m_store->damaged())
        return none;
    if (m_placesRevision == m_store->revision())
        return m_places;
    m_places.clear();
    for (const Location &location : m_locations) {
        // Resolution starts at the root of the location's hive file and follows the location's
        // path from there.
        const Place top{location.hive, &m_store->file(location.hive)->root(), false};
        Place place;
        if (m_store->resolve(top, location.path, place))
            m_places.push_back(place);
    }
    m_placesRevision = m_store->revision();
    return m_places;
}

void PrefixMergedRegistryKey::mergeNames(std::vector<Entry> &entries)
{
    // The sort is stable, so among names equal without regard to case the earlier place's entry
    // stays first and std::unique keeps it. For example, "Foo" from place 0 and "FOO" from place 1
    // leave only "Foo", pointing at place 0.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return compareIgnoreCase(a.name, b.name) < 0;
    });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry &a, const Entry &b) {
                                  return equalsIgnoreCase(a.name, b.name);
                              }),
                  entries.end());
}

const std::vector<PrefixMergedRegistryKey::Entry> &PrefixMergedRegistryKey::subkeys() const
{
    const std::vector<Place> &places = this->places();
    if (m_subkeysRevision == m_store->revision())
        return m_subkeys;
    m_subkeys.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::u16string &name : m_store->subkeyNames(places[i]))
            m_subkeys.push_back({std::move(name), i});
    }
    mergeNames(m_subkeys);
    m_subkeysRevision = m_store->revision();
    return m_subkeys;
}

const std::vector<PrefixMergedRegistryKey::Entry> &PrefixMergedRegistryKey::values() const
{
    const std::vector<Place> &places = this->places();
    if (m_valuesRevision == m_store->revision())
        return m_values;
    m_values.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Places in the UsersTop hive add subkey names but never values. value() and
        // subkeyIsLink() skip them in the same way.
        if (places[i].hive == PrefixHive::UsersTop)
            continue;
        for (const auto &value : m_store->file(places[i].hive)->values(*places[i].key))
            m_values.push_back({value.name, i});
    }
    mergeNames(m_values);
    m_valuesRevision = m_store->revision();
    return m_values;
}

RegistryStatus PrefixMergedRegistryKey::info(RegistryKeyInfo &info) const
{
    // The operation is held across the three cached lists, so all of them describe the same
    // revision.
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<Place> &places = this->places();
    if (places.empty())
        return RegistryStatus::KeyDeleted;
    info = RegistryKeyInfo();
    const std::vector<Entry> &subkeys = this->subkeys();
    info.subkeyCount = count(subkeys.size());
    for (const Entry &entry : subkeys)
        info.longestSubkeyName = std::max(info.longestSubkeyName, count(entry.name.size()));
    const std::vector<Entry> &values = this->values();
    info.valueCount = count(values.size());
    for (const Entry &entry : values) {
        const Place &place = places[entry.place];
        const auto *value = m_store->file(place.hive)->findValue(*place.key, entry.name);
        info.longestValueName = std::max(info.longestValueName, count(entry.name.size()));
        // A listed value that cannot be found counts toward the longest name but not toward the
        // longest data.
        if (value)
            info.longestValueData =
                    std::max(info.longestValueData, count(value->value.data.size()));
    }
    // The last write time is the newest among the parts that exist.
    for (const Place &place : places) {
        if (place.key)
            info.lastWriteTime = std::max(info.lastWriteTime, place.key->time);
    }
    return RegistryStatus::Success;
}

RegistryStatus PrefixMergedRegistryKey::subkeyName(std::uint32_t index, std::u16string &name) const
{
    const PrefixRegistryOperation operation(*m_store);
    if (places().empty())
        return RegistryStatus::KeyDeleted;
    const std::vector<Entry> &subkeys = this->subkeys();
    // An index past the merged list gives NoMoreItems, which is what ends index loops such as the
    // one reading Software\Wine\Drives.
    if (index >= subkeys.size())
        return RegistryStatus::NoMoreItems;
    name = subkeys[index].name;
    return RegistryStatus::Success;
}

RegistryStatus PrefixMergedRegistryKey::valueAt(std::uint32_t index, std::u16string &name,
                                                RegistryValue *value) const
{
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<Place> &places = this->places();
    if (places.empty())
        return RegistryStatus::KeyDeleted;
    const std::vector<Entry> &values = this->values();
    if (index >= values.size())
        return RegistryStatus::NoMoreItems;
    const Place &place = places[values[index].place];
    const auto *found = m_store->file(place.hive)->findValue(*place.key, values[index].name);
    // A value that cannot be found also ends the enumeration, rather than being reported as an
    // error.
    if (!found)
        return RegistryStatus::NoMoreItems;
    // The name returned is the stored name from the place that won the merge.
    name = found->name;
    if (value)
        *value = found->value;
    return RegistryStatus::Success;
}

RegistryStatus PrefixMergedRegistryKey::value(std::u16string_view name, RegistryValue &value) const
{
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<Place> &places = this->places();
    if (places.empty())
        return RegistryStatus::KeyDeleted;
    // Places are tried in order, so a user's value hides a machine value of the same name.
    for (const Place &place : places) {
        if (place.hive == PrefixHive::UsersTop)
            continue;
        if (const auto *found = m_store->file(place.hive)->findValue(*place.key, name)) {
            value = found->value;
            return RegistryStatus::Success;
        }
    }
    return RegistryStatus::FileNotFound;
}

bool PrefixMergedRegistryKey::subkeyIsLink(std::u16string_view name) const
{
    const PrefixRegistryOperation operation(*m_store);
    // A link in either part makes the merged subkey one: a walk must not enter it.
    for (const Place &place : places()) {
        if (place.hive == PrefixHive::UsersTop)
            continue;
        const auto *subkey = WineRegistryFile::subkey(*place.key, name);
        if (subkey && subkey->link)
            return true;
    }
    return false;
}

RegistryStatus PrefixMergedRegistryKey::open(std::u16string_view path,
                                             std::unique_ptr<RegistryKey> &key) const
{
    const PrefixRegistryOperation operation(*m_store);
    return openLocked(path, key);
}

// The caller must already hold a PrefixRegistryOperation; open() and create() both take one first.
// The split names are appended to both locations: with both at [Software], "Wine\Drives" opens
// [Software, Wine, Drives] in each part. The result shares this key's store and fails with
// FileNotFound when neither part resolves.
RegistryStatus PrefixMergedRegistryKey::openLocked(std::u16string_view path,
                                                   std::unique_ptr<RegistryKey> &key) const
{
    const std::vector<std::u16string> names = PrefixRegistryStore::splitPath(path);
    std::array<Location, 2> locations = m_locations;
    for (Location &location : locations)
        location.path.insert(location.path.end(), names.begin(), names.end());
    auto opened = std::make_unique<PrefixMergedRegistryKey>(m_store, std::move(locations[0]),
                                                            std::move(locations[1]));
    if (opened->places().empty())
        return RegistryStatus::FileNotFound;
    key = std::move(opened);
    return RegistryStatus::Success;
}

RegistryStatus PrefixMergedRegistryKey::create(std::u16string_view path,
                                               std::unique_ptr<RegistryKey> &key)
{
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<std::u16string> names = PrefixRegistryStore::splitPath(path);
    // Names are checked before anything is looked up or made.
    if (const RegistryStatus status = PrefixRegistryStore::checkKeyNames(names);
        status != RegistryStatus::Success)
        return status;
    std::unique_ptr<RegistryKey> existing;
    // An existing key is returned as it is, with nothing created.
    if (openLocked(path, existing) == RegistryStatus::Success) {
        key = std::move(existing);
        return RegistryStatus::Success;
    }
    // New keys go to the machine's part, as on Windows, unless the key exists only in the user's
    // part. When neither part exists yet, the machine's part is made on the way.
    const Location &machine = m_locations.back();
    const Place machineTop{machine.hive, &m_store->file(machine.hive)->root(), false};
    Place machinePlace;
    RegistryStatus status = RegistryStatus::Success;
    // When the machine location resolves, only the new names are made below it. Otherwise the
    // machine path and the names are made together from the hive's root: a missing [Software, X]
    // with "A" makes Software\X\A.
    if (m_store->resolve(machineTop, machine.path, machinePlace)) {
        status = m_store->createBelow(machinePlace, names);
    } else {
        std::vector<std::u16string> fromTop = machine.path;
        fromTop.insert(fromTop.end(), names.begin(), names.end());
        status = m_store->createBelow(machineTop, fromTop);
    }
    if (status != RegistryStatus::Success)
        return status;
    // Reopened through openLocked, so the returned key sees both parts, not just the one that was
    // written.
    return openLocked(path, key);
}

RegistryStatus PrefixMergedRegistryKey::setValue(std::u16string_view name,
                                                 const RegistryValue &value)
{
    // The name length is checked before the store is taken for the operation.
    if (name.size() > PrefixRegistryStore::maximumValueNameLength)
        return RegistryStatus::InvalidParameter;
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<Place> &places = this->places();
    if (places.empty())
        return RegistryStatus::KeyDeleted;
    // The value is written to the first place: the user's part when it exists, otherwise the
    // machine's.
    return m_store->setValue(places.front(), name, value);
}

RegistryStatus PrefixMergedRegistryKey::deleteValue(std::u16string_view name)
{
    const PrefixRegistryOperation operation(*m_store);
    const std::vector<Place> places = this->places();
    if (places.empty())
        return RegistryStatus::KeyDeleted;
    // The store is given every resolved place, not only the first.
    return m_store->deleteValue(places, name);
}

RegistryStatus PrefixMergedRegistryKey::deleteKey(std::u16string_view path)
{
    const PrefixRegistryOperation operation(*m_store);
    // The target path is given to the store as split names, together with every part this key
    // resolves to.
    const std::vector<std::u16string> names = PrefixRegistryStore::splitPath(path);
    const std::vector<Place> places = this->places();
    if (places.empty())
        return RegistryStatus::KeyDeleted;
    return m_store->deleteKey(places, names);
}

} // namespace platform
