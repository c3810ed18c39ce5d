// The URL cache of a prefix on index files that Wine wrote (tests/platform/wininet/samples: the
// content index after UrlCacheFill.exe, and after Wine's own DeleteUrlCacheEntryW of the page and
// the sticky image) and on small ones built here.
#include "PrefixUrlCache.h"
#include "IndexDatFile.h"
#include "PrefixFileSystem.h"

#include "TestPrefix.h"
#include "UrlCacheIndexBuilder.h"

#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>

namespace fs = std::filesystem;
using platform::IndexDatFile;
using platform::PrefixFileSystem;
using platform::PrefixUrlCache;
using platform::u16;
using platform::UrlCacheContainer;
using platform::UrlCacheEntry;
using platform::UrlCacheFolders;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Reads the whole file into memory as raw bytes. A file that cannot be opened throws, so a missing
// sample fails the test loudly and is never taken for an empty index.
Bytes readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates any missing parent folders, so an index can be put into a container folder that the
// prefix does not have yet. The stream is checked after writing, so both a failed open and a
// failed write throw.
void writeBytes(const std::string &path, const Bytes &bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Sample names are taken relative to the NIMBRA_URLCACHE_SAMPLES folder that the build defines,
// and each call reads the file afresh.
Bytes sample(const std::string &name)
{
    return readBytes(std::string(NIMBRA_URLCACHE_SAMPLES) + "/" + name);
}

// Copies four bytes in the host's byte order into an aligned integer, so any offset works. The
// caller must keep offset + 4 within the buffer, because nothing here checks it.
std::uint32_t get32(const Bytes &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// The writing counterpart of get32: same byte order, same precondition that offset + 4 lies inside
// the buffer.
void put32(Bytes &bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

// The last-write time that built indexes keep for their cached files.
constexpr std::uint32_t builtFileTime = urlCacheFileDosTime;

// Gives a file below drive_c the last-write time that an index keeps for it, half a second into
// the two seconds that the DOS time stands for.
void setStoredTime(const TestPrefix &prefix, const std::string &file, std::uint32_t dosDateTime)
{
    using namespace std::chrono;
    // The low 16 bits hold the DOS date and the high 16 bits the DOS time, the reverse of the
    // order the names might suggest.
    const unsigned date = dosDateTime & 0xFFFF, time = dosDateTime >> 16;
    // The date packs the year as an offset from 1980 in bits 9 to 15, the month in bits 5 to 8 and
    // the day in bits 0 to 4.
    const sys_days day = year_month_day{year(int(date >> 9) + 1980), month((date >> 5) & 15),
                                        std::chrono::day(date & 31)};
    // The time packs hours in bits 11 to 15 and minutes in bits 5 to 10, and keeps seconds in
    // two-second units. A seconds field of 5, for example, gives 10 s, and the 500000000 ns added
    // below puts the file at 10.5 s, inside the 10 to 12 s window.
    const seconds since1970 = day.time_since_epoch() + hours(time >> 11) +
                              minutes((time >> 5) & 63) + seconds((time & 31) * 2);
    prefix.setLastWriteTime(file, since1970.count(), 500000000);
}

// A history entry, as the history keeps a visit of a page.
UrlCacheIndexRecord visit(const std::string &user, const std::string &url)
{
    // A visit has no cached file, so its size is 0, its file name is empty and it belongs to no
    // folder.
    return {"Visited: " + user + "@" + url, platform::UrlHistoryCacheEntry, 0, "",
            UrlCacheIndexRecord::noFolder};
}

// The entries of the Wine sample, in the order Wine itself listed them.
struct SampleEntry
{
    // The URL as WinINet lists it: host names already decoded, and non-ASCII text given as UTF-8.
    const char *url;
    // The entry's type word as the index stores it. The test compares it exactly and does not
    // interpret its bits.
    std::uint32_t type;
    // The size the index records for the entry, which is not the length of the file that
    // writeContentSample writes.
    std::uint64_t size;
    const char *file; // below Content.IE5, with '\'
};

// Element i must match urlRecords()[i] of content-filled.dat, because writeContentSample and
// ReadsWhatWineWrote both pair them by position, and samplePage and sampleSticky pick elements 3
// and 0. The menu file name holds the UTF-8 bytes of "ü" read one by one as code-page characters,
// as DecodesNamesFromTheAnsiCodePage shows.
const SampleEntry sampleEntries[] = {
        {"http://example.com/sticky.png", 0x5, 7, "QZ8P55RA\\sticky[0].png"},
        {"https://example.net/keep.css", 0x1, 6, "MRUC2LVP\\keep[0].css"},
        {"http://example.net/caf\u00e9/men\u00fc.html", 0x1, 4,
         "IJHZZ103\\men\u00c3\u00bc[0].html"},
        {"http://example.com/a/page.html", 0x1, 18, "IJHZZ103\\page[0].html"},
        {"http://example.org/big/data.bin", 0x1, 70000, "U7M28ONV\\data[0].bin"},
};

// A test prefix with a URL cache in Wine's default folders of its user.
class CachePrefix
{
public:
    // The members start in declaration order: prefix, file system, flag, cache. m_wineRunning
    // therefore holds false before the cache exists. The lambda reads the flag on each call, so
    // setWineRunning also affects a cache that is already built.
    CachePrefix()
        : m_fileSystem(m_prefix.path())
        , m_cache(m_fileSystem,
                  UrlCacheFolders::inProfile(u16("C:\\users\\" + m_prefix.userName())),
                  [this] { return m_wineRunning; })
    {}

    // Lets tests reach the prefix on disk, for example to make files read-only or to replace them
    // with links.
    const TestPrefix &prefix() const { return m_prefix; }
    const PrefixUrlCache &cache() const { return m_cache; }
    // Changes what the cache's Wine-running callback reports from now on.
    void setWineRunning(bool running) { m_wineRunning = running; }

    // Below drive_c.
    std::string containerFolder(UrlCacheContainer container) const
    {
        // Paths here use '/' and are relative to drive_c, so callers must pass them through
        // hostPath before using them as host paths.
        const std::string windows =
                "users/" + m_prefix.userName() + "/AppData/Local/Microsoft/Windows/";
        switch (container) {
        case UrlCacheContainer::Content:
            return windows + "INetCache/Content.IE5";
        case UrlCacheContainer::Cookies:
            return windows + "INetCookies";
        case UrlCacheContainer::History:
            return windows + "History/History.IE5";
        }
        // Reached only for a value outside the three enumerators, and gives an empty path.
        return {};
    }
    std::string hostIndex(UrlCacheContainer container) const
    {
        // The host path of the container's index.dat, whether or not the file exists yet.
        return m_prefix.hostPath(containerFolder(container) + "/index.dat");
    }
    void writeIndex(UrlCacheContainer container, const Bytes &bytes) const
    {
        writeBytes(hostIndex(container), bytes);
    }
    // Reads the index as it is on disk now, so comparing two calls shows whether the cache rewrote
    // it.
    Bytes index(UrlCacheContainer container) const { return readBytes(hostIndex(container)); }

    // The Wine sample as the content index, with its cached files.
    void writeContentSample(const Bytes &bytes) const
    {
        // The given bytes become the index, which may be a damaged copy, but the cached files
        // below always follow the pristine sample.
        writeIndex(UrlCacheContainer::Content, bytes);
        // The stored times come from the pristine sample, so damaged bytes still give each file
        // the time that its undamaged record holds.
        const IndexDatFile pristine(sample("content-filled.dat"));
        for (std::size_t i = 0; i < std::size(sampleEntries); ++i) {
            // Only the file's existence and last-write time matter to these tests, so the content
            // is the same short text for every entry.
            m_prefix.writeFile(contentFile(sampleEntries[i]), "cached");
            // The file's last-write time is matched to the record's. The cache uses this match to
            // tell its own file from one written later (see FileWrittenSinceItWasCachedStays).
            setStoredTime(m_prefix, contentFile(sampleEntries[i]),
                          pristine.urlRecords()[i].fileWriteTime);
        }
    }
    // Turns the index's '\' into '/'. For example, "IJHZZ103\page[0].html" becomes
    // ".../INetCache/Content.IE5/IJHZZ103/page[0].html" below drive_c.
    std::string contentFile(const SampleEntry &entry) const
    {
        std::string file = entry.file;
        std::replace(file.begin(), file.end(), '\\', '/');
        return containerFolder(UrlCacheContainer::Content) + "/" + file;
    }
    bool exists(const std::string &belowDriveC) const
    {
        // Checks the host path behind a path below drive_c.
        return TestPrefix::exists(m_prefix.hostPath(belowDriveC));
    }

private:
    // Must stay declared first, because m_fileSystem is built from its path.
    TestPrefix m_prefix;
    PrefixFileSystem m_fileSystem;
    // Must stay declared before m_cache, so the flag is initialised before the cache's callback
    // can read it.
    bool m_wineRunning = false;
    PrefixUrlCache m_cache;
};

// Gives the source URLs in UTF-8, in the order that entries() returned them, so comparisons also
// check the order.
std::vector<std::string> urlsOf(const std::vector<UrlCacheEntry> &entries)
{
    std::vector<std::string> urls;
    for (const UrlCacheEntry &entry : entries)
        urls.push_back(platform::toUtf8(entry.sourceUrl));
    return urls;
}

// The page is the entry most tests delete. It is alone among the three entries in IJHZZ103's
// folder that tests remove.
const SampleEntry &samplePage = sampleEntries[3];
// The sticky image is the only entry in QZ8P55RA, so deleting it empties that folder.
const SampleEntry &sampleSticky = sampleEntries[0];

// The last-write time the sample keeps for the page's cached file.
std::uint32_t samplePageTime()
{
    // Parses the pristine sample on each call. Tests that replace the page's file use this time to
    // make the new object look like the cache's own.
    return IndexDatFile(sample("content-filled.dat")).urlRecords()[3].fileWriteTime;
}

} // namespace

// The folder list comes in the index's own order, which differs from the order of the entries.
// record.directory indexes into it, and the folder and file name are decoded together into the
// expected '\'-joined path.
TEST(IndexDatFile, ReadsWhatWineWrote)
{
    const IndexDatFile file(sample("content-filled.dat"));
    EXPECT_TRUE(file.isConsistent()) << file.problem();
    EXPECT_EQ(file.directoryNames(),
              (std::vector<std::string>{"MRUC2LVP", "IJHZZ103", "U7M28ONV", "QZ8P55RA"}));
    ASSERT_EQ(file.urlRecords().size(), std::size(sampleEntries));
    for (std::size_t i = 0; i < std::size(sampleEntries); ++i) {
        const IndexDatFile::UrlRecord &record = file.urlRecords()[i];
        const SampleEntry &expected = sampleEntries[i];
        EXPECT_EQ(platform::toUtf8(IndexDatFile::decodeUrl(record.url)), expected.url);
        EXPECT_EQ(record.type, expected.type) << expected.url;
        EXPECT_EQ(record.size, expected.size) << expected.url;
        EXPECT_EQ(platform::toUtf8(IndexDatFile::decodeName(
                          file.directoryNames().at(record.directory) + "\\" + record.localName)),
                  expected.file);
    }
}

// Removing the page and the sticky image must change exactly the bytes that Wine's own
// DeleteUrlCacheEntryW changed, whether both go at once or one after the other.
TEST(IndexDatFile, RemovalChangesWhatWineChanges)
{
    // The two samples differ only by Wine's deletion of the page and the sticky image, so the
    // comparison has to match byte for byte.
    const Bytes before = sample("content-filled.dat");
    const Bytes wineAfter = sample("content-two-deleted.dat");
    const IndexDatFile file(before);
    ASSERT_TRUE(file.isConsistent());

    // removal takes record indices in any order and gives something that tests as false when it
    // refuses. Here it is asked for the page (3) and the sticky image (0) at once.
    const auto together = file.removal({3, 0});
    ASSERT_TRUE(together);
    EXPECT_EQ(file.applied(*together), wineAfter);

    // The second route applies the page's removal and reads the result back as a new file. The
    // sticky image stays at index 0 because it came before the page.
    const IndexDatFile afterPage(file.applied(*file.removal({3})));
    ASSERT_TRUE(afterPage.isConsistent()) << afterPage.problem();
    ASSERT_EQ(afterPage.urlRecords().size(), 4u);
    EXPECT_EQ(afterPage.applied(*afterPage.removal({0})), wineAfter);
}

// Each row pairs a stored URL with the listed form the test expects. Only http and https hosts
// have their xn-- labels decoded, and only in the host part. Labels that are not valid, an
// overflowing label, other schemes and Visited:/Cookie: keys all stay as stored. UTF-8 bytes in
// the path are read as UTF-8.
TEST(IndexDatFile, DecodesUrlsAsWinInetListsThem)
{
    const struct
    {
        const char *stored;
        const char *listed;
    } rows[] = {
            {"http://xn--bcher-kva.example/x", "http://b\u00fccher.example/x"},
            {"HTTPS://user:pw@xn--mnchen-3ya.xn--bcher-kva.example:8080/a?b#c",
             "HTTPS://user:pw@m\u00fcnchen.b\u00fccher.example:8080/a?b#c"},
            {"http://xn--ls8h.example/", "http://\U0001F4A9.example/"},
            {"http://xn--bcher-kva.example/xn--bcher-kva",
             "http://b\u00fccher.example/xn--bcher-kva"},
            {"http://xn--invalid-!.example/", "http://xn--invalid-!.example/"},
            {"http://xn--99999999999999.example/", "http://xn--99999999999999.example/"},
            {"ftp://xn--bcher-kva.example/", "ftp://xn--bcher-kva.example/"},
            {"Visited: root@http://xn--bcher-kva.example/",
             "Visited: root@http://xn--bcher-kva.example/"},
            {"Cookie:root@example.com/", "Cookie:root@example.com/"},
            {"http://example.net/caf\xc3\xa9", "http://example.net/caf\u00e9"},
            {"http:", "http:"},
            {"", ""},
    };
    // The stored text is printed on failure, so a failing row is easy to find.
    for (const auto &row : rows)
        EXPECT_EQ(platform::toUtf8(IndexDatFile::decodeUrl(row.stored)), row.listed) << row.stored;
}

// Unlike URLs, names are read byte by byte through the code page. 0x80 becomes "€" and 0x9F
// becomes "Ÿ", 0x81 maps to U+0081, and the two UTF-8 bytes of "ü" become two characters.
TEST(IndexDatFile, DecodesNamesFromTheAnsiCodePage)
{
    EXPECT_EQ(IndexDatFile::decodeName("men\xc3\xbc[0].html"), u"men\u00c3\u00bc[0].html");
    EXPECT_EQ(IndexDatFile::decodeName("\x80\x81\x9f\xff"), u"\u20ac\u0081\u0178\u00ff");
}

// The listed entries must keep the sample's order, and localFile must be the Windows path of the
// file: the container folder joined with the record's folder and name.
TEST(PrefixUrlCache, ListsEntriesWithTheirWindowsFiles)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    const std::vector<UrlCacheEntry> entries = cache.cache().entries(UrlCacheContainer::Content);
    ASSERT_EQ(entries.size(), std::size(sampleEntries));
    const std::string folder = "C:\\users\\" + cache.prefix().userName() +
                               "\\AppData\\Local\\Microsoft\\Windows\\INetCache\\Content.IE5\\";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(platform::toUtf8(entries[i].sourceUrl), sampleEntries[i].url);
        EXPECT_EQ(entries[i].type, sampleEntries[i].type);
        EXPECT_EQ(entries[i].size, sampleEntries[i].size);
        EXPECT_EQ(platform::toUtf8(entries[i].localFile), folder + sampleEntries[i].file);
    }
    // Those two containers have no index.dat in this prefix, and a missing index lists as empty
    // rather than failing.
    EXPECT_TRUE(cache.cache().entries(UrlCacheContainer::Cookies).empty());
    EXPECT_TRUE(cache.cache().entries(UrlCacheContainer::History).empty());
}

