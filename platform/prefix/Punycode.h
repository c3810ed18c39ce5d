#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Decodes the part of an internationalised host label after "xn--" (the ASCII form of a label
// that holds characters outside ASCII). Empty when the text is not a valid encoding, or encodes
// a surrogate or a value above U+10FFFF.
std::optional<std::u16string> decodePunycode(std::string_view encoded);

// A host name with its "xn--" labels (in either case) turned back into Unicode; other labels,
// and labels that are no valid encoding, are read as UTF-8.
std::u16string decodeHostName(std::string_view host);

} // namespace platform
