// The registry lines of plug-in items: taking a line apart, and listing and deleting keys and
// values on the registry of a small test prefix.

#include "PluginTestSupport.h"

#include <TestPrefix.h>

#include <disk_cleaner/PluginRegistry.h>
#include <disk_cleaner/StopRequest.h>

#include <platform/Machine.h>
#include <platform/RegistryApi.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace diskcleaner;
using namespace platform;
using plugintest::header;
using plugintest::userKeys;

namespace {

// --- Taking lines apart ---------------------------------------------------------------------

struct LineCase
{
    // The line as written and whether CrackRegistryLine should accept it. The remaining fields are
    // compared only when it is valid, and their defaults let an invalid case name just these two.
    const char *line;
    bool valid;
    HKEY hive = nullptr;
    const char16_t *hiveName = u"";
    const char16_t *keyPath = u"";
    std::optional<std::u16string> valueName = std::nullopt;
};

// gtest uses this to print a parameter in failure messages, so a case shows as its quoted line.
std::ostream &operator<<(std::ostream &out, const LineCase &lineCase)
{
    return out << '"' << lineCase.line << '"';
}

class CrackRegistryLineTest : public testing::TestWithParam<LineCase>
{};

TEST_P(CrackRegistryLineTest, takesTheLineApart)
{
    const LineCase &expected = GetParam();
    RegistryLine line;
    // u16 converts the narrow line. When the line is invalid, the other fields of line are not
    // checked.
    ASSERT_EQ(CrackRegistryLine(u16(expected.line), line), expected.valid);
    if (!expected.valid)
        return;
    EXPECT_EQ(line.hive, expected.hive);
    EXPECT_EQ(line.hiveName, expected.hiveName);
    EXPECT_EQ(line.keyPath, expected.keyPath);
    // nullopt means the line had no third part and names the whole key. An empty string means the
    // default value: "...|Software\Foo" gives nullopt, and "...|Software\Foo|" gives u"".
    EXPECT_EQ(line.valueName, expected.valueName);
}

// Hive names are matched in any case but stored in upper case. A leading space, an abbreviation or
// a hive outside these four is rejected.
INSTANTIATE_TEST_SUITE_P(
        Lines, CrackRegistryLineTest,
        testing::Values(LineCase{"HKEY_CURRENT_USER|Software\\Foo|Bar", true, HkeyCurrentUser,
                                 u"HKEY_CURRENT_USER", u"Software\\Foo", u"Bar"},
                        LineCase{"hkey_local_machine|Software\\Foo", true, HkeyLocalMachine,
                                 u"HKEY_LOCAL_MACHINE", u"Software\\Foo"},
                        LineCase{"HKEY_USERS|.Default\\Software", true, HkeyUsers, u"HKEY_USERS",
                                 u".Default\\Software"},
                        LineCase{"Hkey_Classes_Root|.txt", true, HkeyClassesRoot,
                                 u"HKEY_CLASSES_ROOT", u".txt"},
                        // A trailing "|" names the default value, which has the empty name.
                        LineCase{"HKEY_CURRENT_USER|Software\\Foo|", true, HkeyCurrentUser,
                                 u"HKEY_CURRENT_USER", u"Software\\Foo", u""},
                        // Only the first two "|" separate; a value name may hold more.
                        LineCase{"HKEY_CURRENT_USER|Software\\Foo|a|b", true, HkeyCurrentUser,
                                 u"HKEY_CURRENT_USER", u"Software\\Foo", u"a|b"},
                        // Short and unknown hive names, and lines without "|".
                        LineCase{"HKCU|Software\\Foo", false},
                        LineCase{"HKLM|Software\\Foo|Bar", false},
                        LineCase{"HKEY_CURRENT_CONFIG|Software", false},
                        LineCase{" HKEY_CURRENT_USER|Software", false},
                        LineCase{"HKEY_CURRENT_USER\\Software\\Foo", false}, LineCase{"", false},
                        LineCase{"|Software\\Foo", false},
                        // A key path without a name names the hive itself: refused.
                        LineCase{"HKEY_CURRENT_USER|", false},
                        LineCase{"HKEY_LOCAL_MACHINE|\\", false},
                        LineCase{"HKEY_CURRENT_USER||Value", false},
                        LineCase{"HKEY_CURRENT_USER|\\\\|", false}));

// --- Listing and deleting -------------------------------------------------------------------

class PluginRegistryTest : public testing::Test
{
protected:
    // Every test starts from the same registry: a fresh prefix whose user.reg holds header +
    // userKeys, installed as the current Machine. The stop request is cleared first.
    PluginRegistryTest()
    {
        ClearStopRequest();
        m_prefix.writeTopFile("user.reg", header + userKeys);
        m_prefix.install();
    }
    // Clears the stop again, so the RequestStop in aStopRequestChangesNothingFurther does not
    // reach the next test.
    ~PluginRegistryTest() override { ClearStopRequest(); }

