#include "FuzzTarget.h"

#include "WineRegistryFile.h"
#include "WineRegistryText.h"

#include <platform/Text.h>

#include <string>
#include <vector>

using platform::WineRegistryFile;

namespace {

constexpr platform::FileTime loadTime = 0x01d9000000000000ULL;
constexpr platform::FileTime changeTime = 0x01da000000000000ULL;

// Every value the file holds survives being written the way Wine writes it and read back.
void checkValueLines(WineRegistryFile &file, WineRegistryFile::Key &key)
{
    for (const WineRegistryFile::Value &value : file.values(key)) {
        std::string line;
        platform::wineregistry::appendValueLine(line, value.name, value.value);
        std::u16string name;
        platform::RegistryValue decoded;
        FUZZ_CHECK(platform::wineregistry::decodeValueLine(line, name, decoded) ==
                   platform::wineregistry::ValueLine::Value);
        FUZZ_CHECK(name == value.name);
        FUZZ_CHECK(decoded == value.value);
    }
    file.linkTarget(key);
}

// The same keys below both keys, each with the same values.
void checkSameTree(WineRegistryFile &file, WineRegistryFile::Key &key, WineRegistryFile &other,
                   WineRegistryFile::Key &otherKey)
{
    const auto &values = file.values(key);
    const auto &otherValues = other.values(otherKey);
    FUZZ_CHECK(values.size() == otherValues.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A name given twice in different case is read with the first spelling and saved
        // with the later line, which is kept as it stands.
        FUZZ_CHECK(platform::equalsIgnoreCase(values[i].name, otherValues[i].name));
        FUZZ_CHECK(values[i].value == otherValues[i].value);
    }
    FUZZ_CHECK(key.subkeys.size() == otherKey.subkeys.size());
    for (std::size_t i = 0; i < key.subkeys.size(); ++i) {
        FUZZ_CHECK(key.subkeys[i]->name == otherKey.subkeys[i]->name);
        checkSameTree(file, *key.subkeys[i], other, *otherKey.subkeys[i]);
    }
}

std::vector<WineRegistryFile::Key *> allKeys(WineRegistryFile &file)
{
    std::vector<WineRegistryFile::Key *> keys{&file.root()};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const auto &subkey : keys[i]->subkeys)
            keys.push_back(subkey.get());
    }
    return keys;
}

} // namespace

FUZZ_TARGET(wine_registry)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    WineRegistryFile file;
    if (!file.load(text, loadTime)) {
        FUZZ_CHECK(file.rejected());
        return 0;
    }
    file.rootName();

    const std::vector<WineRegistryFile::Key *> keys = allKeys(file);
    FUZZ_CHECK(keys.size() == file.keyCount());
    for (WineRegistryFile::Key *key : keys)
        checkValueLines(file, *key);

    // Nothing changed: the file is written back byte for byte.
    FUZZ_CHECK(file.save() == text);

    // A few changes in the last key read, then the text must read back with them.
    WineRegistryFile::Key &key = *keys.back();
    const platform::RegistryValue value{platform::RegSz, {'x', 0, 0, 0}};
    file.setValue(key, u"fuzz", value, changeTime);
    if (!file.values(key).empty())
        file.deleteValue(key, file.values(key).front().name, changeTime);
    file.setValue(key, u"fuzz", value, changeTime);
    WineRegistryFile::Key &added = file.createSubkey(key, u"added", changeTime);
    file.setValue(added, u"", value, changeTime);
    const std::string changed = file.save();

    // Read back, the file holds every key and value as the changed tree has them: nothing of the
    // rest of the file is lost, nothing of the change is missing.
    WineRegistryFile reread;
    FUZZ_CHECK(reread.load(changed, loadTime));
    FUZZ_CHECK(reread.save() == changed);
    checkSameTree(file, file.root(), reread, reread.root());
    return 0;
}
