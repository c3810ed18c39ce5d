/*
 * Checks the project's registry code against Wine's own tools on a fresh copy of a wineboot
 * prefix. PrefixCopy wraps that copy and runs wine, reg and wineserver commands through popen,
 * with the copy's environment put in front of each command. The fixture skips when no prefix was
 * named and fails when the copy could not be made. The tests work in both directions: files and
 * values Wine wrote must load and encode back to the same bytes, and changes made through
 * openPrefixRegistry are compared with what "reg export" and "reg query" report. Further tests
 * cover how the store behaves while a wineserver runs or while the server lock is held.
 */
#include "PrefixRegistry.h"
#include "RegistryServerGuard.h"
#include "WineRegistryFile.h"
#include "WineRegistryText.h"

#include <HostFiles.h>
#include <WinePrefixCopy.h>
#include <platform/Registry.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>

// Our reading and writing of the registry checked against Wine itself, on copies of a prefix that
// wineboot made (NIMBRA_WINE_PREFIX, made once per test run).
using namespace platform;
namespace fs = std::filesystem;

namespace {

// A copy of the prefix wineboot made (see WinePrefixCopy), when the test run made one, with Wine's
// own commands run in it.
class PrefixCopy
{
public:
    // A copy is made only when the variable names a folder holding system.reg. Otherwise m_copy
    // stays empty, exists() is false, and SetUp turns that into a skip.
    PrefixCopy()
    {
        const char *original = std::getenv("NIMBRA_WINE_PREFIX");
        if (original && fs::exists(fs::path(original) / "system.reg"))
            m_copy.emplace();
    }

    // The prefix's server is killed only when the copy was ready, so a server started by the
    // test's Wine commands does not keep running after the test.
    ~PrefixCopy()
    {
        if (ready())
            wine("wineserver -k");
    }

    bool exists() const { return m_copy.has_value(); }
    bool ready() const { return m_copy && m_copy->ready(); }
    std::string failure() const { return m_copy ? m_copy->failure() : std::string(); }
    // This dereferences m_copy, so it is only meaningful once exists() is true.
    const std::string &path() const { return m_copy->path(); }
    std::string file(const std::string &name) const { return path() + "/" + name; }

    // Runs a command of Wine's in the prefix and gives its output.
    std::string wine(const std::string &arguments, int *exitStatus = nullptr) const
    {
        // Stderr is folded into the returned text, so Wine's complaints appear in the assertion
        // messages that print this output.
        const std::string command = m_copy->environment() + arguments + " 2>&1";
        std::string output;
        FILE *pipe = popen(command.c_str(), "r");
        if (!pipe)
            throw std::runtime_error("cannot run " + command);
        char buffer[4096];
        std::size_t count = 0;
        // Reads until end of file in chunks of 4096 bytes; fread returning 0 ends the loop.
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, count);
        // pclose gives the raw wait status of the shell, where 0 means it exited with 0. Callers
        // decode other values with WIFEXITED and WEXITSTATUS.
        const int status = pclose(pipe);
        if (exitStatus)
            *exitStatus = status;
        return output;
    }

    // What "reg export" writes for a key, as lines without the empty ones.
    std::multiset<std::string> exported(const std::string &key) const
    {
        const std::string file = path() + "/export.reg";
        int status = 0;
        // The /y option lets reg overwrite an export file left from an earlier call.
        const std::string output = wine("wine reg export '" + key + "' '" + file + "' /y", &status);
        EXPECT_EQ(status, 0) << output;
        // Waits for the server that reg started to exit before the export file is read.
        wine("wineserver -w");
        const std::string bytes = readHostFile(file);
        fs::remove(file);
        std::u16string units;
        // The export is UTF-16 little-endian text after a two-byte mark. Each pair is joined low
        // byte first, so 0x5B 0x00 becomes '['. The condition i + 1 < size drops an odd last byte.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) // after the byte order mark
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  (static_cast<unsigned char>(bytes[i + 1]) << 8)));
        std::multiset<std::string> lines;
        std::istringstream text(toUtf8(units));
        std::string line;
        while (std::getline(text, line)) {
            // Strips the CR of CRLF line ends so that lines compare equal to the plain strings the
            // tests expect.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Empty lines only separate keys, and they would otherwise count as duplicates in the
            // multiset differences.
            if (!line.empty())
                lines.insert(line);
        }
        return lines;
    }

