/*
 * Tests for the system_temp cleaning item, which takes its folder from TMP or TEMP in the
 * machine's environment and scans and cleans the files in it. Each test gets a fresh TestPrefix
 * from the fixture. It sets the variables through platform::Environment, builds a system_temp over
 * platform::Machine::current() with some TempSettings, then calls Scan, Rescan and Clean. It
 * checks the found and cleaned counters, the sorted file list and which host files remain. The
 * cases cover which values are accepted as a folder, recursion and minimum age, read-only files, a
 * folder fixed at first use, disabled items and folders reached through a link.
 */
#include "SystemItemsTestSupport.h"

#include <disk_cleaner/system_temp.h>

#include <platform/Environment.h>
#include <platform/Machine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

using diskcleaner::FileList;
using diskcleaner::system_temp;
using diskcleaner::TempSettings;
using platform::u16;
using systemitems::upper;

namespace {

using namespace std::chrono_literals;

// The fixed start of GetDescription. The tests expect the variable's value, exactly as read, to
// follow it.
constexpr std::u16string_view descriptionStart =
        u"Removes temporary files from the current user's temporary folder, ";

class SystemTempTest : public ::testing::Test
{
protected:
    // The prefix is installed before any test body runs, so the variables and files each test sets
    // up belong to this prefix.
    SystemTempTest() { m_prefix.install(); }

    // Sets TMP and TEMP in the machine's environment; an empty value unsets the variable.
    static void setTemporaryVariables(std::optional<std::u16string> tmp,
                                      std::optional<std::u16string> temp)
    {
        platform::Environment &environment = platform::Machine::current().environment();
        // ASSERT_TRUE in a void helper returns only from the helper on failure; the calling test
        // keeps running.
        ASSERT_TRUE(environment.set(u"TMP", tmp));
        ASSERT_TRUE(environment.set(u"TEMP", temp));
    }

    // The user's temporary folder in the form a variable holds. The item reports it back
    // upper-cased with one trailing backslash, which is why expectations wrap it as
    // upper(userTemp()) + "\\".
    std::u16string userTemp() const
    {
        return u"C:\\users\\" + u16(m_prefix.userName()) + u"\\Temp";
    }
    // The same folder as a path below drive_c of the prefix, used to write and check files on the
    // host.
    std::string userTempBelowDriveC() const { return "users/" + m_prefix.userName() + "/Temp"; }

    // The list is sorted because expectations are built in sorted order; the order GetFileList
    // gives is not relied on.
    static FileList fileList(const system_temp &item)
    {
        FileList list;
        item.GetFileList(list);
        std::sort(list.begin(), list.end());
        return list;
    }

