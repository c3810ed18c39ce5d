#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Show commands a link may ask for (ShowCommand); any other number means SwShowNormal.
inline constexpr int SwShowNormal = 1;
inline constexpr int SwShowMaximized = 3;
inline constexpr int SwShowMinNoActive = 7;

// What a shell link (".lnk" file) says, as IShellLinkW reports it after IPersistFile::Load.
struct ShellLink
{
    // The target's Windows path (GetPath): the local path of the link information, else the
    // relative path resolved against the link's folder, else the path the item list spells.
    // Empty for a link without a file target (an advertised installer shortcut, a link to a
    // virtual folder).
    std::u16string targetPath;
    std::u16string arguments;        // GetArguments, verbatim (may hold quotes)
    std::u16string workingDirectory; // GetWorkingDirectory
    std::u16string iconLocation;     // GetIconLocation: the file, without the index
    int iconIndex = 0;
    std::u16string description; // GetDescription
    int showCommand = SwShowNormal;

    bool operator==(const ShellLink &) const = default;
};

// Reads and writes shell links of the machine, addressed by their Windows paths. Calls may come
// from any thread.
class ShellLinks
{
public:
    virtual ~ShellLinks() = default;

    // The link stored in a ".lnk" file; empty when the file is missing, unreadable or not a shell
    // link. A link whose target is missing reads normally: only its path is stored.
    virtual std::optional<ShellLink> read(std::u16string_view linkPath) const = 0;

    // Saves a link as IShellLinkW with IPersistFile::Save does, replacing the file atomically.
    // targetPath must be an absolute Windows path ("X:\..."); a missing target is allowed.
    // False, with the file unchanged, when the target is not absolute, a text is too long for
    // the format (65,535 units), or the file cannot be written.
    virtual bool write(std::u16string_view linkPath, const ShellLink &link) const = 0;
};

} // namespace platform
