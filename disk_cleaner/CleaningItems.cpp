/*
 * Builds the list of cleaning items: nine built-in items in a fixed order, then one item made by
 * the given factory for each plug-in definition file in the plug-in folder. Definition files are
 * regular files whose extension is dct in any case, taken in case-insensitive name order.
 */
#include <disk_cleaner/CleaningItems.h>

#include <disk_cleaner/RecycleBinInfo.h>
#include <disk_cleaner/firefox_cache.h>
#include <disk_cleaner/firefox_cookies.h>
#include <disk_cleaner/firefox_history.h>
#include <disk_cleaner/ie_cache.h>
#include <disk_cleaner/ie_cookies.h>
#include <disk_cleaner/ie_history.h>
#include <disk_cleaner/recent_docs.h>
#include <disk_cleaner/system_temp.h>

#include <platform/Text.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace diskcleaner {

namespace {

// A name that starts with a dot is refused, so ".dct" is not a definition file while "web.DCT" is.
// A name without a dot is refused too.
bool isDefinitionFileName(const std::string &name)
{
    if (name.empty() || name.front() == '.')
        return false;
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos &&
           platform::equalsIgnoreCase(platform::fromUtf8(name.substr(dot + 1)), u"dct");
}

} // namespace

std::vector<std::u16string> PlugInDefinitionFiles(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // Any error while opening or stepping through the folder ends the listing quietly, so a
    // missing folder gives no files.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        std::error_code typeError;
        // A file whose type cannot be read counts as not regular and is skipped.
        if (isDefinitionFileName(name) && entries->is_regular_file(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        const int order = platform::compareIgnoreCase(platform::fromUtf8(a), platform::fromUtf8(b));
        // Names equal but for case fall back to byte order, so the result does not depend on the
        // order of the listing.
        return order != 0 ? order < 0 : a < b;
    });

    // A slash is added only when the folder lacks one: "plugins" and "a.dct" give "plugins/a.dct".
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    std::vector<std::u16string> files;
    files.reserve(names.size());
    for (const std::string &name : names)
        files.push_back(platform::fromUtf8(prefix + name));
    return files;
}

std::vector<std::unique_ptr<PlugInfo>> CreateCleaningItems(const platform::Machine &machine,
                                                           const std::string &plugInFolder,
                                                           const PlugInFactory &createPlugIn)
{
    std::vector<std::unique_ptr<PlugInfo>> items;
    items.push_back(std::make_unique<system_temp>(machine, TempSettings{}));
    items.push_back(std::make_unique<RecycleBinInfo>(machine));
    items.push_back(std::make_unique<recent_docs>(machine));
    items.push_back(std::make_unique<firefox_cache>(machine));
    items.push_back(std::make_unique<firefox_cookies>(machine));
    items.push_back(std::make_unique<firefox_history>(machine));
    items.push_back(std::make_unique<ie_cache>(machine));
    items.push_back(std::make_unique<ie_history>(machine));
    items.push_back(std::make_unique<ie_cookies>(machine));

    // Without a factory no plug-in is loaded. A file for which the factory returns null is left
    // out.
    if (createPlugIn) {
        for (const std::u16string &file : PlugInDefinitionFiles(plugInFolder)) {
            if (std::unique_ptr<PlugInfo> item = createPlugIn(machine, file))
                items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace diskcleaner