// Two single deletions must leave the same bytes as Wine's own deletion. Only the two entries'
// files go, and QZ8P55RA stays even though it is now empty.
TEST(PrefixUrlCache, DeletesEntriesAndTheirFilesAsWineDoes)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(samplePage.url)));
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(sampleSticky.url)));

    EXPECT_EQ(cache.index(UrlCacheContainer::Content), sample("content-two-deleted.dat"));
    for (const SampleEntry &entry : sampleEntries) {
        const bool deleted = &entry == &samplePage || &entry == &sampleSticky;
        EXPECT_EQ(cache.exists(cache.contentFile(entry)), !deleted) << entry.url;
    }
    EXPECT_TRUE(cache.exists(cache.containerFolder(UrlCacheContainer::Content) + "/QZ8P55RA"));
    EXPECT_EQ(urlsOf(cache.cache().entries(UrlCacheContainer::Content)),
              (std::vector<std::string>{sampleEntries[1].url, sampleEntries[2].url,
                                        sampleEntries[4].url}));
    // Gone means gone: a second deletion finds nothing.
    EXPECT_FALSE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(samplePage.url)));
}

// Names in the container folder that start with a dot: the files a change writes beside the
// index before it takes the index's place.
std::vector<std::string> leftovers(const CachePrefix &cache, UrlCacheContainer container)
{
    // Collects the names that start with a dot in the container folder. A replacement that failed
    // or was interrupted would leave its temporary file here.
    std::vector<std::string> names;
    for (const fs::directory_entry &entry :
         fs::directory_iterator(cache.prefix().hostPath(cache.containerFolder(container)))) {
        if (entry.path().filename().string().front() == '.')
            names.push_back(entry.path().filename().string());
    }
    return names;
}

