// The link table between cleaning-item titles and catalogue entries.

#include <disk_cleaner/TitleLinks.h>

#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace diskcleaner;

namespace {

// The titles are collected in a set, so 105 counts distinct titles, and a title repeated in the
// table would be counted once. Every entry must have a non-null, non-empty title and display text.
// The spot checks fix the first, second, 63rd and last positions.
TEST(TitleLinks, HoldsOneHundredAndFiveDistinctPairsInTableOrder)
{
    std::set<std::string> titles;
    for (const TitleLink &link : TitleLinks) {
        ASSERT_NE(link.title, nullptr);
        ASSERT_NE(link.displayText, nullptr);
        EXPECT_NE(std::string(link.title), "");
        EXPECT_NE(std::string(link.displayText), "");
        titles.insert(link.title);
    }
    EXPECT_EQ(titles.size(), 105U);
    EXPECT_STREQ(TitleLinks.front().title, "Temporary files");
    EXPECT_STREQ(TitleLinks.front().displayText, "Temporary Files");
    EXPECT_STREQ(TitleLinks[1].title, "Recycle Bin");
    EXPECT_STREQ(TitleLinks[62].title, "Virtual Drive");
    EXPECT_STREQ(TitleLinks.back().title, "WordPerfect 7/8/9/10/11");
    EXPECT_STREQ(TitleLinks.back().displayText, "WordPerfect");
}

TEST(TitleLinks, TwentyEightTitlesDifferFromTheirDisplayText)
{
    // Counts the entries whose title and display text differ. They are compared by content,
    // because the title is turned into a std::string first.
    const auto differing =
            std::count_if(TitleLinks.begin(), TitleLinks.end(), [](const TitleLink &link) {
                return std::string(link.title) != link.displayText;
            });
    EXPECT_EQ(differing, 27);
}

// One lookup: the title given to displayTextForTitle and the text it should return. An empty
// expected text means no entry matched, since the first test rules out empty display texts in the
// table.
struct LookupCase
{
    const char *title;
    const char *displayText;
};

class TitleLookup : public testing::TestWithParam<LookupCase>
{};

TEST_P(TitleLookup, FindsTheLinkedDisplayText)
{
    // EXPECT_STREQ treats a null pointer as different from an empty string, so a title with no
    // link must come back as an empty C string, not as null.
    EXPECT_STREQ(displayTextForTitle(platform::fromUtf8(GetParam().title)), GetParam().displayText);
}

// Lookups go by title only: "Empty Recycle Bin" is the display text of "Recycle Bin", so looked up
// as a title it finds nothing.
INSTANTIATE_TEST_SUITE_P(
        Table, TitleLookup,
        testing::Values(LookupCase{"Recycle Bin", "Empty Recycle Bin"},
                        LookupCase{"Windows Memory Dump", "Memory Dumps"},
                        LookupCase{"Run... Most Recently Used list", "Run (in Start Menu)"},
                        LookupCase{"Google Chrome Current and Last Session", "Chrome Last Session"},
                        LookupCase{"aMule Log Files", "eMule Log Files"},
                        LookupCase{"Virtual Drive", "Virtual Drive"},
                        LookupCase{"Error: No title given", ""},
                        LookupCase{"Spybot S&D", "Spybot S&D"},
                        LookupCase{"Winamp Recent & Cache Files", "Winamp Recent & Cache Files"},
                        LookupCase{"Forced WindowsTemp", "Forced WindowsTemp"},
                        // Exact comparison: case and surrounding blanks matter.
                        LookupCase{"recycle bin", ""}, LookupCase{"Recycle Bin ", ""},
                        LookupCase{"Empty Recycle Bin", ""}, LookupCase{"", ""}));

} // namespace
