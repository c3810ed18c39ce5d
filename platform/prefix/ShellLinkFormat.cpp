#include "ShellLinkFormat.h"

namespace platform {

std::optional<ShellLinkData> decodeShellLink(std::string_view)
{
    return std::nullopt;
}

std::optional<std::string> encodeShellLink(const ShellLink &)
{
    return std::nullopt;
}

} // namespace platform