    // Opens the key relative to HKEY_CURRENT_USER of the installed Machine and closes the handle
    // again.
    static bool keyExists(const char16_t *path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HkeyCurrentUser, path, 0, KeyRead, &key) != ErrorSuccess)
            return false;
        RegCloseKey(key);
        return true;
    }

    // With null type, data and size, RegQueryValueExW only reports whether the value exists. An
    // empty name asks for the default value.
    static bool valueExists(const char16_t *path, const char16_t *name)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HkeyCurrentUser, path, 0, KeyRead, &key) != ErrorSuccess)
            return false;
        const bool found =
                RegQueryValueExW(key, name, nullptr, nullptr, nullptr, nullptr) == ErrorSuccess;
        RegCloseKey(key);
        return found;
    }

    // The raw text of user.reg on disk, used to check that a deletion was saved to the prefix's
    // file.
    std::string userFile() const
    {
        std::ifstream in(m_prefix.path() + "/user.reg", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TestPrefix m_prefix;
    // EnumRegKey and DelRegKey add to these totals instead of resetting them, which is why tests
    // clear them between calls.
    std::uint64_t m_count = 0;
    std::uint64_t m_bytes = 0;
    FileList m_found;
};

TEST_F(PluginRegistryTest, aSingleValueIsCountedAndDeletedAlone)
{
    // A named value counts once. Its byte count is the size of its data, and it is listed as
    // hive\key\value.
    EnumRegKey(HkeyCurrentUser, u"Software\\Foo", u"Two", m_count, m_bytes, m_found,
               u"HKEY_CURRENT_USER");
    EXPECT_EQ(m_count, 1u);
    EXPECT_EQ(m_bytes, 4u);
    EXPECT_EQ(m_found, FileList{u"HKEY_CURRENT_USER\\Software\\Foo\\Two"});
    EXPECT_TRUE(valueExists(u"Software\\Foo", u"Two")) << "listing changed the registry";

    // Resets the totals so the deletion is judged on its own numbers.
    m_count = m_bytes = 0;
    m_found.clear();
    // False here, as when only a value goes. The tests expect true only when a whole key was
    // removed.
    EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser,
                           u"Software\\Foo", u"Two", m_count, m_bytes, m_found,
                           u"HKEY_CURRENT_USER"));
    EXPECT_EQ(m_count, 1u);
    EXPECT_EQ(m_bytes, 4u);
    EXPECT_EQ(m_found, FileList{u"Deleted: HKEY_CURRENT_USER\\Software\\Foo\\Two"});
    EXPECT_FALSE(valueExists(u"Software\\Foo", u"Two"));
    EXPECT_TRUE(valueExists(u"Software\\Foo", u"One"));
    EXPECT_TRUE(valueExists(u"Software\\Foo", u"Three"));
    EXPECT_TRUE(keyExists(u"Software\\Foo\\Sub"));
}

