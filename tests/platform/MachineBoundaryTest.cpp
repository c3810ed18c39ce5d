#include <TestPrefix.h>
#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Every entry below a folder with its content, links as links.
std::set<std::string> treeOf(const fs::path &root)
{
    std::set<std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string relative = fs::relative(it->path(), root).string();
        if (it->is_symlink()) {
            tree.insert(relative + " -> " + fs::read_symlink(it->path()).string());
        } else if (it->is_directory()) {
            tree.insert(relative + "/");
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            tree.insert(relative + "=" + std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return tree;
}

// One way a Windows path of the prefix can lead to a folder outside it.
struct Route
{
    const char *name;
    // Sets the route up and gives the Windows path of the sentinel folder through it.
    std::function<std::u16string(const TestPrefix &prefix, const std::string &sentinel)> make;
};

std::ostream &operator<<(std::ostream &out, const Route &route)
{
    return out << route.name;
}

class MachineBoundary : public testing::TestWithParam<Route>
{
protected:
    MachineBoundary()
    {
        m_sentinel = m_outside.hostPath("sentinel");
        m_outside.writeFile("sentinel/a.txt", "a");
        m_outside.writeFile("sentinel/read-only.txt", "r");
        m_outside.makeFolder("sentinel/empty");
        m_prefix.install();
    }

    TestPrefix m_prefix;
    TestPrefix m_outside; // another folder altogether
    std::string m_sentinel;
};

} // namespace

// Whatever way a path leads out of the prefix's folder, it is read and never changed.
TEST_P(MachineBoundary, nothingOutsideThePrefixChanges)
{
    const std::u16string folder = GetParam().make(m_prefix, m_sentinel);
    const std::set<std::string> before = treeOf(m_sentinel);
    const FileSystem &fileSystem = Machine::current().fileSystem();

    // It can be read ...
    ASSERT_TRUE(fileSystem.entry(folder + u"\\a.txt")) << toUtf8(folder);
    const std::unique_ptr<Folder> opened = fileSystem.openFolder(folder);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->list(u"*").empty());
    // ... and nothing in it can be deleted, by any call.
    EXPECT_FALSE(fileSystem.changeable(folder + u"\\a.txt"));
    EXPECT_TRUE(fileSystem.resolvedPath(folder).empty());
    EXPECT_FALSE(fileSystem.deleteFile(folder + u"\\a.txt"));
    EXPECT_FALSE(fileSystem.removeDirectory(folder + u"\\empty"));
    EXPECT_FALSE(opened->changeable());
    EXPECT_FALSE(opened->deleteFile(u"a.txt"));
    for (const DirectoryEntry &entry : opened->list(u"*"))
        EXPECT_FALSE(opened->deleteListedFile(entry)) << toUtf8(entry.name);
    EXPECT_FALSE(opened->removeSubfolder(u"empty"));
    const std::unique_ptr<Folder> below = opened->openSubfolder(u"empty");
    ASSERT_TRUE(below);
    EXPECT_FALSE(below->changeable());
    EXPECT_EQ(treeOf(m_sentinel), before);
}

INSTANTIATE_TEST_SUITE_P(Routes, MachineBoundary,
                         testing::Values(
                                 // Wine maps Z: to the host's root.
                                 Route{"driveZ",
                                       [](const TestPrefix &, const std::string &sentinel) {
                                           return u"Z:" + fromUtf8(sentinel);
                                       }},
                                 // Any other drive whose link leads out of the prefix.
                                 Route{"driveLink",
                                       [](const TestPrefix &prefix, const std::string &sentinel) {
                                           prefix.linkDrive('d', sentinel);
                                           return std::u16string(u"D:\\");
                                       }},
                                 // A folder of drive C: that is a link to the outside (a Firefox
                                 // profile, a Desktop linked into the Unix home).
                                 Route{"folderLink",
                                       [](const TestPrefix &prefix, const std::string &sentinel) {
                                           prefix.makeLink("users/profile", sentinel);
                                           return std::u16string(u"C:\\users\\profile");
                                       }},
                                 // A link further up the path.
                                 Route{"parentLink",
                                       [](const TestPrefix &prefix, const std::string &sentinel) {
                                           prefix.makeLink(
                                                   "outer",
                                                   fs::path(sentinel).parent_path().string());
                                           return std::u16string(u"C:\\outer\\sentinel");
                                       }}),
                         [](const testing::TestParamInfo<Route> &info) { return info.param.name; });