// The index gets an unusual mode first. Because the new index is written beside the old one and
// then takes its place, this checks that the mode carries over.
TEST(PrefixUrlCache, DeletesManyEntriesInOneChangeAsWineDoesOneByOne)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    const std::string index = cache.hostIndex(UrlCacheContainer::Content);
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(index, mode);

    EXPECT_EQ(cache.cache().deleteEntries(UrlCacheContainer::Content,
                                          {u16(samplePage.url), u16(sampleSticky.url)}),
              (std::vector<bool>{true, true}));
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), sample("content-two-deleted.dat"));
    EXPECT_EQ(fs::status(index).permissions(), mode);
    EXPECT_TRUE(leftovers(cache, UrlCacheContainer::Content).empty());
}

// The answers come in the order the URLs were given. The unknown URL, the second naming of the
// page and the read-only file each get false. Only records 3 and 4 leave the index, so the entry
// whose file cannot go stays listed.
TEST(PrefixUrlCache, DeletionOfManyAnswersForEachUrl)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    const SampleEntry &kept = sampleEntries[1];
    cache.prefix().makeReadOnly(cache.contentFile(kept));

    const std::vector<bool> deleted = cache.cache().deleteEntries(
            UrlCacheContainer::Content,
            {u16(samplePage.url), u"http://example.com/other", u16(samplePage.url), u16(kept.url),
             u16(sampleEntries[4].url)});
    // Unknown, named twice (its entry went the first time) and a file that cannot go.
    EXPECT_EQ(deleted, (std::vector<bool>{true, false, false, false, true}));
    // The expected index is the pristine sample with only the page (3) and the data file (4)
    // removed.
    const IndexDatFile before(sample("content-filled.dat"));
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), before.applied(*before.removal({3, 4})));
    EXPECT_TRUE(cache.exists(cache.contentFile(kept)));
    EXPECT_FALSE(cache.exists(cache.contentFile(sampleEntries[4])));
    // An empty request gives an empty answer.
    EXPECT_TRUE(cache.cache().deleteEntries(UrlCacheContainer::Content, {}).empty());
}

