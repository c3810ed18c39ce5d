/*
 * Lays out a URL cache index in one byte vector: a fixed-size header holding counts, the folder
 * table and a block-use bitmap, then the hash tables, then one two-block record per entry. Sizes
 * are computed first so the header can state the file size and used blocks. The record pass then
 * fills each record's hash slot, the per-folder file counts and the byte totals. All numbers are
 * written little-endian through put32 and put64.
 */
#include "UrlCacheIndexBuilder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint32_t blockSize = 0x80;
constexpr std::size_t headerSize = 0x4000;
constexpr std::uint32_t tableBlocks = 32;
constexpr std::size_t entriesPerTable = 64;
constexpr std::uint32_t recordBlocks = 2;

// Writes the low byte first: 0x11223344 becomes the bytes 44 33 22 11.
void put32(std::vector<std::uint8_t> &bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put64(std::vector<std::uint8_t> &bytes, std::size_t offset, std::uint64_t value)
{
    put32(bytes, offset, static_cast<std::uint32_t>(value));
    put32(bytes, offset + 4, static_cast<std::uint32_t>(value >> 32));
}

// Reads back a little-endian value as put32 wrote it; used to increment a folder's count in place.
std::uint32_t get32(const std::vector<std::uint8_t> &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

} // namespace

std::vector<std::uint8_t> buildUrlCacheIndex(const std::vector<UrlCacheIndexRecord> &records,
                                             const std::vector<std::string> &folders)
{
    // Rounds up to whole tables of 64 entries, with at least one: 0 to 64 records give 1 table, 65
    // give 2.
    const std::size_t tables = std::max<std::size_t>(1, (records.size() + 63) / entriesPerTable);
    const auto used =
            static_cast<std::uint32_t>(tables * tableBlocks + recordBlocks * records.size());
    // Capacity is used rounded up to a multiple of 0x80 blocks and never below 0x80; e.g. 50
    // records use 32 + 100 = 132 blocks, giving a capacity of 256.
    const std::uint32_t capacity = std::max<std::uint32_t>(0x80, (used + 0x7F) / 0x80 * 0x80);
    // The block bitmap runs from 0x250 to the end of the header at one bit per block, so capacity
    // cannot exceed that many bits; the folder table holds 32 entries of 12 bytes.
    if (capacity > (headerSize - 0x250) * 8 || folders.size() > 32)
        throw std::logic_error("too large for one test index");

    // Every byte starts as zero, so fields not written below read as zero, including the zero
    // after each URL and file name.
    std::vector<std::uint8_t> bytes(headerSize + std::size_t(capacity) * blockSize, 0);
    std::memcpy(bytes.data(), "WINE URLCache Ver 0.2012001", 28);
    put32(bytes, 0x1C, static_cast<std::uint32_t>(bytes.size()));
    put32(bytes, 0x20, headerSize);
    put32(bytes, 0x24, capacity);
    put32(bytes, 0x28, used);
    put64(bytes, 0x30, 0x07FF5400); // the cache limit
    // Each folder entry is 12 bytes at 0x4C + 12 * i: a 4-byte file count, then a name of up to 8
    // bytes padded with zeros.
    put32(bytes, 0x48, static_cast<std::uint32_t>(folders.size()));
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folders[i].size() > 8)
            throw std::logic_error("test cache folder name too long");
        std::memcpy(bytes.data() + 0x4C + 12 * i + 4, folders[i].data(), folders[i].size());
    }
    // Marks blocks 0 to used - 1 as taken, setting bit block % 8 of byte block / 8; e.g. block 10
    // sets bit 2 of byte 0x251.
    for (std::uint32_t block = 0; block < used; ++block)
        bytes[0x250 + block / 8] |= static_cast<std::uint8_t>(1u << (block % 8));

    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t offset = headerSize + table * tableBlocks * blockSize;
        std::memcpy(bytes.data() + offset, "HASH", 4);
        put32(bytes, offset + 4, tableBlocks);
        // Every table but the last stores the file offset of the next table at offset + 8, which
        // chains them; the last keeps zero there.
        if (table + 1 < tables)
            put32(bytes, offset + 8, static_cast<std::uint32_t>(offset + tableBlocks * blockSize));
        put32(bytes, offset + 12, static_cast<std::uint32_t>(table));
        // 448 slots of 8 bytes follow the 16-byte table head: 16 + 448 * 8 = 3600 bytes, within
        // the 4096 bytes of 32 blocks.
        for (std::size_t slot = 0; slot < 448; ++slot) {
            put32(bytes, offset + 0x10 + 8 * slot, 3); // free, as Wine marks it
            put32(bytes, offset + 0x14 + 8 * slot, 3);
        }
    }

    std::uint64_t normalBytes = 0;
    std::uint64_t stickyBytes = 0;
    const std::size_t recordsStart = headerSize + tables * tableBlocks * blockSize;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const UrlCacheIndexRecord &record = records[i];
        const std::size_t offset = recordsStart + i * recordBlocks * blockSize;
        // Entry i takes the first slot of bucket i % 64 in table i / 64, buckets lying 7 slots (56
        // bytes) apart; e.g. entry 65 lands in table 1 at 0x10 + 56.
        const std::size_t slot = headerSize + (i / entriesPerTable) * tableBlocks * blockSize +
                                 0x10 + 8 * 7 * (i % entriesPerTable);
        // The key is nonzero with its low six bits clear, so it never equals the free marker 3.
        put32(bytes, slot, static_cast<std::uint32_t>(0x1000 + i) << 6); // a key: the slot is used
        put32(bytes, slot + 4, static_cast<std::uint32_t>(offset));

        // The file name follows the URL and its zero, rounded up to a multiple of 4; e.g. a
        // 10-byte URL ends at 0x72, its zero at 0x72, so the name starts at 0x74.
        const std::size_t nameOffset = (0x68 + record.url.size() + 1 + 3) / 4 * 4;
        // The name and its zero must end within the record's 256 bytes.
        if (nameOffset + record.file.size() + 1 > recordBlocks * blockSize)
            throw std::logic_error("test record too long");
        std::memcpy(bytes.data() + offset, "URL ", 4);
        put32(bytes, offset + 0x04, recordBlocks);
        put64(bytes, offset + 0x20, record.size);
        // 0x68 is where the URL is copied below.
        put32(bytes, offset + 0x34, 0x68);
        bytes[offset + 0x38] = record.folder;
        put32(bytes, offset + 0x40, record.type);
        std::memcpy(bytes.data() + offset + 0x68, record.url.data(), record.url.size());
        // Records without a file leave the name offset and the file time at zero.
        if (!record.file.empty()) {
            put32(bytes, offset + 0x3C, static_cast<std::uint32_t>(nameOffset));
            put32(bytes, offset + 0x5C, urlCacheFileDosTime);
            std::memcpy(bytes.data() + offset + nameOffset, record.file.data(), record.file.size());
        }
        (record.type & platform::StickyCacheEntry ? stickyBytes : normalBytes) += record.size;
        // Folder numbers outside the table, such as noFolder, add to no count; any other
        // increments that folder's file count.
        if (record.folder < folders.size())
            put32(bytes, 0x4C + 12 * record.folder, get32(bytes, 0x4C + 12 * record.folder) + 1);
    }
    // The totals, split by the sticky flag, go into the header only once every record has been
    // added.
    put64(bytes, 0x38, normalBytes);
    put64(bytes, 0x40, stickyBytes);
    return bytes;
}
