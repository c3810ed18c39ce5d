// The file system capability as callers see it: every expectation goes through FileSystem and
// Folder, and every test runs once for each backend, on that backend's kind of test machine.

#include <TestPrefix.h>

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

// A small machine of one backend in a temporary folder, and what the tests need to build their
// fixtures in it from the host side. Paths "below C:" are written with '/'.
class FileSystemUnderTest
{
public:
    // Destroyed through this base, because the fixture holds the machine as a
    // std::unique_ptr<FileSystemUnderTest>. Destroying it also destroys the derived class's
    // members.
    virtual ~FileSystemUnderTest() = default;

    // Makes this machine the current one.
    virtual void install() const = 0;

    // The folder the machine lives in, and the Windows user it belongs to.
    virtual const std::string &path() const = 0;
    // Tests splice this name into paths below C:, as in "users/" + name + "/Desktop". The names
    // must therefore match the folders the machine really has.
    virtual const std::string &userName() const = 0;

    // The host path of a path below C:.
    virtual std::string hostPath(std::string_view belowDriveC) const = 0;

    // Callers reach this through a FileSystemUnderTest reference, so the default "x" (one byte)
    // applies even though the override declares none. Tests that check a size pass their own
    // content, such as "four" for 4 bytes. Tests write paths such as "list/a.log" without making
    // the folder first, so they rely on this creating missing parent folders.
    virtual void writeFile(std::string_view belowDriveC, std::string_view content = "x") const = 0;
    // Used with a size beyond 32 bits, to show that sizes keep all 64 bits without writing that
    // much data.
    virtual void writeSparseFile(std::string_view belowDriveC, std::uint64_t size) const = 0;
    // Takes nested paths such as "kinds/sub" in a single call.
    virtual void makeFolder(std::string_view belowDriveC) const = 0;
    // The target is a host path written as given. It is absolute for the outside folder, or
    // relative like "target.txt" beside the link; "nothing-here" leaves the link dangling.
    virtual void makeLink(std::string_view belowDriveC, const std::string &target) const = 0;
    // Tests expect the file to then report AttributeReadOnly and to refuse deletion.
    virtual void makeReadOnly(std::string_view belowDriveC) const = 0;
    // Seconds count from the Unix epoch and may be negative. Nanoseconds are the part within that
    // second.
    virtual void setLastWriteTime(std::string_view belowDriveC, std::int64_t seconds,
                                  long nanoseconds) const = 0;
    // False when the host keeps no DOS attribute records.
    virtual bool setDosAttributeRecord(std::string_view belowDriveC,
                                       std::string_view record) const = 0;

    // A file and a folder in the machine's folder outside drive C:, for links that must never be
    // followed; makeTopFolder returns the folder's host path.
    virtual void writeTopFile(std::string_view name, std::string_view content) const = 0;
    // Also called with a nested name such as "outside/folder", after the outer folder already
    // exists.
    virtual std::string makeTopFolder(std::string_view name) const = 0;
};

// Forwards every call unchanged to one TestPrefix. Another backend needs its own implementation
// and a row in backends().
class PrefixFileSystemUnderTest final : public FileSystemUnderTest
{
public:
    // Until this runs, Machine::current() does not return this machine.
    void install() const override { m_prefix.install(); }
    const std::string &path() const override { return m_prefix.path(); }
    const std::string &userName() const override { return m_prefix.userName(); }
    std::string hostPath(std::string_view belowDriveC) const override
    {
        return m_prefix.hostPath(belowDriveC);
    }
    void writeFile(std::string_view belowDriveC, std::string_view content) const override
    {
        m_prefix.writeFile(belowDriveC, content);
    }
    void writeSparseFile(std::string_view belowDriveC, std::uint64_t size) const override
    {
        m_prefix.writeSparseFile(belowDriveC, size);
    }
    void makeFolder(std::string_view belowDriveC) const override
    {
        m_prefix.makeFolder(belowDriveC);
    }
    void makeLink(std::string_view belowDriveC, const std::string &target) const override
    {
        m_prefix.makeLink(belowDriveC, target);
    }
    void makeReadOnly(std::string_view belowDriveC) const override
    {
        m_prefix.makeReadOnly(belowDriveC);
    }
    void setLastWriteTime(std::string_view belowDriveC, std::int64_t seconds,
                          long nanoseconds) const override
    {
        m_prefix.setLastWriteTime(belowDriveC, seconds, nanoseconds);
    }
    bool setDosAttributeRecord(std::string_view belowDriveC, std::string_view record) const override
    {
        return m_prefix.setDosAttributeRecord(belowDriveC, record);
    }
    void writeTopFile(std::string_view name, std::string_view content) const override
    {
        m_prefix.writeTopFile(name, content);
    }
    std::string makeTopFolder(std::string_view name) const override
    {
        return m_prefix.makeTopFolder(name);
    }

private:
    // Default-constructed each time the backend's make() runs, so every test gets a new one. It
    // lives exactly as long as the fixture's m_machine.
    TestPrefix m_prefix;
};

// One backend: the name shown in test names, and a factory that builds a fresh machine for each
// test.
struct Backend
{
    // Becomes the start of every parameterised test name. It must therefore use only letters,
    // digits and underscores, as googletest requires for names.
    const char *name;
    // Called once per test in SetUp. The fixture owns the result.
    std::function<std::unique_ptr<FileSystemUnderTest>()> make;
};

// Names the row in test listings.
void PrintTo(const Backend &row, std::ostream *out)
{
    *out << row.name;
}

// A function-local static, built on the first call. The test registrations at namespace scope can
// use it without depending on the order in which static variables are initialised.
const std::vector<Backend> &backends()
{
    static const std::vector<Backend> all = {
            {"WinePrefix",
             [] {
                 return std::make_unique<PrefixFileSystemUnderTest>();
             }},
    };
    return all;
}

