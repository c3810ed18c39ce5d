#pragma once

#include <disk_cleaner/FileList.h>
#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/ScanOptions.h>

#include <memory>
#include <string>

namespace platform {
class Machine;
}

namespace diskcleaner {

// A cleaning item described by a plug-in definition file: an INI file whose [Info] section gives
// the item's texts, whose [files] lines name file patterns in folders (through path macros) and
// whose [registry] lines name registry keys and values (PluginRegistry.h). The format is
// described in plug-ins/README.md.
//
// The file belongs to the program, not to the machine being cleaned, so its path is a host path.
// [Info] is read once, at construction; [files] and [registry] at every scan, and [registry]
// again at every clean. A file that is missing, unreadable or of 4 GiB or more makes the scan and
// the clean do nothing; a broken line is passed over. Nothing in one file can affect another
// item.
//
// Recursive [files] entries pass the SafetyNet first: a walk that it refuses is neither scanned
// nor cleaned, and the trace says why.
class TextPlugInfo final : public PlugInfo
{
public:
    // Reads the title, description, process and application from the file at that host path. The
    // item works on the machine given, which must outlive it.
    TextPlugInfo(const platform::Machine &machine, std::u16string pluginFile);

    // Deletes the registry entries the file names (read again now) and the files of the folder
    // list that the last scan built; without an earlier scan only registry entries go. Afterwards
    // the found list holds one "Deleted: " entry per deleted registry value.
    void Clean() override;
    void Rescan() override;
    void Scan() override;
    // Reads the file once for the registry scan and the folder list, then cleans as Clean() does,
    // each folder in one walk that also counts what it finds.
    void ScanAndClean() override;
    void GetFileList(FileList &list) const override;

    const std::u16string &pluginFile() const { return m_pluginFile; }
    // Whether [Info] gives a title that is not empty; without one the item has a stand-in title.
    bool hasTitle() const { return m_hasTitle; }
    // The process and application the file names; the application is "Unknown" when the file
    // names a process but no application, and empty when it names no process.
    const std::u16string &process() const { return Process; }
    const std::u16string &application() const { return Application; }

    // The [files] entries of the last scan after expansion, options still attached.
    const FileList &folderList() const { return m_folderList; }

private:
    // walkFolders: whether the scan also walks the folders of the list it builds.
    void DoScan(bool walkFolders);
    // countFound: each folder walk also adds what it finds to the found counters.
    void DoClean(bool countFound);

    const platform::Machine &m_machine;
    std::u16string m_pluginFile;
    bool m_hasTitle = false;
    FileList m_folderList;
    FileList m_foundList;
};

// Makes the item of one plug-in file (a host path): the factory that CreateCleaningItems takes.
// A file without a title makes none (null), since no entry of the Disk page could lead to it; the
// trace names the file.
std::unique_ptr<PlugInfo> CreateTextPlugInfo(const platform::Machine &machine,
                                             const std::u16string &pluginFile);

// Reads the options of a [files] entry and cuts them off: everything from the first "/" on goes.
// Each "/S" (any case) sets Recursive; a letter after it adds FilesOnly ("F"), DelBaseFolder
// ("I") or SubFolderOnly ("O"), in any case. Options combine ("/SO/SI"); a "/" followed by
// another letter sets nothing. The text before the first "/" is left as it is.
ScanOptions GetScanOptions(std::u16string &entry);

} // namespace diskcleaner
