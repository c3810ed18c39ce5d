#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One node of Steam's key-value data: a value, or an ordered list of keyed children. Steam's
// files spell keys differently from version to version, so children are looked up without
// regard to ASCII case.
struct ValveNode
{
    std::string value;
    std::optional<std::uint64_t> number; // binary data's integers (int32 stored as its 32 bits)
    std::vector<std::pair<std::string, ValveNode>> children;
    bool isObject = false;

    // The first child of that key, compared without regard to case; null when none.
    const ValveNode *child(std::string_view key) const;
    // The value of that child, empty when there is none or it is an object.
    std::string text(std::string_view key) const;
};

// Parses the text form ("key" "value", "key" { ... }, // comments, C escapes in quoted strings,
// [$CONDITION] suffixes ignored). The root is an object holding the top-level keys. Null with
// error set when the text does not parse to its end.
std::optional<ValveNode> parseValveText(std::string_view text, std::string *error);

// Parses the binary form (a type byte, a NUL-terminated key, then the value: 0x00 a nested map,
// 0x01 a NUL-terminated string, 0x02 an int32, 0x07 a uint64, 0x08 the end of a map).
std::optional<ValveNode> parseValveBinary(std::string_view data, std::string *error);

} // namespace platform