private:
    std::optional<WinePrefixCopy> m_copy;
};

// Gives the lines of a that b does not match, counting duplicates. For example, a = {x, x, y} and
// b = {x} give {x, y}. Both inputs are already sorted, because they are multisets.
std::vector<std::string> difference(const std::multiset<std::string> &a,
                                    const std::multiset<std::string> &b)
{
    std::vector<std::string> result;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
    return result;
}

class RegistryInteropTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A missing or unready prefix is a skip, not a failure.
        if (!m_copy.exists())
            GTEST_SKIP() << "NIMBRA_WINE_PREFIX names no prefix made by wineboot";
        // A prefix was named but copying it failed; the copy's failure text explains why.
        ASSERT_TRUE(m_copy.ready()) << m_copy.failure();
    }

    PrefixCopy m_copy;
};

TEST_F(RegistryInteropTest, filesWineWroteAreReadAndWrittenBackByteForByte)
{
    // These are the three registry files wineboot writes in the prefix root.
    for (const char *name : {"system.reg", "user.reg", "userdef.reg"}) {
        SCOPED_TRACE(name);
        const std::string original = readHostFile(m_copy.file(name));
        WineRegistryFile file;
        ASSERT_TRUE(file.load(original, 0));
        // Every value, decoded and encoded again, gives the line Wine wrote for it.
        std::size_t values = 0;
        // Walks the loaded tree depth first with an explicit stack. The pointers stay owned by the
        // file's subkey lists.
        std::vector<WineRegistryFile::Key *> pending{&file.root()};
        while (!pending.empty()) {
            WineRegistryFile::Key *key = pending.back();
            pending.pop_back();
            for (const auto &value : file.values(*key)) {
                std::string line;
                wineregistry::appendValueLine(line, value.name, value.value);
                // value.origin points into the loaded text where the value's line begins. Only the
                // re-encoded length is compared, so a value that encodes differently fails at its
                // own line.
                ASSERT_EQ(std::string_view(value.origin, line.size()), line);
                ++values;
            }
            for (const auto &subkey : key->subkeys)
                pending.push_back(subkey.get());
        }
        // A loader that found almost nothing would pass the round trip trivially; requiring more
        // than ten values rules that out.
        EXPECT_GT(values, 10u);
        // The whole file, saved unchanged, must be the text Wine wrote.
        EXPECT_EQ(file.save(), original);
    }

    // The store sees Wine's links: the 32-bit view's shared keys lead to the 64-bit ones.
    const std::unique_ptr<Registry> registry = openPrefixRegistry(m_copy.path());
    std::unique_ptr<RegistryKey> key;
    // Opening ProfileList under Wow6432Node must land on the 64-bit key. The subkey count above
    // zero shows the key reached is the populated one, not an empty one.
    ASSERT_EQ(registry->open(RegistryHive::LocalMachine,
                             u"Software\\Wow6432Node\\Microsoft\\Windows NT\\CurrentVersion\\"
                             u"ProfileList",
                             key),
              RegistryStatus::Success);
    RegistryKeyInfo info;
    ASSERT_EQ(key->info(info), RegistryStatus::Success);
    EXPECT_GT(info.subkeyCount, 0u);
    // Opening through ClassesRoot has to reach a key wineboot wrote: the text file class's shell
    // verbs.
    EXPECT_EQ(registry->open(RegistryHive::ClassesRoot, u"txtfile\\shell", key),
              RegistryStatus::Success);
}