// The new index is written beside the old one and takes its place only when it is whole: a write
// that fails (here the file size limit stands for a full disk) leaves the old index, and no entry
// counts as deleted.
TEST(PrefixUrlCache, FailedWriteLeavesTheIndexWholeAndNothingCounted)
{
    // The index is read before the limit is set, so it can be compared once the failed write has
    // been attempted.
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    const Bytes before = cache.index(UrlCacheContainer::Content);

    // RLIMIT_FSIZE caps how large the process may make a file. 0x1000 bytes is far below this
    // index, whose records lie at 0x5000 and above.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit original = limit;
    limit.rlim_cur = 0x1000;
    // Without SIG_IGN, exceeding the limit would raise SIGXFSZ and end the test process. With it
    // ignored, the write fails with an error that the cache must handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::vector<bool> deleted = cache.cache().deleteEntries(
            UrlCacheContainer::Content, {u16(samplePage.url), u16(sampleEntries[4].url)});
    // The limit and handler are restored before any check, so later reads and the next tests are
    // not capped.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(deleted, (std::vector<bool>{false, false}));
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), before);
    EXPECT_EQ(cache.cache().entries(UrlCacheContainer::Content).size(), std::size(sampleEntries));
    EXPECT_TRUE(leftovers(cache, UrlCacheContainer::Content).empty());
}