// The fixture of every test: a fresh machine of the backend under test, installed as current.
class FileSystemContractBase : public testing::Test
{
protected:
    // The machine is made and installed before the test body runs. fileSystem() reads whatever
    // machine is current, so every call in a test reaches this backend.
    void SetUp() override
    {
        m_machine = backend().make();
        m_machine->install();
    }

    // Supplied by the parameterised subclasses from GetParam. It is only called from SetUp, after
    // construction, so the virtual call reaches the subclass.
    virtual const Backend &backend() const = 0;

    // Goes through the installed machine rather than m_machine, so tests exercise the file system
    // as any caller of Machine::current() would.
    const FileSystem &fileSystem() const { return Machine::current().fileSystem(); }
    // Host-side helpers for building fixtures. These bypass the file system under test.
    const FileSystemUnderTest &machine() const { return *m_machine; }

    // The Windows spelling of a path below C:, '/' written as '\'.
    static std::u16string onC(std::string_view belowDriveC)
    {
        // For example, "attributes/plain.txt" becomes u"C:\\attributes\\plain.txt", and an empty
        // path gives u"C:\\".
        std::u16string path = u"C:\\" + fromUtf8(belowDriveC);
        std::replace(path.begin(), path.end(), u'/', u'\\');
        return path;
    }

    // Sorted so that expectations do not depend on listing order. Sorting compares UTF-16 code
    // units, so u"B.LOG" (0x42) comes before u"a.log" (0x61).
    static std::vector<std::u16string> names(const std::vector<DirectoryEntry> &entries)
    {
        std::vector<std::u16string> result;
        for (const DirectoryEntry &entry : entries)
            result.push_back(entry.name);
        // Without this sort, comparisons against the fixed expected vectors would depend on the
        // host's listing order.
        std::sort(result.begin(), result.end());
        return result;
    }

    // Exact, case-sensitive match; the first match wins. The pointer points into entries and is
    // valid only while that vector lives. Returns nullptr when nothing matches.
    static const DirectoryEntry *find(const std::vector<DirectoryEntry> &entries,
                                      std::u16string_view name)
    {
        for (const DirectoryEntry &entry : entries) {
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }

private:
    // Owned per test and replaced in each SetUp.
    std::unique_ptr<FileSystemUnderTest> m_machine;
};

// The tests of one behaviour, run for each backend.
class FileSystemContract :
    public FileSystemContractBase,
    public testing::WithParamInterface<Backend>
{
protected:
    // The single parameter of these tests is the backend itself.
    const Backend &backend() const override { return GetParam(); }
};

// Gives names like FileSystemContract.SomeTest/WinePrefix.
std::string backendName(const testing::TestParamInfo<Backend> &info)
{
    return info.param.name;
}

// The tests of a table of cases, run for each backend and each row.
template<typename Row>
class FileSystemTable :
    public FileSystemContractBase,
    public testing::WithParamInterface<std::tuple<Backend, Row>>
{
protected:
    // The backend is the first element of the Combine tuple, and the table row is the second.
    const Backend &backend() const override { return std::get<0>(this->GetParam()); }
    // Returned by reference into the parameter that googletest keeps for the test's lifetime.
    const Row &tableRow() const { return std::get<1>(this->GetParam()); }
};

template<typename Row>
std::string backendAndRow(const testing::TestParamInfo<std::tuple<Backend, Row>> &info)
{
    // Rows hold characters such as '\\' and ':' that googletest refuses in names, so the index is
    // used instead. The index counts over the whole backend-by-row product; with one backend,
    // "WinePrefix_3" is the fourth row.
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
}

// --- Windows path to host path -------------------------------------------------------------

struct PathCase
{
    std::string windowsPath; // "<user>" stands for the prefix's user name
    std::string expected;    // below drive_c; "-" for no host path at all
};

void PrintTo(const PathCase &row, std::ostream *out)
{
    *out << row.windowsPath << " -> " << row.expected;
}

class HostPaths : public FileSystemTable<PathCase>
{};

// The files and the link give the case-insensitive lookup real host entries whose own spelling
// must come back.
TEST_P(HostPaths, ResolveLikeWine)
{
    // Lower-case on the host, so the upper-case rows must find it through case-insensitive lookup.
    machine().writeFile("windows/system32/notepad.exe");
    // Stored as "Log.TXT", so a lookup of "log.txt" must return the host's spelling.
    machine().writeFile("users/" + machine().userName() + "/Temp/Log.TXT");
    const std::string outside = machine().makeTopFolder("outside");
    // Desktop leads outside drive_c. The ".." row shows it is never followed.
    machine().makeLink("users/" + machine().userName() + "/Desktop", outside);

    // Replaces every "<user>", searching from the start again after each replacement.
    auto substitute = [&](std::string text) {
        const std::string marker = "<user>";
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker))
            text.replace(at, marker.size(), machine().userName());
        return text;
    };
    // Stays empty for "-" rows; hostPath is expected to return an empty string when there is no
    // host path.
    std::string expected;
    if (tableRow().expected != "-") {
        expected = machine().hostPath(substitute(tableRow().expected));
        // The host path of a folder may end in '/', as for the empty path of the "C:" and "c:\\"
        // rows. The file system's answer is compared without that slash.
        if (expected.back() == '/')
            expected.pop_back();
    }
    // Both sides go through the same substitution, so "<user>" rows hold on any prefix.
    EXPECT_EQ(fileSystem().hostPath(fromUtf8(substitute(tableRow().windowsPath))), expected);
}

