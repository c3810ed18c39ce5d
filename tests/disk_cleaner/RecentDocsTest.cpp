/*
 * Tests the recent_docs cleaner item on a test prefix whose recent documents folder, as the
 * machine reports it, is filled through the prefix's host files. The fixture installs the prefix
 * before asking for the folder, so the path comes from that prefix. Each test writes files below
 * it, runs Scan, Rescan or Clean, and compares the totals and the sorted file list.
 */
#include "SystemItemsTestSupport.h"

#include <disk_cleaner/recent_docs.h>

#include <platform/Machine.h>
#include <platform/RecentDocuments.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using diskcleaner::FileList;
using diskcleaner::recent_docs;
using platform::u16;

namespace {

class RecentDocsTest : public ::testing::Test
{
protected:
    RecentDocsTest()
    {
        m_prefix.install();
        m_folder = platform::Machine::current().recentDocuments().folder().value_or(u"");
        m_belowDriveC = systemitems::belowDriveC(m_folder);
    }

    std::string hostPath(const std::string &name) const
    {
        return m_prefix.hostPath(m_belowDriveC + "/" + name);
    }

    static FileList fileList(const recent_docs &item)
    {
        FileList list;
        item.GetFileList(list);
        // Sorted so the comparison does not depend on the order GetFileList yields.
        std::sort(list.begin(), list.end());
        return list;
    }

    TestPrefix m_prefix;
    std::u16string m_folder;
    std::string m_belowDriveC;
};

TEST_F(RecentDocsTest, CountsEveryDocumentButSystemFiles)
{
    ASSERT_EQ(m_folder.substr(0, 3), u"C:\\");
    m_prefix.writeFile(m_belowDriveC + "/a.txt.lnk", "abc");
    m_prefix.writeFile(m_belowDriveC + "/.dotted.lnk", "abcd");
    m_prefix.writeFile(m_belowDriveC + "/hidden.lnk", "abcde");
    m_prefix.writeFile(m_belowDriveC + "/desktop.ini", "[.ShellClassInfo]");
    m_prefix.writeFile(m_belowDriveC + "/sub/b.lnk", "abcdefg");
    // DOS attribute 0x2 marks hidden.lnk hidden and 0x6 marks desktop.ini hidden and system; the
    // expected list keeps the hidden link but drops desktop.ini.
    if (!m_prefix.setDosAttributeRecord(m_belowDriveC + "/hidden.lnk", "0x2") ||
        !m_prefix.setDosAttributeRecord(m_belowDriveC + "/desktop.ini", "0x6"))
        GTEST_SKIP() << "the file system keeps no DOS attributes";
    recent_docs item(platform::Machine::current());
    EXPECT_EQ(item.GetTitle(), u"Recent Documents");
    EXPECT_EQ(item.GetDescription(), u"Clears the Recent Documents in the Start menu");

    item.Scan();

    const FileList expected = {
            m_folder + u"\\.dotted.lnk",
            m_folder + u"\\a.txt.lnk",
            m_folder + u"\\hidden.lnk",
            m_folder + u"\\sub\\b.lnk",
    };
    EXPECT_EQ(fileList(item), expected);
    EXPECT_EQ(item.GetItemsFound(), 4u);
    // 19 bytes are 3 + 4 + 5 + 7 from the four links; the 17 bytes of desktop.ini are not counted.
    EXPECT_EQ(item.GetBytesFound(), 19u);
    // Rescan yields the same four, not a second set added to the first.
    item.Rescan();
    EXPECT_EQ(fileList(item), expected);
    EXPECT_EQ(item.GetItemsFound(), 4u);
}

TEST_F(RecentDocsTest, CleanedTotalsAreTheDocumentsThatWent)
{
    m_prefix.writeFile(m_belowDriveC + "/a.txt.lnk", "abc");
    m_prefix.writeFile(m_belowDriveC + "/.dotted.lnk", "abcd");
    m_prefix.writeFile(m_belowDriveC + "/kept.lnk", "12345");
    m_prefix.makeReadOnly(m_belowDriveC + "/kept.lnk");
    m_prefix.writeFile(m_belowDriveC + "/sub/b.lnk", "abcdefg");
    recent_docs item(platform::Machine::current());
    item.Scan();
    ASSERT_EQ(item.GetItemsFound(), 4u);

    item.Clean();

    // The shell clears the documents directly in the folder; a read-only one stays.
    EXPECT_EQ(item.GetItemsCleaned(), 2u);
    // 7 bytes are a.txt.lnk's 3 and .dotted.lnk's 4; kept.lnk's 5 and sub\b.lnk's 7 were found but
    // not cleaned.
    EXPECT_EQ(item.GetBytesCleaned(), 7u);
    EXPECT_FALSE(TestPrefix::exists(hostPath("a.txt.lnk")));
    EXPECT_FALSE(TestPrefix::exists(hostPath(".dotted.lnk")));
    EXPECT_TRUE(TestPrefix::exists(hostPath("kept.lnk")));
    EXPECT_TRUE(TestPrefix::exists(hostPath("sub/b.lnk")));
}

TEST_F(RecentDocsTest, WithoutTheFolderNothingIsFound)
{
    m_prefix.writeFile(m_belowDriveC + "/a.txt.lnk", "abc");
    recent_docs item(platform::Machine::current());
    item.Scan();
    ASSERT_EQ(item.GetItemsFound(), 1u);

    std::filesystem::remove_all(m_prefix.hostPath(m_belowDriveC));
    // The second Scan starts its totals from zero, so the document found before does not carry
    // over once the folder is gone.
    item.Scan();

    EXPECT_EQ(item.GetItemsFound(), 0u);
    EXPECT_EQ(item.GetBytesFound(), 0u);
    EXPECT_TRUE(fileList(item).empty());
}

} // namespace