// A writer that waited for the lock while another replaced the index must change the new index,
// not the old one it had opened: otherwise the other's deletions come back.
TEST(PrefixUrlCache, WritersInTwoThreadsLoseNoDeletion)
{
    // 40 small entries with no folder and no cached files make the index changes the only work,
    // which keeps the two threads contending for the lock.
    CachePrefix cache;
    std::vector<UrlCacheIndexRecord> records;
    for (int i = 0; i < 40; ++i)
        records.push_back({"http://example.com/" + std::to_string(i), platform::NormalCacheEntry, 1,
                           "", UrlCacheIndexRecord::noFolder});
    cache.writeIndex(UrlCacheContainer::Content, buildUrlCacheIndex(records));

    // One thread deletes the even indices 0, 2, ... 38 and the other the odd indices 1 ... 39.
    // Every call must succeed, and a deletion that got lost would show up as a listed URL
    // afterwards.
    auto deleteEvery = [&](std::size_t first) {
        for (std::size_t i = first; i < records.size(); i += 2)
            EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(records[i].url)))
                    << records[i].url;
    };
    std::thread even(deleteEvery, 0);
    std::thread odd(deleteEvery, 1);
    even.join();
    odd.join();

    EXPECT_EQ(urlsOf(cache.cache().entries(UrlCacheContainer::Content)),
              std::vector<std::string>{});
    const IndexDatFile after(cache.index(UrlCacheContainer::Content));
    EXPECT_TRUE(after.isConsistent()) << after.problem();
}

// The two files and the empty QZ8P55RA folder are gone before deletion. The entries still go, and
// the index must still equal Wine's.
TEST(PrefixUrlCache, EntryWhoseFileIsAlreadyGoneIsDeleted)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    fs::remove(cache.prefix().hostPath(cache.contentFile(samplePage)));
    fs::remove(cache.prefix().hostPath(cache.contentFile(sampleSticky)));
    fs::remove(cache.prefix().hostPath(cache.containerFolder(UrlCacheContainer::Content) +
                                       "/QZ8P55RA"));
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(samplePage.url)));
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(sampleSticky.url)));
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), sample("content-two-deleted.dat"));
}

// Every way a deletion must fail leaves the index and every file as they were.
struct RefusedDeletion
{
    // Becomes the test's name suffix through the name generator below, so it must be a valid
    // test-name identifier.
    const char *name;
    // Runs after the sample is in place and before the index is snapshotted, so changes it makes
    // to the index file are part of "before".
    std::function<void(CachePrefix &)> arrange;
    // Defaults to the page, so most cases only arrange the obstacle.
    std::string url = samplePage.url;
};

class RefusedDeletions : public testing::TestWithParam<RefusedDeletion>
{};

TEST_P(RefusedDeletions, ChangeNothing)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    // The snapshot and listing count are taken after arrange, so they reflect any renaming or
    // linking the case did.
    GetParam().arrange(cache);
    const Bytes before = cache.index(UrlCacheContainer::Content);
    const std::size_t listed = cache.cache().entries(UrlCacheContainer::Content).size();

    // The refusal must come back as false, with the index, the listing and every cached file left
    // as they were.
    EXPECT_FALSE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(GetParam().url)));

    EXPECT_EQ(cache.index(UrlCacheContainer::Content), before);
    EXPECT_EQ(cache.cache().entries(UrlCacheContainer::Content).size(), listed);
    for (const SampleEntry &entry : sampleEntries)
        EXPECT_TRUE(cache.exists(cache.contentFile(entry))) << entry.url;
}