TEST_F(PluginRegistryTest, aWholeKeyCountsEveryValueBelowIt)
{
    // nullopt names the whole key: its subkeys' values are counted along with its own.
    EnumRegKey(HkeyCurrentUser, u"Software\\Foo", std::nullopt, m_count, m_bytes, m_found,
               u"HKEY_CURRENT_USER");
    // Two values in Sub and three in Foo itself.
    EXPECT_EQ(m_count, 5u);
    // "1" and "three" with their terminators, a DWORD, "xx" with its terminator, three bytes.
    EXPECT_EQ(m_bytes, 4u + 12u + 4u + 6u + 3u);
    // Subkeys first, then the key's own values, each in the registry's name order.
    EXPECT_EQ(m_found, (FileList{u"HKEY_CURRENT_USER\\Software\\Foo\\Sub\\X",
                                 u"HKEY_CURRENT_USER\\Software\\Foo\\Sub\\Y",
                                 u"HKEY_CURRENT_USER\\Software\\Foo\\One",
                                 u"HKEY_CURRENT_USER\\Software\\Foo\\Three",
                                 u"HKEY_CURRENT_USER\\Software\\Foo\\Two"}));
    // Listing deletes nothing; the subkey is still there.
    EXPECT_TRUE(keyExists(u"Software\\Foo\\Sub"));
}

TEST_F(PluginRegistryTest, aWholeKeyIsDeletedAfterItsValuesAndSubkeys)
{
    EXPECT_TRUE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser,
                          u"Software\\Foo", std::nullopt, m_count, m_bytes, m_found,
                          u"HKEY_CURRENT_USER"));
    EXPECT_EQ(m_count, 5u);
    // The same 29 bytes that listing counted.
    EXPECT_EQ(m_bytes, 29u);
    EXPECT_EQ(m_found, (FileList{u"Deleted: HKEY_CURRENT_USER\\Software\\Foo\\Sub\\X",
                                 u"Deleted: HKEY_CURRENT_USER\\Software\\Foo\\Sub\\Y",
                                 u"Deleted: HKEY_CURRENT_USER\\Software\\Foo\\One",
                                 u"Deleted: HKEY_CURRENT_USER\\Software\\Foo\\Three",
                                 u"Deleted: HKEY_CURRENT_USER\\Software\\Foo\\Two"}));
    EXPECT_FALSE(keyExists(u"Software\\Foo\\Sub"));
    EXPECT_FALSE(keyExists(u"Software\\Foo"));
    EXPECT_TRUE(valueExists(u"Software\\Keep", u"Stay"));
    EXPECT_TRUE(valueExists(u"Software\\WithDefault", u""));

    // Written to the prefix's file, with the neighbours kept.
    const std::string written = userFile();
    // The .reg text doubles backslashes, so this C++ literal matches "[Software\\Foo" in the file.
    // No key under Foo, Sub included, may remain.
    EXPECT_EQ(written.find("[Software\\\\Foo"), std::string::npos);
    EXPECT_NE(written.find("[Software\\\\Keep]"), std::string::npos);
    EXPECT_NE(written.find("\"Stay\"=\"here\""), std::string::npos);
}

TEST_F(PluginRegistryTest, anEmptyValueNameIsTheDefaultValue)
{
    // The default value is listed with a trailing backslash after the key.
    EnumRegKey(HkeyCurrentUser, u"Software\\WithDefault", u"", m_count, m_bytes, m_found,
               u"HKEY_CURRENT_USER");
    EXPECT_EQ(m_count, 1u);
    // "default text" is 12 characters; with its terminator that makes 13 UTF-16 units, or 26
    // bytes.
    EXPECT_EQ(m_bytes, 26u); // "default text" and its terminator
    EXPECT_EQ(m_found, FileList{u"HKEY_CURRENT_USER\\Software\\WithDefault\\"});

    m_found.clear();
    // False, because only a value goes and the key with Named stays.
    EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser,
                           u"Software\\WithDefault", u"", m_count, m_bytes, m_found,
                           u"HKEY_CURRENT_USER"));
    EXPECT_EQ(m_found, FileList{u"Deleted: HKEY_CURRENT_USER\\Software\\WithDefault\\"});
    EXPECT_FALSE(valueExists(u"Software\\WithDefault", u""));
    EXPECT_TRUE(valueExists(u"Software\\WithDefault", u"Named"));
}

