/*
 * Finds and clears the files under the Firefox profile's cache folders. CacheFolders() builds the
 * folder list: "Cache" and "cache2" under the profile folder and, when one is known, under the
 * local folder, dropping any that resolve outside the machine's folder or to a folder already
 * taken. DoScan() walks each folder recursively to fill m_foundList and the found totals. Clean()
 * walks the same list, deleting files and summing the cleaned totals.
 */
#include <disk_cleaner/firefox_cache.h>

#include <disk_cleaner/FolderProcessing.h>
#include <disk_cleaner/Trace.h>

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <algorithm>

namespace diskcleaner {

namespace {

ScanOptions cacheOptions()
{
    ScanOptions options;
    // Recursive, so files in subfolders of a cache folder count too; every other option stays as
    // ScanOptions sets it.
    options.Recursive = true;
    return options;
}

const PatternList &cachePatterns()
{
    static const PatternList patterns = {u"*.*"};
    return patterns;
}

} // namespace

firefox_cache::firefox_cache(const platform::Machine &machine)
    : firefox_base(machine)
{
    Title = u"Firefox Cache";
    Description = u"Clears the Firefox cache";
    Process = u"firefox.exe";
    Application = u"Firefox";
}

// Returns each folder ending in a backslash. Folders are compared by case-folded resolved path, so
// when the local folder resolves to the profile folder the list holds two folders, not four.
std::vector<std::u16string> firefox_cache::CacheFolders() const
{
    std::vector<std::u16string> folders;
    const FirefoxProfileLocation &location = ProfileLocation();
    if (!location.located)
        return folders;
    // Firefox renamed its cache folder in 2014; profiles may hold either name, or both.
    std::vector<std::u16string> bases = {location.profileFolder};
    if (!location.localFolder.empty())
        bases.push_back(location.localFolder);
    const platform::FileSystem &fileSystem = m_machine.fileSystem();
    std::vector<std::u16string> resolvedFolders;
    for (const std::u16string &base : bases) {
        for (std::u16string_view name : {u"Cache", u"cache2"}) {
            std::u16string folder = base;
            folder += u'\\';
            folder += name;
            // A profile outside the machine's folder (an absolute path in profiles.ini, a link)
            // holds files that are not the machine's.
            const std::u16string resolved = platform::foldCase(fileSystem.resolvedPath(folder));
            if (resolved.empty()) {
                Trace(u"%hs: %s lies outside the machine's folder; left out", "", folder);
                continue;
            }
            // Walking one folder twice would count its files twice.
            if (std::find(resolvedFolders.begin(), resolvedFolders.end(), resolved) !=
                resolvedFolders.end())
                continue;
            resolvedFolders.push_back(resolved);
            // The separator is added after resolving and after the duplicate check, so only the
            // stored folder carries it.
            folder += u'\\';
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

// The rescan flag is ignored; the totals are reset first so that repeated scans do not add up.
void firefox_cache::DoScan(bool)
{
    m_foundList.clear();
    ItemsFound = 0;
    BytesFound = 0;
    for (const std::u16string &folder : CacheFolders()) {
        Trace(u"%hs: cleanfolder = %s", "", folder);
        const FolderTotals totals = ScanFilesInFolder(m_machine.fileSystem(), folder,
                                                      cachePatterns(), cacheOptions(), m_foundList);
        ItemsFound += totals.Count;
        BytesFound += totals.Bytes;
    }
}

void firefox_cache::Clean()
{
    ItemsCleaned = 0;
    BytesCleaned = 0;
    const FirefoxProfileLocation &location = ProfileLocation();
    // Filled with the names the clean call reports, but never read.
    FileList unused;
    for (const std::u16string &folder : CacheFolders()) {
        // Only chooses which trace message names the folder; every folder is cleaned the same way.
        if (folder.starts_with(location.profileFolder))
            Trace(u"%hs: cachefolder != 0, clean folder %s*.*", "", folder);
        else
            Trace(u"%hs: localcachefolder != 0, clean folder %s*.*", "", folder);
        const FolderTotals totals = CleanFilesInFolder(m_machine.fileSystem(), folder,
                                                       cachePatterns(), cacheOptions(), unused);
        ItemsCleaned += totals.Count;
        BytesCleaned += totals.Bytes;
    }
}

} // namespace diskcleaner
