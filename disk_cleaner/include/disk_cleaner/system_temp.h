#pragma once

#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/ScanOptions.h>

#include <cstdint>
#include <string>

namespace platform {
class Machine;
}

namespace diskcleaner {

// How the temporary-files item walks its folder; the fields mean what the ScanOptions fields of
// the same names mean. The disk page uses the defaults.
struct TempSettings
{
    bool Recursive = false;
    std::uint32_t MinAgeDays = 0;
};

// The files in the user's temporary folder (TMP, else TEMP, of the machine's environment). The
// folder is chosen once, when the item is first asked for it or its description (so that making
// the item reads nothing): the item stays disabled, finding and cleaning nothing,
// when the variables are unset, the value is shorter than four characters, is the Windows folder,
// or lies in or below the system folder. System files are included.
class system_temp final : public PlugInfo
{
public:
    system_temp(const platform::Machine &machine, const TempSettings &settings);

    void Clean() override;
    void Rescan() override;
    void Scan() override;
    // One walk that deletes; the found list ends empty.
    void ScanAndClean() override;
    void GetFileList(FileList &list) const override;
    // Names the temporary folder.
    const std::u16string &GetDescription() const override;

    // The accepted temporary folder, upper-cased and ending with "\"; empty while disabled.
    const std::u16string &TemporaryFolder() const;
    bool IsEnabled() const;

private:
    ScanOptions Options() const;
    bool FolderIsReachable() const;
    void ChooseFolder() const;

    const platform::Machine &m_machine;
    TempSettings m_settings;
    mutable bool m_chosen = false;
    mutable std::u16string m_description;
    mutable std::u16string m_folder;
    mutable bool m_enabled = false;
    FileList m_found;
};

} // namespace diskcleaner