    TestPrefix m_prefix;
};

// One case of folder choice: the TMP and TEMP values (std::nullopt leaves a variable unset) and
// the folder the item should then report.
struct ChoiceRow
{
    const char *name;
    std::optional<std::u16string> tmp;
    std::optional<std::u16string> temp;
    std::u16string folder; // empty: disabled
};

TEST_F(SystemTempTest, ChoosesTheTemporaryFolderOnlyWhereItIsSafe)
{
    const std::u16string user = u16(m_prefix.userName());
    // TMP wins when both are set: TMP "C:\One" with TEMP "C:\Two" gives "C:\ONE\". The Windows
    // folder itself is refused, as are System32 and anything below it, however the path is
    // spelled. A folder below Windows, such as C:\windows\temp, is accepted. Drive roots, relative
    // paths and three-character values are refused.
    const ChoiceRow rows[] = {
            {"user's folder", userTemp(), userTemp(), upper(userTemp()) + u"\\"},
            {"TMP first", u"C:\\One", u"C:\\Two", u"C:\\ONE\\"},
            {"TEMP when TMP is unset", std::nullopt, u"C:\\TempB", u"C:\\TEMPB\\"},
            {"neither set", std::nullopt, std::nullopt, u""},
            {"Windows folder in capitals", u"C:\\WINDOWS", std::nullopt, u""},
            {"Windows folder with a separator", u"C:\\windows\\", std::nullopt, u""},
            {"Windows folder through a dot-dot", u"c:/Windows/Temp/..", std::nullopt, u""},
            {"system folder", u"C:\\Windows\\System32", std::nullopt, u""},
            {"below the system folder", u"C:\\windows\\system32\\Temp", std::nullopt, u""},
            {"below the system folder with slashes", u"C:/WINDOWS//SYSTEM32/x", std::nullopt, u""},
            {"below the Windows folder", u"C:\\windows\\temp", std::nullopt,
             u"C:\\WINDOWS\\TEMP\\"},
            {"drive root", u"C:\\", std::nullopt, u""},
            {"drive root with two separators", u"C:\\\\", std::nullopt, u""},
            {"drive root with a dot", u"C:\\.", std::nullopt, u""},
            {"three characters", u"abc", std::nullopt, u""},
            {"relative", u"temp\\files", std::nullopt, u""},
            {"trailing separator", u"C:\\Temp\\", std::nullopt, u"C:\\TEMP\\"},
    };
    for (const ChoiceRow &row : rows) {
        setTemporaryVariables(row.tmp, row.temp);
        // A new item is built per row because the folder is decided once, at first use.
        const system_temp item(platform::Machine::current(), TempSettings{});

        EXPECT_EQ(item.TemporaryFolder(), row.folder) << row.name;
        EXPECT_EQ(item.IsEnabled(), !row.folder.empty()) << row.name;
        EXPECT_EQ(item.GetTitle(), u"Temporary files");
        // The value as read follows the description's start, unless it is too short to be a path.
        const std::u16string value = row.tmp.value_or(row.temp.value_or(u""));
        EXPECT_EQ(item.GetDescription(),
                  std::u16string(descriptionStart) + (value.size() < 4 ? u"" : value))
                << row.name;
    }
}

// The settings for one run, and the names of the files, relative to the temporary folder, that it
// must find and then remove.
struct SettingsRow
{
    const char *name;
    TempSettings settings;
    std::vector<std::string> found; // below the temporary folder
};

class SystemTempSettingsTest :
    public SystemTempTest,
    public ::testing::WithParamInterface<SettingsRow>
{};

// Five files are written. system.dat also gets a DOS attribute record "0x4". old.tmp is aged 72
// hours and a.tmp 25 hours; the rest are new. With {false, 2} only old.tmp is found, since 25
// hours falls short of two days.
TEST_P(SystemTempSettingsTest, ScanAndCleanFollowTheSettings)
{
    const std::string temp = userTempBelowDriveC();
    m_prefix.writeFile(temp + "/a.tmp", "abc");
    m_prefix.writeFile(temp + "/.hidden", "h");
    m_prefix.writeFile(temp + "/system.dat", "ss");
    // Without the attribute record, system.dat would be a plain file, so its expectations would
    // prove nothing.
    if (!m_prefix.setDosAttributeRecord(temp + "/system.dat", "0x4"))
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    m_prefix.writeFile(temp + "/sub/c.tmp", "1234567");
    m_prefix.writeFile(temp + "/old.tmp", "12345");
    m_prefix.setAge(temp + "/old.tmp", 72h);
    m_prefix.setAge(temp + "/a.tmp", 25h);
    setTemporaryVariables(userTemp(), std::nullopt);
    system_temp item(platform::Machine::current(), GetParam().settings);

    item.Scan();

    FileList expected;
    std::uint64_t bytes = 0;
    for (const std::string &name : GetParam().found) {
        // Only the folder part is upper-cased; the name keeps its case and its slashes become
        // backslashes. For example, "sub/c.tmp" becomes "...\TEMP\sub\c.tmp".
        std::u16string path = upper(userTemp()) + u"\\" + u16(name);
        std::replace(path.begin(), path.end(), u'/', u'\\');
        expected.push_back(path);
        // Sizes are taken from the host. For pageSettings that is 1 + 3 + 5 + 2 = 11 bytes; the
        // recursive run adds c.tmp's 7 for 18.
        bytes += std::filesystem::file_size(m_prefix.hostPath(temp + "/" + name));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fileList(item), expected);
    EXPECT_EQ(item.GetItemsFound(), expected.size());
    EXPECT_EQ(item.GetBytesFound(), bytes);
    // A second scan must replace the list, not add to it.
    item.Rescan();
    EXPECT_EQ(fileList(item), expected) << "a second scan replaces the list";
    EXPECT_EQ(item.GetItemsFound(), expected.size());

    item.Clean();

    EXPECT_EQ(item.GetItemsCleaned(), expected.size());
    EXPECT_EQ(item.GetBytesCleaned(), bytes);
    // Each file must be gone exactly when its row found it.
    for (const std::string name : {"a.tmp", ".hidden", "system.dat", "sub/c.tmp", "old.tmp"}) {
        const bool wasFound = std::find(GetParam().found.begin(), GetParam().found.end(), name) !=
                              GetParam().found.end();
        EXPECT_EQ(TestPrefix::exists(m_prefix.hostPath(temp + "/" + name)), !wasFound) << name;
    }
    // The folder itself stays even when every file in it goes.
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(temp)));
}

