#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Finds files by name the way SearchPathW does with no default extension. Names match without
// regard to case; the path found is the folder as the list or the system spells it, "\", and the
// name as given. Calls may come from any thread.
class SearchPath
{
public:
    virtual ~SearchPath() = default;

    // Looks a name up in the folders of a ";"-separated list, in order, or in the system's order
    // when the list is empty: the system folder, the 16-bit system folder (Windows folder\system),
    // the Windows folder, then each folder of the machine's PATH. Folders that are not absolute
    // are skipped (the machine has no current folder). A name that holds a path of its own is not
    // searched for: "X:\..." is found when it exists, "\..." is taken from the Windows folder's
    // drive, and ".\..." or "..\..." is never found. Files and folders both count. Empty when
    // nothing is found or the name is empty.
    virtual std::optional<std::u16string> find(std::u16string_view name,
                                               std::u16string_view folders) const = 0;

    // The folders of the system's search order, in order, as find() uses them.
    virtual std::u16string systemFolders() const = 0;
};

} // namespace platform
