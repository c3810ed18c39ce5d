#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// A file time (100-nanosecond ticks since 1601, UTC) as a DOS date and time: the date in the low
// 16 bits, the time in the high 16 bits, to two seconds. Empty outside the years 1980 to 2107,
// which a DOS date cannot hold.
std::optional<std::uint32_t> dosDateTime(std::uint64_t fileTime);

} // namespace platform
