/*
 * Turns the bytes of a URL cache index into checked records and builds the writes that remove some
 * of them. The constructor calls readHeader, which checks the signature, sizes, block map and
 * folder names, then readHashTables, which walks the chained tables and hands each live slot to
 * readRecord. Tables and records both go through claim, so m_claimed exposes any two that share a
 * block. fail keeps only the first problem, and reading goes on after one. removal edits a copy of
 * the header, and applied replays writes on a copy of the bytes.
 */
#include "IndexDatFile.h"

#include "Punycode.h"

#include <platform/Text.h>
#include <platform/UrlCache.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace platform {

namespace {

// Header fields.
constexpr std::size_t signatureSize = 28;
constexpr std::size_t fileSizeField = 0x1C;
constexpr std::size_t hashTableField = 0x20;
constexpr std::size_t capacityField = 0x24;
constexpr std::size_t blocksInUseField = 0x28;
constexpr std::size_t normalUsageField = 0x38;
constexpr std::size_t exemptUsageField = 0x40;
constexpr std::size_t directoryCountField = 0x48;
constexpr std::size_t directoriesField = 0x4C;
constexpr std::size_t directoryEntrySize = 12; // files in it, then an 8-character name
constexpr std::size_t directoryNameSize = 8;
constexpr std::size_t maxDirectories = 32;
constexpr std::size_t blockMapField = 0x250;
// The map runs from 0x250 to 0x4000, 15792 bytes of 8 bits each, so it can describe 126336 blocks.
constexpr std::uint32_t maxCapacity =
        (IndexDatFile::firstBlockOffset - blockMapField) * 8; // blocks the map can describe

// Hash table fields.
constexpr std::size_t nextTableField = 0x08;
constexpr std::size_t slotsField = 0x10;
constexpr std::size_t slotSize = 8;
constexpr std::size_t wineSlots = 448; // Wine's tables have this many, the rest is padding

// Slot keys that mark a slot without an entry: deleted, free (Wine), unused (Windows).
constexpr std::uint32_t deletedSlotKey = 1;
bool isEmptySlot(std::uint32_t key)
{
    // readHashTables skips a slot whose key is any of these; every other key counts as live and
    // its second word is taken as a record offset.
    return key == deletedSlotKey || key == 3 || key == 0x0BADF00D || key == 0xDEADBEEF;
}

// URL record fields.
constexpr std::size_t sizeField = 0x20;
constexpr std::size_t urlField = 0x34;
constexpr std::size_t directoryField = 0x38;
constexpr std::size_t localNameField = 0x3C;
constexpr std::size_t typeField = 0x40;
constexpr std::size_t fileWriteTimeField = 0x5C;
constexpr std::size_t smallestUrlRecord = 0x68;

constexpr char wineSignature[signatureSize] = "WINE URLCache Ver 0.2012001";
constexpr std::string_view winePrefix = "WINE URLCache Ver ";
constexpr char windowsSignature[signatureSize] = "Client UrlCache MMF Ver 5.2";

// A name that stays inside the folder it is looked up in.
bool isPlainName(std::string_view name)
{
    // Both separator styles are refused, so a name can be joined to a folder path in Unix or
    // Windows form without leaving that folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// Little-endian, and unchecked: the caller keeps offset + 4 within the vector.
void write32(std::vector<std::uint8_t> &bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void write64(std::vector<std::uint8_t> &bytes, std::size_t offset, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Byte offset + 3 goes in first and ends up most significant, so bytes 01 02 03 04 read as
// 0x04030201. There is no bounds check.
std::uint32_t read32At(const std::vector<std::uint8_t> &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

// The low word comes from the first four bytes.
std::uint64_t read64At(const std::vector<std::uint8_t> &bytes, std::size_t offset)
{
    return read32At(bytes, offset) | (std::uint64_t(read32At(bytes, offset + 4)) << 32);
}

// Only the text is lowered, so the prefix must already be lowercase ASCII.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char a = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (a != prefix[i])
            return false;
    }
    return true;
}

} // namespace

IndexDatFile::IndexDatFile(std::vector<std::uint8_t> bytes)
    : m_bytes(std::move(bytes))
{
    // readHashTables depends on m_capacity, m_recordsEnd and m_claimed, which only readHeader
    // sets, and it is skipped when the signature was not recognised.
    readHeader();
    if (m_readable)
        readHashTables();
}

std::size_t IndexDatFile::largestFileSize()
{
    // 0x4000 + 126336 × 128 = 16187392 bytes.
    return firstBlockOffset + std::size_t(maxCapacity) * blockSize;
}

std::uint32_t IndexDatFile::read32(std::size_t offset) const
{
    return read32At(m_bytes, offset);
}

std::uint64_t IndexDatFile::read64(std::size_t offset) const
{
    return read64At(m_bytes, offset);
}

void IndexDatFile::fail(std::string problem)
{
    // Later problems are dropped, so problem() reports the earliest one found in reading order.
    if (m_problem.empty())
        m_problem = std::move(problem);
}

void IndexDatFile::readHeader()
{
    // Every header field read below lies before firstBlockOffset, so this check is what keeps
    // those reads in bounds.
    if (m_bytes.size() < firstBlockOffset) {
        fail("the file is shorter than its header");
        return;
    }
    const auto *signature = reinterpret_cast<const char *>(m_bytes.data());
    const bool wine = std::memcmp(signature, wineSignature, signatureSize) == 0;
    const bool windows = std::memcmp(signature, windowsSignature, signatureSize) == 0;
    if (!wine && !windows) {
        // Only the common prefix is compared, so any Wine signature with another version suffix
        // gets the more specific message.
        fail(std::string_view(signature, winePrefix.size()) == winePrefix
                     ? "the index was written by another version of Wine"
                     : "the file is not a URL cache index");
        return;
    }
    // Set before the remaining checks: the header is fully present, so its fields can be read even
    // if they disagree.
    m_readable = true;
    m_wine = wine;

    const std::uint32_t fileSize = read32(fileSizeField);
    if (fileSize != m_bytes.size())
        fail("the header gives a file size of " + std::to_string(fileSize) +
             " bytes, the file has " + std::to_string(m_bytes.size()));

    const std::uint32_t capacity = read32(capacityField);
    // Computed in 64 bits so that a huge capacity cannot wrap around to match. For example,
    // capacity 2 needs fileSize 0x4000 + 2 × 128 = 0x4100.
    if (std::uint64_t(firstBlockOffset) + std::uint64_t(capacity) * blockSize != fileSize)
        fail("the header's block count does not match its file size");
    // Clamping keeps m_claimed and block map indexing inside the map. m_recordsEnd also stops at
    // the real file end when the header promises more blocks than the file holds.
    m_capacity = std::min(capacity, maxCapacity);
    m_recordsEnd = std::min(m_bytes.size(), firstBlockOffset + std::size_t(m_capacity) * blockSize);

    std::uint32_t allocated = 0;
    bool beyondCapacity = false;
    // Byte 0x250 + n, bit b stands for block 8n + b. With capacity 10, bit 2 of byte 0x251 is
    // block 10 and counts as beyond capacity.
    for (std::size_t byte = blockMapField; byte < firstBlockOffset; ++byte) {
        const std::uint32_t firstBlock = std::uint32_t(byte - blockMapField) * 8;
        for (std::uint32_t bit = 0; bit < 8; ++bit) {
            if (!(m_bytes[byte] & (1u << bit)))
                continue;
            if (firstBlock + bit < m_capacity)
                ++allocated;
            else
                beyondCapacity = true;
        }
    }
    if (beyondCapacity)
        fail("the block map has blocks allocated beyond the file's capacity");
    if (allocated != read32(blocksInUseField))
        fail("the header counts " + std::to_string(read32(blocksInUseField)) +
             " blocks in use, the block map " + std::to_string(allocated));

    const std::uint32_t directoryCount = read32(directoryCountField);
    if (directoryCount > maxDirectories)
        fail("the header lists more cache folders than it has room for");
    // Capped at maxDirectories even when the count is larger. A folder name sits 4 bytes into its
    // 12-byte entry, and strnlen stops at 8, so a name that fills all 8 bytes needs no terminator.
    for (std::size_t i = 0; i < std::min<std::size_t>(directoryCount, maxDirectories); ++i) {
        const auto *name = reinterpret_cast<const char *>(m_bytes.data()) + directoriesField +
                           i * directoryEntrySize + 4;
        const std::string_view text(name, strnlen(name, directoryNameSize));
        if (!isPlainName(text))
            fail("a cache folder has no usable name");
        // Pushed even when unusable, so that a record's directory byte still indexes the right
        // name.
        m_directories.emplace_back(text);
    }
    m_claimed.assign(m_capacity, false);
}

bool IndexDatFile::claim(std::uint32_t offset, std::uint32_t blocks, std::string_view what)
{
    const std::uint64_t end = std::uint64_t(offset) + std::uint64_t(blocks) * blockSize;
    const std::string where = std::string(what) + " at " + std::to_string(offset);
    // The alignment check also ensures the subtraction below cannot underflow.
    if (offset < firstBlockOffset || (offset - firstBlockOffset) % blockSize != 0) {
        fail(where + " does not start at a block");
        return false;
    }
    // end is 64-bit, so a large block count cannot wrap past m_recordsEnd. Example: offset 0x4080
    // with 2 blocks ends at 0x4180 and covers blocks 1 and 2.
    if (blocks == 0 || end > m_recordsEnd) {
        fail(where + " does not fit in the blocks");
        return false;
    }
    const std::uint32_t first = (offset - firstBlockOffset) / blockSize;
    // An overlap or a free block is noted as a problem, but the blocks are still marked and true
    // is returned. Only a misaligned or out-of-range span returns false.
    for (std::uint32_t block = first; block < first + blocks; ++block) {
        if (m_claimed[block])
            fail(where + " overlaps another record");
        if (!(m_bytes[blockMapField + block / 8] & (1u << (block % 8))))
            fail(where + " lies in free blocks");
        m_claimed[block] = true;
    }
    return true;
}

void IndexDatFile::readHashTables()
{
    // The chain ends at a next offset of 0. Revisiting any table offset stops the walk instead of
    // looping forever.
    std::set<std::uint32_t> seen;
    for (std::uint32_t table = read32(hashTableField); table != 0;
         table = read32(table + nextTableField)) {
        if (!seen.insert(table).second) {
            fail("the hash tables form a loop");
            return;
        }
        // This bounds check also covers the block count at +4 and the next pointer at +8 that the
        // loop reads, since both end before slotsField.
        if (std::uint64_t(table) + slotsField > m_recordsEnd ||
            std::memcmp(m_bytes.data() + table, "HASH", 4) != 0) {
            fail("a hash table is missing");
            return;
        }
        const std::uint32_t blocks = read32(table + 4);
        if (!claim(table, blocks, "a hash table"))
            return;
        // Each slot is 8 bytes, a key then a record offset, after the table's 16-byte head. A
        // 4-block table gives (512 − 16) / 8 = 62 slots; Wine tables are capped at wineSlots.
        std::size_t slots = (std::size_t(blocks) * blockSize - slotsField) / slotSize;
        if (m_wine)
            slots = std::min(slots, wineSlots);
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const std::uint32_t slotOffset = table + slotsField + std::uint32_t(slot * slotSize);
            if (!isEmptySlot(read32(slotOffset)))
                readRecord(read32(slotOffset + 4), slotOffset);
        }
    }
}

void IndexDatFile::readRecord(std::uint32_t offset, std::uint32_t slotOffset)
{
    // The 8 bytes make the signature and the block count at offset + 4 readable before claim runs.
    if (offset < firstBlockOffset || std::uint64_t(offset) + 8 > m_recordsEnd) {
        fail("a hash slot points outside the blocks");
        return;
    }
    const std::uint32_t blocks = read32(offset + 4);
    // Claimed before the signature check, so records that are not URL records still take part in
    // overlap and free-block detection.
    if (!claim(offset, blocks, "a record"))
        return;
    if (std::memcmp(m_bytes.data() + offset, "URL ", 4) != 0)
        return; // redirections and record types of other writers are no entries to report
    const std::size_t length = std::size_t(blocks) * blockSize;
    // Guarantees every fixed field, up to 0x68, lies inside the record.
    if (length < smallestUrlRecord) {
        fail("a URL record is too short");
        return;
    }

    // A text inside the record, ending before the record ends.
    auto textAt = [&](std::size_t field) -> std::optional<std::string> {
        // The field holds an offset from the record start. The text must end in a zero byte inside
        // the record. With length 256 and start 250, six non-zero bytes give nullopt.
        const std::uint32_t start = read32(offset + field);
        if (start >= length)
            return std::nullopt;
        const auto *text = reinterpret_cast<const char *>(m_bytes.data()) + offset + start;
        const std::size_t size = strnlen(text, length - start);
        if (size == length - start)
            return std::nullopt;
        return std::string(text, size);
    };

    UrlRecord record;
    record.offset = offset;
    record.slotOffset = slotOffset;
    record.blocks = blocks;
    record.type = read32(offset + typeField);
    record.size = read64(offset + sizeField);
    // The folder index is a single byte, so noDirectory fits in it.
    record.directory = m_bytes[offset + directoryField];
    record.fileWriteTime = read32(offset + fileWriteTimeField);
    const std::optional<std::string> url = textAt(urlField);
    if (!url || url->empty()) {
        fail("a URL record has no URL");
        return;
    }
    record.url = *url;
    // An offset of 0 means no cached file. A nonzero offset pointing at an empty text leaves
    // localName empty and fileKnown true.
    if (read32(offset + localNameField) != 0) {
        const std::optional<std::string> name = textAt(localNameField);
        if (!name) {
            fail("a URL record's file name runs past its end");
            record.fileKnown = false;
        } else if (!name->empty()) {
            record.localName = *name;
            const bool folderKnown = record.directory == noDirectory ||
                                     (record.directory < m_directories.size() &&
                                      isPlainName(m_directories[record.directory]));
            if (!isPlainName(*name) || !folderKnown) {
                fail("a URL record names its file in a way that leads nowhere");
                record.fileKnown = false;
            }
        }
    }
    // Records with an unusable file name are still listed, with fileKnown false; records that
    // failed earlier checks are not.
    m_records.push_back(std::move(record));
}

std::optional<IndexDatFile::Removal>
IndexDatFile::removal(const std::vector<std::size_t> &recordIndexes) const
{
    if (!isConsistent())
        return std::nullopt;
    // Sorting and removing duplicates stops one record from being subtracted twice, and it puts
    // the largest index last for the range check.
    std::vector<std::size_t> indexes = recordIndexes;
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (!indexes.empty() && indexes.back() >= m_records.size())
        return std::nullopt;

    Removal removal;
    std::vector<std::uint8_t> header(m_bytes.begin(), m_bytes.begin() + firstBlockOffset);
    // The header write always runs from blocksInUseField through the end of the exempt usage
    // counter, 0x48. It grows to the furthest folder count and block map byte touched, and
    // unchanged bytes in that span are written back as they are.
    std::size_t headerEnd = exemptUsageField + 8;
    for (std::size_t index : indexes) {
        const UrlRecord &record = m_records[index];
        // The four bytes are deletedSlotKey in little-endian order. The record offset in the
        // slot's second word is left as it was.
        removal.slotWrites.push_back({record.slotOffset, {deletedSlotKey, 0, 0, 0}});

        write32(header, blocksInUseField, read32At(header, blocksInUseField) - record.blocks);
        const std::size_t usageField =
                (record.type & StickyCacheEntry) ? exemptUsageField : normalUsageField;
        const std::uint64_t usage = read64At(header, usageField);
        // Clamped at zero so that a counter smaller than the record's size cannot wrap.
        write64(header, usageField, usage > record.size ? usage - record.size : 0);
        if (record.directory < m_directories.size()) {
            const std::size_t filesField = directoriesField + record.directory * directoryEntrySize;
            // A count already at zero stays at zero.
            if (const std::uint32_t files = read32At(header, filesField))
                write32(header, filesField, files - 1);
            headerEnd = std::max(headerEnd, filesField + 4);
        }
        // Example: offset 0x4080 with 2 blocks gives first = 1, clears bits 1 and 2 of byte 0x250,
        // and makes headerEnd at least 0x251.
        const std::uint32_t first = (record.offset - firstBlockOffset) / blockSize;
        for (std::uint32_t block = first; block < first + record.blocks; ++block)
            header[blockMapField + block / 8] &= static_cast<std::uint8_t>(~(1u << (block % 8)));
        headerEnd = std::max<std::size_t>(headerEnd,
                                          blockMapField + (first + record.blocks - 1) / 8 + 1);
    }
    removal.headerWrite.offset = blocksInUseField;
    removal.headerWrite.bytes.assign(header.begin() + blocksInUseField, header.begin() + headerEnd);
    return removal;
}

std::vector<std::uint8_t> IndexDatFile::applied(const Removal &removal) const
{
    std::vector<std::uint8_t> bytes = m_bytes;
    // A write that would run past the end is skipped. Slots are applied before the header, the
    // same order as on disk.
    auto apply = [&bytes](const Write &write) {
        if (write.offset + write.bytes.size() <= bytes.size())
            std::copy(write.bytes.begin(), write.bytes.end(), bytes.begin() + write.offset);
    };
    for (const Write &write : removal.slotWrites)
        apply(write);
    apply(removal.headerWrite);
    return bytes;
}

std::u16string IndexDatFile::decodeUrl(std::string_view stored)
{
    const std::size_t colon = stored.find(':');
    if (colon == std::string_view::npos)
        return fromUtf8(stored);
    const std::string_view scheme = stored.substr(0, colon);
    const bool web = (scheme.size() == 4 && startsWithIgnoringCase(scheme, "http")) ||
                     (scheme.size() == 5 && startsWithIgnoringCase(scheme, "https"));
    // Only http or https followed by "//" has its host decoded; every other text is taken as plain
    // UTF-8.
    if (!web || stored.substr(colon + 1, 2) != "//")
        return fromUtf8(stored);

    const std::size_t authorityStart = colon + 3;
    const std::size_t authorityEnd =
            std::min(stored.find_first_of("/\\?#", authorityStart), stored.size());
    const std::string_view authority = stored.substr(authorityStart, authorityEnd - authorityStart);
    const std::size_t at = authority.rfind('@');
    const std::size_t hostStart = authorityStart + (at == std::string_view::npos ? 0 : at + 1);
    const std::size_t hostEnd = std::min(stored.find(':', hostStart), authorityEnd);

    return fromUtf8(stored.substr(0, hostStart)) +
           decodeHostName(stored.substr(hostStart, hostEnd - hostStart)) +
           fromUtf8(stored.substr(hostEnd));
}

std::u16string IndexDatFile::decodeName(std::string_view stored)
{
    // The name goes through the Windows-1252 conversion whatever the locale.
    return fromWindows1252(stored);
}

} // namespace platform
