/*
 * Holds the fixed catalogue of cleaning choices and works out which cleaning items are selected.
 * The nine categories in CatalogueCategories each point at a table of entry texts, each with its
 * default check state. CompletedCatalogue turns them into UTF-16 sections and adds to the
 * Applications section every display text of TitleLinks that no entry has yet. SelectedItems maps
 * each item's title through TitleLinks to a display text and keeps the item when that entry is
 * checked. Both of those lookups ignore case.
 */
#include <disk_cleaner/Catalogue.h>

#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/TitleLinks.h>

#include <platform/Text.h>

#include <algorithm>

// Marks the texts for Qt's translation tools, which find them in the context "DiskWidget" by this
// name; the engine itself links no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace diskcleaner {

namespace {

// Default check states: each row of the tables below is a text and whether it starts checked.
constexpr bool on = true;
constexpr bool off = false;

// The texts are UTF-8 and pass through fromUtf8 in CompletedCatalogue. The same text, such as
// "Saved Passwords", may appear in several tables.
const CatalogueEntry systemEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Empty Recycle Bin"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Temporary Files"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Clipboard"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Memory Dumps"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Chkdsk File Fragments"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Log Files"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "WinImp History"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "DNS Cache"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Font Cache"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Start Menu Shortcuts"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Desktop Shortcuts"), off},
};

const CatalogueEntry explorerEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Recent Documents"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Run (in Start Menu)"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Explorer Search History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Recent Destinations"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Explorer Find Files List"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Explorer Thumbnail Cache"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Explorer Find Computer"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "File Search History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Other Explorer MRUs"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Network Passwords"), off},
};

const CatalogueEntry internetExplorerEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Internet Explorer Cache"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Internet Explorer History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Internet Explorer Cookies"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "IE Address Bar Typed URLs"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Index .dat files"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Last Download Location"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "IE Autocomplete Form History"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Passwords"), off},
};

const CatalogueEntry firefoxEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Firefox Cache"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Firefox History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Firefox Cookies"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Download History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Session"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Site Prefernces"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Form Information"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Passwords"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Compact Database"), off},
};

const CatalogueEntry chromeEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Google Chrome Cache"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Google Chrome Cookies"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Google Chrome History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Download History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Chrome Last Session"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Form Information"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Passwords"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Compact Databases"), off},
};

const CatalogueEntry operaEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Opera Cache"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Opera History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Opera Cookies"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Opera Download History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Opera Session"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Site Preferences"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Form Information"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Passwords"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Compact Databases"), off},
};

const CatalogueEntry dragonEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Comodo Dragon Cache"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Comodo Dragon Cookies"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Comodo Dragon History"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Form Information"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Saved Passwords"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Download History"), off},
};

// Only the fixed application entries; CompletedCatalogue appends the linked ones that no entry
// lists.
const CatalogueEntry applicationEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Zorvo DVD Ripper"), on},
        {QT_TRANSLATE_NOOP("DiskWidget", "Zorvo Video Converter"), on},
};

const CatalogueEntry advancedEntries[] = {
        {QT_TRANSLATE_NOOP("DiskWidget", "Old Prefetch Data"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Menu Order Cache"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Tray Notifications Cache"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Windows Size/Location Cache"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Enviroment Path"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "User Assist History"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "IIS Log Files"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Hotfix Uninstallers"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Custom Files and Folders"), off},
        {QT_TRANSLATE_NOOP("DiskWidget", "Wipe Free Space"), off},
};

} // namespace

// The catalogue's sections follow this array's order, so catalogue[ApplicationsCategory] in
// CompletedCatalogue is the section at that same position here.
const std::array<CatalogueCategory, 9> CatalogueCategories = {
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "System"), systemEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Windows Explorer"), explorerEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Internet Explorer"),
                          internetExplorerEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Firefox"), firefoxEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Google Chrome"), chromeEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Opera"), operaEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Comodo Dragon"), dragonEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Applications"), applicationEntries},
        CatalogueCategory{QT_TRANSLATE_NOOP("DiskWidget", "Advanced"), advancedEntries},
};

// Returns the positions in displayTexts, in ascending order, of the texts that match no entry text
// exactly; case counts here. Entries {"Opera Cache"} and display texts {"Opera Cache", "Tool A"}
// give {1}. A missing display text that is listed twice is returned twice.
std::vector<std::size_t> ApplicationsCompletion(std::span<const std::u16string> entryTexts,
                                                std::span<const std::u16string> displayTexts)
{
    std::vector<std::size_t> added;
    for (std::size_t index = 0; index < displayTexts.size(); ++index) {
        if (std::find(entryTexts.begin(), entryTexts.end(), displayTexts[index]) ==
            entryTexts.end())
            added.push_back(index);
    }
    return added;
}

std::vector<CatalogueSection> CompletedCatalogue()
{
    std::vector<CatalogueSection> catalogue;
    // Gathers the texts of all sections, not only Applications, so a linked text already present
    // in any category is not added again.
    std::vector<std::u16string> entryTexts;
    for (const CatalogueCategory &category : CatalogueCategories) {
        // The reference is used only before the next emplace_back, which may move the sections.
        CatalogueSection &section =
                catalogue.emplace_back(CatalogueSection{platform::fromUtf8(category.text), {}});
        for (const CatalogueEntry &entry : category.entries) {
            section.entries.push_back({platform::fromUtf8(entry.text), entry.checkedByDefault});
            entryTexts.push_back(section.entries.back().text);
        }
    }

    std::vector<std::u16string> displayTexts;
    for (const TitleLink &link : TitleLinks)
        displayTexts.push_back(platform::fromUtf8(link.displayText));
    for (const std::size_t index : ApplicationsCompletion(entryTexts, displayTexts))
        catalogue[ApplicationsCategory].entries.push_back({displayTexts[index], true});
    return catalogue;
}

// The first entry whose text matches, ignoring case, decides. For a text in several sections, such
// as "Saved Passwords", the Internet Explorer entry comes first. A text found in no section counts
// as unchecked.
bool IsEntryChecked(std::span<const CatalogueSection> catalogue, std::u16string_view text)
{
    for (const CatalogueSection &section : catalogue) {
        for (const CatalogueChoice &entry : section.entries) {
            if (platform::equalsIgnoreCase(entry.text, text))
                return entry.checked;
        }
    }
    return false;
}

// The first link whose title equals the given title, ignoring case, gives the display text; no
// matching link gives the empty text.
std::u16string LinkedDisplayText(std::u16string_view title)
{
    for (const TitleLink &link : TitleLinks) {
        if (platform::equalsIgnoreCase(platform::fromUtf8(link.title), title))
            return platform::fromUtf8(link.displayText);
    }
    return {};
}

// Returns the indexes into items, in ascending order, of the items whose title links to a checked
// entry. An item without a link gives an empty text, which is never looked up, so the item is
// skipped.
std::vector<std::size_t> SelectedItems(std::span<const std::unique_ptr<PlugInfo>> items,
                                       std::span<const CatalogueSection> catalogue)
{
    std::vector<std::size_t> selected;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::u16string text = LinkedDisplayText(items[index]->GetTitle());
        if (!text.empty() && IsEntryChecked(catalogue, text))
            selected.push_back(index);
    }
    return selected;
}

} // namespace diskcleaner
