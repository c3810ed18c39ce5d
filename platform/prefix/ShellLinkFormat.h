#pragma once

#include <platform/ShellLinks.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A shell link file's content taken apart, before its target is worked out.
struct ShellLinkData
{
    std::uint32_t flags = 0;
    int iconIndex = 0;
    int showCommand = SwShowNormal;
    std::u16string localPath;   // from the link information: base path and suffix
    std::u16string networkPath; // from the link information: share name and suffix
    std::u16string idListPath;  // "X:\a\b" spelt by a rooted item list; empty otherwise
    std::u16string description;
    std::u16string relativePath;
    std::u16string workingDirectory;
    std::u16string arguments;
    std::u16string iconLocation;
    bool advertised = false; // an installer (Darwin) shortcut with no file target
};

// Decodes the bytes of a ".lnk" file; empty when they are not a shell link. Each structure is
// checked against the bytes there are: a damaged part is ignored, never read past its end.
std::optional<ShellLinkData> decodeShellLink(std::string_view bytes);

// Encodes a link as Wine's IShellLinkW saves one: item list, link information, the strings in
// UTF-16 with their terminating zero counted, no extra data. targetPath must be "X:\..." and every
// text shorter than 65,535 units; empty otherwise.
std::optional<std::string> encodeShellLink(const ShellLink &link);

// Windows-1252, the ANSI code page of a prefix in an English or UTF-8 locale, for the ANSI texts
// links hold. Bytes without a character become U+FFFD; characters without a byte become "?".
std::u16string fromAnsi(std::string_view bytes);
std::string toAnsi(std::u16string_view text, bool *exact = nullptr);

} // namespace platform
