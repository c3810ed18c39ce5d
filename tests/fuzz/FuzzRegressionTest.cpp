// The inputs that once made a parser fail under fuzzing, each with the outcome it must have now.
#include "WineRegistryFile.h"

#include <platform/Registry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::WineRegistryFile;
using namespace std::string_literals;

std::string readInput(const std::string &target, const std::string &name)
{
    const std::filesystem::path path =
            std::filesystem::path(NIMBRA_FUZZ_INPUTS) / target / "regressions" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The path of the key a fuzz run changes: the last one of a breadth-first walk.
std::vector<std::u16string> lastKeyPath(WineRegistryFile &file)
{
    std::vector<WineRegistryFile::Key *> keys{&file.root()};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const auto &subkey : keys[i]->subkeys)
            keys.push_back(subkey.get());
    }
    std::vector<std::u16string> path;
    for (const WineRegistryFile::Key *key = keys.back(); key->parent; key = key->parent)
        path.insert(path.begin(), key->name);
    return path;
}

WineRegistryFile::Key *keyAt(WineRegistryFile &file, const std::vector<std::u16string> &path)
{
    WineRegistryFile::Key *key = &file.root();
    for (const std::u16string &name : path)
        key = key ? WineRegistryFile::subkey(*key, name) : nullptr;
    return key;
}

std::vector<std::u16string> valueNames(WineRegistryFile &file, WineRegistryFile::Key &key)
{
    std::vector<std::u16string> names;
    for (const WineRegistryFile::Value &value : file.values(key))
        names.push_back(value.name);
    return names;
}

// A registry file in which a value is added to the last key, saved and read again.
struct AddedValueCase
{
    const char *file;
    std::vector<std::u16string> names; // of the key's values, read back, spelt as they must be
    std::string keptLine;              // a damaged line that must stay as it stands
};

std::ostream &operator<<(std::ostream &out, const AddedValueCase &test)
{
    return out << test.file;
}

class AddedValueTest : public testing::TestWithParam<AddedValueCase>
{};

TEST_P(AddedValueTest, ReadsBackWithEveryOtherValueAsItWas)
{
    const AddedValueCase &test = GetParam();
    WineRegistryFile file;
    ASSERT_TRUE(file.load(readInput("wine_registry", test.file), 1));
    const std::vector<std::u16string> path = lastKeyPath(file);
    WineRegistryFile::Key *key = keyAt(file, path);
    ASSERT_TRUE(key);
    const platform::RegistryValue value{platform::RegSz, {'x', 0, 0, 0}};
    file.setValue(*key, u"added", value, 2);
    const std::string saved = file.save();
    EXPECT_NE(saved.find(test.keptLine), std::string::npos) << saved;

    WineRegistryFile reread;
    ASSERT_TRUE(reread.load(saved, 1));
    WineRegistryFile::Key *rereadKey = keyAt(reread, path);
    ASSERT_TRUE(rereadKey);
    EXPECT_EQ(valueNames(reread, *rereadKey), test.names) << saved;
    ASSERT_TRUE(reread.findValue(*rereadKey, u"added"));
    EXPECT_EQ(reread.findValue(*rereadKey, u"added")->value, value);
    EXPECT_EQ(reread.save(), saved);
}

INSTANTIATE_TEST_SUITE_P(
        WineRegistryFile, AddedValueTest,
        testing::Values(
                // A hex line still continuing where the file ends: kept, hidden, and last.
                AddedValueCase{"value-cut-off-by-end-of-file.reg",
                               {u"added"},
                               "\"Odd\"=hex(8000e\\\\Winx00e9\"\x01\x0bIist\"e\\"},
                // The same where a line that starts like a key line follows.
                AddedValueCase{"value-cut-off-by-key-line.reg",
                               {u"added"},
                               "\"Blob\"=hex:00,01,02,0d,0e,0f,10,11,12,13,14,15,16,\\\n"
                               "[  02,18,19"},
                // Two lines of one name in different case: the later one is kept, as it stands.
                AddedValueCase{
                        "repeated-value-name-in-other-case.reg",
                        {u"added", u"Big\u0097c\x01\0\0\0\astr(7):dd"s, u"Cou\a\0`a\0\0nT\b"s},
                        "\"Cou\xb9\xd6\x07\0`a\0\0nT\b\"=dword:0000004a\n"s}));

} // namespace