// Existing parts take the host's spelling, and missing parts stay as written. A trailing slash is
// dropped, and so are trailing dots and spaces, as in "system32.. ". "." and ".." are applied
// lexically, and ".." above the root stays at C:. The "\\\\?\\" prefix is accepted. An unknown
// drive, a non-letter drive, a relative path or a path without a drive gives no host path.
INSTANTIATE_TEST_SUITE_P(
        Table, HostPaths,
        testing::Combine(
                testing::ValuesIn(backends()),
                testing::Values(
                        PathCase{"C:\\windows\\system32\\notepad.exe",
                                 "windows/system32/notepad.exe"},
                        PathCase{"c:\\WINDOWS\\SYSTEM32\\NOTEPAD.EXE",
                                 "windows/system32/notepad.exe"},
                        PathCase{"C:/Windows/System32/", "windows/system32"},
                        PathCase{"C:\\USERS\\<user>\\temp\\log.txt", "users/<user>/Temp/Log.TXT"},
                        // ".." goes lexically, before the Desktop link could lead elsewhere.
                        PathCase{"C:\\Users\\<user>\\Desktop\\..\\Temp", "users/<user>/Temp"},
                        PathCase{"C:\\..\\..\\windows\\.\\system32", "windows/system32"},
                        PathCase{"C:\\windows\\system32.. ", "windows/system32"},
                        PathCase{"C:\\nonexist\\a.txt", "nonexist/a.txt"},
                        PathCase{"C:\\WINDOWS\\New Folder\\Sub\\X.Txt",
                                 "windows/New Folder/Sub/X.Txt"},
                        PathCase{"C:\\windows\\system32\\notepad.exe\\deeper",
                                 "windows/system32/notepad.exe/deeper"},
                        PathCase{"C:", ""}, PathCase{"c:\\", ""},
                        PathCase{"\\\\?\\C:\\Windows", "windows"},
                        PathCase{"Q:\\windows", "-"},       // no such drive
                        PathCase{"windows\\system32", "-"}, // relative
                        PathCase{"\\windows", "-"},         // no drive
                        PathCase{"1:\\windows", "-"})),
        backendAndRow<PathCase>);

// Needs a host that can hold two names differing only in case.
TEST_P(FileSystemContract, ExactSpellingWinsOverOtherCaseElseFirstListedEntry)
{
    machine().writeFile("mixed/File.TXT", "upper");
    machine().writeFile("mixed/file.txt", "lower");
    // An exact spelling always picks its own file, whichever the host lists first.
    EXPECT_EQ(fileSystem().hostPath(u"C:\\mixed\\File.TXT"), machine().hostPath("mixed/File.TXT"));
    EXPECT_EQ(fileSystem().hostPath(u"C:\\mixed\\file.txt"), machine().hostPath("mixed/file.txt"));

    // Any other spelling takes whichever of the two the host's folder lists first.
    std::vector<std::string> hostOrder;
    // Reads the host's own order, so the expectation follows whatever the host folder gives.
    for (const auto &entry : std::filesystem::directory_iterator(machine().hostPath("mixed")))
        hostOrder.push_back(entry.path().filename().string());
    // Stops here, before front() is used on a listing that does not hold the two files.
    ASSERT_EQ(hostOrder.size(), 2u);
    // "FILE.txt" matches neither exactly, so the first listed match decides.
    EXPECT_EQ(fileSystem().hostPath(u"C:\\MIXED\\FILE.txt"),
              machine().hostPath("mixed/" + hostOrder.front()));
}

// Case folding beyond ASCII: "Ä" matches "ä", "ΣΟΦΙΑ" matches "σοφια", and "txt" matches "TXT".
TEST_P(FileSystemContract, NamesMatchWithUnicodeCaseFolding)
{
    machine().writeFile("Ärger/ΣΟΦΙΑ.txt");
    // The host spelling of every part comes back.
    EXPECT_EQ(fileSystem().hostPath(u"C:\\ärger\\σοφια.TXT"),
              machine().hostPath("Ärger/ΣΟΦΙΑ.txt"));
}

// --- Host path to Windows path -------------------------------------------------------------

TEST_P(FileSystemContract, HostPathsMapBackThroughTheDeepestDriveRoot)
{
    // Each Windows path starts with "C:" only when the host path lies below drive_c. Anything else
    // falls back to Z:.
    const std::string user = machine().userName();
    const std::string outside = machine().makeTopFolder("outside");
    machine().makeLink("users/" + user + "/Desktop", outside);
    // The host folder of drive C:, from the empty path below it.
    const std::string driveC = machine().hostPath("");

    EXPECT_EQ(fileSystem().windowsPath(driveC), u"C:\\");
    EXPECT_EQ(fileSystem().windowsPath(machine().hostPath("windows/system32")),
              u"C:\\windows\\system32");
    // A host path reached through the machine's dosdevices/c: entry still maps to C:.
    EXPECT_EQ(fileSystem().windowsPath(machine().path() + "/dosdevices/c:/windows"),
              u"C:\\windows");
    // Host paths need not exist; the mapping is lexical.
    EXPECT_EQ(fileSystem().windowsPath(machine().hostPath("nonexist/q.txt")),
              u"C:\\nonexist\\q.txt");
    // "." is dropped and "temp/.." cancels, before the path is mapped.
    EXPECT_EQ(fileSystem().windowsPath(machine().hostPath("windows/./temp/../system32")),
              u"C:\\windows\\system32");
    // The link is not resolved: the path stays below C:.
    EXPECT_EQ(fileSystem().windowsPath(machine().hostPath("users/" + user + "/Desktop/y")),
              fromUtf8("C:\\users\\" + user + "\\Desktop\\y"));
    // Outside drive_c only Z: (the host root) holds the path.
    std::u16string onZ = u"Z:" + fromUtf8(outside + "/x");
    // For an outside folder at, say, /t/p/outside, this gives u"Z:\\t\\p\\outside\\x".
    std::replace(onZ.begin(), onZ.end(), u'/', u'\\');
    EXPECT_EQ(fileSystem().windowsPath(outside + "/x"), onZ);
}

TEST_P(FileSystemContract, WindowsPathOfTheHostRootIsZ)
{
    // Z: is the host root, so "/" is its root and any absolute host path has a Z: spelling, even a
    // missing one.
    EXPECT_EQ(fileSystem().windowsPath("/"), u"Z:\\");
    EXPECT_EQ(fileSystem().windowsPath("/no-such-folder-here/q"), u"Z:\\no-such-folder-here\\q");
}

