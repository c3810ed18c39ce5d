#include <disk_cleaner/FolderProcessing.h>

#include "FolderPrefetch.h"
#include "PathBuffer.h"

#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/Trace.h>

#include <platform/FileSystem.h>
#include <platform/Text.h>

#include <memory>
#include <optional>
#include <vector>

namespace diskcleaner {

namespace {

constexpr const char *walkOperation = "ProcessFilesInFolder";
constexpr const char *fileOperation = "ProcessFile";

constexpr std::uint64_t secondsPerDay = 86400;
constexpr std::u16string_view allEntries = u"*.*";

// The path of the current walk. One per process: walks do not run side by side.
PathBuffer &sharedPathBuffer()
{
    static PathBuffer buffer;
    return buffer;
}

// What stays the same over the folders of one walk.
struct Walk
{
    const PatternList &patterns;
    // The options that files and subfolders are handled with (SubFolderOnly cleared).
    const ScanOptions &options;
    // The file system's time when the walk began, against which file ages are taken.
    platform::FileTime now;
    // Where a scan lists what it finds; null when only the totals are wanted.
    FileList *found;
    FolderTotals &totals;
    WalkMode mode;
    // In delete mode, where the walk also counts every qualifying file, deleted or not; null
    // when nobody asked.
    FolderTotals *qualified = nullptr;
    // Lists subfolders ahead; null for a walk without subfolders.
    FolderPrefetch *prefetch = nullptr;
};

// Whether the walk enters a subfolder of its listing, whose own path would start at
// `insertionPoint`: a folder, not a link or another mount, whose path fits the buffer.
bool entersSubfolder(const platform::DirectoryEntry &entry, std::size_t insertionPoint)
{
    return entry.isDirectory() && entry.name != u"." && entry.name != u".." && !entry.otherMount &&
           !(entry.attributes & platform::AttributeReparsePoint) &&
           entry.name.size() + 1 <= PathBuffer::maxLength - insertionPoint;
}

// Announces a folder's subfolders to the prefetch for as long as the walk is in the folder.
class EnteredGroup final
{
public:
    EnteredGroup(FolderPrefetch *prefetch, const platform::Folder &folder,
                 std::vector<std::u16string_view> names)
        : m_prefetch(prefetch)
        , m_group(folder, std::move(names))
    {
        if (m_prefetch)
            m_prefetch->enter(m_group);
    }
    ~EnteredGroup()
    {
        if (m_prefetch)
            m_prefetch->leave(m_group);
    }
    EnteredGroup(const EnteredGroup &) = delete;
    EnteredGroup &operator=(const EnteredGroup &) = delete;

