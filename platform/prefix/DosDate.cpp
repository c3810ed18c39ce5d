/*
 * Packs a Windows file time (100-nanosecond ticks since 1601) into a DOS date and time, with no
 * time-zone change: the date goes in the low 16 bits and the time in the high 16.
 */
#include "DosDate.h"

#include <chrono>

namespace platform {

std::optional<std::uint32_t> dosDateTime(std::uint64_t fileTime)
{
    using namespace std::chrono;
    constexpr std::int64_t ticksPerSecond = 10000000;
    // Seconds from 1601 to 1970, moving the ticks onto the system clock's epoch.
    constexpr std::int64_t secondsBefore1970 = 11644473600;
    const sys_seconds time{seconds(std::int64_t(fileTime / ticksPerSecond) - secondsBefore1970)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    const int year = int(date.year());
    // The year is stored as seven bits counting from 1980, so only 1980 to 2107 fit.
    if (year < 1980 || year > 2107)
        return std::nullopt;
    const std::uint32_t dosDate =
            std::uint32_t(year - 1980) << 9 | unsigned(date.month()) << 5 | unsigned(date.day());
    // Seconds are halved, so an odd second is dropped.
    const std::uint32_t dosTime = std::uint32_t(clock.hours().count()) << 11 |
                                  std::uint32_t(clock.minutes().count()) << 5 |
                                  std::uint32_t(clock.seconds().count()) / 2;
    return dosDate | dosTime << 16;
}

} // namespace platform