// --- Drives --------------------------------------------------------------------------------

TEST_P(FileSystemContract, ListsTheDrivesInLetterOrder)
{
    // This machine has exactly two drives, listed by letter: C: on the machine's drive_c, then Z:
    // on the host root.
    const std::vector<Drive> drives = fileSystem().drives();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].letter, u'C');
    EXPECT_EQ(drives[0].type, DriveType::Fixed);
    EXPECT_EQ(drives[0].hostFolder, machine().path() + "/drive_c");
    EXPECT_EQ(drives[1].letter, u'Z');
    EXPECT_EQ(drives[1].hostFolder, "/");
    // Drive letters are accepted in either case.
    EXPECT_EQ(fileSystem().driveType(u'c'), DriveType::Fixed);
    EXPECT_EQ(fileSystem().driveType(u'C'), DriveType::Fixed);
    // An unknown letter and a character that is not a letter both get NoRootDirectory.
    EXPECT_EQ(fileSystem().driveType(u'Q'), DriveType::NoRootDirectory);
    EXPECT_EQ(fileSystem().driveType(u'?'), DriveType::NoRootDirectory);
}

// --- Attributes, sizes, times --------------------------------------------------------------

struct AttributeCase
{
    // Shown as the row's name in test listings.
    const char *what;
    // The file's name inside the attributes folder. A leading dot alone makes it hidden.
    std::string name;
    std::string dosAttributeRecord; // empty: none stored
    // Whether the file is made read-only after any record is stored.
    bool readOnly;
    // The attribute bits that both entry() and a listing must report.
    std::uint32_t expected;
};

void PrintTo(const AttributeCase &row, std::ostream *out)
{
    *out << row.what;
}

class Attributes : public FileSystemTable<AttributeCase>
{};

// Each row runs on a fresh machine, so the attributes folder holds only this row's file.
TEST_P(Attributes, ComeFromModeNameAndDosAttributeRecord)
{
    const AttributeCase &row = tableRow();
    const std::string path = "attributes/" + row.name;
    // Four bytes, so the size checks below see 4.
    machine().writeFile(path, "four");
    // The record is stored while the file is still writable. makeReadOnly comes after.
    if (!row.dosAttributeRecord.empty() &&
        !machine().setDosAttributeRecord(path, row.dosAttributeRecord))
        GTEST_SKIP() << "the host file system keeps no user extended attributes";
    if (row.readOnly)
        machine().makeReadOnly(path);

    // The lookup by path and the folder listing must agree on attributes and size.
    const std::optional<DirectoryEntry> byPath = fileSystem().entry(onC(path));
    ASSERT_TRUE(byPath.has_value());
    EXPECT_EQ(byPath->attributes, row.expected);
    // The name is returned as the host spells it.
    EXPECT_EQ(byPath->name, fromUtf8(row.name));
    EXPECT_EQ(byPath->size, 4u);

    const std::unique_ptr<Folder> folder = fileSystem().openFolder(u"C:\\attributes");
    ASSERT_NE(folder, nullptr);
    // The folder holds only this row's file, hence exactly one entry.
    const std::vector<DirectoryEntry> listed = folder->list(u"*");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].attributes, row.expected);
    EXPECT_EQ(listed[0].size, 4u);
}

// The record is hex text with "0x" or "0X", and only hidden (0x2) and system (0x4) are taken.
// "0X1026" is 0x1000|0x20|0x4|0x2, so it gives hidden and system. "0x11" is read-only plus
// directory, so it gives nothing. "0x100000004" exceeds 32 bits and counts as no record, as do
// text without hex digits and raw binary bytes. Read-only comes only from the mode, and a leading
// dot adds hidden.
INSTANTIATE_TEST_SUITE_P(
        Table, Attributes,
        testing::Combine(
                testing::ValuesIn(backends()),
                testing::Values(
                        AttributeCase{"plain file", "plain.txt", "", false, AttributeNormal},
                        AttributeCase{"dot file", ".profile", "", false, AttributeHidden},
                        AttributeCase{"read-only file", "locked.txt", "", true, AttributeReadOnly},
                        AttributeCase{"read-only dot file", ".locked", "", true,
                                      AttributeReadOnly | AttributeHidden},
                        AttributeCase{"system", "sys.dat", "0x4", false, AttributeSystem},
                        AttributeCase{"hidden", "h.dat", "0x2", false, AttributeHidden},
                        // Wine writes and shows only hidden and system of the record.
                        AttributeCase{"offline, not shown", "o.dat", "0x1000", false,
                                      AttributeNormal},
                        AttributeCase{"archive, not shown", "a.dat", "0x20", false,
                                      AttributeNormal},
                        AttributeCase{"several, upper-case hex", "s.dat", "0X1026", false,
                                      AttributeHidden | AttributeSystem},
                        AttributeCase{"with a terminating zero", "z.dat", std::string("0x4\0", 4),
                                      false, AttributeSystem},
                        AttributeCase{"record on a read-only file", "rs.dat", "0x6", true,
                                      AttributeReadOnly | AttributeHidden | AttributeSystem},
                        AttributeCase{"read-only and directory bits are not taken", "rd.dat",
                                      "0x11", false, AttributeNormal},
                        AttributeCase{"garbage", "g.dat", "hello", false, AttributeNormal},
                        AttributeCase{"prefix without digits", "p.dat", "0x", false,
                                      AttributeNormal},
                        AttributeCase{"too large", "l.dat", "0x100000004", false, AttributeNormal},
                        AttributeCase{"binary record", "b.dat", std::string("\x04\x00\x00\x00", 4),
                                      false, AttributeNormal})),
        backendAndRow<AttributeCase>);