TEST(MachineBoundaryInside, theMachinesOwnFilesMayGo)
{
    const TestPrefix prefix;
    prefix.install();
    prefix.writeFile("Temp/a.txt");
    const FileSystem &fileSystem = Machine::current().fileSystem();
    EXPECT_TRUE(fileSystem.changeable(u"C:\\Temp\\a.txt"));
    EXPECT_EQ(fileSystem.resolvedPath(u"c:\\temp\\"), u"C:\\Temp");
    // Through Z:, the prefix's own folder is still the prefix's.
    EXPECT_EQ(fileSystem.resolvedPath(u"Z:" + fromUtf8(prefix.hostPath("Temp"))), u"C:\\Temp");
    EXPECT_TRUE(fileSystem.openFolder(u"C:\\Temp")->changeable());
    EXPECT_TRUE(fileSystem.deleteFile(u"C:\\Temp\\a.txt"));
}

// A host name is bytes: a listed name, valid UTF-8 or not, deletes exactly the file it was listed
// from, and shows escaped.
TEST(MachineBoundaryNames, aListedNameDeletesExactlyItsOwnFile)
{
    const TestPrefix prefix;
    prefix.install();
    prefix.writeFile("Temp/x\xff.tmp", "invalid");
    prefix.writeFile("Temp/x\xef\xbf\xbd.tmp", "its lossy decoding");
    prefix.writeFile("Temp/\xfe\xff", "only invalid bytes");
    const std::unique_ptr<Folder> folder = Machine::current().fileSystem().openFolder(u"C:\\Temp");
    ASSERT_TRUE(folder);
    std::set<std::u16string> shown;
    for (const DirectoryEntry &entry : folder->list(u"*")) {
        shown.insert(printableName(entry.name));
        if (entry.name != u"x\uFFFD.tmp") {
            EXPECT_TRUE(folder->deleteListedFile(entry)) << toUtf8(printableName(entry.name));
        }
    }
    EXPECT_EQ(shown, (std::set<std::u16string>{u"x\\xff.tmp", u"x\uFFFD.tmp", u"\\xfe\\xff"}));
    EXPECT_FALSE(TestPrefix::exists(prefix.hostPath("Temp/x\xff.tmp")));
    EXPECT_FALSE(TestPrefix::exists(prefix.hostPath("Temp/\xfe\xff")));
    EXPECT_TRUE(TestPrefix::exists(prefix.hostPath("Temp/x\xef\xbf\xbd.tmp")));
}

TEST(MachineBoundaryNames, hostNamesKeepEveryByteAndPrintOnOneLine)
{
    for (const std::string &bytes :
         {std::string("plain.txt"), std::string("caf\xc3\xa9"), std::string("x\xff.tmp"),
          std::string("\xed\xa0\x80"), std::string("\xf0\x9f\x98\x80 \xc3"),
          std::string("\x80\x80")}) {
        EXPECT_EQ(hostName(fromHostName(bytes)), bytes);
    }
    EXPECT_EQ(printableName(u"two\nlines\t\x7f"), u"two\\nlines\\t\\x7f");
    EXPECT_EQ(printableName(fromHostName("a\xff\\b")), u"a\\xff\\b");
    // A lone surrogate no host name gives names nothing.
    EXPECT_FALSE(hostName(std::u16string(1, char16_t(0xD800))));
}