TEST_F(RegistryInteropTest, changesMadeHereAreExactlyWhatWineSees)
{
    // A second copy taken from the same wineboot prefix. It is left unchanged so its exports serve
    // as the "before" side of each comparison.
    const PrefixCopy untouched;
    ASSERT_TRUE(untouched.ready()) << untouched.failure();
    // The text covers two-byte and three-byte UTF-8 characters and a surrogate pair (U+1F600), so
    // both UTF-16 encoding and UTF-8 export are exercised.
    const std::u16string greeting = u"h\u00e9llo w\u00f6rld \u2713 \U0001F600";
    {
        // The registry object ends with this block, before any Wine command reads the files.
        const std::unique_ptr<Registry> registry = openPrefixRegistry(m_copy.path());
        ASSERT_TRUE(registry->writability().writable());
        std::unique_ptr<RegistryKey> key;
        // Creating the deeper path also creates NimbraInterop. The same key pointer is then
        // reopened on the parent to hold the values.
        ASSERT_EQ(registry->create(RegistryHive::CurrentUser, u"Software\\NimbraInterop\\Sub", key),
                  RegistryStatus::Success);
        ASSERT_EQ(registry->open(RegistryHive::CurrentUser, u"Software\\NimbraInterop", key),
                  RegistryStatus::Success);
        ASSERT_EQ(key->setString(u"Greeting", greeting), RegistryStatus::Success);
        // The four bytes are little-endian 42, which reg export shows as dword:0000002a.
        ASSERT_EQ(key->setValue(u"Count", {RegDword, {42, 0, 0, 0}}), RegistryStatus::Success);
        // UTF-16LE "one", NUL, "two", NUL, then the closing NUL: 18 bytes in all.
        ASSERT_EQ(key->setValue(u"List", {RegMultiSz,
                                          {'o', 0, 'n', 0, 'e', 0, 0, 0, 't', 0, 'w', 0, 'o', 0, 0,
                                           0, 0, 0}}),
                  RegistryStatus::Success);
        std::vector<std::uint8_t> blob(64);
        // The bytes are 0, 3, 6, 9, 12, 15 and so on, up to 63 * 3 = 189, so none wraps. Reg query
        // prints them starting with 000306090C0F.
        for (std::size_t i = 0; i < blob.size(); ++i)
            blob[i] = static_cast<std::uint8_t>(i * 3);
        ASSERT_EQ(key->setValue(u"Blob", {RegBinary, blob}), RegistryStatus::Success);
        ASSERT_EQ(registry->open(RegistryHive::CurrentUser, u"Control Panel\\Colors", key),
                  RegistryStatus::Success);
        // This removed value should be the only line missing from the user export.
        ASSERT_EQ(key->deleteValue(u"ActiveBorder"), RegistryStatus::Success);
        ASSERT_EQ(registry->open(RegistryHive::LocalMachine,
                                 u"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths", key),
                  RegistryStatus::Success);
        // Deleting the subkey takes its values with it. The expected difference lists its header
        // line and its two values.
        ASSERT_EQ(key->deleteKey(u"iexplore.exe"), RegistryStatus::Success);
    }

    const std::string appPaths = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";
    const auto machineBefore = untouched.exported(appPaths);
    const auto machineAfter = m_copy.exported(appPaths);
    // Nothing may have been added under App Paths; only the deleted key's three lines may be gone.
    EXPECT_EQ(difference(machineAfter, machineBefore), std::vector<std::string>{});
    EXPECT_EQ(difference(machineBefore, machineAfter),
              (std::vector<std::string>{
                      "\"Path\"=\"C:\\\\Program Files\\\\Internet Explorer;\"",
                      "@=\"C:\\\\Program Files\\\\Internet Explorer\\\\iexplore.exe\"",
                      "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App "
                      "Paths\\iexplore.exe]"}));

    const auto userBefore = untouched.exported("HKCU");
    const auto userAfter = m_copy.exported("HKCU");
    // Among the user lines, only the deleted ActiveBorder value may be missing.
    EXPECT_EQ(difference(userBefore, userAfter),
              std::vector<std::string>{"\"ActiveBorder\"=\"255 255 255\""});
    // Added lines cannot be listed exactly, because the binary values are split into continuation
    // lines whose layout is Wine's.
    const std::vector<std::string> added = difference(userAfter, userBefore);
    const std::set<std::string> addedSet(added.begin(), added.end());
    EXPECT_TRUE(addedSet.contains("[HKEY_CURRENT_USER\\Software\\NimbraInterop]"));
    EXPECT_TRUE(addedSet.contains("[HKEY_CURRENT_USER\\Software\\NimbraInterop\\Sub]"));
    EXPECT_TRUE(addedSet.contains("\"Greeting\"=\"" + toUtf8(greeting) + "\""));
    EXPECT_TRUE(addedSet.contains("\"Count\"=dword:0000002a"));
    // Nothing else was added: the rest are the lines of the two binary values.
    for (const std::string &line : added) {
        // Continuation lines of hex values start with two blanks, which the last test accepts.
        const bool ours = line.starts_with("[HKEY_CURRENT_USER\\Software\\NimbraInterop") ||
                          line.starts_with("\"Greeting\"=") || line.starts_with("\"Count\"=") ||
                          line.starts_with("\"List\"=hex(7):") ||
                          line.starts_with("\"Blob\"=hex:") || line.starts_with("  ");
        EXPECT_TRUE(ours) << line;
    }
    const std::string values = m_copy.wine("wine reg query 'HKCU\\Software\\NimbraInterop'");
    // Reg query shows a multi-string joined with \0 and binary data as upper-case hex.
    EXPECT_NE(values.find("List    REG_MULTI_SZ    one\\0two"), std::string::npos) << values;
    EXPECT_NE(values.find("Blob    REG_BINARY    000306090C0F"), std::string::npos) << values;
}