// UrlDiffersInCase shows that the URL is matched exactly, even though file names are matched
// without regard to case. IndexIsALink uses a relative target that resolves beside the link, so
// reading the index still reaches the real bytes.
INSTANTIATE_TEST_SUITE_P(
        PrefixUrlCache, RefusedDeletions,
        testing::Values(
                RefusedDeletion{"UnknownUrl", [](CachePrefix &) {}, "http://example.com/other"},
                RefusedDeletion{"UrlDiffersInCase", [](CachePrefix &) {},
                                "http://example.com/A/page.html"},
                RefusedDeletion{"FileIsReadOnly",
                                [](CachePrefix &cache) {
                                    // A read-only cached file makes the file's deletion fail, and
                                    // the entry must then stay.
                                    cache.prefix().makeReadOnly(cache.contentFile(samplePage));
                                }},
                RefusedDeletion{"FileIsAFolder",
                                [](CachePrefix &cache) {
                                    // The page's file is replaced by a folder that has the stored
                                    // time, so only its kind differs from the cache's own file.
                                    const std::string file =
                                            cache.prefix().hostPath(cache.contentFile(samplePage));
                                    fs::remove(file);
                                    fs::create_directory(file);
                                    setStoredTime(cache.prefix(), cache.contentFile(samplePage),
                                                  samplePageTime());
                                }},
                RefusedDeletion{"CacheFolderIsALink",
                                [](CachePrefix &cache) {
                                    // The folder's files are still there, but only through a
                                    // link that the cache must not follow.
                                    const std::string folder = cache.prefix().hostPath(
                                            cache.containerFolder(UrlCacheContainer::Content) +
                                            "/IJHZZ103");
                                    // The moved folder lies outside drive_c, inside the prefix,
                                    // and the link takes its old place.
                                    const std::string moved = cache.prefix().path() + "/moved";
                                    fs::rename(folder, moved);
                                    fs::create_symlink(moved, folder);
                                }},
                RefusedDeletion{"WineIsRunning",
                                [](CachePrefix &cache) {
                                    // With Wine running, the callback reports true and the cache
                                    // must not touch the index.
                                    cache.setWineRunning(true);
                                }},
                RefusedDeletion{"IndexIsALink",
                                [](CachePrefix &cache) {
                                    // The real index moves to index.dat.real and a link takes its
                                    // name.
                                    const std::string index =
                                            cache.hostIndex(UrlCacheContainer::Content);
                                    fs::rename(index, index + ".real");
                                    fs::create_symlink("index.dat.real", index);
                                }}),
        [](const testing::TestParamInfo<RefusedDeletion> &info) { return info.param.name; });

// The page's file is replaced by a link to a file outside drive_c, carrying the stored time. The
// link itself goes, and its target must stay.
TEST(PrefixUrlCache, LinkedCachedFileGoesButNotItsTarget)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    const std::string target = cache.prefix().makeTopFolder("outside") + "/target.html";
    writeBytes(target, {'k'});
    fs::remove(cache.prefix().hostPath(cache.contentFile(samplePage)));
    cache.prefix().makeLink(cache.contentFile(samplePage), target);
    setStoredTime(cache.prefix(), cache.contentFile(samplePage), samplePageTime());

    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(samplePage.url)));
    EXPECT_FALSE(cache.exists(cache.contentFile(samplePage)));
    EXPECT_TRUE(TestPrefix::exists(target));
}

// A file written under the cached file's name after the cache stored it is someone else's now:
// as with WinINet, the entry goes and the file stays.
TEST(PrefixUrlCache, FileWrittenSinceItWasCachedStays)
{
    // writeFile gives the file a new last-write time that no longer matches the index. The entry
    // goes, but the file stays, and the index equals the sample with record 3 alone removed.
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    cache.prefix().writeFile(cache.contentFile(samplePage), "new content");

    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(samplePage.url)));
    EXPECT_TRUE(cache.exists(cache.contentFile(samplePage)));
    const IndexDatFile before(sample("content-filled.dat"));
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), before.applied(*before.removal({3})));
}

// The host file system tells case apart, so the renamed file is found only if the lookup ignores
// case.
TEST(PrefixUrlCache, CachedFileIsFoundWithoutRegardToCase)
{
    CachePrefix cache;
    cache.writeContentSample(sample("content-filled.dat"));
    const std::string file = cache.prefix().hostPath(cache.contentFile(samplePage));
    fs::rename(file, fs::path(file).parent_path() / "PAGE[0].HTML");
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(samplePage.url)));
    EXPECT_FALSE(TestPrefix::exists(fs::path(file).parent_path() / "PAGE[0].HTML"));
}

// The index is built with two punycode-host entries in folder 0, "ABCDEFGH", and has no files on
// disk. Either the stored or the listed form names an entry.
TEST(PrefixUrlCache, StoredAndListedFormsOfAUrlBothName)
{
    CachePrefix cache;
    cache.writeIndex(UrlCacheContainer::Content,
                     buildUrlCacheIndex({{"http://xn--bcher-kva.example/a", 1, 3, "a[0].htm", 0},
                                         {"http://xn--bcher-kva.example/b", 1, 3, "b[0].htm", 0}},
                                        {"ABCDEFGH"}));
    EXPECT_EQ(urlsOf(cache.cache().entries(UrlCacheContainer::Content)),
              (std::vector<std::string>{"http://b\u00fccher.example/a",
                                        "http://b\u00fccher.example/b"}));
    EXPECT_TRUE(
            cache.cache().deleteEntry(UrlCacheContainer::Content, u"http://b\u00fccher.example/a"));
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Content,
                                          u"http://xn--bcher-kva.example/b"));
    EXPECT_TRUE(cache.cache().entries(UrlCacheContainer::Content).empty());
    const IndexDatFile after(cache.index(UrlCacheContainer::Content));
    EXPECT_TRUE(after.isConsistent()) << after.problem();
    // Once every entry is gone, the word at 0x28, which BlockCountTooHigh below raises, must hold
    // 32, the same value an emptied history index shows.
    EXPECT_EQ(get32(after.bytes(), 0x28), 32u);
    EXPECT_EQ(get32(after.bytes(), 0x4C), 0u); // files in the folder
}