// One folder holds each kind of entry the listing can report: folder, hidden folder, file, and
// links to a folder, to a file and to nothing.
TEST_P(FileSystemContract, FoldersAndLinksReportTheirKind)
{
    machine().makeFolder("kinds/sub");
    machine().makeFolder("kinds/.cache");
    machine().writeFile("kinds/target.txt", "12345");
    // An absolute target, to a folder.
    machine().makeLink("kinds/to-folder", machine().hostPath("kinds/sub"));
    // A relative target, resolved beside the link.
    machine().makeLink("kinds/to-file", "target.txt");
    machine().makeLink("kinds/dangling", "nothing-here");

    const std::unique_ptr<Folder> folder = fileSystem().openFolder(u"C:\\kinds");
    ASSERT_NE(folder, nullptr);
    // "*.*" also matches names without a dot, such as "sub", as on Windows.
    const std::vector<DirectoryEntry> entries = folder->list(u"*.*");
    EXPECT_EQ(names(entries),
              (std::vector<std::u16string>{u".cache", u"dangling", u"sub", u"target.txt",
                                           u"to-file", u"to-folder"}));
    // Links report AttributeReparsePoint with size 0, plus AttributeDirectory only when the target
    // is a folder. A dangling link reports like a link to a file. A leading dot hides a folder
    // too.
    struct Expected
    {
        std::u16string name;
        std::uint32_t attributes;
        std::uint64_t size;
    };
    for (const Expected &expected :
         {Expected{u"sub", AttributeDirectory, 0},
          Expected{u".cache", AttributeDirectory | AttributeHidden, 0},
          Expected{u"target.txt", AttributeNormal, 5},
          Expected{u"to-folder", AttributeReparsePoint | AttributeDirectory, 0},
          Expected{u"to-file", AttributeReparsePoint, 0},
          Expected{u"dangling", AttributeReparsePoint, 0}}) {
        // ASSERT inside the loop ends the test at the first missing name.
        const DirectoryEntry *listed = find(entries, expected.name);
        ASSERT_NE(listed, nullptr) << toUtf8(expected.name);
        EXPECT_EQ(listed->attributes, expected.attributes) << toUtf8(expected.name);
        EXPECT_EQ(listed->size, expected.size) << toUtf8(expected.name);
        // A lookup by path must report the same attributes as the listing, links included.
        const std::optional<DirectoryEntry> byPath =
                fileSystem().entry(u"C:\\kinds\\" + expected.name);
        ASSERT_TRUE(byPath.has_value()) << toUtf8(expected.name);
        EXPECT_EQ(byPath->attributes, expected.attributes) << toUtf8(expected.name);
    }
    // A missing name and an unknown drive both give no entry.
    EXPECT_FALSE(fileSystem().entry(u"C:\\kinds\\missing").has_value());
    EXPECT_FALSE(fileSystem().entry(u"Q:\\kinds").has_value());
    // The drive root itself has an entry, and it is a folder.
    const std::optional<DirectoryEntry> root = fileSystem().entry(u"C:\\");
    ASSERT_TRUE(root.has_value());
    EXPECT_TRUE(root->isDirectory());
}

TEST_P(FileSystemContract, SparseFileReportsItsFullSize)
{
    // 5 GiB is 5 × 2^30 = 5368709120, above 2^32 = 4294967296. A size kept in 32 bits would wrap
    // to 1073741824.
    machine().writeSparseFile("big/five.bin", 5368709120ULL);
    const std::optional<DirectoryEntry> entry = fileSystem().entry(u"C:\\big\\five.bin");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->size, 5368709120ULL);
    // The listing must report the same 64-bit size as the lookup by path.
    const std::vector<DirectoryEntry> listed = fileSystem().openFolder(u"C:\\big")->list(u"*");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].size, 5368709120ULL);
}

// FileTime counts 100 ns ticks. Sub-tick nanoseconds are dropped and the Unix epoch is offset by
// fileTimeUnixEpoch.
TEST_P(FileSystemContract, LastWriteTimeKeepsFullPrecision)
{
    struct TimeCase
    {
        std::int64_t seconds;
        long nanoseconds;
        FileTime expected;
    };
    // First row: 1614834367 s × 10^7 + 123456789 ns / 100 = 16148343671234567 ticks, where the 89
    // ns below one tick are dropped. Adding the epoch offset gives the expected value. Third row:
    // one day before 1970 is 864000000000 ticks back, and 500 ns adds 5 ticks forward within that
    // second.
    const TimeCase cases[] = {
            {1614834367, 123456789, 132593079671234567ULL}, // 2021-03-04 05:06:07.123456789 UTC
            {0, 0, fileTimeUnixEpoch},
            {-86400, 500, fileTimeUnixEpoch - 864000000000ULL + 5},
    };
    machine().writeFile("time.txt");
    for (const TimeCase &row : cases) {
        // The same file is rewritten for each row, and each row is checked both by path and by
        // listing.
        machine().setLastWriteTime("time.txt", row.seconds, row.nanoseconds);
        const std::optional<DirectoryEntry> entry = fileSystem().entry(u"C:\\time.txt");
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->lastWriteTime, row.expected) << row.seconds;
        // The file name serves as the pattern, so the listing holds just this file.
        EXPECT_EQ(fileSystem().openFolder(u"C:\\")->list(u"time.txt").at(0).lastWriteTime,
                  row.expected);
    }
}

TEST_P(FileSystemContract, CurrentTimeIsUtcInFileTimeTicks)
{
    // The host clock, cut to whole seconds since the Unix epoch, then converted to ticks.
    const auto sinceUnixEpoch = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
    const FileTime expected = fileTimeUnixEpoch + static_cast<FileTime>(sinceUnixEpoch.count()) *
                                                          fileTimeTicksPerSecond;
    const FileTime now = fileSystem().currentTime();
    // A ten-second window each way covers the cut to whole seconds and the time between the two
    // clock readings.
    EXPECT_GE(now + 10 * fileTimeTicksPerSecond, expected);
    EXPECT_LE(now, expected + 10 * fileTimeTicksPerSecond);
}

// --- Listing -------------------------------------------------------------------------------

