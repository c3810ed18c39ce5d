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

std::string readInput(const std::string &target, const std::string &name)
{
    const std::filesystem::path path =
            std::filesystem::path(NIMBRA_FUZZ_INPUTS) / target / "regressions" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

WineRegistryFile::Key *keyAt(WineRegistryFile &file, const std::vector<std::u16string> &path)
{
    WineRegistryFile::Key *key = &file.root();
    for (const std::u16string &name : path) {
        key = key ? WineRegistryFile::subkey(*key, name) : nullptr;
    }
    return key;
}

// A registry file whose key ends in a value line that still continues where the key ends; a value
// added to that key is saved and must read back, with the damaged line kept and still hidden.
struct CutOffValueCase
{
    const char *file;
    std::vector<std::u16string> key;
    std::string cutLine; // kept as it stands
};

std::ostream &operator<<(std::ostream &out, const CutOffValueCase &test)
{
    return out << test.file;
}

class CutOffValueTest : public testing::TestWithParam<CutOffValueCase>
{};

TEST_P(CutOffValueTest, AddedValueReadsBackAndTheDamagedLineStays)
{
    const CutOffValueCase &test = GetParam();
    WineRegistryFile file;
    ASSERT_TRUE(file.load(readInput("wine_registry", test.file), 1));
    WineRegistryFile::Key *key = keyAt(file, test.key);
    ASSERT_TRUE(key);
    EXPECT_TRUE(file.values(*key).empty());

    const platform::RegistryValue value{platform::RegSz, {'x', 0, 0, 0}};
    file.setValue(*key, u"added", value, 2);
    const std::string saved = file.save();
    EXPECT_NE(saved.find(test.cutLine), std::string::npos) << saved;

    WineRegistryFile reread;
    ASSERT_TRUE(reread.load(saved, 1));
    WineRegistryFile::Key *rereadKey = keyAt(reread, test.key);
    ASSERT_TRUE(rereadKey);
    ASSERT_EQ(reread.values(*rereadKey).size(), 1u) << saved;
    EXPECT_EQ(reread.values(*rereadKey).front().name, u"added");
    EXPECT_EQ(reread.values(*rereadKey).front().value, value);
    EXPECT_EQ(reread.save(), saved);
}

INSTANTIATE_TEST_SUITE_P(
        WineRegistryFile, CutOffValueTest,
        testing::Values(CutOffValueCase{"value-cut-off-by-end-of-file.reg",
                                        {u"Software", u"Classes", u".txt"},
                                        "\"Odd\"=hex(8000e\\\\Winx00e9\"\x01\x0bIist\"e\\"},
                        CutOffValueCase{"value-cut-off-by-key-line.reg",
                                        {u"Software", u"Csas.Rxt"},
                                        "\"Blob\"=hex:00,01,02,0d,0e,0f,10,11,12,13,14,15,16,\\\n"
                                        "[  02,18,19"}));

} // namespace