// Each instance is named after its row, so those names must be valid gtest parameter names
// (letters, digits, underscores).
INSTANTIATE_TEST_SUITE_P(
        Settings, SystemTempSettingsTest,
        ::testing::Values(
                SettingsRow{"pageSettings", {}, {".hidden", "a.tmp", "old.tmp", "system.dat"}},
                SettingsRow{"recursive",
                            {true, 0},
                            {".hidden", "a.tmp", "old.tmp", "sub/c.tmp", "system.dat"}},
                SettingsRow{"twoDaysOld", {false, 2}, {"old.tmp"}}),
        [](const auto &info) { return std::string(info.param.name); });

// The read-only kept.tmp is found but cannot be removed. The cleaned totals count only a.tmp: 1
// item, 3 bytes.
TEST_F(SystemTempTest, CleanedTotalsAreWhatReallyWent)
{
    const std::string temp = userTempBelowDriveC();
    m_prefix.writeFile(temp + "/a.tmp", "abc");
    m_prefix.writeFile(temp + "/kept.tmp", "12345");
    m_prefix.makeReadOnly(temp + "/kept.tmp");
    system_temp item(platform::Machine::current(), TempSettings{});

    item.Scan();
    item.Clean();

    EXPECT_EQ(item.GetItemsFound(), 2u);
    EXPECT_EQ(item.GetItemsCleaned(), 1u);
    EXPECT_EQ(item.GetBytesCleaned(), 3u);
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(temp + "/kept.tmp")));
}

// The folder is chosen when the item is first used, and a clean removes from the folder that the
// scan before it looked at, whatever the variables say by then.
TEST_F(SystemTempTest, DecidesOnceAtFirstUse)
{
    const std::string temp = userTempBelowDriveC();
    m_prefix.writeFile(temp + "/a.tmp", "abc");
    m_prefix.writeFile("windows/win.ini", "[windows]");
    setTemporaryVariables(userTemp(), std::nullopt);
    system_temp item(platform::Machine::current(), TempSettings{});

    item.Scan();
    // These values would disable a newly built item, but this item keeps the folder it chose at
    // Scan, so win.ini survives the Clean.
    setTemporaryVariables(u"C:\\windows", u"C:\\windows");
    item.Clean();

    EXPECT_EQ(item.TemporaryFolder(), upper(userTemp()) + u"\\");
    EXPECT_EQ(item.GetItemsFound(), 1u);
    EXPECT_EQ(item.GetItemsCleaned(), 1u);
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath("windows/win.ini")));
}

TEST_F(SystemTempTest, ADisabledItemFindsAndCleansNothing)
{
    m_prefix.writeFile("windows/win.ini", "[windows]");
    m_prefix.writeFile("windows/system32/drivers/x.sys", "x");
    // Both values are refused folders: the Windows folder and a folder below System32. Even with
    // recursive settings, nothing is found and the files there stay.
    for (const std::u16string tmp : {u"C:\\WINDOWS", u"C:\\windows\\system32\\drivers"}) {
        setTemporaryVariables(tmp, std::nullopt);
        system_temp item(platform::Machine::current(), TempSettings{true, 0});

        item.Scan();
        item.Clean();

        EXPECT_EQ(item.GetItemsFound(), 0u);
        EXPECT_EQ(item.GetBytesFound(), 0u);
        EXPECT_EQ(item.GetItemsCleaned(), 0u);
        EXPECT_TRUE(fileList(item).empty());
    }
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath("windows/win.ini")));
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath("windows/system32/drivers/x.sys")));
}

TEST_F(SystemTempTest, ATemporaryFolderReachedThroughALinkIsLeftAlone)
{
    // The way Wine links a profile folder into the user's home on the host.
    const std::string home = m_prefix.makeTopFolder("home-desktop");
    systemitems::writeHostFile(home + "/precious.txt", "mine");
    systemitems::writeHostFile(home + "/tmp/draft.txt", "mine too");
    const std::string desktop = "users/" + m_prefix.userName() + "/Desktop";
    m_prefix.makeLink(desktop, home);
    const std::u16string windowsDesktop = u"C:\\users\\" + u16(m_prefix.userName()) + u"\\Desktop";

    for (const std::u16string &tmp : {windowsDesktop, windowsDesktop + u"\\tmp"}) {
        setTemporaryVariables(tmp, std::nullopt);
        system_temp item(platform::Machine::current(), TempSettings{true, 0});
        // The item is enabled, so the zero counts below come from the link being left alone, not
        // from a refused folder.
        ASSERT_TRUE(item.IsEnabled());

        item.Scan();
        item.Clean();

        EXPECT_EQ(item.GetItemsFound(), 0u);
        EXPECT_TRUE(fileList(item).empty());
        EXPECT_EQ(item.GetItemsCleaned(), 0u);
    }
    EXPECT_TRUE(TestPrefix::exists(home + "/precious.txt"));
    EXPECT_TRUE(TestPrefix::exists(home + "/tmp/draft.txt"));
}

} // namespace
