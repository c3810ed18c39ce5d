/*
 * Scans and cleans what an INI-style plug-in file names in its [registry] and [files] sections,
 * with its title and description taken from [Info]. The constructor reads [Info] once, and
 * CreateTextPlugInfo drops files without a title. Each scan and each clean reads the file again.
 * Registry lines go through CrackRegistryLine and then EnumRegKey or DelRegKey. [files] lines are
 * expanded into m_folderList only during a scan, so Clean works on the folders of the last scan.
 * Each entry is split into folder, pattern and options, and recursive entries must pass the
 * machine's SafetyNet before any folder is walked.
 */
#include <disk_cleaner/TextPlugInfo.h>

#include <disk_cleaner/FolderProcessing.h>
#include <disk_cleaner/PathMacros.h>
#include <disk_cleaner/PluginRegistry.h>
#include <disk_cleaner/SafetyNet.h>
#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/Trace.h>

#include <platform/IniFile.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <filesystem>
#include <optional>

namespace diskcleaner {

using platform::IniFile;

namespace {

// Prefixes for trace lines.
constexpr const char *scanOperation = "diskcleaner::TextPlugInfo::DoScan";
constexpr const char *cleanOperation = "diskcleaner::TextPlugInfo::Clean";
constexpr const char *optionsOperation = "diskcleaner::TextPlugInfo::GetScanOptions";

// [Info] values are read into buffers of this many characters, the terminator included.
constexpr std::size_t infoCapacity = 261;

// A [files] entry is worked on in a buffer of this many characters, the terminator included.
constexpr std::size_t entryCapacity = 260;

// The plug-in file read for a scan or a clean, with the size of the buffer its sections are read
// into: as many characters as the file has bytes.
struct PluginText
{
    // The whole file as loaded.
    IniFile ini;
    // Size in characters of the buffer that each section is read into; it equals the file's byte
    // count.
    std::size_t sectionCapacity = 0;
};

// Reads the file after checking its size; nothing when it must be skipped.
std::optional<PluginText> readPluginFile(const std::u16string &pluginFile)
{
    // The size is taken on the host through the UTF-8 form of the path. If it cannot be taken, the
    // file is skipped.
    const std::string hostPath = platform::toUtf8(pluginFile);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(hostPath, error);
    if (error) {
        Trace(u"Unable to determine file size. Skipping plugin %s", pluginFile);
        return std::nullopt;
    }
    // Files at or above the size limit set by IniFile are never loaded.
    if (size >= IniFile::sizeLimit) {
        Trace(u"Extremely large plug-in file detected: %s. Skipping.", pluginFile);
        return std::nullopt;
    }
    Trace(u"%s: plugin file size is %d", pluginFile, size);
    // A 3000-byte file gives a section buffer of 3000 characters.
    PluginText text{IniFile::load(hostPath), static_cast<std::size_t>(size)};
    // The file may have changed since its size was taken; what cannot be read now is skipped.
    if (text.ini.status() != IniFile::LoadStatus::Loaded) {
        Trace(u"%s: the plug-in file cannot be read. Skipping.", pluginFile);
        return std::nullopt;
    }
    return text;
}

// One [files] entry taken apart: the folder (up to and including its last "\"), one pattern and
// the options.
struct FolderEntry
{
    std::u16string folder;
    std::u16string pattern;
    ScanOptions options;
};

// Entries of entryCapacity units or more are refused before they are taken apart.
std::optional<FolderEntry> splitEntry(const std::u16string &pluginFile, std::u16string_view entry)
{
    if (entry.size() >= entryCapacity) {
        Trace(u"%s: entry longer than a path may be, skipping %s", pluginFile, entry);
        return std::nullopt;
    }
    std::u16string text(entry);
    FolderEntry result;
    // GetScanOptions cuts the text at its first '/'. For "C:\Temp\*.log /S" it sets Recursive and
    // leaves "C:\Temp\*.log ".
    result.options = GetScanOptions(text);
    // The folder keeps its last backslash: "C:\Temp\" and pattern "*.log ". An entry with no
    // backslash has no folder and is skipped.
    const std::size_t last = text.rfind(u'\\');
    if (last == std::u16string::npos) {
        Trace(u"%s: entry without a folder, skipping %s", pluginFile, entry);
        return std::nullopt;
    }
    result.folder = text.substr(0, last + 1);
    result.pattern = text.substr(last + 1);
    // Options may follow the pattern after a blank ("*.log /S"). Windows ignores blanks at the end
    // of a name, so they are no part of the pattern.
    const std::size_t end = result.pattern.find_last_not_of(u" \t");
    // "*.log " becomes "*.log". An entry that ends in "\" has nothing left and is skipped.
    result.pattern.resize(end == std::u16string::npos ? 0 : end + 1);
    if (result.pattern.empty()) {
        Trace(u"%s: entry without a pattern, skipping %s", pluginFile, entry);
        return std::nullopt;
    }
    return result;
}

// Checks a recursive walk against the safety net of the machine, which is gathered on first use.
bool walkAllowed(const platform::Machine &machine, const std::u16string &pluginFile,
                 const FolderEntry &entry, std::optional<SafetyNet> &net)
{
    // Non-recursive entries never need the net, so it is built only when a recursive entry first
    // appears. It is then kept for the rest of the same scan or clean.
    if (!entry.options.Recursive)
        return true;
    if (!net)
        net = SafetyNet::forMachine(&machine);
    const std::optional<std::u16string> refusal = net->refusal(entry.folder, entry.options);
    if (!refusal)
        return true;
    Trace(u"%s: not walking %s with its subfolders: %s", pluginFile, entry.folder, *refusal);
    return false;
}

} // namespace

// Only OutOfMemory stops the constructor; the other load statuses go on to read the values.
TextPlugInfo::TextPlugInfo(const platform::Machine &machine, std::u16string pluginFile)
    : m_machine(machine)
    , m_pluginFile(std::move(pluginFile))
{
    const IniFile ini = IniFile::load(platform::toUtf8(m_pluginFile));
    if (ini.status() == IniFile::LoadStatus::OutOfMemory) {
        Title = m_pluginFile + u": Error opening file";
        return;
    }
    // Title is read twice: once with a visible default for display, and once with an empty default
    // to tell whether the file gave a title at all. CreateTextPlugInfo relies on the second read.
    Title = ini.string(u"Info", u"Title", u"Error: No title given", infoCapacity);
    m_hasTitle = !ini.string(u"Info", u"Title", u"", infoCapacity).empty();
    Description = ini.string(u"Info", u"Description", u"Error: No description given", infoCapacity);
    Process = ini.string(u"Info", u"Process", u"", infoCapacity);
    // Application is read only when a Process is named; otherwise it keeps its earlier value.
    if (!Process.empty())
        Application = ini.string(u"Info", u"Application", u"Unknown", infoCapacity);
}

void TextPlugInfo::Scan()
{
    // Scan and Rescan both expand the folders and walk them.
    DoScan(true);
}

void TextPlugInfo::Rescan()
{
    DoScan(true);
}

void TextPlugInfo::ScanAndClean()
{
    // The scan lists registry items and expands the folders without walking them. The clean then
    // counts and removes files in one pass per folder, adding to the found totals as it goes.
    DoScan(false);
    DoClean(true);
}

void TextPlugInfo::DoScan(bool walkFolders)
{
    ItemsFound = 0;
    BytesFound = 0;
    // The totals are zeroed even when the file cannot be read. The lists are cleared only after
    // the file has been read.
    const std::optional<PluginText> text = readPluginFile(m_pluginFile);
    if (!text)
        return;
    m_foundList.clear();

    Trace(u"%s: Processing registry section", m_pluginFile);
    for (const std::u16string &line : text->ini.section(u"registry", text->sectionCapacity)) {
        // A stop leaves the totals gathered so far.
        if (StopRequested())
            return;
        Trace(u"%hs: cracking %s", scanOperation, line);
        RegistryLine entry;
        // Lines with an unknown hive, no '|', or no key path are skipped.
        if (!CrackRegistryLine(line, entry))
            continue;
        Trace(u"%hs: EnumRegKey(%s, %s, %s)", scanOperation, entry.hiveName, entry.keyPath,
              entry.valueName ? *entry.valueName : std::u16string(u"(none)"));
        // Adds to ItemsFound and BytesFound and appends each value's path to m_foundList.
        EnumRegKey(entry.hive, entry.keyPath, entry.valueName, ItemsFound, BytesFound, m_foundList,
                   entry.hiveName);
    }

    Trace(u"%s: Processing files section", m_pluginFile);
    m_folderList.clear();
    for (const std::u16string &line : text->ini.section(u"files", text->sectionCapacity)) {
        if (StopRequested())
            return;
        Trace(u"%hs: found in [files]: %s", scanOperation, line);
        // m_folderList is the only record of the [files] section that the cleaning pass reads.
        ExpandString(m_machine, line, m_folderList);
    }

    // On the way to ScanAndClean the walk is left to DoClean.
    if (!walkFolders)
        return;
    std::optional<SafetyNet> net;
    for (const std::u16string &folderEntry : m_folderList) {
        if (StopRequested())
            return;
        const std::optional<FolderEntry> entry = splitEntry(m_pluginFile, folderEntry);
        if (!entry || !walkAllowed(m_machine, m_pluginFile, *entry, net))
            continue;
        // With KeepFileList set, each file is also listed in m_foundList; otherwise the files are
        // only counted.
        const FolderTotals totals =
                KeepFileList ? ScanFilesInFolder(m_machine.fileSystem(), entry->folder,
                                                 {entry->pattern}, entry->options, m_foundList)
                             : CountFilesInFolder(m_machine.fileSystem(), entry->folder,
                                                  {entry->pattern}, entry->options);
        ItemsFound += totals.Count;
        BytesFound += totals.Bytes;
    }
}

void TextPlugInfo::Clean()
{
    // Cleans the folders of the last scan. If no scan has run, m_folderList is empty and only
    // registry lines are cleaned.
    DoClean(false);
}

void TextPlugInfo::DoClean(bool countFound)
{
    ItemsCleaned = 0;
    BytesCleaned = 0;
    Problem.clear();
    const std::optional<PluginText> text = readPluginFile(m_pluginFile);
    if (!text)
        return;
    // From here m_foundList holds what the clean removes, not what the scan found.
    m_foundList.clear();

    for (const std::u16string &line : text->ini.section(u"registry", text->sectionCapacity)) {
        if (StopRequested())
            return;
        RegistryLine entry;
        if (!CrackRegistryLine(line, entry))
            continue;
        Trace(u"%s %hs: DelRegKey(%s,%s)", m_pluginFile, cleanOperation, entry.hiveName,
              entry.keyPath);
        std::u16string problem;
        // Totals and the list grow only for changes that were really written.
        DelRegKey(m_machine.registry(), entry.hive, entry.keyPath, entry.valueName, ItemsCleaned,
                  BytesCleaned, m_foundList, entry.hiveName, &problem);
        // Problem keeps the first non-empty reason; later ones are dropped.
        if (Problem.empty())
            Problem = std::move(problem);
    }

    std::optional<SafetyNet> net;
    for (const std::u16string &folderEntry : m_folderList) {
        if (StopRequested())
            return;
        Trace(u"%s TextPlugInfo->Clean(): Cleaning %s", m_pluginFile, folderEntry);
        const std::optional<FolderEntry> entry = splitEntry(m_pluginFile, folderEntry);
        if (!entry)
            continue;
        Trace(u"%s TextPlugInfo->Clean(): CleanFilesInFolder(%s,%s)", m_pluginFile, entry->folder,
              entry->pattern);
        // Entries are checked against the net again, because the folders may have changed since
        // the scan.
        if (!walkAllowed(m_machine, m_pluginFile, *entry, net))
            continue;
        // A plain clean adds each removed file to m_foundList.
        if (!countFound) {
            const FolderTotals totals =
                    CleanFilesInFolder(m_machine.fileSystem(), entry->folder, {entry->pattern},
                                       entry->options, m_foundList);
            ItemsCleaned += totals.Count;
            BytesCleaned += totals.Bytes;
            continue;
        }
        // Counts what it finds and what it removes in the same walk, without listing files.
        const CleanTotals totals = ScanAndCleanFilesInFolder(m_machine.fileSystem(), entry->folder,
                                                             {entry->pattern}, entry->options);
        ItemsFound += totals.Found.Count;
        BytesFound += totals.Found.Bytes;
        ItemsCleaned += totals.Cleaned.Count;
        BytesCleaned += totals.Cleaned.Bytes;
    }
}

void TextPlugInfo::GetFileList(FileList &list) const
{
    // Appends to the caller's list without clearing it.
    list.insert(list.end(), m_foundList.begin(), m_foundList.end());
}

std::unique_ptr<PlugInfo> CreateTextPlugInfo(const platform::Machine &machine,
                                             const std::u16string &pluginFile)
{
    auto item = std::make_unique<TextPlugInfo>(machine, pluginFile);
    // A file without a title gives no plug-in, and the caller receives null.
    if (!item->hasTitle()) {
        Trace(u"%s: no title given, skipping the file", pluginFile);
        return nullptr;
    }
    return item;
}

ScanOptions GetScanOptions(std::u16string &entry)
{
    Trace(u"%hs( %s )", optionsOperation, entry);
    ScanOptions options;
    const std::size_t firstSlash = entry.find(u'/');
    // Every '/' followed by S or s sets Recursive, and the letter after it picks one more flag.
    // "*.tmp /SF" sets Recursive and FilesOnly. Several switches may set several flags.
    for (std::size_t slash = firstSlash; slash != std::u16string::npos;
         slash = entry.find(u'/', slash + 1)) {
        const std::u16string_view rest = std::u16string_view(entry).substr(slash + 1);
        // A '/' at the end, or one followed by another letter, is passed over.
        if (rest.empty() || (rest[0] != u'S' && rest[0] != u's'))
            continue;
        Trace(u"so.Recursive = true");
        options.Recursive = true;
        // With no letter after S, the walk is only recursive.
        const char16_t letter = rest.size() > 1 ? rest[1] : u'\0';
        if (letter == u'F' || letter == u'f') {
            Trace(u"so.FilesOnly = true");
            options.FilesOnly = true;
        } else if (letter == u'I' || letter == u'i') {
            Trace(u"so.DelBaseFolder = true");
            options.DelBaseFolder = true;
        } else if (letter == u'O' || letter == u'o') {
            Trace(u"so.SubFolderOnly = true");
            options.SubFolderOnly = true;
        }
    }
    // Everything from the first '/' on is removed, even when that slash is no option. The blank
    // left before it is trimmed by splitEntry.
    if (firstSlash != std::u16string::npos)
        entry.resize(firstSlash);
    return options;
}

} // namespace diskcleaner