TEST_P(FileSystemContract, ListingFiltersByWildcardWithoutDotEntries)
{
    // Case and a second extension test the pattern. "a.log.1" ends in ".1", so "*.log" does not
    // match it.
    for (const char *name : {"a.log", "B.LOG", "c.txt", "README", "a.log.1"})
        machine().writeFile(std::string("list/") + name);
    // The drive letter and folder are spelled in other cases than on the host.
    const std::unique_ptr<Folder> folder = fileSystem().openFolder(u"c:\\LIST");
    ASSERT_NE(folder, nullptr);
    // Matching ignores case, so "B.LOG" counts.
    EXPECT_EQ(names(folder->list(u"*.log")), (std::vector<std::u16string>{u"B.LOG", u"a.log"}));
    // "*." matches only names with no extension, here "README".
    EXPECT_EQ(names(folder->list(u"*.")), (std::vector<std::u16string>{u"README"}));
    // The count must equal every file written. Listings never hold "." or "..".
    EXPECT_EQ(folder->list(u"*.*").size(), 5u);
    EXPECT_TRUE(folder->list(u"nothing*").empty());
}

TEST_P(FileSystemContract, ListingTheSameFolderTwiceGivesEverythingBothTimes)
{
    // Fifty entries, so the second list call must start over from the beginning, not go on from
    // where the first one ended.
    for (int i = 0; i < 50; ++i)
        machine().writeFile("twice/f" + std::to_string(i));
    const std::unique_ptr<Folder> folder = fileSystem().openFolder(u"C:\\twice");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->list(u"*").size(), 50u);
    EXPECT_EQ(folder->list(u"*").size(), 50u);
}

TEST_P(FileSystemContract, OpenFolderRefusesFilesAndMissingPaths)
{
    machine().writeFile("file.txt");
    // A file is not a folder, and missing paths and unknown drives give nullptr.
    EXPECT_EQ(fileSystem().openFolder(u"C:\\file.txt"), nullptr);
    EXPECT_EQ(fileSystem().openFolder(u"C:\\missing"), nullptr);
    EXPECT_EQ(fileSystem().openFolder(u"Q:\\"), nullptr);
    // The drive root can be opened.
    EXPECT_NE(fileSystem().openFolder(u"C:\\"), nullptr);
}

// --- Deleting, and never through a link ----------------------------------------------------

TEST_P(FileSystemContract, FolderNeverEntersOrRemovesALinkToAFolder)
{
    // The outside folder holds a file that must survive everything done through the link.
    const std::string outside = machine().makeTopFolder("outside");
    machine().writeTopFile("outside/keep.txt", "precious");
    machine().makeFolder("work");
    machine().makeLink("work/escape", outside);

    const std::unique_ptr<Folder> work = fileSystem().openFolder(u"C:\\work");
    ASSERT_NE(work, nullptr);
    // A link to a folder is neither entered nor removed, whether through the Folder or by path.
    EXPECT_EQ(work->openSubfolder(u"escape"), nullptr);
    EXPECT_FALSE(work->removeSubfolder(u"escape"));
    EXPECT_FALSE(fileSystem().removeDirectory(u"C:\\work\\escape"));
    EXPECT_TRUE(TestPrefix::exists(outside + "/keep.txt"));
    // The link itself stays; only a refusal is expected.
    EXPECT_TRUE(TestPrefix::exists(machine().hostPath("work/escape")));
}

TEST_P(FileSystemContract, DeletingALinkToAFileLeavesTheTarget)
{
    const std::string outside = machine().makeTopFolder("outside");
    machine().writeTopFile("outside/keep.txt", "precious");
    // The work folder is never made here, so makeLink must make it.
    machine().makeLink("work/link.txt", outside + "/keep.txt");
    machine().makeLink("work/second.txt", outside + "/keep.txt");

    const std::unique_ptr<Folder> work = fileSystem().openFolder(u"C:\\work");
    ASSERT_NE(work, nullptr);
    // Deleting a link removes only the link, whether by name in a Folder or by path.
    EXPECT_TRUE(work->deleteFile(u"link.txt"));
    // Spelled in other cases, the path still resolves to the link.
    EXPECT_TRUE(fileSystem().deleteFile(u"C:\\WORK\\second.TXT"));
    EXPECT_FALSE(TestPrefix::exists(machine().hostPath("work/link.txt")));
    EXPECT_FALSE(TestPrefix::exists(machine().hostPath("work/second.txt")));
    EXPECT_TRUE(TestPrefix::exists(outside + "/keep.txt"));
}

// The listing saw a real folder. By the time openSubfolder runs it is a link, and the check at
// open time must catch it.
TEST_P(FileSystemContract, SubfolderSwappedForALinkAfterListingIsNotEntered)
{
    const std::string outside = machine().makeTopFolder("outside");
    machine().writeTopFile("outside/keep.txt", "precious");
    machine().writeFile("work/sub/old.tmp");

    const std::unique_ptr<Folder> work = fileSystem().openFolder(u"C:\\work");
    ASSERT_NE(work, nullptr);
    const std::vector<DirectoryEntry> listed = work->list(u"*");
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_TRUE(listed[0].isDirectory());

    // Replaced on the host after the listing, so the listed entry is out of date.
    std::filesystem::remove_all(machine().hostPath("work/sub"));
    machine().makeLink("work/sub", outside);
    // Refused although the listing said folder.
    EXPECT_EQ(work->openSubfolder(u"sub"), nullptr);
    EXPECT_FALSE(work->removeSubfolder(u"sub"));
    EXPECT_TRUE(TestPrefix::exists(outside + "/keep.txt"));
}

