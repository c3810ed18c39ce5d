/*
 * Checks the shell link encoder and decoder against fixed byte offsets in the written layout, then
 * the ShellLinks service of a test prefix. Small byte helpers read and patch fields, so a test can
 * cut the ID list or link info out of an encoded link, set a flag bit or splice in a hand-made
 * string, and see how decoding falls back. The fixture installs a prefix before each test. Links
 * reach disk either through ShellLinks::write or as raw bytes through writeBytes.
 */
#include "ShellLinkFormat.h"

#include "TestPrefix.h"

#include <platform/Machine.h>
#include <platform/ShellLinks.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

// Reads four bytes at offset in the host's byte order; the caller keeps offset + 4 within the
// string.
std::uint32_t u32At(const std::string &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

std::uint16_t u16At(const std::string &bytes, std::size_t offset)
{
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 2);
    return value;
}

void setU32(std::string &bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

// Every field gets a value other than its default, with a quoted argument and a non-ASCII
// description, so a round trip that drops or mangles any field shows.
ShellLink notepadLink()
{
    ShellLink link;
    link.targetPath = u"C:\\windows\\notepad.exe";
    link.arguments = u"/p \"C:\\some file.txt\"";
    link.workingDirectory = u"C:\\windows";
    link.description = u"Notepad d\u00e9mo";
    link.iconLocation = u"C:\\windows\\system32\\shell32.dll";
    link.iconIndex = 2;
    link.showCommand = SwShowMaximized;
    return link;
}

// The same link without one of its parts: the flag cleared and its bytes cut out.
std::string withoutIdList(std::string bytes)
{
    // The word at 0x4c counts the list's bytes after itself, so the cut is two bytes longer;
    // clearing bit 0x1 of the flags at 0x14 then says the list is gone.
    const std::uint16_t size = u16At(bytes, 0x4c);
    bytes.erase(0x4c, 2 + size);
    setU32(bytes, 0x14, u32At(bytes, 0x14) & ~0x1u);
    return bytes;
}

std::string withoutLinkInfo(std::string bytes)
{
    // Link info follows the ID list, and its first four bytes hold its own full size, so exactly
    // that many bytes are erased before bit 0x2 is cleared.
    const std::size_t start = 0x4c + 2 + u16At(bytes, 0x4c);
    bytes.erase(start, u32At(bytes, start));
    setU32(bytes, 0x14, u32At(bytes, 0x14) & ~0x2u);
    return bytes;
}

TEST(ShellLinkFormatTest, WritesTheLayoutWineWrites)
{
    const std::optional<std::string> bytes = encodeShellLink(notepadLink());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(u32At(*bytes, 0), 0x4cu);
    EXPECT_EQ(u32At(*bytes, 0x14), 0xf7u); // item list, link info, four strings, Unicode
    // The icon index 2 and SwShowMaximized of notepadLink, each stored as a 32-bit value.
    EXPECT_EQ(u32At(*bytes, 0x38), 2u);
    EXPECT_EQ(u32At(*bytes, 0x3c), 3u);
    // My Computer, the volume, "windows", "notepad.exe".
    const std::size_t list = 0x4e;
    EXPECT_EQ(u16At(*bytes, list), 0x14);
    EXPECT_EQ((unsigned char)(*bytes)[list + 2], 0x1f);
    // The second item starts 0x14 bytes in, right after the first, whose size word counts itself;
    // the byte after its own size word is 0x23 and the drive text follows.
    EXPECT_EQ(u16At(*bytes, list + 0x14), 0x19);
    EXPECT_EQ((unsigned char)(*bytes)[list + 0x14 + 2], 0x23);
    EXPECT_EQ(bytes->substr(list + 0x14 + 3, 3), "C:\\");
    // The list's data starts at 0x4e, after the size word at 0x4c, so adding that size skips to
    // the link info.
    const std::size_t info = 0x4e + u16At(*bytes, 0x4c);
    EXPECT_EQ(u32At(*bytes, info), 0x2fu + 22); // 0x2F plus the length of the path
    EXPECT_EQ(u32At(*bytes, info + 4), 0x1cu);
    // The local path, 22 characters, is stored as single bytes with its terminating zero, 0x2d
    // bytes into the link info.
    EXPECT_EQ(bytes->substr(info + 0x2d, 23), std::string("C:\\windows\\notepad.exe\0", 23));
    EXPECT_EQ(bytes->substr(bytes->size() - 4), std::string(4, '\0'));

    // Decoding gives the path twice, once from the link info and once rebuilt from the ID list.
    const std::optional<ShellLinkData> data = decodeShellLink(*bytes);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->localPath, u"C:\\windows\\notepad.exe");
    EXPECT_EQ(data->idListPath, u"C:\\windows\\notepad.exe");
    EXPECT_EQ(data->arguments, notepadLink().arguments);
    EXPECT_EQ(data->description, notepadLink().description);
}

