#pragma once

#include <disk_cleaner/ScanOptions.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Machine;
}

namespace diskcleaner {

// Guards the folders that a recursive walk must never start from, whatever a plug-in file asks:
// a drive root, the Windows folder, the system folder, the program files and common files
// folders, the users folder, a user's profile folder, every folder a user keeps their own files in
// (AppData and its Roaming, Local and LocalLow, Documents, Desktop, Downloads, Music, Pictures,
// Videos, Favorites, Start Menu, Programs, Startup, Templates, of each profile and of Public),
// ProgramData, and every folder that contains one of them. A walk inside such a folder
// ("%windir%\Temp", "%appdata%\Vendor\Cache") is allowed, and so is every walk that is not
// recursive ("%windir%\*.log").
//
// Each folder is judged twice: by its Windows path, with "." and ".." taken out and the dots and
// blanks Windows drops from names removed, and by the folder the machine resolves it to through
// every link, which catches a link that leads into a guarded folder. A folder the machine cannot
// resolve inside its own folder (a drive such as Z:, a link into the Unix home) is refused too;
// the machine refuses every deletion there in any case.
class SafetyNet final
{
public:
    // The guarded folders of the machine, gathered now: its Windows and system folders, program
    // files folders, profile folders and users folders (from the special folders, the
    // environment and the registry's list of profiles) and its drive roots. Without a machine
    // (null) every recursive walk is refused. The net asks the machine again for every folder it
    // judges, so the machine must outlive it.
    static SafetyNet forMachine(const platform::Machine *machine);

    // Why a walk of `folder` with these options must not happen, or nothing when it may. Only
    // recursive walks are ever refused.
    std::optional<std::u16string> refusal(std::u16string_view folder,
                                          const ScanOptions &options) const;

    // The guarded folders as Windows paths, each with what it is ("the Windows folder").
    struct GuardedFolder
    {
        std::u16string path;
        std::u16string what;
    };
    const std::vector<GuardedFolder> &guardedFolders() const { return m_guarded; }

private:
    SafetyNet() = default;

    struct Guard
    {
        GuardedFolder folder;
        std::u16string folded;   // the normal Windows path, case folded
        std::u16string resolved; // the folder with its links resolved, case folded; empty when
                                 // the machine cannot resolve it inside its own folder
    };

    void guard(std::u16string_view path, std::u16string_view what);
    void guardUsersFolder(std::u16string_view path);
    std::optional<std::u16string> refusalOfRecursiveWalk(std::u16string_view folder) const;

    const platform::Machine *m_machine = nullptr;
    std::vector<Guard> m_guards;
    std::vector<GuardedFolder> m_guarded;
    // Folders whose every direct subfolder is a user's profile, in both forms.
    std::vector<Guard> m_usersFolders;
};

} // namespace diskcleaner