TEST_F(PluginRegistryTest, missingKeysAndValuesFindNothing)
{
    // Four misses: a missing key taken whole, a value in a missing key, a missing value, and a
    // default value that Keep does not have.
    const struct
    {
        const char16_t *key;
        std::optional<std::u16string_view> value;
    } cases[] = {{u"Software\\Missing", std::nullopt},
                 {u"Software\\Missing", u"One"},
                 {u"Software\\Foo", u"Missing"},
                 {u"Software\\Keep", u""}};
    for (const auto &entry : cases) {
        EnumRegKey(HkeyCurrentUser, entry.key, entry.value, m_count, m_bytes, m_found,
                   u"HKEY_CURRENT_USER");
        EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser, entry.key,
                               entry.value, m_count, m_bytes, m_found, u"HKEY_CURRENT_USER"));
    }
    // The totals accumulate over all eight calls, so zero shows that none of them added anything.
    EXPECT_EQ(m_count, 0u);
    EXPECT_EQ(m_bytes, 0u);
    EXPECT_TRUE(m_found.empty());
    EXPECT_TRUE(valueExists(u"Software\\Keep", u"Stay"));
}

// Without a key name the calls would start at the hive itself.
TEST_F(PluginRegistryTest, aHiveIsNeverListedOrEmptied)
{
    // "", "\" and "\\" all name no key. Each is tried with a listing, a whole-key delete and a
    // default-value delete.
    for (const char16_t *keyPath : {u"", u"\\", u"\\\\"}) {
        EnumRegKey(HkeyCurrentUser, keyPath, std::nullopt, m_count, m_bytes, m_found,
                   u"HKEY_CURRENT_USER");
        EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser, keyPath,
                               std::nullopt, m_count, m_bytes, m_found, u"HKEY_CURRENT_USER"));
        EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser, keyPath,
                               u"", m_count, m_bytes, m_found, u"HKEY_CURRENT_USER"));
    }
    EXPECT_EQ(m_count, 0u);
    EXPECT_TRUE(m_found.empty());
    EXPECT_TRUE(keyExists(u"Software\\Foo\\Sub"));
    EXPECT_TRUE(valueExists(u"Software\\WithDefault", u""));
}

TEST_F(PluginRegistryTest, aStopRequestChangesNothingFurther)
{
    // With a stop pending, the whole-key delete returns false, counts nothing, and leaves even the
    // subkey's values in place.
    RequestStop();
    EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser,
                           u"Software\\Foo", std::nullopt, m_count, m_bytes, m_found,
                           u"HKEY_CURRENT_USER"));
    EXPECT_EQ(m_count, 0u);
    EXPECT_TRUE(valueExists(u"Software\\Foo\\Sub", u"X"));
    EXPECT_TRUE(valueExists(u"Software\\Foo", u"One"));
}

// Wine's text for a registry link to a key of the user's registry.
std::string linkTo(std::string_view userKey)
{
    // The link target is the user's key below \Registry\User. The ASSERT after install checks that
    // it really reaches the key.
    const std::string target = "\\Registry\\User\\S-1-5-21-0-0-0-1000\\" + std::string(userKey);
    std::string hex;
    // Each character becomes "xx,00", its byte in hex followed by a zero byte, joined by commas:
    // "\R" gives "5c,00,52,00". hex(6) is the REG_LINK type, and "#link" marks the key as a link.
    for (const char unit : target) {
        static const char digits[] = "0123456789abcdef";
        hex += hex.empty() ? "" : ",";
        hex += {digits[(unit >> 4) & 0xf], digits[unit & 0xf], ',', '0', '0'};
    }
    return "#link\n\"SymbolicLinkValue\"=hex(6):" + hex + "\n";
}