// An open Folder keeps acting on the folder it opened, not on whatever its path names later.
TEST_P(FileSystemContract, OpenFolderStaysWithItsFolderWhenThePathChanges)
{
    const std::string outside = machine().makeTopFolder("outside");
    machine().writeTopFile("outside/victim.txt", "precious");
    machine().writeFile("work/sub/victim.txt", "junk");

    const std::unique_ptr<Folder> work = fileSystem().openFolder(u"C:\\work");
    ASSERT_NE(work, nullptr);
    // Opened before the swap below.
    const std::unique_ptr<Folder> sub = work->openSubfolder(u"sub");
    ASSERT_NE(sub, nullptr);
    // Someone renames the folder and puts a link to the outside in its place.
    std::filesystem::rename(machine().hostPath("work/sub"), machine().hostPath("work/moved"));
    machine().makeLink("work/sub", outside);

    // Succeeds on the file in the renamed folder and leaves the outside file alone.
    EXPECT_TRUE(sub->deleteFile(u"victim.txt"));
    EXPECT_TRUE(TestPrefix::exists(outside + "/victim.txt"));
    EXPECT_FALSE(TestPrefix::exists(machine().hostPath("work/moved/victim.txt")));
}

// Every refusal is checked first, with everything in place. Then the same entries are removed in
// an order that works: "full" only after its inner file is gone.
TEST_P(FileSystemContract, DeleteAndRemoveDoOnlyWhatTheirNameSays)
{
    machine().writeFile("work/file.txt");
    machine().writeFile("work/full/inner.txt");
    machine().makeFolder("work/empty");
    machine().writeFile("work/locked.txt");
    machine().makeReadOnly("work/locked.txt");

    const std::unique_ptr<Folder> work = fileSystem().openFolder(u"C:\\work");
    ASSERT_NE(work, nullptr);
    EXPECT_FALSE(work->deleteFile(u"empty"));         // a folder is not a file
    EXPECT_FALSE(work->removeSubfolder(u"file.txt")); // a file is not a folder
    EXPECT_FALSE(work->removeSubfolder(u"full"));     // not empty
    // Read-only files cannot be deleted, both through a Folder and by path.
    EXPECT_FALSE(work->deleteFile(u"locked.txt"));    // read-only, as on Windows
    EXPECT_FALSE(work->deleteFile(u"missing.txt"));
    EXPECT_FALSE(fileSystem().deleteFile(u"C:\\work\\empty"));
    EXPECT_FALSE(fileSystem().removeDirectory(u"C:\\work\\full"));
    EXPECT_FALSE(fileSystem().deleteFile(u"C:\\work\\locked.txt"));
    // The drive root can never be removed.
    EXPECT_FALSE(fileSystem().removeDirectory(u"C:\\"));
    EXPECT_FALSE(fileSystem().deleteFile(u"Q:\\work\\file.txt"));
    // After the refusals, nothing has changed on the host.
    EXPECT_TRUE(TestPrefix::exists(machine().hostPath("work/empty")));
    EXPECT_TRUE(TestPrefix::exists(machine().hostPath("work/full/inner.txt")));
    EXPECT_TRUE(TestPrefix::exists(machine().hostPath("work/locked.txt")));

    // The same Folder that refused before still works.
    EXPECT_TRUE(work->removeSubfolder(u"empty"));
    EXPECT_TRUE(work->deleteFile(u"file.txt"));
    // Paths by any case reach the host names, and "FULL" can go once its file is deleted.
    EXPECT_TRUE(fileSystem().deleteFile(u"C:\\Work\\Full\\Inner.txt"));
    EXPECT_TRUE(fileSystem().removeDirectory(u"C:\\work\\FULL"));
    EXPECT_FALSE(TestPrefix::exists(machine().hostPath("work/empty")));
    EXPECT_FALSE(TestPrefix::exists(machine().hostPath("work/file.txt")));
    EXPECT_FALSE(TestPrefix::exists(machine().hostPath("work/full")));
}

// What one entry of a folder is, for the tests that change it between listing and deleting.
enum class EntryKind {
    File,
    ReadOnlyFile,
    FolderWithFile,
    LinkToOutsideFile,
    LinkToOutsideFolder,
    Missing
};

struct ListedDeleteCase
{
    // Shown as the row's name in test listings.
    const char *what;
    EntryKind listedAs; // what the entry was when the folder was listed
    EntryKind nowIs;    // what it is when the listed entry is deleted
    // The expected result of deleteListedFile, and so whether the entry is gone afterwards.
    bool deleted;
};

void PrintTo(const ListedDeleteCase &row, std::ostream *out)
{
    *out << row.what;
}

class DeletingListedEntries : public FileSystemTable<ListedDeleteCase>
{
protected:
    // The base SetUp runs first, so the machine exists and is current before the host-side
    // fixtures are made.
    void SetUp() override
    {
        FileSystemTable::SetUp();
        // An outside file and an outside folder with a file, none of which any row may touch.
        m_outside = machine().makeTopFolder("outside");
        machine().makeTopFolder("outside/folder");
        machine().writeTopFile("outside/keep.txt", "precious");
        machine().writeTopFile("outside/folder/inner.txt", "precious");
        machine().makeFolder("work");
    }

    // Puts an entry of that kind at work/entry, in place of whatever was there.
    void make(EntryKind kind) const
    {
        // Write permission is added back and the old entry removed, each ignoring errors, because
        // there may be nothing there: on the first call, or after Missing.
        const std::string entry = machine().hostPath("work/entry");
        std::error_code ignored;
        std::filesystem::permissions(entry, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ignored);
        // remove_all does not follow links, so an old link goes without touching its outside
        // target.
        std::filesystem::remove_all(entry, ignored);
        switch (kind) {
        case EntryKind::File:
            machine().writeFile("work/entry", "junk");
            break;
        case EntryKind::ReadOnlyFile:
            machine().writeFile("work/entry", "junk");
            machine().makeReadOnly("work/entry");
            break;
        case EntryKind::FolderWithFile:
            // Writing the inner file makes the folder.
            machine().writeFile("work/entry/inner.txt", "junk");
            break;
        case EntryKind::LinkToOutsideFile:
            machine().makeLink("work/entry", m_outside + "/keep.txt");
            break;
        case EntryKind::LinkToOutsideFolder:
            machine().makeLink("work/entry", m_outside + "/folder");
            break;
        // The entry stays absent after the removal above.
        case EntryKind::Missing:
            break;
        }
    }