// Cookie records have no folder, so their files lie beside the index and must go with their
// entries.
TEST(PrefixUrlCache, CookieFilesBesideTheIndexGoWithTheirEntries)
{
    CachePrefix cache;
    const std::string user = cache.prefix().userName();
    cache.writeIndex(UrlCacheContainer::Cookies,
                     buildUrlCacheIndex({{"Cookie:" + user + "@example.com/",
                                          platform::CookieCacheEntry, 69, "TTKG45DO.txt"},
                                         {"Cookie:" + user + "@example.org/",
                                          platform::CookieCacheEntry, 62, "YWOJ2LVP.txt"}}));
    const std::string folder = cache.containerFolder(UrlCacheContainer::Cookies);
    cache.prefix().writeFile(folder + "/TTKG45DO.txt", "sess\nabc123\n");
    cache.prefix().writeFile(folder + "/YWOJ2LVP.txt", "id\n42\n");
    // Both files get the time the builder stores, so each looks like the cache's own file.
    setStoredTime(cache.prefix(), folder + "/TTKG45DO.txt", builtFileTime);
    setStoredTime(cache.prefix(), folder + "/YWOJ2LVP.txt", builtFileTime);

    const std::vector<UrlCacheEntry> entries = cache.cache().entries(UrlCacheContainer::Cookies);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(platform::toUtf8(entries[0].localFile),
              "C:\\users\\" + user +
                      "\\AppData\\Local\\Microsoft\\Windows\\INetCookies\\TTKG45DO.txt");
    EXPECT_EQ(entries[0].type, platform::CookieCacheEntry);
    EXPECT_EQ(entries[0].size, 69u);

    // Deleting by the listed sourceUrl must remove only that cookie's file and leave the other
    // cookie's file in place.
    EXPECT_TRUE(cache.cache().deleteEntry(UrlCacheContainer::Cookies, entries[0].sourceUrl));
    EXPECT_FALSE(cache.exists(folder + "/TTKG45DO.txt"));
    EXPECT_TRUE(cache.exists(folder + "/YWOJ2LVP.txt"));
    const IndexDatFile after(cache.index(UrlCacheContainer::Cookies));
    EXPECT_TRUE(after.isConsistent()) << after.problem();
    EXPECT_EQ(get32(after.bytes(), 0x38), 62u); // bytes of ordinary entries
}

// clearHistory must count the removed visits and report complete, must leave the content index
// untouched, and must answer 0 with complete on a second call.
TEST(PrefixUrlCache, ClearHistoryEmptiesOnlyTheHistory)
{
    CachePrefix cache;
    const std::string user = cache.prefix().userName();
    cache.writeContentSample(sample("content-filled.dat"));
    cache.writeIndex(UrlCacheContainer::History,
                     buildUrlCacheIndex({visit(user, "http://example.com/"),
                                         visit(user, "http://example.org/"),
                                         visit(user, "http://example.net/")}));
    const Bytes content = cache.index(UrlCacheContainer::Content);

    const platform::UrlCacheCleared cleared = cache.cache().clearHistory();
    EXPECT_EQ(cleared.entriesRemoved, 3u);
    EXPECT_TRUE(cleared.complete);
    EXPECT_TRUE(cache.cache().entries(UrlCacheContainer::History).empty());
    const IndexDatFile history(cache.index(UrlCacheContainer::History));
    EXPECT_TRUE(history.isConsistent()) << history.problem();
    EXPECT_EQ(get32(history.bytes(), 0x28), 32u);
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), content);

    const platform::UrlCacheCleared again = cache.cache().clearHistory();
    EXPECT_EQ(again.entriesRemoved, 0u);
    EXPECT_TRUE(again.complete);
}

TEST(PrefixUrlCache, ClearHistoryReportsWhatStays)
{
    // Raising the word at 0x28 by one makes the index inconsistent, and the cache must then leave
    // it as it is.
    const Bytes history = buildUrlCacheIndex({visit("a", "http://example.com/")});
    Bytes damaged = history;
    put32(damaged, 0x28, 33);
    const struct
    {
        const char *name;
        Bytes index;
        bool wineRunning;
    } rows[] = {{"damaged", damaged, false}, {"Wine running", history, true}};
    // Each row gets a fresh prefix, so nothing carries over between rows. Either obstacle must
    // give a count of 0, complete false and an unchanged index.
    for (const auto &row : rows) {
        CachePrefix cache;
        cache.writeIndex(UrlCacheContainer::History, row.index);
        cache.setWineRunning(row.wineRunning);
        const platform::UrlCacheCleared cleared = cache.cache().clearHistory();
        EXPECT_EQ(cleared.entriesRemoved, 0u) << row.name;
        EXPECT_FALSE(cleared.complete) << row.name;
        EXPECT_EQ(cache.index(UrlCacheContainer::History), row.index) << row.name;
    }

    // A prefix with no history index counts as fully cleared with nothing removed.
    CachePrefix none;
    const platform::UrlCacheCleared cleared = none.cache().clearHistory();
    EXPECT_EQ(cleared.entriesRemoved, 0u);
    EXPECT_TRUE(cleared.complete);
}

