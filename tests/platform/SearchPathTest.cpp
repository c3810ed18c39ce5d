/*
 * Tests lookups through Machine::current().searchPath() on a TestPrefix whose system.reg sets a
 * machine PATH. That PATH holds an entry with an environment variable, a relative entry and one
 * ending in a backslash. SetUp writes the registry and installs the prefix. Each test then creates
 * files and folders below drive C and checks the system search order, case-blind matching,
 * explicit folder lists, names carrying their own path, and how listings follow changes. The
 * settle helper backdates a folder so its listing counts as settled, which the last test relies
 * on.
 */
#include "RegistryFiles.h"
#include "TestPrefix.h"

#include <platform/Machine.h>
#include <platform/SearchPath.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

class SearchPathTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The value is str(2), an expandable string, so %SystemRoot% is expanded. The
        // systemFolders expectation shows it becoming C:\windows\system32. Backslashes are doubled
        // as the .reg format needs.
        m_prefix.writeTopFile(
                "system.reg",
                machineRegistryFile("\n"
                                    "[System\\\\CurrentControlSet\\\\Control\\\\Session "
                                    "Manager\\\\Environment] 1700000000\n"
                                    "\"PATH\"=str(2):\"%SystemRoot%\\\\system32;C:\\\\Tools;"
                                    "relative\\\\folder;C:\\\\More Tools\\\\\"\n"));
        m_prefix.install();
    }

    std::optional<std::u16string> find(std::u16string_view name,
                                       std::u16string_view folders = {}) const
    {
        // Empty folders means the system order is used.
        return Machine::current().searchPath().find(name, folders);
    }

    // Gives a folder an old modification time, so that its listing counts as settled.
    void settle(std::string_view belowDriveC) const
    {
        // The time is set one hour in the past.
        std::filesystem::last_write_time(m_prefix.hostPath(belowDriveC),
                                         std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
    }

    TestPrefix m_prefix;
};

TEST_F(SearchPathTest, SystemOrderIsSystemFolderOldSystemFolderWindowsFolderThenPath)
{
    m_prefix.writeFile("windows/system32/both.exe");
    m_prefix.writeFile("windows/both.exe");
    m_prefix.writeFile("windows/system/old.dll");
    m_prefix.writeFile("windows/old.dll");
    m_prefix.writeFile("windows/only.exe");
    m_prefix.writeFile("Tools/tool.exe");
    m_prefix.writeFile("More Tools/more.exe");
    m_prefix.writeFile("Tools/only.exe");

    // The system folder wins over the Windows folder.
    EXPECT_EQ(find(u"both.exe"), u"C:\\windows\\system32\\both.exe");
    // The old system folder comes before the Windows folder.
    EXPECT_EQ(find(u"old.dll"), u"C:\\windows\\system\\old.dll");
    // The Windows folder comes before every PATH entry.
    EXPECT_EQ(find(u"only.exe"), u"C:\\windows\\only.exe");
    EXPECT_EQ(find(u"tool.exe"), u"C:\\Tools\\tool.exe");
    EXPECT_EQ(find(u"more.exe"), u"C:\\More Tools\\more.exe");
    // system32 appears twice, once from the fixed order and once from the expanded PATH. The
    // relative entry and the trailing backslash stay as written.
    EXPECT_EQ(Machine::current().searchPath().systemFolders(),
              u"C:\\windows\\system32;C:\\windows\\system;C:\\windows;C:\\windows\\system32;"
              u"C:\\Tools;relative\\folder;C:\\More Tools\\");
}

TEST_F(SearchPathTest, NamesMatchWithoutCaseAndWithoutDefaultExtension)
{
    m_prefix.writeFile("windows/system32/Notepad.exe");
    m_prefix.makeFolder("windows/system32/Drivers");
    // The result keeps the asked name's case, NOTEPAD.EXE, not the file's Notepad.exe. Likewise
    // "drivers" below does not take the folder's case.
    EXPECT_EQ(find(u"NOTEPAD.EXE"), u"C:\\windows\\system32\\NOTEPAD.EXE");
    EXPECT_EQ(find(u"drivers"), u"C:\\windows\\system32\\drivers"); // folders count too
    // No .exe is added to a name without an extension.
    EXPECT_FALSE(find(u"notepad"));
    EXPECT_FALSE(find(u"missing.exe"));
    EXPECT_FALSE(find(u""));
    // Wildcards are not expanded.
    EXPECT_FALSE(find(u"note*.exe"));
}

TEST_F(SearchPathTest, FolderListIsSearchedInOrderInsteadOfTheSystemOrder)
{
    m_prefix.writeFile("windows/system32/app.exe");
    m_prefix.writeFile("Second/app.exe");
    m_prefix.writeFile("Third/app.exe");
    m_prefix.writeFile("Third/sub/deep.exe");
    // The empty entry and the missing C:\First are passed over, and the trailing backslash does
    // not double. The system32 copy is never reached.
    EXPECT_EQ(find(u"APP.exe", u"C:\\First;;C:\\second\\;C:\\Third"), u"C:\\second\\APP.exe");
    // A name with a relative subpath is appended to each listed folder.
    EXPECT_EQ(find(u"sub\\deep.exe", u"C:\\First;C:\\Third"), u"C:\\Third\\sub\\deep.exe");
    // The relative entry "Third" does not find C:\Third.
    EXPECT_FALSE(find(u"app.exe", u"C:\\First;Third"));
}

TEST_F(SearchPathTest, NamesWithTheirOwnPathAreTestedWhereTheyPoint)
{
    m_prefix.writeFile("Tools/tool.exe");
    m_prefix.writeFile("windows/system32/tool.exe");
    // A name with a drive is tested where it points, keeping its case; the folder list is ignored.
    EXPECT_EQ(find(u"c:\\tools\\TOOL.exe", u"C:\\windows"), u"c:\\tools\\TOOL.exe");
    // A rooted name without a drive is taken on drive C.
    EXPECT_EQ(find(u"\\Tools\\tool.exe"), u"C:\\Tools\\tool.exe");
    // Not found, though both C:\Tools and system32 hold tool.exe.
    EXPECT_FALSE(find(u".\\tool.exe"));
    // A full path to a file that is absent gives nothing; the search order is not tried instead.
    EXPECT_FALSE(find(u"C:\\windows\\tool.exe"));
}

TEST_F(SearchPathTest, FilesAddedOrRemovedAfterALookupAreSeen)
{
    m_prefix.writeFile("Tools/first.exe");
    // The folder is settled before its first listing.
    settle("Tools");
    EXPECT_FALSE(find(u"second.exe"));
    EXPECT_TRUE(find(u"first.exe"));
    m_prefix.writeFile("Tools/second.exe");
    // Writing second.exe changed the folder's time, so the file is seen.
    EXPECT_EQ(find(u"second.exe"), u"C:\\Tools\\second.exe");
    // Settles the folder again with second.exe in it; the removal that follows must still be
    // noticed.
    settle("Tools");
    EXPECT_TRUE(find(u"second.exe"));
    std::filesystem::remove(m_prefix.hostPath("Tools/second.exe"));
    EXPECT_FALSE(find(u"second.exe"));
}

} // namespace