    // The host path of the outside folder, set in SetUp.
    std::string m_outside;
};

TEST_P(DeletingListedEntries, TrustTheListingButNeverFollowALinkOrRemoveAFolder)
{
    const ListedDeleteCase &row = tableRow();
    // The entry as it is when listed.
    make(row.listedAs);
    const std::unique_ptr<Folder> work = fileSystem().openFolder(u"C:\\work");
    ASSERT_NE(work, nullptr);
    // Only work/entry is in the folder.
    const std::vector<DirectoryEntry> listed = work->list(u"*.*");
    ASSERT_EQ(listed.size(), 1u);
    // Unchanged rows delete exactly what was listed. Changed rows swap the entry between listing
    // and deleting.
    if (row.nowIs != row.listedAs)
        make(row.nowIs);

    // Deletes from the listed entry, so the listing's view of the entry (file, read-only, folder)
    // decides.
    EXPECT_EQ(work->deleteListedFile(listed[0]), row.deleted);
    const std::string entry = machine().hostPath("work/entry");
    std::error_code ignored;
    // symlink_status checks the link itself, so a link to the outside counts as present even
    // though its target is never tested here. Example: "file now a folder" expects false, so the
    // folder must still exist with its inner file.
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(entry, ignored)),
              !row.deleted && row.nowIs != EntryKind::Missing);
    if (row.nowIs == EntryKind::FolderWithFile) {
        EXPECT_TRUE(TestPrefix::exists(entry + "/inner.txt"));
    }
    // In every row, the outside file and folder survive.
    EXPECT_TRUE(TestPrefix::exists(m_outside + "/keep.txt"));
    EXPECT_TRUE(TestPrefix::exists(m_outside + "/folder/inner.txt"));
}

// A link is deleted as a link, whatever it points to. A folder is never removed, even one listed
// as a file. A file gone since the listing gives false. Read-only state follows the listing.
INSTANTIATE_TEST_SUITE_P(
        Table, DeletingListedEntries,
        testing::Combine(
                testing::ValuesIn(backends()),
                testing::Values(ListedDeleteCase{"file", EntryKind::File, EntryKind::File, true},
                                ListedDeleteCase{"read-only file", EntryKind::ReadOnlyFile,
                                                 EntryKind::ReadOnlyFile, false},
                                ListedDeleteCase{"folder", EntryKind::FolderWithFile,
                                                 EntryKind::FolderWithFile, false},
                                ListedDeleteCase{"link to a file", EntryKind::LinkToOutsideFile,
                                                 EntryKind::LinkToOutsideFile, true},
                                ListedDeleteCase{"link to a folder", EntryKind::LinkToOutsideFolder,
                                                 EntryKind::LinkToOutsideFolder, true},
                                ListedDeleteCase{"file gone since", EntryKind::File,
                                                 EntryKind::Missing, false},
                                ListedDeleteCase{"file now a link to a file", EntryKind::File,
                                                 EntryKind::LinkToOutsideFile, true},
                                ListedDeleteCase{"file now a link to a folder", EntryKind::File,
                                                 EntryKind::LinkToOutsideFolder, true},
                                ListedDeleteCase{"file now a folder", EntryKind::File,
                                                 EntryKind::FolderWithFile, false},
                                ListedDeleteCase{"link now a folder", EntryKind::LinkToOutsideFile,
                                                 EntryKind::FolderWithFile, false},
                                // The listing decides: a file that changed its read-only state
                                // since is handled as it was listed, which is what deleting it a
                                // moment earlier or later would have done.
                                ListedDeleteCase{"file made read-only since", EntryKind::File,
                                                 EntryKind::ReadOnlyFile, true},
                                ListedDeleteCase{"read-only file made writable since",
                                                 EntryKind::ReadOnlyFile, EntryKind::File, false})),
        backendAndRow<ListedDeleteCase>);

// Each name must be exactly one entry of the folder; anything else is refused by all three
// operations.
TEST_P(FileSystemContract, NamesThatAreNotOneEntryAreRefused)
{
    machine().writeFile("work/sub/file.txt");
    machine().writeFile("keep.txt");
    const std::unique_ptr<Folder> sub = fileSystem().openFolder(u"C:\\work\\sub");
    ASSERT_NE(sub, nullptr);
    // An explicit length of 10 keeps the zero and the "x" after "file.txt". Without it, the
    // literal would end at the zero.
    const std::u16string withZero(u"file.txt\0x", 10);
    for (const std::u16string &name :
         {std::u16string(u".."), std::u16string(u"."), std::u16string(),
          std::u16string(u"../../keep.txt"), std::u16string(u"../sub/file.txt"), withZero}) {
        EXPECT_EQ(sub->openSubfolder(name), nullptr) << toUtf8(name);
        EXPECT_FALSE(sub->deleteFile(name)) << toUtf8(name);
        EXPECT_FALSE(sub->removeSubfolder(name)) << toUtf8(name);
    }
    // "C:\\keep.txt" is 11 units, and the length of 12 adds a zero. The path is refused although
    // its prefix names a real file.
    EXPECT_FALSE(fileSystem().deleteFile(std::u16string(u"C:\\keep.txt\0", 12)));
    // Nothing was removed by any refused call.
    EXPECT_TRUE(TestPrefix::exists(machine().hostPath("keep.txt")));
    EXPECT_TRUE(TestPrefix::exists(machine().hostPath("work/sub/file.txt")));
}

// Gives names such as FileSystem/FileSystemContract.ListsTheDrivesInLetterOrder/WinePrefix.
INSTANTIATE_TEST_SUITE_P(FileSystem, FileSystemContract, testing::ValuesIn(backends()),
                         backendName);

} // namespace
