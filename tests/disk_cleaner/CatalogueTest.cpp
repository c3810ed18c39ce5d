// The catalogue of the disk cleaner: categories, default check states, the Applications
// completion and the lookups the page and the command line share.

#include <disk_cleaner/Catalogue.h>
#include <disk_cleaner/TitleLinks.h>

#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace diskcleaner;
using platform::fromUtf8;

namespace {

// Collects, in entry order and converted to UTF-8, the texts of the section's checked entries; a
// section with nothing checked gives an empty vector, which is what the Advanced case expects.
std::vector<std::string> checkedTexts(const CatalogueSection &section)
{
    std::vector<std::string> texts;
    for (const CatalogueChoice &entry : section.entries) {
        if (entry.checked)
            texts.push_back(platform::toUtf8(entry.text));
    }
    return texts;
}

// Lists every entry text of a section in order, checked or not, so a test can compare a whole
// section with one vector.
std::vector<std::string> textsOf(const CatalogueSection &section)
{
    std::vector<std::string> texts;
    for (const CatalogueChoice &entry : section.entries)
        texts.push_back(platform::toUtf8(entry.text));
    return texts;
}

// Reads the category table directly, not the completed catalogue, so it checks the fixed order
// that section indices used elsewhere (catalogue[2], catalogue[6], ApplicationsCategory) depend
// on.
TEST(Catalogue, NineCategoriesInOrder)
{
    const std::vector<std::string> expected{
            "System", "Windows Explorer", "Internet Explorer", "Firefox", "Google Chrome",
            "Opera",  "Comodo Dragon",    "Applications",      "Advanced"};
    std::vector<std::string> texts;
    for (const CatalogueCategory &category : CatalogueCategories)
        texts.push_back(category.text);
    EXPECT_EQ(texts, expected);
    // The nine texts are distinct and "Applications" is eighth, so this ties ApplicationsCategory
    // to index 7, the index later tests use to reach that section.
    EXPECT_STREQ(CatalogueCategories[ApplicationsCategory].text, "Applications");
}

// One row of the table: the section's text in UTF-8, all its entry texts in order, and the ordered
// sublist of entries that start checked.
struct CategoryCase
{
    const char *category;
    std::vector<std::string> entries;
    std::vector<std::string> checked;
};

class CatalogueDefaults : public testing::TestWithParam<CategoryCase>
{};

// Every fixed category, entry for entry, with the entries that start checked.
TEST_P(CatalogueDefaults, EntriesAndDefaultChecks)
{
    // The section is looked up by text rather than by index, so a row only needs its category
    // name.
    const std::vector<CatalogueSection> catalogue = CompletedCatalogue();
    // The parameter is converted to UTF-16 because section texts are compared as UTF-16, with
    // exact case.
    const auto section = std::find_if(catalogue.begin(), catalogue.end(), [](const auto &s) {
        return s.text == fromUtf8(GetParam().category);
    });
    // ASSERT rather than EXPECT: if no section has this text, the case stops here instead of
    // dereferencing the end iterator below.
    ASSERT_NE(section, catalogue.end());
    EXPECT_EQ(textsOf(*section), GetParam().entries);
    // The checked texts are compared as an ordered list, so both which entries start checked and
    // their order in the section are fixed.
    EXPECT_EQ(checkedTexts(*section), GetParam().checked);
}

// Applications has no row because its entries come from the link table rather than a fixed list;
// the next test covers it.
INSTANTIATE_TEST_SUITE_P(
        Table, CatalogueDefaults,
        testing::Values(
                CategoryCase{"System",
                             {"Empty Recycle Bin", "Temporary Files", "Clipboard", "Memory Dumps",
                              "Chkdsk File Fragments", "Windows Log Files", "WinImp History",
                              "DNS Cache", "Font Cache", "Start Menu Shortcuts",
                              "Desktop Shortcuts"},
                             {"Empty Recycle Bin", "Temporary Files", "Clipboard", "Memory Dumps",
                              "Chkdsk File Fragments", "Windows Log Files"}},
                CategoryCase{"Windows Explorer",
                             {"Recent Documents", "Run (in Start Menu)",
                              "Windows Explorer Search History", "Windows Recent Destinations",
                              "Windows Explorer Find Files List",
                              "Windows Explorer Thumbnail Cache", "Windows Explorer Find Computer",
                              "File Search History", "Other Explorer MRUs", "Network Passwords"},
                             {"Recent Documents", "Run (in Start Menu)",
                              "Windows Explorer Search History", "Windows Recent Destinations",
                              "Windows Explorer Find Files List",
                              "Windows Explorer Thumbnail Cache", "Windows Explorer Find Computer",
                              "File Search History"}},
                CategoryCase{"Internet Explorer",
                             {"Internet Explorer Cache", "Internet Explorer History",
                              "Internet Explorer Cookies", "IE Address Bar Typed URLs",
                              "Index .dat files", "Last Download Location",
                              "IE Autocomplete Form History", "Saved Passwords"},
                             {"Internet Explorer Cache", "Internet Explorer History",
                              "Internet Explorer Cookies", "IE Address Bar Typed URLs",
                              "Index .dat files"}},
                CategoryCase{"Firefox",
                             {"Firefox Cache", "Firefox History", "Firefox Cookies",
                              "Download History", "Session", "Site Prefernces",
                              "Saved Form Information", "Saved Passwords", "Compact Database"},
                             {"Firefox Cache", "Firefox History", "Firefox Cookies",
                              "Download History", "Session"}},
                CategoryCase{"Google Chrome",
                             {"Google Chrome Cache", "Google Chrome Cookies",
                              "Google Chrome History", "Download History", "Chrome Last Session",
                              "Saved Form Information", "Saved Passwords", "Compact Databases"},
                             {"Google Chrome Cache", "Google Chrome Cookies",
                              "Google Chrome History", "Download History", "Chrome Last Session"}},
                CategoryCase{"Opera",
                             {"Opera Cache", "Opera History", "Opera Cookies",
                              "Opera Download History", "Opera Session", "Site Preferences",
                              "Saved Form Information", "Saved Passwords", "Compact Databases"},
                             {"Opera Cache", "Opera History", "Opera Cookies",
                              "Opera Download History", "Opera Session"}},
                CategoryCase{
                        "Comodo Dragon",
                        {"Comodo Dragon Cache", "Comodo Dragon Cookies", "Comodo Dragon History",
                         "Saved Form Information", "Saved Passwords", "Download History"},
                        {"Comodo Dragon Cache", "Comodo Dragon Cookies", "Comodo Dragon History"}},
                CategoryCase{"Advanced",
                             {"Old Prefetch Data", "Menu Order Cache", "Tray Notifications Cache",
                              "Windows Size/Location Cache", "Enviroment Path",
                              "User Assist History", "IIS Log Files", "Hotfix Uninstallers",
                              "Custom Files and Folders", "Wipe Free Space"},
                             {}}));

TEST(Catalogue, ApplicationsGetEveryLinkedTextNotAlreadyListed)
{
    const std::vector<CatalogueSection> catalogue = CompletedCatalogue();
    // ApplicationsCategory indexes the completed catalogue as well, so the sections keep the
    // category order checked above.
    const CatalogueSection &applications = catalogue[ApplicationsCategory];

    // Every display text of the table is in the catalogue exactly once, so each item leads
    // somewhere; the two fixed entries come first and nothing is added twice.
    std::vector<std::string> expected{"Zorvo DVD Ripper", "Zorvo Video Converter"};
    // For each link, the display text is counted over every entry of every section with exact
    // comparison. A count of one means a text already in a fixed section was not appended, and an
    // appended text appears only once.
    for (const TitleLink &link : TitleLinks) {
        const std::u16string text = fromUtf8(link.displayText);
        int places = 0;
        for (const CatalogueSection &section : catalogue) {
            places += static_cast<int>(std::count_if(
                    section.entries.begin(), section.entries.end(),
                    [&](const CatalogueChoice &entry) { return entry.text == text; }));
        }
        EXPECT_EQ(places, 1) << link.displayText;
    }
    const std::vector<std::string> texts = textsOf(applications);
    // 77 counts the two fixed entries plus every appended text; index 2 is the first text appended
    // after the two fixed ones.
    ASSERT_EQ(texts.size(), 77U);
    EXPECT_EQ(texts[2], "7zip");
    EXPECT_EQ(texts[3], "Ability Office");
    EXPECT_EQ(texts.back(), "WordPerfect");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Virtual Drive"), texts.end());
    // "Windows Log Files" belongs to System, so it must not be repeated under Applications.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Windows Log Files"), texts.end());
    // Every Applications entry starts checked, fixed or appended, so the checked list is as long
    // as the whole list.
    EXPECT_EQ(checkedTexts(applications).size(), texts.size());
}

// The result holds indices into the link list of the texts to append. Tracing: "temporary files"
// differs in case from "Temporary Files", so index 0 is taken. "7zip" matches an entry and is
// skipped. "New" at 2 is taken. "Temporary Files" at 3 matches exactly and is skipped. The
// repeated "New" at 4 is taken again, giving {0, 2, 4}.
TEST(Catalogue, CompletionComparesCaseAndTakesRepeatsAgain)
{
    const std::vector<std::u16string> entries{u"Temporary Files", u"7zip"};
    const std::vector<std::u16string> links{u"temporary files", u"7zip", u"New", u"Temporary Files",
                                            u"New"};
    EXPECT_EQ(ApplicationsCompletion(entries, links), (std::vector<std::size_t>{0, 2, 4}));
    // No links means nothing to append, whatever the entries are.
    EXPECT_TRUE(ApplicationsCompletion(entries, {}).empty());
}

// The lookup ignores case ("download history", "TEMPORARY FILES") and returns the checked state of
// the first matching entry in section order. A text that is only a category name, or an empty
// text, matches no entry and gives false.
TEST(Catalogue, FirstEntryOfATextGivesItsState)
{
    std::vector<CatalogueSection> catalogue = CompletedCatalogue();
    // "Download History" is checked under Firefox and Chrome, unchecked under Comodo Dragon;
    // "Saved Passwords" is unchecked everywhere.
    EXPECT_TRUE(IsEntryChecked(catalogue, u"download history"));
    EXPECT_FALSE(IsEntryChecked(catalogue, u"Saved Passwords"));
    EXPECT_TRUE(IsEntryChecked(catalogue, u"TEMPORARY FILES"));
    EXPECT_FALSE(IsEntryChecked(catalogue, u"Firefox"));
    EXPECT_FALSE(IsEntryChecked(catalogue, u""));

    // A later checked entry of the same text does not count.
    for (CatalogueChoice &entry : catalogue[6].entries) {
        if (entry.text == u"Saved Passwords")
            entry.checked = true;
    }
    EXPECT_FALSE(IsEntryChecked(catalogue, u"Saved Passwords"));
    // Section 2 is the first section holding "Saved Passwords", as its last entry; checking that
    // first occurrence makes the lookup report true.
    catalogue[2].entries.back().checked = true;
    EXPECT_TRUE(IsEntryChecked(catalogue, u"Saved Passwords"));
}

// Maps a title to its link's display text, ignoring case. "7-zip history" shows that a title and
// its display text can differ. An unknown title gives an empty string, and surrounding spaces are
// not trimmed, so "Temporary files " does not match.
TEST(Catalogue, LinkedDisplayTextIgnoresCase)
{
    EXPECT_EQ(LinkedDisplayText(u"Temporary files"), u"Temporary Files");
    EXPECT_EQ(LinkedDisplayText(u"TEMPORARY FILES"), u"Temporary Files");
    EXPECT_EQ(LinkedDisplayText(u"7-zip history"), u"7zip");
    EXPECT_EQ(LinkedDisplayText(u"Error: No title given"), u"");
    EXPECT_EQ(LinkedDisplayText(u"Temporary files "), u"");
    EXPECT_EQ(LinkedDisplayText(u""), u"");
}

} // namespace