TEST(ShellLinkFormatTest, TargetComesFromTheItemListWhenTheLinkInformationIsMissing)
{
    ShellLink link = notepadLink();
    link.targetPath = u"C:\\Program Files\\M\u00fcnchen \u4e2d\\app.exe";
    const std::string bytes = *encodeShellLink(link);
    EXPECT_EQ(decodeShellLink(bytes)->localPath, link.targetPath); // the Unicode copy
    // Without link info localPath stays empty and only the ID list yields the path, non-ASCII
    // characters included.
    EXPECT_EQ(decodeShellLink(withoutLinkInfo(bytes))->localPath, u"");
    EXPECT_EQ(decodeShellLink(withoutLinkInfo(bytes))->idListPath, link.targetPath);
    // Without the ID list the link info still gives the path and the strings after it are still
    // found, so their place follows the sizes actually present.
    EXPECT_EQ(decodeShellLink(withoutIdList(bytes))->localPath, link.targetPath);
    EXPECT_EQ(decodeShellLink(withoutIdList(bytes))->arguments, link.arguments);
}

TEST(ShellLinkFormatTest, RefusesWhatItCannotWrite)
{
    // The targets lack a drive letter, are rooted without one, hold an environment variable, or
    // have a digit where the letter goes; each must give no bytes at all.
    for (const std::u16string_view target :
         {u"", u"notepad.exe", u"\\windows\\notepad.exe", u"%windir%\\notepad.exe", u"1:\\x.exe"}) {
        ShellLink link;
        link.targetPath = target;
        EXPECT_FALSE(encodeShellLink(link)) << toUtf8(target);
    }
    ShellLink tooLong = notepadLink();
    tooLong.arguments.assign(65535, u'a');
    EXPECT_FALSE(encodeShellLink(tooLong));
}

// Damaged links are read as far as they go, never past their end (the sanitizers watch).
TEST(ShellLinkFormatTest, DamagedBytesNeverReadPastTheEnd)
{
    const std::string bytes = *encodeShellLink(notepadLink());
    // A prefix shorter than the 0x4c header is refused; every longer one still decodes, with
    // whatever fields fit.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const std::string cut = bytes.substr(0, size);
        const std::optional<ShellLinkData> data = decodeShellLink(cut);
        EXPECT_EQ(data.has_value(), size >= 0x4c);
    }
    // From the flags onwards each byte takes six values, the edges of the signed and unsigned byte
    // ranges among them; results are ignored, as only a read out of bounds would fail here.
    for (std::size_t offset = 0x14; offset < bytes.size(); ++offset)
        for (const unsigned char value : {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff}) {
            std::string damaged = bytes;
            damaged[offset] = char(value);
            decodeShellLink(damaged);
        }
    // A header-sized block of zeros is refused, so length alone does not make a link.
    EXPECT_FALSE(decodeShellLink(std::string(0x4c, '\0')));
}

class ShellLinksTest : public testing::Test
{
protected:
    // The prefix is installed before any test body asks Machine::current() for its links.
    void SetUp() override { m_prefix.install(); }

    const ShellLinks &links() const { return Machine::current().shellLinks(); }

    // Writes raw bytes under drive C's host folder and makes missing parent folders, so tests can
    // plant files that ShellLinks::write would never produce.
    void writeBytes(std::string_view belowDriveC, const std::string &bytes) const
    {
        std::filesystem::create_directories(
                std::filesystem::path(m_prefix.hostPath(belowDriveC)).parent_path());
        std::ofstream(m_prefix.hostPath(belowDriveC), std::ios::binary) << bytes;
    }

    TestPrefix m_prefix;
};