    ListedFolder take() { return m_prefetch->take(m_group); }

private:
    FolderPrefetch *m_prefetch;
    FolderPrefetch::Group m_group;
};

// Counts a qualifying file the walk met.
void countQualified(const Walk &walk, const platform::DirectoryEntry &entry)
{
    if (walk.qualified) {
        ++walk.qualified->Count;
        walk.qualified->Bytes += entry.size;
    }
}

// "*" and "*.*" take every name, which spares the match on the walks that list everything.
bool takesEveryName(std::u16string_view pattern)
{
    return pattern == u"*" || pattern == allEntries;
}

bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

// The base folder as the walk writes its paths: "\" as separator and one at the end.
std::u16string baseFolderText(std::u16string_view folder)
{
    std::u16string text(folder);
    for (char16_t &unit : text) {
        if (unit == u'/')
            unit = u'\\';
    }
    if (!text.empty() && text.back() != u'\\')
        text += u'\\';
    return text;
}

// The folder itself, without the trailing "\" that the walk keeps (a drive root keeps it).
std::u16string_view folderPath(std::u16string_view text)
{
    if (text.size() > 1 && isSeparator(text.back()) && text[text.size() - 2] != u':')
        text.remove_suffix(1);
    return text;
}

std::uint32_t skipMask(const ScanOptions &options)
{
    std::uint32_t mask = platform::AttributeDirectory | platform::AttributeOffline;
    if (!options.IncludeSystemFiles)
        mask |= platform::AttributeSystem;
    return mask;
}

// ProcessFile with the found list optional: a scan that only counts lists nothing.
FileResult processFile(const platform::Folder &folder, std::u16string_view path, FileList *found,
                       const ScanOptions &options, platform::FileTime now,
                       const platform::DirectoryEntry &entry, WalkMode mode)
{
    Trace(u"%hs: processing file %s", fileOperation, path);
    if (options.MinAgeDays > 0) {
        Trace(u"%hs: Checking file age of %s", fileOperation, path);
        // Unsigned on purpose: a last-write time after now gives a huge age, so such a file
        // counts as old enough.
        const std::uint64_t ageDays =
                (now - entry.lastWriteTime) / platform::fileTimeTicksPerSecond / secondsPerDay;
        Trace(u"%hs: file age = %I64d days, minimum age = %d", fileOperation, ageDays,
              options.MinAgeDays);
        if (ageDays < options.MinAgeDays) {
            Trace(u"%hs: skipping %s", fileOperation, path);
            return FileResult::TooYoung;
        }
        Trace(u"%hs: adding %s", fileOperation, path);
    }

    if (mode == WalkMode::Scan) {
        if (found)
            found->emplace_back(path);
        return FileResult::Handled;
    }

    Trace(u"%hs: Delete %s", fileOperation, path);
    if (!folder.changeable()) {
        // The machine refuses it in any case; the trace says why the file stays.
        Trace(u"Not deleting %s: it lies outside the machine's folder", path);
        return FileResult::NotDeleted;
    }
    // The entry comes from the folder's own listing, which already says whether it may go.
    if (folder.deleteListedFile(entry)) {
        Trace(u"%hs: Deleted %s", fileOperation, path);
        return FileResult::Handled;
    }
    Trace(u"Could not delete file: %s", path);
    return FileResult::NotDeleted;
}

// Walks one open folder whose path, ending in "\", stands in the path buffer. Returns true when a
// file in it or below was too young.
//
// The folder is listed once, and that listing serves every pattern and the subfolder step: each
// listing describes every entry (a status and an attribute read), so listing per pattern would
// multiply the cost of the walk. A file that a pattern already deleted is passed over by the
// later patterns, exactly as a fresh listing would no longer show it.
bool WalkFolder(const platform::Folder &folder, const Walk &walk, bool filesHere,
                std::vector<platform::DirectoryEntry> entries)
{
    PathBuffer &path = sharedPathBuffer();
    const std::size_t insertionPoint = path.length();
    bool tooYoung = false;
    std::vector<bool> deleted(entries.size(), false);

    if (filesHere) {
        const std::uint32_t mask = skipMask(walk.options);
        for (const std::u16string &pattern : walk.patterns) {
            if (StopRequested())
                return tooYoung;
            if (pattern.empty())
                continue;
            // As with the Windows listing functions, a pattern that does not fit lists nothing.
            if (!path.assign(insertionPoint, {pattern})) {
                Trace(u"%hs: path too long, not listing %s%s", walkOperation,
                      path.text().substr(0, insertionPoint), pattern);
                continue;
            }
            Trace(u"%hs: FindFirstFile(%s)", walkOperation, path.text());
            const bool everyName = takesEveryName(pattern);
            for (std::size_t index = 0; index < entries.size(); ++index) {
                const platform::DirectoryEntry &entry = entries[index];
                if (!everyName && !platform::matchesWildcard(entry.name, pattern))
                    continue;
                // A scan just before would have listed the file once more for this pattern.
                if (deleted[index]) {
                    countQualified(walk, entry);
                    continue;
                }
                if (StopRequested())
                    return tooYoung;
                if (entry.attributes & mask)
                    continue;
                // A file mounted here lies elsewhere: it is neither listed, deleted nor counted.
                if (entry.otherMount) {
                    Trace(u"%hs: leaving %s alone: it lies on another mount", walkOperation,
                          entry.name);
                    continue;
                }
                Trace(u"%hs: FindFirstFile() found: %s", walkOperation, entry.name);
                if (!path.assign(insertionPoint, {entry.name})) {
                    Trace(u"%hs: path too long, skipping %s%s", walkOperation,
                          path.text().substr(0, insertionPoint), entry.name);
                    continue;
                }
                switch (processFile(folder, path.text(), walk.found, walk.options, walk.now, entry,
                                    walk.mode)) {
                case FileResult::Handled:
                    ++walk.totals.Count;
                    walk.totals.Bytes += entry.size;
                    deleted[index] = walk.mode == WalkMode::Delete;
                    countQualified(walk, entry);
                    break;
                case FileResult::TooYoung:
                    tooYoung = true;
                    break;
                case FileResult::NotDeleted:
                    countQualified(walk, entry);
                    break;
                }
            }
        }
    }

    if (!walk.options.Recursive)
        return tooYoung;
    if (StopRequested())
        return tooYoung;
    path.assign(insertionPoint, {});
    Trace(u"%hs: Scan for subfolders of %s", walkOperation, path.text());
    if (!path.assign(insertionPoint, {allEntries}))
        return tooYoung;
    std::vector<std::u16string_view> subfolders;
    for (const platform::DirectoryEntry &entry : entries) {
        if (entersSubfolder(entry, insertionPoint))
            subfolders.emplace_back(entry.name);
    }
    EnteredGroup group(walk.prefetch, folder, std::move(subfolders));
    for (const platform::DirectoryEntry &entry : entries) {
        if (StopRequested())
            return tooYoung;
        if (!entry.isDirectory() || entry.name == u"." || entry.name == u"..")
            continue;
        if (TraceEnabled() && path.assign(insertionPoint, {allEntries}))
            Trace(u"%hs: FindFirstFile(%s) has subfolder %s", walkOperation, path.text(),
                  entry.name);
        // Another mount holds what lies elsewhere, as a link to a folder leads out of the tree:
        // neither is entered or removed.
        if (entry.otherMount) {
            Trace(u"%hs: leaving %s alone: another file system is mounted there", walkOperation,
                  entry.name);
            continue;
        }
        if (entry.attributes & platform::AttributeReparsePoint) {
            Trace(u"%hs: not entering the link %s", walkOperation, entry.name);
            continue;
        }
        if (!path.assign(insertionPoint, {entry.name, u"\\"})) {
            Trace(u"%hs: path too long, skipping folder %s%s", walkOperation,
                  path.text().substr(0, insertionPoint), entry.name);
            continue;
        }
        // Opened through this folder without following links or crossing a mount, so a
        // subfolder swapped for a link since the listing is refused here rather than entered.
        ListedFolder subfolder = group.take();
        if (!subfolder.folder) {
            Trace(u"%hs: cannot open the folder %s", walkOperation, path.text());
            continue;
        }
        const bool subfolderTooYoung =
                WalkFolder(*subfolder.folder, walk, true, std::move(subfolder.entries));
        subfolder.folder.reset();
        if (subfolderTooYoung)
            tooYoung = true;
        if (StopRequested())
            return tooYoung;
        if (walk.mode != WalkMode::Delete)
            continue;
        path.assign(insertionPoint, {entry.name});
        if (subfolderTooYoung) {
            Trace(u"Not removing folder %s: it contains files that aren't old enough to remove.",
                  path.text());
            continue;
        }
        Trace(u"Removing folder %s", path.text());
        if (!folder.removeSubfolder(entry.name))
            Trace(u"Could not remove folder %s as promised. It is probably not empty", path.text());
    }
    return tooYoung;
}

bool walkFrom(const platform::FileSystem &fileSystem, std::u16string_view baseFolder,
              const PatternList &patterns, const ScanOptions &options, FileList *found,
              FolderTotals &totals, WalkMode mode, FolderTotals *qualified)
{
    Trace(u"%hs setting up %s...", walkOperation, baseFolder);
    totals = {};
    if (qualified)
        *qualified = {};
    if (StopRequested())
        return false;
    const std::u16string base = baseFolderText(baseFolder);
    PathBuffer &path = sharedPathBuffer();
    if (base.empty() || !path.assign(0, {base})) {
        Trace(u"%hs: path too long, skipping %s", walkOperation, baseFolder);
        return false;
    }

    // SubFolderOnly applies to the files of the base folder alone.
    ScanOptions ownOptions = options;
    ownOptions.SubFolderOnly = false;
    const platform::FileTime now = options.MinAgeDays > 0 ? fileSystem.currentTime() : 0;
    // Wine keeps only hidden and system in its attribute record, and only system matters here:
    // a walk that takes system files too has no use for the record and spares the read.
    const platform::ListDetail detail = options.IncludeSystemFiles
                                                ? platform::ListDetail::WithoutDosAttributes
                                                : platform::ListDetail::Everything;
    std::optional<FolderPrefetch> prefetch;
    if (options.Recursive)
        prefetch.emplace(detail);
    Walk walk{patterns, ownOptions, now, found, totals, mode, qualified};
    walk.prefetch = prefetch ? &*prefetch : nullptr;

    bool tooYoung = false;
    if (std::unique_ptr<platform::Folder> folder = fileSystem.openFolder(folderPath(base))) {
        const bool filesHere = !options.SubFolderOnly;
        std::vector<platform::DirectoryEntry> entries;
        if (filesHere || options.Recursive)
            entries = folder->list(allEntries, detail);
        tooYoung = WalkFolder(*folder, walk, filesHere, std::move(entries));
    } else
        Trace(u"%hs: cannot open the folder %s", walkOperation, base);

    if (options.DelBaseFolder && !StopRequested()) {
        const std::u16string_view baseFolderPath = folderPath(base);
        if (mode == WalkMode::Delete) {
            Trace(u"%hs: Trying to delete %s", walkOperation, baseFolderPath);
            if (!fileSystem.removeDirectory(baseFolderPath))
                Trace(u"Unable to remove the base folder %s as requested (option /si)",
                      baseFolderPath);
        } else {
            Trace(u"%hs: Would try to delete %s", walkOperation, baseFolderPath);
        }
    }
    return tooYoung;
}

} // namespace

FolderTotals ScanFilesInFolder(const platform::FileSystem &fileSystem, std::u16string_view folder,
                               const PatternList &patterns, const ScanOptions &options,
                               FileList &found)
{
    FolderTotals totals;
    walkFrom(fileSystem, folder, patterns, options, &found, totals, WalkMode::Scan, nullptr);
    return totals;
}

FolderTotals CountFilesInFolder(const platform::FileSystem &fileSystem, std::u16string_view folder,
                                const PatternList &patterns, const ScanOptions &options)
{
    FolderTotals totals;
    walkFrom(fileSystem, folder, patterns, options, nullptr, totals, WalkMode::Scan, nullptr);
    return totals;
}

FolderTotals CleanFilesInFolder(const platform::FileSystem &fileSystem, std::u16string_view folder,
                                const PatternList &patterns, const ScanOptions &options,
                                FileList &found)
{
    FolderTotals totals;
    walkFrom(fileSystem, folder, patterns, options, &found, totals, WalkMode::Delete, nullptr);
    return totals;
}

CleanTotals ScanAndCleanFilesInFolder(const platform::FileSystem &fileSystem,
                                      std::u16string_view folder, const PatternList &patterns,
                                      const ScanOptions &options)
{
    CleanTotals totals;
    walkFrom(fileSystem, folder, patterns, options, nullptr, totals.Cleaned, WalkMode::Delete,
             &totals.Found);
    return totals;
}

bool ProcessFilesInFolder(const platform::FileSystem &fileSystem, std::u16string_view baseFolder,
                          const PatternList &patterns, const ScanOptions &options, FileList &found,
                          FolderTotals &totals, WalkMode mode)
{
    return walkFrom(fileSystem, baseFolder, patterns, options, &found, totals, mode, nullptr);
}

FileResult ProcessFile(const platform::Folder &folder, std::u16string_view path, FileList &found,
                       const ScanOptions &options, platform::FileTime now,
                       const platform::DirectoryEntry &entry, WalkMode mode)
{
    return processFile(folder, path, &found, options, now, entry, mode);
}

} // namespace diskcleaner