TEST_F(RegistryInteropTest, whatWineWritesIsReadHere)
{
    // Each command adds one value to the same key. The bracket in the key name and the quotes,
    // backslashes and brackets in the Quote value all need escaping in user.reg. 4294967295 is the
    // largest DWORD.
    for (const std::string &add : {std::string("/v Multi /t REG_MULTI_SZ /d 'one\\0two'"),
                                   std::string("/v Binary /t REG_BINARY /d 000102ff"),
                                   std::string("/v Expand /t REG_EXPAND_SZ /d '%SystemRoot%\\x'"),
                                   std::string("/v Number /t REG_DWORD /d 4294967295"),
                                   std::string("/v Quote /d 'say \"hi\" \\\\ [x]'")}) {
        int status = 0;
        const std::string output = m_copy.wine(
                "wine reg add 'HKCU\\Software\\FromWine\\Sub[1]' " + add + " /f", &status);
        ASSERT_EQ(status, 0) << output;
    }
    // The server writes user.reg as it exits, so waiting for that comes before the files are read.
    m_copy.wine("wineserver -w");

    const std::unique_ptr<Registry> registry = openPrefixRegistry(m_copy.path());
    std::unique_ptr<RegistryKey> key;
    // The path is spelled in different case from the one Wine created, so a key is found
    // regardless of case.
    ASSERT_EQ(registry->open(RegistryHive::CurrentUser, u"software\\fromwine\\SUB[1]", key),
              RegistryStatus::Success);
    // A missing value fails with its name and yields a default RegistryValue, so the comparisons
    // below still run.
    const auto valueOf = [&](std::u16string_view name) {
        RegistryValue value;
        EXPECT_EQ(key->value(name, value), RegistryStatus::Success) << toUtf8(name);
        return value;
    };
    EXPECT_EQ(valueOf(u"Multi"),
              (RegistryValue{RegMultiSz,
                             {'o', 0, 'n', 0, 'e', 0, 0, 0, 't', 0, 'w', 0, 'o', 0, 0, 0, 0, 0}}));
    EXPECT_EQ(valueOf(u"Binary"), (RegistryValue{RegBinary, {0, 1, 2, 0xff}}));
    EXPECT_EQ(valueOf(u"Expand"), registryString(u"%SystemRoot%\\x", RegExpandSz));
    // 4294967295 is 0xffffffff, so all four stored bytes are 0xff.
    EXPECT_EQ(valueOf(u"Number"), (RegistryValue{RegDword, {0xff, 0xff, 0xff, 0xff}}));
    // Inside the shell's single quotes both backslashes reached reg unchanged, so the value holds
    // two of them, as the C++ literal does.
    EXPECT_EQ(valueOf(u"Quote"), registryString(u"say \"hi\" \\\\ [x]"));
    // The file Wine wrote is written back unchanged.
    const std::string written = readHostFile(m_copy.file("user.reg"));
    WineRegistryFile file;
    ASSERT_TRUE(file.load(written, 0));
    // The file Wine rewrote after reg add must also survive a load and save unchanged.
    EXPECT_EQ(file.save(), written);
}

