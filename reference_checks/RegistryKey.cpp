/*
 * Gives access by name to one registry key: listing subkeys and values, reading values as Qt
 * types, writing strings and removing values or subkeys. Every walk skips Wow6432Node, never
 * enters a link and stops at maximumDepth. Write failures are recorded in m_lastError and
 * m_writeFailed until sync reports and resets them, and removals go through one batch apply on the
 * registry the key was opened from. deleteRegistryTree deletes a whole tree and leaves behind
 * whatever may not go.
 */
#include "reference_checks/RegistryKey.h"

#include <platform/Machine.h>

#include <cstdint>
#include <string>
#include <vector>

namespace reference_checks {

namespace {

using platform::RegistryStatus;

// The deepest a key can lie below its hive; walks stop there, so a cycle of links in a damaged
// store cannot make them run for ever.
constexpr qsizetype maximumDepth = 512;

std::u16string wide(const QString &text)
{
    return text.toStdU16String();
}

QString qt(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// Enumerates by index until the status is anything but Success, so an error ends the list just as
// running out of entries does.
std::vector<std::u16string> subkeyNames(const platform::RegistryKey &key)
{
    std::vector<std::u16string> names;
    std::u16string name;
    for (std::uint32_t index = 0; key.subkeyName(index, name) == RegistryStatus::Success; ++index)
        names.push_back(name);
    return names;
}

std::vector<std::u16string> valueNames(const platform::RegistryKey &key)
{
    std::vector<std::u16string> names;
    std::u16string name;
    // nullptr asks for names only, without the value data.
    for (std::uint32_t index = 0; key.valueAt(index, name, nullptr) == RegistryStatus::Success;
         ++index)
        names.push_back(name);
    return names;
}

// A key that was missing or deleted meanwhile counts as deleted.
bool isGone(RegistryStatus status)
{
    return status == RegistryStatus::Success || status == RegistryStatus::FileNotFound ||
           status == RegistryStatus::KeyDeleted;
}

RegistryStatus deleteTree(platform::RegistryKey &key, qsizetype depth)
{
    RegistryStatus result = RegistryStatus::Success;
    // The names are taken before deleting anything, so deletions cannot shift the enumeration
    // indexes.
    const std::vector<std::u16string> names = subkeyNames(key);
    for (const std::u16string &name : names) {
        // A link is never entered: what it leads to belongs elsewhere, and the store refuses to
        // delete the link itself.
        if (isWow64ViewName(qt(name)) || depth >= maximumDepth || key.subkeyIsLink(name)) {
            result = RegistryStatus::AccessDenied;
            continue;
        }
        std::unique_ptr<platform::RegistryKey> subkey;
        const RegistryStatus opened = key.open(name, subkey);
        const RegistryStatus status =
                opened == RegistryStatus::Success ? deleteTree(*subkey, depth + 1) : opened;
        if (!isGone(status))
            result = status;
    }
    // The empty name means this key itself. Once it is gone, any earlier subkey failure no longer
    // matters.
    const RegistryStatus deleted = key.deleteKey(u"");
    if (isGone(deleted))
        return RegistryStatus::Success;
    // The key stays (a subkey could not go, or it lies behind a link): its values go all the same
    // where they can.
    for (const std::u16string &name : valueNames(key)) {
        const RegistryStatus status = key.deleteValue(name);
        // Only the first error is kept.
        if (!isGone(status) && result == RegistryStatus::Success)
            result = status;
    }
    // The first subkey or value error wins; otherwise the key's own delete status is returned.
    return result == RegistryStatus::Success ? deleted : result;
}

void collectValues(const platform::RegistryKey &key, const QString &prefix, qsizetype depth,
                   QStringList &names)
{
    // Names are relative to the starting key. A value "v" under subkey "a" gives "a\v".
    for (const std::u16string &name : valueNames(key))
        names.append(prefix + qt(name));
    // At the depth limit this key's values are still listed, but its subkeys are not.
    if (depth >= maximumDepth)
        return;
    for (const std::u16string &name : subkeyNames(key)) {
        const QString subkeyName = qt(name);
        // Links are leaves: entering one that leads to an ancestor would list that tree again
        // and again.
        if (isWow64ViewName(subkeyName) || key.subkeyIsLink(name))
            continue;
        std::unique_ptr<platform::RegistryKey> subkey;
        if (key.open(name, subkey) == RegistryStatus::Success)
            collectValues(*subkey, prefix + subkeyName + QLatin1Char('\\'), depth + 1, names);
    }
}

// Needs at least four bytes; each caller checks the size first.
std::uint32_t littleEndian32(const std::vector<std::uint8_t> &data)
{
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
           static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

QStringList multiStrings(const std::vector<std::uint8_t> &data)
{
    QStringList strings;
    QString current;
    // Reads UTF-16 units in little-endian byte pairs, and an odd final byte is ignored. "a\0b\0\0"
    // gives ["a", "b"]. A last string without a terminator is still kept.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit != u'\0') {
            current.append(QChar(unit));
            continue;
        }
        // An empty string ends the list.
        if (current.isEmpty())
            return strings;
        strings.append(current);
        current.clear();
    }
    if (!current.isEmpty())
        strings.append(current);
    return strings;
}

QVariant variantOf(const platform::RegistryValue &value)
{
    const std::vector<std::uint8_t> &data = value.data;
    switch (value.type) {
    case platform::RegSz:
    case platform::RegExpandSz:
        return qt(platform::registryText(value));
    case platform::RegMultiSz:
        return multiStrings(data);
    case platform::RegDword:
        // A DWORD above 0x7FFFFFFF comes back as a negative int.
        if (data.size() == 4)
            return static_cast<int>(littleEndian32(data));
        break;
    case platform::RegDwordBigEndian:
        if (data.size() == 4) {
            // Reversing the bytes lets the little-endian decoder read the big-endian value.
            const std::vector<std::uint8_t> swapped(data.rbegin(), data.rend());
            return static_cast<int>(littleEndian32(swapped));
        }
        break;
    case platform::RegQword:
        if (data.size() == 8) {
            std::uint64_t number = 0;
            for (std::size_t i = 0; i < 8; ++i)
                number |= static_cast<std::uint64_t>(data[i]) << (8 * i);
            return static_cast<qlonglong>(number);
        }
        break;
    default:
        break;
    }
    // Data of the wrong size and any other type comes back as raw bytes.
    return QByteArray(reinterpret_cast<const char *>(data.data()),
                      static_cast<qsizetype>(data.size()));
}

} // namespace

bool isWow64ViewName(const QString &name)
{
    // The comparison ignores case.
    return name.compare(QLatin1StringView("Wow6432Node"), Qt::CaseInsensitive) == 0;
}

platform::RegistryStatus deleteRegistryTree(platform::RegistryKey &key)
{
    return deleteTree(key, 0);
}

RegistryKey::RegistryKey(const QString &path)
    : m_path(parseRegistryPath(path))
{
    // Without a machine there is no registry: the key opens nothing, as a missing key does.
    if (!platform::Machine::hasCurrent()) {
        // m_key stays empty, so every read returns nothing and every write fails with this status.
        m_lastError = RegistryStatus::FileNotFound;
        return;
    }
    open(platform::Machine::current().registry());
}

RegistryKey::RegistryKey(const QString &path, platform::Registry &registry)
    : m_path(parseRegistryPath(path))
{
    open(registry);
}

RegistryKey::~RegistryKey() = default;

void RegistryKey::open(platform::Registry &registry)
{
    // The registry is kept even when the open fails; remove still refuses because m_key is empty.
    m_registry = &registry;
    const RegistryStatus status = registry.open(m_path.hive, wide(m_path.subPath()), m_key);
    if (status != RegistryStatus::Success) {
        // On failure m_key is left empty and m_lastError holds the reason.
        m_key.reset();
        m_lastError = status;
    }
}

bool RegistryKey::record(platform::RegistryStatus status)
{
    // Returns whether the status was Success. A failure stays recorded until sync.
    if (status == RegistryStatus::Success)
        return true;
    m_lastError = status;
    m_writeFailed = true;
    return false;
}

RegistryKey::Status RegistryKey::status() const
{
    platform::RegistryKeyInfo info;
    // A key is sound only if it is open and its info can still be read.
    if (m_key && m_key->info(info) == RegistryStatus::Success)
        return NoError;
    return AccessError;
}

QStringList RegistryKey::childGroups() const
{
    QStringList names;
    if (!m_key)
        return names;
    for (const std::u16string &name : subkeyNames(*m_key)) {
        // The Wow6432Node view is hidden from the subkey list.
        if (!isWow64ViewName(qt(name)))
            names.append(qt(name));
    }
    return names;
}

QStringList RegistryKey::childKeys() const
{
    QStringList names;
    if (!m_key)
        return names;
    for (const std::u16string &name : valueNames(*m_key))
        names.append(qt(name));
    return names;
}

QStringList RegistryKey::allKeys() const
{
    QStringList names;
    if (m_key)
        collectValues(*m_key, QString(), m_path.names.size(), names);
    return names;
}

QVariant RegistryKey::value(const QString &name, const QVariant &defaultValue) const
{
    platform::RegistryValue value;
    if (!m_key || m_key->value(wide(name), value) != RegistryStatus::Success)
        return defaultValue;
    return variantOf(value);
}

bool RegistryKey::setValue(const QString &name, const QString &text)
{
    // Without an open key, the write fails with the error that kept the key from opening.
    if (!m_key)
        return record(m_lastError);
    return record(m_key->setString(wide(name), wide(text)));
}

bool RegistryKey::sync()
{
    // Nothing is flushed here: sync reports whether every write since the last sync succeeded,
    // then starts afresh.
    const bool stored = !m_writeFailed;
    m_writeFailed = false;
    return stored;
}

bool RegistryKey::remove(const QString &name)
{
    if (!m_key || !m_registry)
        return record(m_lastError);
    const std::u16string path = wide(m_path.subPath());
    std::vector<platform::RegistryChange> changes;
    // An empty name deletes this key itself, with everything below it.
    if (name.isEmpty()) {
        // A hive's top never goes, and neither does everything in it at once.
        if (m_path.names.isEmpty())
            return record(RegistryStatus::AccessDenied);
        changes.push_back(platform::RegistryChange::deleteKey(m_path.hive, path));
    } else {
        // A non-empty name always deletes a value of that name, and also deletes a subkey of that
        // name if one opens, both in the same batch.
        changes.push_back(platform::RegistryChange::deleteValue(m_path.hive, path, wide(name)));
        // A name with "\" is a value name only: key names cannot hold one.
        if (!name.contains(QLatin1Char('\\'))) {
            std::unique_ptr<platform::RegistryKey> subkey;
            if (m_key->open(wide(name), subkey) == RegistryStatus::Success) {
                // The Wow6432Node view is refused rather than deleted.
                if (isWow64ViewName(name))
                    return record(RegistryStatus::AccessDenied);
                changes.push_back(platform::RegistryChange::deleteKey(m_path.hive,
                                                                      path + u"\\" + wide(name)));
            }
        }
    }
    return record(m_registry->apply(changes).status);
}

bool RegistryKey::clear()
{
    // This deletes the key itself, not only its contents, and it is refused at a hive's top.
    return remove(QString());
}

} // namespace reference_checks
