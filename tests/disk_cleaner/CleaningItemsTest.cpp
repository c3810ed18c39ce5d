/*
 * Tests how the cleaning item list is built from fixed built-in items and a folder of plug-in
 * definition files. A fixture installs a test prefix and fills a temporary folder with real
 * definition files, names that only resemble them, a folder, and working and dangling symlinks.
 * PlugInDefinitionFiles is checked for which paths it returns, in what order, and what it gives
 * for a missing folder or a file path. CreateCleaningItems is checked to put nine built-in items
 * first, then ask the factory once per definition file in that same order, keeping only non-null
 * results.
 */
#include "SystemItemsTestSupport.h"

#include <disk_cleaner/CleaningItems.h>

#include <platform/Machine.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using diskcleaner::PlugInfo;
using platform::u16;

namespace {

// Stands for a plug-in item: titled after its definition file.
class DefinitionItem final : public PlugInfo
{
public:
    // Sets Title to the definition file path so that GetTitle shows which file produced the item;
    // scanning and cleaning do nothing.
    explicit DefinitionItem(std::u16string file) { Title = std::move(file); }
    void Clean() override {}
    void Rescan() override {}
    void Scan() override {}
    void GetFileList(diskcleaner::FileList &) const override {}
};

// Gathers GetTitle of each item in list order, so both membership and position are compared.
std::vector<std::u16string> titles(const std::vector<std::unique_ptr<PlugInfo>> &items)
{
    std::vector<std::u16string> result;
    for (const auto &item : items)
        result.push_back(item->GetTitle());
    return result;
}

class CleaningItemsTest : public ::testing::Test
{
protected:
    // The prefix is installed before anything else, since the built-in items read the current user
    // from it. Of the names written, only those ending in ".dct" without a leading dot are
    // expected back; ".hidden.dct", "x.dct.bak", "dct" and "nodot" are not.
    CleaningItemsTest()
    {
        m_prefix.install();
        // Definition files and what only looks like one.
        for (const char *name : {"b.dct", "A.DCT", "c.Dct", "Ab.dct", "notes.txt", ".hidden.dct",
                                 "x.dct.bak", "dct", "nodot"})
            systemitems::writeHostFile(m_plugIns.path() / name, "[Plugin]\n");
        // A directory named like a definition file, absent from the expected list.
        fs::create_directories(m_plugIns.path() / "folder.dct");
        fs::create_symlink(m_plugIns.path() / "b.dct", m_plugIns.path() / "linked.dct");
        // A link whose target is missing is left out, while linked.dct, which points at a real
        // file, is kept.
        fs::create_symlink(m_plugIns.path() / "missing", m_plugIns.path() / "dangling.dct");
    }

    // Builds the full path as UTF-16, the form in which paths are returned and passed to the
    // factory.
    std::u16string file(const char *name) const { return u16((m_plugIns.path() / name).string()); }

    TestPrefix m_prefix;
    systemitems::TemporaryFolder m_plugIns;
};

TEST_F(CleaningItemsTest, DefinitionFilesInNameOrderWithoutRegardToCase)
{
    // In name order ignoring case, "A.DCT" precedes "Ab.dct" because '.' sorts before 'b'.
    const std::vector<std::u16string> expected = {file("A.DCT"), file("Ab.dct"), file("b.dct"),
                                                  file("c.Dct"), file("linked.dct")};
    EXPECT_EQ(diskcleaner::PlugInDefinitionFiles(m_plugIns.path().string()), expected);
    // A trailing separator on the folder yields the same paths, not ones with a doubled separator.
    EXPECT_EQ(diskcleaner::PlugInDefinitionFiles(m_plugIns.path().string() + "/"), expected);
    EXPECT_TRUE(diskcleaner::PlugInDefinitionFiles((m_plugIns.path() / "none").string()).empty());
    // A path naming a file rather than a folder gives an empty list, like a missing folder.
    EXPECT_TRUE(diskcleaner::PlugInDefinitionFiles((m_plugIns.path() / "b.dct").string()).empty());
}

TEST_F(CleaningItemsTest, BuiltInItemsFirstThenOnePerDefinitionFile)
{
    std::vector<std::u16string> asked;
    const auto items = diskcleaner::CreateCleaningItems(
            platform::Machine::current(), m_plugIns.path().string(),
            [&](const platform::Machine &,
                const std::u16string &definitionFile) -> std::unique_ptr<PlugInfo> {
                asked.push_back(definitionFile);
                // A file the factory makes nothing of is left out.
                if (definitionFile == file("Ab.dct"))
                    return nullptr;
                return std::make_unique<DefinitionItem>(definitionFile);
            });

    // The factory is still asked about Ab.dct; its null result is dropped only afterwards.
    EXPECT_EQ(asked, (std::vector<std::u16string>{file("A.DCT"), file("Ab.dct"), file("b.dct"),
                                                  file("c.Dct"), file("linked.dct")}));
    EXPECT_EQ(titles(items),
              (std::vector<std::u16string>{u"Temporary files", u"Recycle Bin", u"Recent Documents",
                                           u"Firefox Cache", u"Firefox Cookies", u"Firefox History",
                                           u"Internet Explorer Cache", u"Internet Explorer History",
                                           u"Internet Explorer Cookies", file("A.DCT"),
                                           file("b.dct"), file("c.Dct"), file("linked.dct")}));
}

TEST_F(CleaningItemsTest, WithoutAFactoryOnlyTheBuiltInItems)
{
    // An empty factory leaves just the nine built-in items.
    const auto items = diskcleaner::CreateCleaningItems(platform::Machine::current(),
                                                        m_plugIns.path().string(), {});

    ASSERT_EQ(titles(items),
              (std::vector<std::u16string>{u"Temporary files", u"Recycle Bin", u"Recent Documents",
                                           u"Firefox Cache", u"Firefox Cookies", u"Firefox History",
                                           u"Internet Explorer Cache", u"Internet Explorer History",
                                           u"Internet Explorer Cookies"}));
    // The temporary-folder description includes the prefix's user name.
    EXPECT_EQ(items[0]->GetDescription(),
              u"Removes temporary files from the current user's temporary folder, C:\\users\\" +
                      u16(m_prefix.userName()) + u"\\Temp");
    EXPECT_EQ(items[1]->GetDescription(),
              u"Empties the Recycle Bin on the desktop (only what was deleted from inside the "
              u"Wine prefix; the rest of the desktop's Trash stays)");
    EXPECT_EQ(items[2]->GetDescription(), u"Clears the Recent Documents in the Start menu");
}

} // namespace