TEST_F(RegistryInteropTest, theRegistryIsReadOnlyWhileWinesServerRuns)
{
    const std::unique_ptr<Registry> registry = openPrefixRegistry(m_copy.path());
    // Writability follows the server only once it has started or ended, so this polls every 100 ms
    // for up to 20 seconds. It returns whether the wanted state was reached.
    const auto waitFor = [&](bool writable) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (registry->writability().writable() != writable &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return registry->writability().writable() == writable;
    };
    const std::string before = readHostFile(m_copy.file("user.reg"));
    // The server keeps what it inherits open, so it gets no pipe of ours.
    m_copy.wine("wineserver -p30 >/dev/null");
    ASSERT_TRUE(waitFor(false));
    // The store must name the running server as the reason it is read-only.
    EXPECT_EQ(registry->writability().reason, RegistryReadOnlyReason::ServerRunning);
    std::unique_ptr<RegistryKey> key;
    // A write is refused with AccessDenied and leaves user.reg byte for byte as it was.
    EXPECT_EQ(registry->create(RegistryHive::CurrentUser, u"Software\\WhileRunning", key),
              RegistryStatus::AccessDenied);
    EXPECT_EQ(readHostFile(m_copy.file("user.reg")), before);

    // Kill the server and wait for it to be gone before polling for write access again.
    m_copy.wine("wineserver -k");
    m_copy.wine("wineserver -w");
    ASSERT_TRUE(waitFor(true));
    // With no server running, a write succeeds, and Wine's own query then sees it.
    ASSERT_EQ(registry->create(RegistryHive::CurrentUser, u"Software\\AfterIt", key),
              RegistryStatus::Success);
    EXPECT_EQ(key->setString(u"When", u"after"), RegistryStatus::Success);
    int status = 0;
    const std::string output = m_copy.wine("wine reg query 'HKCU\\Software\\AfterIt'", &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("When    REG_SZ    after"), std::string::npos) << output;
}

TEST_F(RegistryInteropTest, whileAChangeHoldsWinesLockNoServerStartsAndWineSeesTheChange)
{
    // Taking the lock through the guard stands for a change in progress. The lock stays held until
    // held.release().
    const RegistryServerGuard guard(m_copy.path());
    RegistryServerLock held;
    ASSERT_EQ(guard.lock(held).outcome, RegistryServerGuard::LockOutcome::Held);
    // A server that finds its lock taken gives up, with Wine's status for that.
    int status = 0;
    // -f keeps wineserver in the foreground, so the exit status pclose reports is the server's
    // own.
    const std::string output = m_copy.wine("wineserver -f", &status);
    // WEXITSTATUS means something only for a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;

    // A Windows program started now waits for the lock; the change made meanwhile is what its
    // server reads.
    std::string queried;
    int queryStatus = -1;
    // The query blocks until the lock is released, so it runs on its own thread while this thread
    // makes the change.
    std::thread query([&] {
        queried = m_copy.wine("wine reg query 'HKCU\\Software\\DuringChange'", &queryStatus);
    });
    // 1.5 s gives Wine time to reach the lock. This is only timing; nothing here confirms that it
    // is waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::unique_ptr<Registry> registry = openPrefixRegistry(m_copy.path());
    const std::vector<RegistryChange> change{
            RegistryChange::setValue(RegistryHive::CurrentUser, u"Software\\DuringChange", u"When",
                                     registryString(u"during"))};
    // The change is applied while the lock is still held, so the server that starts afterwards
    // reads files that already hold it.
    EXPECT_TRUE(registry->apply(change).succeeded());
    held.release();
    // Both queried and queryStatus are written by the thread, so they are read only after the
    // join.
    query.join();
    EXPECT_EQ(queryStatus, 0) << queried;
    EXPECT_NE(queried.find("When    REG_SZ    during"), std::string::npos) << queried;
}

} // namespace