// A link below the key leads to Keep: nothing is deleted through it, and since a key goes whole
// or not at all, the key that holds the link stays with everything in it, and the reason is told.
TEST_F(PluginRegistryTest, aLinkedKeyIsNeitherEmptiedNorDeleted)
{
    // Adds a key Foo\Sub\Link that leads to Keep, then installs the prefix again so the registry
    // is reread.
    m_prefix.writeTopFile("user.reg", header + userKeys +
                                              "\n[Software\\\\Foo\\\\Sub\\\\Link] 1700000000\n" +
                                              linkTo("Software\\Keep"));
    m_prefix.install();
    // Reading Stay through the link shows that the link resolves.
    ASSERT_TRUE(valueExists(u"Software\\Foo\\Sub\\Link", u"Stay"))
            << "the link does not lead to Keep";

    std::u16string problem;
    // problem receives the reason. The whole key is refused, so nothing is counted, listed or
    // deleted, either behind the link or around it.
    EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser,
                           u"Software\\Foo", std::nullopt, m_count, m_bytes, m_found,
                           u"HKEY_CURRENT_USER", &problem));
    EXPECT_TRUE(valueExists(u"Software\\Keep", u"Stay"));
    EXPECT_TRUE(keyExists(u"Software\\Foo\\Sub\\Link"));
    EXPECT_TRUE(valueExists(u"Software\\Foo", u"One"));
    EXPECT_TRUE(valueExists(u"Software\\Foo\\Sub", u"X"));
    EXPECT_EQ(m_count, 0u);
    EXPECT_TRUE(m_found.empty());
    // The reason must mention the link.
    EXPECT_NE(problem.find(u"link"), std::u16string::npos);
}

// Counting a whole key never goes through a link: one back to the key itself (a loop) and one
// to a key elsewhere add nothing to what the key holds.
TEST_F(PluginRegistryTest, countingAKeyLeavesItsLinksAlone)
{
    // Foo\Loop leads back to Foo itself, and Foo\Sub\Link leads to Keep. Following either would
    // count Foo twice, loop, or add Stay.
    m_prefix.writeTopFile("user.reg", header + userKeys +
                                              "\n[Software\\\\Foo\\\\Loop] 1700000000\n" +
                                              linkTo("Software\\Foo") +
                                              "\n[Software\\\\Foo\\\\Sub\\\\Link] 1700000000\n" +
                                              linkTo("Software\\Keep"));
    m_prefix.install();
    ASSERT_TRUE(valueExists(u"Software\\Foo\\Sub\\Link", u"Stay"))
            << "the link does not lead to Keep";

    EnumRegKey(HkeyCurrentUser, u"Software\\Foo", std::nullopt, m_count, m_bytes, m_found,
               u"HKEY_CURRENT_USER");
    // The same five values as with no links at all.
    EXPECT_EQ(m_count, 5u);
    EXPECT_EQ(m_found.size(), 5u);
}

// The keys a hive is built on stay whole whatever a plug-in line names, and so does a registry
// that Wine owns while it runs; neither is counted as cleaned.
TEST_F(PluginRegistryTest, keysTheRegistryIsBuiltOnStay)
{
    m_prefix.writeTopFile("user.reg", header + userKeys);
    m_prefix.install();
    // "software\" checks that case and a trailing backslash still name the top key. Each refusal
    // must give a reason.
    for (const std::u16string_view path : {u"Software", u"software\\", u"Environment"}) {
        std::u16string problem;
        EXPECT_FALSE(DelRegKey(platform::Machine::current().registry(), HkeyCurrentUser, path,
                               std::nullopt, m_count, m_bytes, m_found, u"HKEY_CURRENT_USER",
                               &problem));
        EXPECT_FALSE(problem.empty());
    }
    EXPECT_TRUE(valueExists(u"Software\\Foo", u"One"));
    // A refused key counts nothing.
    EXPECT_EQ(m_count, 0u);
}

} // namespace
