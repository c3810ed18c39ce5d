// The Internet Explorer items on URL caches that the tests build in Wine's index format.
#include "FakeWineServer.h"
#include "TestPrefix.h"
#include "UrlCacheIndexBuilder.h"

#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/ie_cache.h>
#include <disk_cleaner/ie_cookies.h>
#include <disk_cleaner/ie_history.h>

#include <platform/Machine.h>
#include <platform/Text.h>
#include <platform/UrlCache.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace diskcleaner;
using platform::UrlCacheContainer;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint8_t noFolder = UrlCacheIndexRecord::noFolder;
using Record = UrlCacheIndexRecord;

// The last-write time a built index keeps for its cached files; the files are given that time.
constexpr std::int64_t storedUnixTime = urlCacheFileUnixTime;

// Copies the four bytes of value into bytes at offset in the machine's own byte order; the caller
// must keep offset + 4 within bytes.size().
void put32(Bytes &bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

// Reads the whole file as raw bytes into a string; a file that cannot be opened gives an empty
// string.
std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A URL cache in Wine's default folders of the test prefix's user.
class IeTest : public ::testing::Test
{
protected:
    // Each test starts with no stop request pending and with a freshly installed prefix, so the
    // items see only what the test itself writes.
    void SetUp() override
    {
        ClearStopRequest();
        m_prefix.install();
    }

    // Gives the folder of each store relative to drive C, inside the profile of the prefix's user;
    // a value outside the three cases falls through to an empty string.
    std::string container(UrlCacheContainer which) const
    {
        const std::string windows =
                "users/" + m_prefix.userName() + "/AppData/Local/Microsoft/Windows/";
        switch (which) {
        case UrlCacheContainer::Content:
            return windows + "INetCache/Content.IE5";
        case UrlCacheContainer::Cookies:
            return windows + "INetCookies";
        case UrlCacheContainer::History:
            return windows + "History/History.IE5";
        }
        return {};
    }
    std::string indexPath(UrlCacheContainer which) const
    {
        // Host path of the index file, so tests can read and overwrite its bytes directly.
        return m_prefix.hostPath(container(which) + "/index.dat");
    }

    // Writes an index and the cached files its records name, with the time the index keeps.
    void writeContainer(UrlCacheContainer which, const std::vector<Record> &records,
                        const std::vector<std::string> &folders = {}) const
    {
        // The index is written before the folders and files, and the files get the same last-write
        // time that the built index stores for them.
        const Bytes bytes = buildUrlCacheIndex(records, folders);
        m_prefix.writeFile(
                container(which) + "/index.dat",
                std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
        // Every listed folder is created, even one that no record uses.
        for (const std::string &folder : folders)
            m_prefix.makeFolder(container(which) + "/" + folder);
        for (const Record &record : records) {
            // A record with no file name gets no file on disk, as with the content store's cookie
            // and all history records.
            if (record.file.empty())
                continue;
            const std::string file = cachedFile(which, record, folders);
            m_prefix.writeFile(file, "cached " + record.url);
            m_prefix.setLastWriteTime(file, storedUnixTime, 500000000);
        }
    }
    // A record whose folder is noFolder lies directly in the container; otherwise folders.at picks
    // the folder by index and throws if the index is out of range. For example, "data[0].bin" with
    // folder 1 gives ".../Content.IE5/EFGH5678/data[0].bin".
    std::string cachedFile(UrlCacheContainer which, const Record &record,
                           const std::vector<std::string> &folders) const
    {
        std::string file = container(which) + "/";
        if (record.folder != noFolder)
            file += folders.at(record.folder) + "/";
        return file + record.file;
    }
    // Takes a path below drive C and checks it on the host.
    bool present(const std::string &belowDriveC) const
    {
        return TestPrefix::exists(m_prefix.hostPath(belowDriveC));
    }

    // Lists the source URLs that the platform reads from the store's index, in the order the
    // platform returns them, so tests can compare the index itself rather than the item's counts.
    std::vector<std::u16string> urls(UrlCacheContainer which) const
    {
        std::vector<std::u16string> found;
        for (const platform::UrlCacheEntry &entry :
             platform::Machine::current().urlCache().entries(which))
            found.push_back(entry.sourceUrl);
        return found;
    }

    TestPrefix m_prefix;
};

// ---------------------------------------------------------------------------------------------
// A cache with entries of every kind, and what each item finds and removes of it.

const std::vector<std::string> contentFolders = {"ABCD1234", "EFGH5678"};
// The content store holds two normal entries, an entry larger than 32 bits and a cookie that has
// no file. Only the first three belong to the cache item.
const std::vector<Record> contentRecords = {
        {"http://example.com/a/page.html", platform::NormalCacheEntry, 18, "page[0].html", 0},
        {"http://example.com/sticky.png", platform::NormalCacheEntry | platform::StickyCacheEntry,
         7, "sticky[0].png", 1},
        // Its size is what the index says, here more than 32 bits hold.
        {"http://example.org/big/data.bin", platform::NormalCacheEntry, 0x140000000ULL,
         "data[0].bin", 1},
        // A cookie kept in the content store is a cookie all the same.
        {"Cookie:root@odd.example/", platform::CookieCacheEntry, 11, "", noFolder},
};
const std::vector<Record> cookieRecords = {
        {"Cookie:root@example.com/", platform::CookieCacheEntry, 69, "TTKG45DO.txt", noFolder},
        {"Cookie:root@example.net/path", platform::CookieCacheEntry, 40, "AB12CD34.txt", noFolder},
};
// History entries have no cached files; only the third one carries a size.
const std::vector<Record> historyRecords = {
        {"Visited: root@http://example.com/a/page.html", platform::UrlHistoryCacheEntry, 0, "",
         noFolder},
        {"Visited: root@http://example.org/", platform::UrlHistoryCacheEntry, 0, "", noFolder},
        {"Visited: root@file:///C:/notes.txt", platform::UrlHistoryCacheEntry, 3, "", noFolder},
};

// One row of the parameterised suite: how to build the item, the URLs it must find in store order,
// and the byte totals it reports after a scan and after a clean.
struct ItemCase
{
    const char *name;
    std::function<std::unique_ptr<PlugInfo>()> make;
    std::vector<std::string> urls; // found, in the cache's order
    std::uint64_t bytesFound;
    std::uint64_t bytesCleaned;
};

// Test names show the row's name.
void PrintTo(const ItemCase &row, std::ostream *out)
{
    *out << row.name;
}

class IeItemTest : public IeTest, public ::testing::WithParamInterface<ItemCase>
{
protected:
    // Fills all three stores, so each item runs beside entries that belong to the other items.
    void writeCache() const
    {
        writeContainer(UrlCacheContainer::Content, contentRecords, contentFolders);
        writeContainer(UrlCacheContainer::Cookies, cookieRecords);
        writeContainer(UrlCacheContainer::History, historyRecords);
    }
    // Joins the URLs of Content, then Cookies, then History; that order is what the comparison
    // after cleaning relies on.
    std::vector<std::u16string> allUrls() const
    {
        std::vector<std::u16string> all;
        for (UrlCacheContainer which :
             {UrlCacheContainer::Content, UrlCacheContainer::Cookies, UrlCacheContainer::History}) {
            const std::vector<std::u16string> more = urls(which);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
    // Converts the row's UTF-8 URLs to UTF-16 to match what GetFileList and the store return.
    std::vector<std::u16string> expectedUrls() const
    {
        std::vector<std::u16string> expected;
        for (const std::string &url : GetParam().urls)
            expected.push_back(platform::u16(url));
        return expected;
    }
};

TEST_P(IeItemTest, ScanFindsTheEntriesOfItsKind)
{
    writeCache();
    const std::unique_ptr<PlugInfo> item = GetParam().make();
    // Rounds 0 and 1 call Scan and round 2 calls Rescan. The same totals each round show that
    // repeated scans replace earlier results rather than adding to them.
    for (int round = 0; round < 3; ++round) {
        // A second and third scan report the same, not doubled totals.
        if (round == 2)
            item->Rescan();
        else
            item->Scan();
        EXPECT_EQ(item->GetItemsFound(), GetParam().urls.size());
        EXPECT_EQ(item->GetBytesFound(), GetParam().bytesFound);
        FileList found;
        item->GetFileList(found);
        EXPECT_EQ(found, expectedUrls());
    }
}

TEST_P(IeItemTest, CleanRemovesTheEntriesOfItsKindOnly)
{
    writeCache();
    const std::unique_ptr<PlugInfo> item = GetParam().make();
    std::vector<std::u16string> others = allUrls();
    // Each expected URL removes one matching occurrence, leaving the URLs that other items own.
    // These must survive the clean unchanged and in order.
    for (const std::u16string &url : expectedUrls())
        others.erase(std::find(others.begin(), others.end(), url));

    item->Scan();
    item->Clean();
    EXPECT_EQ(item->GetItemsCleaned(), GetParam().urls.size());
    EXPECT_EQ(item->GetBytesCleaned(), GetParam().bytesCleaned);
    EXPECT_EQ(allUrls(), others);

    // Cached files go with their entries; the others stay.
    const auto check = [&](UrlCacheContainer which, const std::vector<Record> &records,
                           const std::vector<std::string> &folders) {
        for (const Record &record : records) {
            if (record.file.empty())
                continue;
            // A record's file must be gone exactly when its URL is in the row's list. History
            // records have no files, so only Content and Cookies are checked.
            const bool removed = std::find(GetParam().urls.begin(), GetParam().urls.end(),
                                           record.url) != GetParam().urls.end();
            EXPECT_EQ(present(cachedFile(which, record, folders)), !removed) << record.url;
        }
    };
    check(UrlCacheContainer::Content, contentRecords, contentFolders);
    check(UrlCacheContainer::Cookies, cookieRecords, {});

    // Nothing is left to find or remove.
    item->Scan();
    EXPECT_EQ(item->GetItemsFound(), 0u);
    item->Clean();
    EXPECT_EQ(item->GetItemsCleaned(), 0u);
    EXPECT_EQ(item->GetBytesCleaned(), 0u);
}

// Cache: 18 + 7 + 0x140000000 = 5368709145 bytes, found and cleaned, with the content store's
// cookie left out. Cookies: the content store's cookie comes first because Content is read before
// Cookies, giving 11 + 69 + 40 = 120 bytes.
const ItemCase itemCases[] = {
        {"Cache",
         [] { return std::make_unique<ie_cache>(platform::Machine::current()); },
         {"http://example.com/a/page.html", "http://example.com/sticky.png",
          "http://example.org/big/data.bin"},
         18 + 7 + 0x140000000ULL,
         18 + 7 + 0x140000000ULL},
        {"Cookies",
         [] { return std::make_unique<ie_cookies>(platform::Machine::current()); },
         {"Cookie:root@odd.example/", "Cookie:root@example.com/", "Cookie:root@example.net/path"},
         11 + 69 + 40,
         11 + 69 + 40},
        // History entries are counted, their sizes are not.
        {"History",
         [] { return std::make_unique<ie_history>(platform::Machine::current()); },
         {"Visited: root@http://example.com/a/page.html", "Visited: root@http://example.org/",
          "Visited: root@file:///C:/notes.txt"},
         3,
         0},
};

// Each instance is named after its row, for example
// Ie/IeItemTest.ScanFindsTheEntriesOfItsKind/Cache.
INSTANTIATE_TEST_SUITE_P(Ie, IeItemTest, ::testing::ValuesIn(itemCases),
                         [](const auto &info) { return std::string(info.param.name); });

// After its own entries, the history item clears the history store, which takes what else it
// holds; that is counted too.
TEST_F(IeTest, HistoryStoreIsClearedAfterTheEntries)
{
    std::vector<Record> records = historyRecords;
    // A normal entry placed in the history store is not counted as history when scanning, but it
    // goes when the store is cleared.
    records.push_back({"http://stray.example/", platform::NormalCacheEntry, 5, "", noFolder});
    writeContainer(UrlCacheContainer::History, records);
    writeContainer(UrlCacheContainer::Cookies, cookieRecords);
    ie_history item(platform::Machine::current());
    item.Scan();
    // Three found, yet four cleaned, because the stray entry is counted when the store is cleared.
    // The cookie store must stay as it was.
    EXPECT_EQ(item.GetItemsFound(), 3u);
    item.Clean();
    EXPECT_EQ(item.GetItemsCleaned(), 4u);
    EXPECT_TRUE(urls(UrlCacheContainer::History).empty());
    EXPECT_EQ(urls(UrlCacheContainer::Cookies).size(), 2u);
}

// The entries of a store go in one change; one whose file cannot be deleted stays, and the counts
// say what went.
TEST_F(IeTest, CleanCountsOnlyTheEntriesThatWent)
{
    const std::vector<std::string> folders = {"AB12CD34"};
    const std::vector<Record> records = {
            {"http://example.com/a", platform::NormalCacheEntry, 10, "a[1].htm", 0},
            {"http://example.com/locked", platform::NormalCacheEntry, 20, "locked[1].htm", 0},
            {"http://example.com/c", platform::NormalCacheEntry, 30, "c[1].htm", 0},
    };
    writeContainer(UrlCacheContainer::Content, records, folders);
    // A read-only file cannot be deleted here, so its entry has to survive the clean.
    m_prefix.makeReadOnly(cachedFile(UrlCacheContainer::Content, records[1], folders));

    ie_cache item(platform::Machine::current());
    item.Scan();
    item.Clean();
    // Only the first and third entries go: 10 + 30 = 40 bytes. The locked entry stays in the index
    // and its file stays on disk.
    EXPECT_EQ(item.GetItemsCleaned(), 2u);
    EXPECT_EQ(item.GetBytesCleaned(), 40u);
    EXPECT_EQ(urls(UrlCacheContainer::Content),
              std::vector<std::u16string>{u"http://example.com/locked"});
    EXPECT_FALSE(present(cachedFile(UrlCacheContainer::Content, records[0], folders)));
    EXPECT_TRUE(present(cachedFile(UrlCacheContainer::Content, records[1], folders)));
}

// No cache at all, as in a fresh prefix: nothing found, nothing cleaned, nothing made.
TEST_F(IeTest, NoCacheFindsNothing)
{
    // All three items run against a prefix with no stores. Afterwards neither store folder may
    // exist, so scanning and cleaning must not create them.
    for (const std::unique_ptr<PlugInfo> &item :
         {std::unique_ptr<PlugInfo>(std::make_unique<ie_cache>(platform::Machine::current())),
          std::unique_ptr<PlugInfo>(std::make_unique<ie_cookies>(platform::Machine::current())),
          std::unique_ptr<PlugInfo>(std::make_unique<ie_history>(platform::Machine::current()))}) {
        item->Scan();
        EXPECT_EQ(item->GetItemsFound(), 0u);
        EXPECT_EQ(item->GetBytesFound(), 0u);
        item->Clean();
        EXPECT_EQ(item->GetItemsCleaned(), 0u);
    }
    EXPECT_FALSE(present(container(UrlCacheContainer::Content)));
    EXPECT_FALSE(present(container(UrlCacheContainer::History)));
}

// ---------------------------------------------------------------------------------------------
// Indexes that must not be changed: truncated, or inconsistent with themselves.

struct Damage
{
    const char *name;
    // Changes the bytes of a built index in place before it is written back.
    std::function<void(Bytes &)> apply;
};

// Test names show the row's name.
void PrintTo(const Damage &row, std::ostream *out)
{
    *out << row.name;
}

class IeDamagedIndexTest : public IeTest, public ::testing::WithParamInterface<Damage>
{};

TEST_P(IeDamagedIndexTest, IsNotModified)
{
    writeContainer(UrlCacheContainer::Content, contentRecords, contentFolders);
    writeContainer(UrlCacheContainer::History, historyRecords);
    // The same damage is applied to both the Content and the History index.
    for (UrlCacheContainer which : {UrlCacheContainer::Content, UrlCacheContainer::History}) {
        const std::string path = indexPath(which);
        const std::string text = readAll(path);
        Bytes bytes(text.begin(), text.end());
        GetParam().apply(bytes);
        // Rewritten with truncation, so a shortened buffer also shortens the file on disk.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The snapshots are taken after the damage, so the comparison below checks only what the items
    // themselves wrote.
    const std::string contentBefore = readAll(indexPath(UrlCacheContainer::Content));
    const std::string historyBefore = readAll(indexPath(UrlCacheContainer::History));

    ie_cache cache(platform::Machine::current());
    ie_history history(platform::Machine::current());
    // Each item still scans and cleans, but must remove nothing. Both indexes must stay byte for
    // byte the same, and every content file must still be present.
    for (PlugInfo *item : std::initializer_list<PlugInfo *>{&cache, &history}) {
        item->Scan();
        item->Clean();
        EXPECT_EQ(item->GetItemsCleaned(), 0u);
        EXPECT_EQ(item->GetBytesCleaned(), 0u);
    }
    EXPECT_TRUE(readAll(indexPath(UrlCacheContainer::Content)) == contentBefore);
    EXPECT_TRUE(readAll(indexPath(UrlCacheContainer::History)) == historyBefore);
    for (const Record &record : contentRecords) {
        if (!record.file.empty()) {
            EXPECT_TRUE(present(cachedFile(UrlCacheContainer::Content, record, contentFolders)))
                    << record.url;
        }
    }
}

const Damage damages[] = {
        {"TruncatedInTheRecords",
         [](Bytes &bytes) {
             // Resizing drops every byte from the given offset on.
             bytes.resize(0x5180);
         }},
        {"TruncatedInTheHeader",
         [](Bytes &bytes) {
             bytes.resize(0x200);
         }},
        {"BlocksInUseMiscounted",
         [](Bytes &bytes) {
             ++bytes[0x28];
         }},
        {"SizeFieldWrong",
         [](Bytes &bytes) {
             // Writes the value in the machine's byte order, as put32 does.
             put32(bytes, 0x1C, 0x9000);
         }},
        {"RecordOutsideTheMap",
         [](Bytes &bytes) {
             bytes[0x250 + 4] = 0;
         }},
};

INSTANTIATE_TEST_SUITE_P(Ie, IeDamagedIndexTest, ::testing::ValuesIn(damages),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// While a Wine server runs for the prefix, its programs may be using the cache: nothing changes.

TEST_F(IeTest, NothingChangesWhileWineRuns)
{
    writeContainer(UrlCacheContainer::Content, contentRecords, contentFolders);
    writeContainer(UrlCacheContainer::Cookies, cookieRecords);
    writeContainer(UrlCacheContainer::History, historyRecords);
    // The fake server's folder sits in the per-user Wine folder under /tmp, named from the prefix
    // path by FakeWineServer::folderName.
    const std::string userFolder = "/tmp/.wine-" + std::to_string(getuid());
    const std::string serverFolder = userFolder + "/" + FakeWineServer::folderName(m_prefix.path());
    {
        // Only while this object lives is the server taken to run. Inside this scope the items
        // still find entries, but remove none, and every store keeps all of its records.
        const FakeWineServer server(serverFolder);
        ie_cache cache(platform::Machine::current());
        ie_cookies cookies(platform::Machine::current());
        ie_history history(platform::Machine::current());
        for (PlugInfo *item : std::initializer_list<PlugInfo *>{&cache, &cookies, &history}) {
            item->Scan();
            EXPECT_GT(item->GetItemsFound(), 0u);
            item->Clean();
            EXPECT_EQ(item->GetItemsCleaned(), 0u);
        }
        EXPECT_EQ(urls(UrlCacheContainer::Content).size(), contentRecords.size());
        EXPECT_EQ(urls(UrlCacheContainer::Cookies).size(), cookieRecords.size());
        EXPECT_EQ(urls(UrlCacheContainer::History).size(), historyRecords.size());
    }
    std::error_code ignored;
    // The user's folder stays, as Wine leaves it: a Wine starting now may be using it.
    std::filesystem::remove_all(serverFolder, ignored);

    // Once it is gone, the cache can be cleaned.
    ie_cache cache(platform::Machine::current());
    cache.Scan();
    cache.Clean();
    // With no server left, the cache item removes its three content entries; the cookie in the
    // content store is not its own.
    EXPECT_EQ(cache.GetItemsCleaned(), 3u);
}

TEST_F(IeTest, TitlesAndDescriptions)
{
    // Title and description are checked on items that have not been scanned, so they must not
    // depend on any cache being present.
    const ie_cache cache(platform::Machine::current());
    const ie_history history(platform::Machine::current());
    const ie_cookies cookies(platform::Machine::current());
    EXPECT_EQ(cache.GetTitle(), u"Internet Explorer Cache");
    EXPECT_EQ(cache.GetDescription(), u"Clears the Internet Explorer browser cache");
    EXPECT_EQ(history.GetTitle(), u"Internet Explorer History");
    EXPECT_EQ(history.GetDescription(), u"Removes Internet Explorer history records");
    EXPECT_EQ(cookies.GetTitle(), u"Internet Explorer Cookies");
    EXPECT_EQ(cookies.GetDescription(), u"Removes Internet Explorer cookie files");
}

} // namespace
