/*
 * Tests a Wine registry text-file model: load() parses the text into a tree of keys, edits take a
 * change time, and save() writes the text back. Load either from text with load(), which reports
 * false and leaves rejected() set and the tree empty when the header is not accepted, or start
 * from makeEmpty(). Lookups and edits follow; save() comes last. Saving without a change gives
 * back the input byte for byte. An edit rewrites only the time lines of the changed key's blocks
 * and the affected value lines. New keys and values are placed in case-insensitive order, and keys
 * that exist only as parents of others are never written.
 */
#include "WineRegistryFile.h"

#include <RegistryFiles.h>
#include <platform/Registry.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using Key = WineRegistryFile::Key;

namespace {

// 2024-01-01 00:00:00 UTC, and the same instant in the key-line form.
constexpr FileTime changeTime = 0x1da3c457689c000ULL;
constexpr std::string_view changeTimeLines = "1704067200\n#time=1da3c457689c000\n";

// Follows a path of names exactly as stored.
Key *keyAt(WineRegistryFile &file, std::initializer_list<std::u16string_view> path)
{
    // An empty path gives the root itself.
    Key *key = &file.root();
    for (const std::u16string_view name : path) {
        // A missing name ends the walk at once with a null result rather than going on from a
        // dangling pointer.
        key = WineRegistryFile::subkey(*key, name);
        if (!key)
            return nullptr;
    }
    return key;
}

std::u16string textOf(const WineRegistryFile::Value *value)
{
    // A null value becomes a visible marker, so a failed lookup shows up as a text mismatch in the
    // assertion output instead of a dereference of null.
    return value ? registryText(value->value) : std::u16string(u"<none>");
}

// One file text for the unchanged round trip. The label also becomes the test name, so it may only
// hold characters that are valid in a gtest name.
struct RoundTrip
{
    const char *label;
    std::string text;
};

// Names the row in test listings.
void PrintTo(const RoundTrip &row, std::ostream *out)
{
    *out << row.label;
}

// Fixture with no state of its own; each row supplies the text.
class UnchangedFileTest : public testing::TestWithParam<RoundTrip>
{};

// Whatever a file holds, reading it (values included) and saving it without a change gives back
// every byte.
TEST_P(UnchangedFileTest, isWrittenBackByteForByte)
{
    WineRegistryFile file;
    ASSERT_TRUE(file.load(GetParam().text, changeTime));
    // Each key is visited with an explicit stack, and values() is called on every one. This shows
    // that reading the values, not only loading, leaves the saved text unchanged.
    std::vector<Key *> pending{&file.root()};
    while (!pending.empty()) {
        Key *key = pending.back();
        pending.pop_back();
        file.values(*key);
        for (const auto &subkey : key->subkeys)
            pending.push_back(subkey.get());
    }
    EXPECT_EQ(file.save(), GetParam().text);
}

// The rows cover a header alone, Wine's own form with a continued hex line and a str(7) value,
// CRLF line ends, comments and lines of unknown form, malformed strings and key lines, a text cut
// mid-value, repeated blocks and names, keys out of order, and a value ahead of any key.
INSTANTIATE_TEST_SUITE_P(
        WineRegistryFile, UnchangedFileTest,
        testing::Values(
                RoundTrip{"headerOnly", machineRegistryHeader},
                RoundTrip{
                        "wineWritten",
                        machineRegistryFile("\n[Software\\\\A] 1700000000\n#time=1da0000000000000\n"
                                            "@=\"d\"\n\"bin\"=hex:01,02,\\\n  03\n"
                                            "\"multi\"=str(7):\"a\\0b\\0\"\n"
                                            "\n[Software\\\\A\\\\Empty] 1700000000\n"
                                            "#time=1da0000000000000\n")},
                RoundTrip{"carriageReturns",
                          "WINE REGISTRY Version 2\r\n#arch=win64\r\n\r\n[A] 1\r\n\"x\"=\"y\"\r\n"},
                RoundTrip{"commentsAndUnknownLines",
                          machineRegistryFile(";; a comment\n\n[A]\n; inside\n\"x\"=dword:1\n"
                                              "something else\n#class=\"c\"\n\n\n")},
                RoundTrip{"brokenLines",
                          machineRegistryFile("\n[A] 1\n\"bad\"=\"unterminated\n\"type\"=foo:1\n"
                                              "\"x\"=\"\\\n[B\n\"orphan\"=\"1\"\n")},
                RoundTrip{"cutInTheMiddleOfALine", machineRegistryFile("\n[A] 1\n\"x\"=hex:01,0")},
                RoundTrip{"duplicateBlocksAndValues",
                          machineRegistryFile("\n[A] 1\n\"x\"=\"1\"\n\"x\"=\"2\"\n\n[B] 1\n\n[A] "
                                              "2\n\"y\"=\"3\"\n")},
                RoundTrip{"unsortedKeys",
                          machineRegistryFile("\n[Zed] 1\n\n[alpha] 1\n\n[Beta] 1\n")},
                RoundTrip{"valueBeforeAnyKey", machineRegistryFile("\"stray\"=\"1\"\n\n[A] 1\n")}),
        [](const testing::TestParamInfo<RoundTrip> &info) { return info.param.label; });

// A separate type from RoundTrip, so each row type gets its own PrintTo overload.
struct Rejected
{
    const char *label;
    std::string text;
};

// Names the row in test listings.
void PrintTo(const Rejected &row, std::ostream *out)
{
    *out << row.label;
}

class RejectedFileTest : public testing::TestWithParam<Rejected>
{};

// Even where the text holds a well-formed "[A] 1" block, a rejected header leaves the root without
// subkeys.
TEST_P(RejectedFileTest, readsAsEmptyAndRejected)
{
    WineRegistryFile file;
    EXPECT_FALSE(file.load(GetParam().text, changeTime));
    EXPECT_TRUE(file.rejected());
    EXPECT_TRUE(file.root().subkeys.empty());
}

// The rejected headers are an empty text, version 1, a byte order mark in front of the header, a
// regedit export, and an architecture line naming win16.
INSTANTIATE_TEST_SUITE_P(
        WineRegistryFile, RejectedFileTest,
        testing::Values(Rejected{"empty", ""},
                        Rejected{"otherVersion", "WINE REGISTRY Version 1\n\n[A] 1\n"},
                        Rejected{"byteOrderMark", "\xef\xbb\xbfWINE REGISTRY Version 2\n[A] 1\n"},
                        Rejected{"regeditExport", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n"},
                        Rejected{"unknownArchitecture",
                                 "WINE REGISTRY Version 2\n#arch=win16\n\n[A] 1\n"}),
        [](const testing::TestParamInfo<Rejected> &info) { return info.param.label; });

TEST(WineRegistryFile, keysWithOnlySubkeysAreImpliedAndStayUnwritten)
{
    WineRegistryFile file;
    // In the file text a doubled backslash stands for one path separator, so this block is the
    // path A\B\C. The A and B keys are created only to hold it.
    ASSERT_TRUE(file.load(machineRegistryFile("\n[A\\\\B\\\\C] 1700000000\n#time=1da0000000000001\n"
                                              "\n[Z] 1700000000\n#time=1da0000000000002\n"),
                          changeTime));
    // "a" finds the stored key "A", so name lookup ignores case.
    Key *a = keyAt(file, {u"a"});
    Key *b = keyAt(file, {u"A", u"b"});
    ASSERT_TRUE(a && b && keyAt(file, {u"A", u"B", u"C"}));
    EXPECT_EQ(a->firstBlock, nullptr);
    // An implied key takes the time of the key that implies it.
    EXPECT_EQ(b->time, 0x1da0000000000001ULL);
    // The root counts, so three path levels plus Z give 5.
    EXPECT_EQ(file.keyCount(), 5u); // the top, A, B, C, Z

    file.setValue(*keyAt(file, {u"Z"}), u"v", registryString(u"1"), changeTime);
    // Only Z's block changes: its time lines are rewritten and the value is appended. A and B
    // still get no block of their own.
    EXPECT_EQ(file.save(),
              machineRegistryFile("\n[A\\\\B\\\\C] 1700000000\n#time=1da0000000000001\n"
                                  "\n[Z] " +
                                  std::string(changeTimeLines) + "\"v\"=\"1\"\n"));
}

TEST(WineRegistryFile, changingAValueRewritesOnlyItsKeyLinesAndTheValueLine)
{
    // Loaded with change time 0, so only the later setValue has any effect on the times written.
    const std::string original = machineRegistryFile("\n[A] 1600000000\n#time=1d0000000000000\n"
                                                     "\"keep\"  =  \"spaced\"\n"
                                                     "\"x\"=\"old\"\n"
                                                     "\"zz\"=hex:01,\\\n      02\n"
                                                     "\n[B] 1600000000\n#time=1d0000000000000\n"
                                                     "\"x\"=\"other\"\n");
    WineRegistryFile file;
    ASSERT_TRUE(file.load(original, 0));
    // "X" matches the stored "x", and B's "x" stays untouched because only A's block is edited.
    file.setValue(*keyAt(file, {u"A"}), u"X", registryString(u"new"), changeTime);
    // The value keeps the spelling of its name; lines of unchanged values keep their form.
    EXPECT_EQ(file.save(), machineRegistryFile("\n[A] " + std::string(changeTimeLines) +
                                               "\"keep\"  =  \"spaced\"\n"
                                               "\"x\"=\"new\"\n"
                                               "\"zz\"=hex:01,\\\n      02\n"
                                               "\n[B] 1600000000\n#time=1d0000000000000\n"
                                               "\"x\"=\"other\"\n"));
}

TEST(WineRegistryFile, newValuesTakeTheirPlaceInOrder)
{
    WineRegistryFile file;
    ASSERT_TRUE(
            file.load(machineRegistryFile("\n[A] 1\n#time=1\n@=\"d\"\n\"b\"=\"2\"\n\"d\"=\"4\"\n"
                                          "; comment\n"),
                      0));
    Key &a = *keyAt(file, {u"A"});
    // Expected order, traced: "C" falls between "b" and "d" ignoring case. "e" goes after the last
    // value "d" but above the trailing comment. "_" lands right after the default "@" entry,
    // because '_' (0x5F) sorts below 'b' (0x62) although it is above 'B' (0x42).
    file.setValue(a, u"C", registryString(u"3"), changeTime);
    file.setValue(a, u"e", registryString(u"5"), changeTime);
    file.setValue(a, u"_", registryString(u"0"), changeTime);
    EXPECT_EQ(file.save(), machineRegistryFile("\n[A] " + std::string(changeTimeLines) +
                                               "@=\"d\"\n\"_\"=\"0\"\n\"b\"=\"2\"\n\"C\"=\"3\"\n"
                                               "\"d\"=\"4\"\n\"e\"=\"5\"\n; comment\n"));
}

TEST(WineRegistryFile, newKeysGoWhereWineWouldWriteThem)
{
    WineRegistryFile file;
    ASSERT_TRUE(file.load(machineRegistryFile("\n[A\\\\B] 1\n#time=1\n\"v\"=\"1\"\n"
                                              "\n[A\\\\B\\\\Sub] 1\n#time=1\n"
                                              "\n[A\\\\D] 1\n#time=1\n"),
                          0));
    Key &a = *keyAt(file, {u"A"});
    // C belongs after the whole of B's subtree, including A\B\Sub, and before A\D.
    file.createSubkey(a, u"C", changeTime);
    // Keys under the root go between existing top-level blocks by name: "_first" lands ahead of
    // every "A" path.
    file.createSubkey(file.root(), u"_first", changeTime);
    // The brackets in the name come out escaped with a backslash in the key line.
    file.createSubkey(file.root(), u"Z[1]", changeTime);
    // A had no block and still has subkeys: it stays implied although its time changed.
    EXPECT_EQ(file.save(), machineRegistryFile("\n[_first] " + std::string(changeTimeLines) +
                                               "\n[A\\\\B] 1\n#time=1\n\"v\"=\"1\"\n"
                                               "\n[A\\\\B\\\\Sub] 1\n#time=1\n"
                                               "\n[A\\\\C] " +
                                               std::string(changeTimeLines) +
                                               "\n[A\\\\D] 1\n#time=1\n"
                                               "\n[Z\\[1\\]] " +
                                               std::string(changeTimeLines)));
    // The implied parent's time is updated even though nothing of it is written.
    EXPECT_EQ(a.time, changeTime);
}

TEST(WineRegistryFile, aKeyWhoseLastSubkeyGoesIsWrittenAsAnEmptyKey)
{
    WineRegistryFile file;
    ASSERT_TRUE(file.load(machineRegistryFile("\n[A\\\\B] 1\n#time=1\n\n[C] 1\n#time=1\n"), 0));
    Key &a = *keyAt(file, {u"A"});
    // With B gone, A has neither a block nor subkeys, so it gets an empty block with the new time
    // lines in B's place, ahead of C.
    file.deleteSubkey(a, *keyAt(file, {u"A", u"B"}), changeTime);
    EXPECT_EQ(file.save(),
              machineRegistryFile("\n[A] " + std::string(changeTimeLines) + "\n[C] 1\n#time=1\n"));
}

TEST(WineRegistryFile, aKeyWithSubkeysThatLosesItsLastValueBecomesImplied)
{
    WineRegistryFile file;
    ASSERT_TRUE(file.load(
            machineRegistryFile("\n[A] 1\n#time=1\n\"v\"=\"1\"\n\n[A\\\\B] 1\n#time=1\n"), 0));
    Key &a = *keyAt(file, {u"A"});
    // An unknown name reports false. "V" matches the stored "v" regardless of case.
    EXPECT_FALSE(file.deleteValue(a, u"missing", changeTime));
    EXPECT_TRUE(file.deleteValue(a, u"V", changeTime));
    // A loses its whole block because B still implies it, and B's block stays as it was.
    EXPECT_EQ(file.save(), machineRegistryFile("\n[A\\\\B] 1\n#time=1\n"));
    EXPECT_TRUE(keyAt(file, {u"A", u"B"}));
}

TEST(WineRegistryFile, unreadableLinesAreKeptUntilTheirNameIsWritten)
{
    WineRegistryFile file;
    ASSERT_TRUE(file.load(
            machineRegistryFile("\n[A] 1\n#time=1\n\"bad\"=\"cut\n\"junk\n\"ok\"=\"1\"\n"), 0));
    Key &a = *keyAt(file, {u"A"});
    EXPECT_EQ(file.findValue(a, u"bad"), nullptr);
    // Only "ok" counts as a value, and neither unreadable line does.
    ASSERT_EQ(file.values(a).size(), 1u);

    file.setValue(a, u"other", registryString(u"2"), changeTime);
    EXPECT_EQ(file.save(),
              machineRegistryFile("\n[A] " + std::string(changeTimeLines) +
                                  "\"bad\"=\"cut\n\"junk\n\"ok\"=\"1\"\n\"other\"=\"2\"\n"));

    // Writing the name of an unreadable line replaces that line in place. "junk", which has no
    // readable name, remains.
    file.setValue(a, u"bad", registryString(u"fixed"), changeTime);
    EXPECT_EQ(file.save(), machineRegistryFile("\n[A] " + std::string(changeTimeLines) +
                                               "\"bad\"=\"fixed\"\n\"junk\n\"ok\"=\"1\"\n"
                                               "\"other\"=\"2\"\n"));
}

TEST(WineRegistryFile, laterLinesOfTheSameValueWinAndTheEarlierGoOnChange)
{
    WineRegistryFile file;
    // A appears in two blocks, and the second one spells its value "X".
    ASSERT_TRUE(file.load(machineRegistryFile("\n[A] 1\n#time=1\n\"x\"=\"1\"\n\n[B] 1\n#time=1\n"
                                              "\n[A] 1\n#time=1\n\"X\"=\"2\"\n"),
                          0));
    Key &a = *keyAt(file, {u"A"});
    // Lookup gives the later block's value for a name that appears in both.
    EXPECT_EQ(textOf(file.findValue(a, u"x")), u"2");
    file.setValue(a, u"y", registryString(u"3"), changeTime);
    // Any change to A drops the earlier duplicate line and puts the new value in the first block.
    // Both A blocks get the new time lines, and the second keeps "X".
    EXPECT_EQ(file.save(),
              machineRegistryFile("\n[A] " + std::string(changeTimeLines) + "\"y\"=\"3\"\n" +
                                  "\n[B] 1\n#time=1\n"
                                  "\n[A] " +
                                  std::string(changeTimeLines) + "\"X\"=\"2\"\n"));
}

TEST(WineRegistryFile, keyLinesThatCannotBeReadKeepTheirLines)
{
    // The key line has no closing bracket, so neither it nor the value line under it belongs to a
    // readable key.
    const std::string text = machineRegistryFile("\n[A\\\\B\n\"lost\"=\"1\"\n\n[C] 1\n#time=1\n");
    WineRegistryFile file;
    ASSERT_TRUE(file.load(text, 0));
    EXPECT_EQ(keyAt(file, {u"A"}), nullptr);
    file.setValue(*keyAt(file, {u"C"}), u"v", registryString(u"1"), changeTime);
    // The unreadable key line and its value line come back unchanged after C is edited.
    EXPECT_EQ(file.save(), machineRegistryFile("\n[A\\\\B\n\"lost\"=\"1\"\n\n[C] " +
                                               std::string(changeTimeLines) + "\"v\"=\"1\"\n"));
}

TEST(WineRegistryFile, valuesAddedToACutFileStartOnALineOfTheirOwn)
{
    WineRegistryFile file;
    // The text ends without a newline and A has no #time line.
    ASSERT_TRUE(file.load(machineRegistryFile("\n[A] 1\n\"x\"=\"1\""), 0));
    file.setValue(*keyAt(file, {u"A"}), u"y", registryString(u"2"), changeTime);
    // A newline is added after the last line before the new value, and the key line gains both
    // time lines.
    EXPECT_EQ(file.save(), machineRegistryFile("\n[A] " + std::string(changeTimeLines) +
                                               "\"x\"=\"1\"\n\"y\"=\"2\"\n"));
}

TEST(WineRegistryFile, linkKeysAreMarkedWithTheirTarget)
{
    WineRegistryFile file;
    ASSERT_TRUE(
            file.load(machineRegistryFile("\n[Alias] 1\n#time=1\n#link\n"
                                          "\"SymbolicLinkValue\"=hex(6):5c,00,52,00,5c,00,41,00\n"
                                          "\n[Plain] 1\n"),
                      0));
    // "#link" in the block marks the key, and linkTarget() gives the text of its
    // SymbolicLinkValue.
    Key &alias = *keyAt(file, {u"Alias"});
    EXPECT_TRUE(alias.link);
    EXPECT_EQ(file.linkTarget(alias), u"\\R\\A");
    EXPECT_FALSE(keyAt(file, {u"Plain"})->link);
    // Plain has neither the marker nor the value, which gives false and an empty target.
    EXPECT_EQ(file.linkTarget(*keyAt(file, {u"Plain"})), u"");
}

TEST(WineRegistryFile, subkeysAndValuesAreInOrderWithoutRegardToCase)
{
    WineRegistryFile file;
    // "Windows" exists only as the parent implied by "Windows\X".
    ASSERT_TRUE(file.load(
            machineRegistryFile("\n[Zkey] 1\n\n[b_key] 1\n\n[akey] 1\n\n[BKey] 1\n"
                                "\n[{GUID}] 1\n\n[Windows NT] 1\n\n[Windows\\\\X] 1\n"
                                "\n[N\\xe4me] 1\n\n[none] 1\n\n[V] 1\n\"Zed\"=\"\"\n"
                                "\"apple\"=\"\"\n\"_under\"=\"\"\n\"Banana\"=\"\"\n@=\"\"\n"),
            0));
    std::vector<std::u16string> subkeys;
    for (const auto &subkey : file.root().subkeys)
        subkeys.push_back(subkey->name);
    // The expected order matches comparing lowercase forms. "b_key" comes before "BKey" because
    // '_' (0x5F) is below 'k' (0x6B). "none" comes before "Näme" because 'o' (0x6F) is below 'ä'
    // (0xE4). "{GUID}" comes last because '{' (0x7B) follows 'z'. "Windows" comes before "Windows
    // NT" because a prefix sorts first.
    EXPECT_EQ(subkeys,
              (std::vector<std::u16string>{u"akey", u"b_key", u"BKey", u"none", u"N\u00e4me", u"V",
                                           u"Windows", u"Windows NT", u"Zkey", u"{GUID}"}));
    std::vector<std::u16string> values;
    for (const auto &value : file.values(*keyAt(file, {u"V"})))
        values.push_back(value.name);
    // "@" is the default value with an empty name, so it sorts first.
    EXPECT_EQ(values, (std::vector<std::u16string>{u"", u"_under", u"apple", u"Banana", u"Zed"}));
}

TEST(WineRegistryFile, anEmptyFileGetsWinesHeader)
{
    WineRegistryFile file;
    // Starts a file that is not read from text, giving the root name and the architecture written
    // in the header.
    file.makeEmpty(u"REGISTRY\\User\\.Default", "win64");
    EXPECT_EQ(file.rootName(), u"REGISTRY\\User\\.Default");
    file.createSubkey(file.root(), u"Software", changeTime);
    EXPECT_EQ(file.save(),
              defaultUserRegistryHeader + "\n[Software] " + std::string(changeTimeLines));
}

} // namespace