// A damaged index is read as far as it is intact and never changed.
struct DamagedIndex
{
    // Becomes the test's name suffix, as with RefusedDeletion.
    const char *name;
    // Changes the sample's bytes in place before they are parsed or written.
    std::function<void(Bytes &)> damage;
    // How many entries must still be listed from the damaged index.
    std::size_t entriesListed;
};

class DamagedIndexes : public testing::TestWithParam<DamagedIndex>
{};

// Every case must be inconsistent, refuse a removal in memory, and refuse each deletion through
// the cache. The index bytes and every cached file must stay.
TEST_P(DamagedIndexes, AreReadButNeverChanged)
{
    Bytes bytes = sample("content-filled.dat");
    GetParam().damage(bytes);
    const IndexDatFile file(bytes);
    EXPECT_FALSE(file.isConsistent());
    EXPECT_FALSE(file.removal({0}));

    CachePrefix cache;
    // The damaged bytes become the index, while the cached files and their times still come from
    // the pristine sample.
    cache.writeContentSample(bytes);
    EXPECT_EQ(cache.cache().entries(UrlCacheContainer::Content).size(), GetParam().entriesListed);
    for (const SampleEntry &entry : sampleEntries)
        EXPECT_FALSE(cache.cache().deleteEntry(UrlCacheContainer::Content, u16(entry.url)));
    EXPECT_EQ(cache.index(UrlCacheContainer::Content), bytes);
    for (const SampleEntry &entry : sampleEntries)
        EXPECT_TRUE(cache.exists(cache.contentFile(entry))) << entry.url;
}

// Records of the sample: sticky 0x5100, keep 0x5300, menu 0x5400, page 0x5000, data 0x5200.
INSTANTIATE_TEST_SUITE_P(
        PrefixUrlCache, DamagedIndexes,
        testing::Values(
                DamagedIndex{"TruncatedInTheRecords", [](Bytes &b) { b.resize(0x5200); }, 2},
                DamagedIndex{"TruncatedInTheHeader", [](Bytes &b) { b.resize(0x3000); }, 0},
                DamagedIndex{"Grown", [](Bytes &b) { b.resize(b.size() + 0x80, 0); }, 5},
                DamagedIndex{"BlockCountTooHigh",
                             [](Bytes &b) { put32(b, 0x28, get32(b, 0x28) + 1); }, 5},
                DamagedIndex{"RecordInAFreeBlock",
                             [](Bytes &b) {
                                 // Clears the lowest bit of the byte at 0x254, which the comment
                                 // ties to the page's first block, and sets a bit two bytes on, so
                                 // the count of set bits stays the same.
                                 b[0x254] &= 0xFE; // the page's first block
                                 b[0x256] |= 0x04; // an empty one, to keep the count
                             },
                             5},
                DamagedIndex{"BlockAllocatedBeyondCapacity",
                             [](Bytes &b) {
                                 // Sets the lowest bit of the byte at 0x250 + 0x80 / 8 = 0x260 and
                                 // raises the word at 0x28 by one, so that count still agrees and
                                 // only the bit's position is wrong.
                                 b[0x250 + 0x80 / 8] |= 1;
                                 put32(b, 0x28, get32(b, 0x28) + 1);
                             },
                             5},
                DamagedIndex{"CapacityDisagreesWithSize", [](Bytes &b) { put32(b, 0x24, 0x7F); },
                             5},
                DamagedIndex{"OtherWineVersion", [](Bytes &b) { b[26] = '2'; }, 0},
                DamagedIndex{"NotAnIndex", [](Bytes &b) { b[0] = 'X'; }, 0},
                DamagedIndex{"SlotPointsOutside",
                             [](Bytes &b) { put32(b, 0x4010 + 8 * 161 + 4, 0x9000); }, 4},
                DamagedIndex{"SlotPointsBetweenBlocks",
                             [](Bytes &b) { put32(b, 0x4010 + 8 * 161 + 4, 0x5140); }, 4},
                DamagedIndex{"TwoSlotsShareARecord",
                             [](Bytes &b) { put32(b, 0x4010 + 8 * 287 + 4, 0x5000); }, 5},
                DamagedIndex{"HashTablesLoop", [](Bytes &b) { put32(b, 0x4008, 0x4000); }, 5},
                DamagedIndex{"UrlRunsPastItsRecord",
                             [](Bytes &b) { std::memset(b.data() + 0x5068, 'a', 0x98); }, 4},
                DamagedIndex{"FileNameLeavesTheFolder",
                             [](Bytes &b) { std::memcpy(b.data() + 0x5088, "../x", 4); }, 5},
                DamagedIndex{"FolderIndexUnknown", [](Bytes &b) { b[0x5038] = 7; }, 5},
                DamagedIndex{"TooManyFolders", [](Bytes &b) { put32(b, 0x48, 33); }, 5}),
        [](const testing::TestParamInfo<DamagedIndex> &info) { return info.param.name; });