TEST_F(ShellLinksTest, WrittenLinksReadBackTheSame)
{
    ShellLink minimal;
    minimal.targetPath = u"C:\\nothere\\app.exe";
    ShellLink unicode = notepadLink();
    unicode.targetPath = u"D:\\\u65e5\u672c\\\u00e9t\u00e9.exe";
    unicode.showCommand = SwShowMinNoActive;
    unicode.iconIndex = -101;
    // All three go to the same file, so each write replaces the one before; the read spells the
    // path in another letter case and must still find it.
    for (const ShellLink &link : {notepadLink(), minimal, unicode}) {
        ASSERT_TRUE(links().write(u"C:\\users\\Public\\App.lnk", link));
        EXPECT_EQ(links().read(u"c:\\USERS\\public\\app.LNK"), link);
    }
    // The file was replaced, nothing was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_prefix.hostPath("users/Public")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ShellLinksTest, RelativeTargetIsTakenFromTheLinksFolderWhenItExists)
{
    m_prefix.writeFile("windows/notepad.exe");
    // A link holding only a relative path, as other programs may write one.
    std::string bytes = *encodeShellLink(notepadLink());
    bytes = withoutIdList(withoutLinkInfo(bytes));
    const std::string relative = "..\\windows\\notepad.exe";
    // A counted UTF-16LE string: the count 22 as one 16-bit word, then each ASCII character
    // followed by a zero byte.
    std::string data;
    data += char(relative.size());
    data += '\0';
    for (const char character : relative) {
        data += character;
        data += '\0';
    }
    const std::size_t strings = 0x4c; // description first, then the relative path
    // With the ID list and link info cut, the strings start right after the header; the
    // description's count is in units, so it ends 2 + 2 * count bytes further on.
    const std::size_t afterDescription = strings + 2 + 2 * u16At(bytes, strings);
    bytes.insert(afterDescription, data);
    // Flag 0x8 announces the relative path.
    setU32(bytes, 0x14, u32At(bytes, 0x14) | 0x8);
    writeBytes("lnk/relative.lnk", bytes);
    // Resolved against the link's folder C:\lnk, the ".." gives C:\windows\notepad.exe, which
    // exists at this point.
    EXPECT_EQ(links().read(u"C:\\lnk\\relative.lnk")->targetPath, u"C:\\windows\\notepad.exe");
    std::filesystem::remove(m_prefix.hostPath("windows/notepad.exe"));
    // Once the file is gone the relative text comes back as written, and the arguments stored
    // after it still read.
    EXPECT_EQ(links().read(u"C:\\lnk\\relative.lnk")->targetPath, u"..\\windows\\notepad.exe");
    EXPECT_EQ(links().read(u"C:\\lnk\\relative.lnk")->arguments, notepadLink().arguments);
}

TEST_F(ShellLinksTest, WhatIsNoLinkReadsAsNothing)
{
    // A text file, an empty file, a folder named like a link, a missing file, a path on Q: and an
    // empty path all read as an empty optional.
    writeBytes("lnk/text.lnk", "just some text, not a link");
    writeBytes("lnk/empty.lnk", "");
    m_prefix.makeFolder("lnk/folder.lnk");
    for (const std::u16string_view path :
         {u"C:\\lnk\\text.lnk", u"C:\\lnk\\empty.lnk", u"C:\\lnk\\folder.lnk",
          u"C:\\lnk\\missing.lnk", u"Q:\\x.lnk", u""})
        EXPECT_FALSE(links().read(path)) << toUtf8(path);
}

TEST_F(ShellLinksTest, WritesStayInsideThePrefix)
{
    const std::string outside = m_prefix.makeTopFolder("outside");
    // A link in a missing folder fails, and a link named like an existing folder leaves that
    // folder in place.
    EXPECT_FALSE(links().write(u"C:\\missing folder\\x.lnk", notepadLink()));
    m_prefix.makeFolder("lnk/folder.lnk");
    EXPECT_FALSE(links().write(u"C:\\lnk\\folder.lnk", notepadLink()));
    EXPECT_TRUE(std::filesystem::is_directory(m_prefix.hostPath("lnk/folder.lnk")));
    // Z: reaches the host's root: a folder beside the prefix is outside it.
    std::string beside = m_prefix.path() + "-beside";
    std::filesystem::create_directory(beside);
    const std::u16string besideLink = u"Z:" + fromUtf8(beside) + u"/x.lnk";
    EXPECT_FALSE(links().write(besideLink, notepadLink()));
    EXPECT_FALSE(std::filesystem::exists(beside + "/x.lnk"));
    std::filesystem::remove_all(beside);
    // A link in the prefix's folder counts as in it, also when reached through Z:.
    EXPECT_TRUE(links().write(u"Z:" + fromUtf8(outside) + u"/x.lnk", notepadLink()));
}

} // namespace
