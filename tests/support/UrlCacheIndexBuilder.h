#pragma once

#include <platform/UrlCache.h>

#include <cstdint>
#include <string>
#include <vector>

// Builds URL cache indexes ("index.dat") in the layout Wine's WinINet gives a new one, for tests
// that need an index of their own making.

// One entry of a built index.
struct UrlCacheIndexRecord
{
    static constexpr std::uint8_t noFolder = 0xFE;

    std::string url;
    std::uint32_t type = platform::NormalCacheEntry;
    std::uint64_t size = 0;
    std::string file;               // the cached file's name; empty for none
    std::uint8_t folder = noFolder; // index of the cache subfolder that holds the file
};

// The last-write time a built index keeps for every cached file: 2024-05-06 07:08:10 UTC, as a
// DOS date (low half) and time (high half), and as Unix seconds.
constexpr std::uint32_t urlCacheFileDosTime = (44u << 9 | 5u << 5 | 6u) | (7u << 11 | 8u << 5 | 5u)
                                                                                  << 16;
constexpr std::int64_t urlCacheFileUnixTime = 1714979290;

// A 16 KiB header with the block map, hash tables of 32 blocks (448 slots) chained from the
// header, then one record of two 128-byte blocks per entry. Each table holds up to 64 entries,
// one per bucket of seven slots; up to 48 entries fit the 128 blocks of Wine's smallest index,
// and more make the file grow as Wine grows it. Throws std::logic_error when a record's URL and
// file name do not fit its two blocks or a folder name is longer than eight characters.
std::vector<std::uint8_t> buildUrlCacheIndex(const std::vector<UrlCacheIndexRecord> &records,
                                             const std::vector<std::string> &folders = {});
