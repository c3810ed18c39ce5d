/*
 * Checks how Windows command lines are quoted, split and resolved to a program inside a Wine
 * prefix, and how runs are handed to wine. Each quoting row feeds both quoteArgument and
 * splitArguments, so every row checks a round trip. ProgramsTest installs a TestPrefix holding two
 * program files and a folder named like a program, and reads it through
 * Machine::current().programs(). FakeWineTest puts a folder with a scripted wine first on PATH;
 * the tests read the request it records from request.txt, set its exit code through an exitcode
 * file, and expect a waited run not to return before release() writes the release file.
 */
#include "WindowsCommandLine.h"

#include "FakeWine.h"
#include "HostFiles.h"
#include "TestPrefix.h"

#include <platform/Machine.h>
#include <platform/Programs.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <ostream>
#include <thread>

using namespace platform;

namespace {

// One row: the raw argument and the exact text wine is expected to write for it, which must also
// split back to that single argument.
struct QuotingCase
{
    const char16_t *argument;
    const char16_t *quoted;
};

// A row's text as a test name: letters, digits and dots kept, anything else "_".
std::string listingName(std::u16string_view text)
{
    std::string name;
    for (const char16_t unit : text)
        name += (unit < 0x80 && (std::isalnum(int(unit)) || unit == u'.')) ? char(unit) : '_';
    // Only the empty-argument row would give an empty name, so it is listed as "empty".
    return name.empty() ? std::string("empty") : name;
}

// Names the row in test listings.
void PrintTo(const QuotingCase &row, std::ostream *out)
{
    *out << listingName(row.argument);
}

class WineQuotingTest : public testing::TestWithParam<QuotingCase>
{};

// How wine writes each of its arguments into the command line it builds.
INSTANTIATE_TEST_SUITE_P(WineArguments, WineQuotingTest,
                         testing::Values(QuotingCase{u"a", u"a"}, QuotingCase{u"b c", u"\"b c\""},
                                         QuotingCase{u"d\"e", u"d\\\"e"}, QuotingCase{u"", u"\"\""},
                                         QuotingCase{u"f\\", u"f\\"},
                                         QuotingCase{u"g\\\"h", u"g\\\\\\\"h"},
                                         QuotingCase{u"i\\\\j", u"i\\\\j"},
                                         QuotingCase{u"tab\tx", u"\"tab\tx\""},
                                         QuotingCase{u"k l\\", u"\"k l\\\\\""}));

TEST_P(WineQuotingTest, QuotesAsWineDoesAndSplitsBack)
{
    EXPECT_EQ(toUtf8(quoteArgument(GetParam().argument)), toUtf8(GetParam().quoted));
    EXPECT_EQ(splitArguments(GetParam().quoted), std::vector<std::u16string>{GetParam().argument});
}

TEST(CommandLineTest, SplitsArgumentsAsCommandLineToArgvW)
{
    // Leading blanks are skipped, and quotes inside an argument only group its text, so /X="q r"
    // gives /X=q r. Three quotes after a give one literal quote, and backslashes with no quote
    // after them are kept as written.
    EXPECT_EQ(splitArguments(u"  /S \"/D=C:\\a b\" /X=\"q r\" a\"\"\"b\" \\\\x\\"),
              (std::vector<std::u16string>{u"/S", u"/D=C:\\a b", u"/X=q r", u"a\"b", u"\\\\x\\"}));
    // A line of only blanks and tabs gives no arguments at all.
    EXPECT_TRUE(splitArguments(u" \t ").empty());
}

TEST(CommandLineTest, ProgramCandidatesFollowCreateProcess)
{
    // A quoted program gives one candidate; both blanks after the closing quote are dropped, but
    // the arguments keep their own quotes.
    const std::vector<ProgramCandidate> quoted =
            programCandidates(u" \"C:\\Program Files\\X\\u.exe\"  /S /D=\"a b\"");
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted[0].program, u"C:\\Program Files\\X\\u.exe");
    EXPECT_EQ(quoted[0].arguments, u"/S /D=\"a b\"");

    const std::vector<ProgramCandidate> unquoted =
            programCandidates(u"C:\\Program Files\\X\\u.exe /S");
    // An unquoted line gives one candidate per blank, shortest program first, plus the whole line
    // as a program with no arguments: two blanks give three candidates.
    ASSERT_EQ(unquoted.size(), 3u);
    EXPECT_EQ(unquoted[0].program, u"C:\\Program");
    EXPECT_EQ(unquoted[0].arguments, u"Files\\X\\u.exe /S");
    EXPECT_EQ(unquoted[1].program, u"C:\\Program Files\\X\\u.exe");
    EXPECT_EQ(unquoted[1].arguments, u"/S");
    EXPECT_EQ(unquoted[2].program, u"C:\\Program Files\\X\\u.exe /S");
    EXPECT_TRUE(programCandidates(u"  ").empty());
}

class ProgramsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_prefix.writeFile("Program Files/X/u.exe");
        m_prefix.writeFile("windows/system32/tool.exe");
        // A folder named like a program lets the lookup show that it accepts only files.
        m_prefix.makeFolder("windows/system32/folder.exe");
        m_prefix.install();
    }

    // The current machine is looked up on every call, so the tests see the prefix installed in
    // SetUp.
    const Programs &programs() const { return Machine::current().programs(); }

    TestPrefix m_prefix;
};

TEST_F(ProgramsTest, FindsTheProgramAsCreateProcessDoes)
{
    const auto found = [&](std::u16string_view line) {
        const std::optional<ProgramCommand> command = programs().find(line);
        return command ? toUtf8(command->program) + "|" + toUtf8(command->arguments)
                       : std::string("none");
    };
    EXPECT_EQ(found(u"\"C:\\Program Files\\X\\u.exe\" /S"), "C:\\Program Files\\X\\u.exe|/S");
    // The name matches without regard to case and keeps the caller's spelling, with .exe added.
    // The unquoted line splits after U, the first blank whose left part names a file.
    EXPECT_EQ(found(u"c:\\program files\\x\\U /S /D=C:\\a b"),
              "c:\\program files\\x\\U.exe|/S /D=C:\\a b");
    // A bare name is found in windows\system32, and the caller's spelling TOOL is kept.
    EXPECT_EQ(found(u"TOOL -x"), "C:\\windows\\system32\\TOOL.exe|-x");
    EXPECT_EQ(found(u"tool.exe"), "C:\\windows\\system32\\tool.exe|");
    EXPECT_EQ(found(u"folder.exe"), "none");
    // The quoted part names a folder, and a quoted line gives only that one candidate, so u.exe is
    // never joined to it.
    EXPECT_EQ(found(u"\"C:\\Program Files\\X\" u.exe"), "none");
    EXPECT_EQ(found(u"missing.exe /S"), "none");

    // The blanks are tried from the left: a program at the first one wins.
    m_prefix.writeFile("Program.exe");
    EXPECT_EQ(found(u"C:\\Program Files\\X\\u.exe /S"), "C:\\Program.exe|Files\\X\\u.exe /S");
}

TEST_F(ProgramsTest, NothingStartsWithoutAProgramInThePrefixOrWithoutWine)
{
    // Every refusal must also leave started false and exitCode -1.
    const auto error = [&](std::u16string_view line, std::u16string_view folder = {}) {
        const ProgramRun run = programs().run(line, folder);
        EXPECT_FALSE(run.started) << toUtf8(line);
        EXPECT_EQ(run.exitCode, -1);
        return toUtf8(run.error);
    };
    EXPECT_EQ(error(u""), "The command line is empty.");
    EXPECT_EQ(error(u"C:\\nothere.exe /S"),
              "The program of the command line \"C:\\nothere.exe /S\" was not found.");
    EXPECT_EQ(error(u"tool.exe", u"C:\\no folder"), "The folder \"C:\\no folder\" does not exist.");
    // The explicit length 12 keeps the embedded NUL, which a plain literal would end at.
    EXPECT_EQ(error(std::u16string(u"tool.exe a\0b", 12)),
              "The command line holds a NUL character, which no program can be given.");
    // CreateProcess takes 32,767 characters with the terminating NUL.
    EXPECT_EQ(error(u"tool.exe " + std::u16string(32767 - 9, u'x')),
              "The command line is 32767 characters long; Windows gives a program at most 32766.");
    // A detached start reports a missing program in the same words as a waited run.
    EXPECT_EQ(toUtf8(programs().startDetached(u"missing").error),
              "The program of the command line \"missing\" was not found.");

    // Z: reaches the host's root: a program beside the prefix is outside it.
    const std::string beside = m_prefix.path() + "-beside";
    std::filesystem::create_directory(beside);
    std::ofstream(beside + "/tool.exe") << "x";
    // The host path of a file beside the prefix, reached through drive Z:.
    const std::u16string outside = u"Z:" + fromUtf8(beside) + u"/tool.exe";
    EXPECT_NE(error(outside).find("lies outside the Wine prefix"), std::string::npos);
    std::filesystem::remove_all(beside);

    // getenv may return null, so an unset PATH is saved as empty and put back that way.
    const char *path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    ::setenv("PATH", m_prefix.path().c_str(), 1);
    // PATH now holds only the prefix folder, so no wine can be found.
    const std::string noWine = error(u"tool.exe");
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(noWine, "Wine is not installed: no program \"wine\" was found on the PATH.");
}

// A stand-in for wine on the PATH plays the program starter and writes down its request.
class FakeWineTest : public ProgramsTest
{
protected:
    void SetUp() override
    {
        ProgramsTest::SetUp();
        // The bin folder sits beside the prefix, so removing it in TearDown leaves the prefix
        // untouched.
        m_bin = m_prefix.path() + "-bin";
        std::filesystem::create_directory(m_bin);
        writeFakeWine(m_bin);
        const char *path = std::getenv("PATH");
        m_savedPath = path ? path : "";
        ::setenv("PATH", (m_bin + ":" + m_savedPath).c_str(), 1);
    }

    void TearDown() override
    {
        ::setenv("PATH", m_savedPath.c_str(), 1);
        std::filesystem::remove_all(m_bin);
    }

    // Empty until the starter has recorded its request, which lets a test poll for it.
    std::string request() const { return readHostFile(m_bin + "/request.txt"); }
    void release() const { writeHostFile(m_bin + "/release", ""); }

    std::string m_bin;
    std::string m_savedPath;
};

TEST_F(FakeWineTest, TheStarterGetsTheCommandLineUnchangedAndItsFolderGoesAfterwards)
{
    // Released up front, so this waited run is not held back.
    release();
    // This equals 0xC0000005, a value that does not fit in a byte.
    writeHostFile(m_bin + "/exitcode", "3221225477");
    // Quotes, an empty quoted argument, %, &, a newline and a non-ASCII letter show the line
    // reaches the starter with nothing quoted, escaped or expanded.
    const std::u16string line = u"C:\\Program Files\\X\\u.exe /S \"/D=C:\\a b\" \"\" 50% "
                                u"a&b\nmkdir Z:\\tmp\\y M\u00fcller";
    const ProgramRun run = programs().run(line, u"C:\\windows");
    EXPECT_TRUE(run.started) << toUtf8(run.error);
    EXPECT_EQ(run.error, u"");
    // The whole exit code, not its low byte as wine's own status gives it.
    EXPECT_EQ(run.exitCode, int(0xC0000005u));
    // The request holds the mode, the program, the current folder and the whole command line, one
    // per line.
    EXPECT_EQ(request(), "wait\nC:\\Program Files\\X\\u.exe\nC:\\windows\n" + toUtf8(line));
    EXPECT_TRUE(std::filesystem::is_empty(m_prefix.hostPath("windows/temp")));

    // Without a folder, the program's own folder is its current one.
    writeHostFile(m_bin + "/exitcode", "3");
    // The quoted line is passed on with its quotes, and the folder defaults to the program's own.
    EXPECT_EQ(programs().run(u"\"C:\\Program Files\\X\\u.exe\"").exitCode, 3);
    EXPECT_EQ(request(), "wait\nC:\\Program Files\\X\\u.exe\nC:\\Program Files\\X\n"
                         "\"C:\\Program Files\\X\\u.exe\"");
}

TEST_F(FakeWineTest, AWaitedStartReturnsWhenTheStarterDoes)
{
    std::future<ProgramRun> run =
            std::async(std::launch::async, [&] { return programs().run(u"tool.exe -x"); });
    // Polls at most 600 times 50 ms, 30 seconds in all, until the starter has recorded its
    // request.
    for (int tries = 0; tries < 600 && request().empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(request(),
              "wait\nC:\\windows\\system32\\tool.exe\nC:\\windows\\system32\ntool.exe -x");
    // Still unfinished after 200 ms shows the run waits for the starter.
    EXPECT_EQ(run.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    release();
    EXPECT_EQ(run.get().exitCode, 42);
}

TEST_F(FakeWineTest, ADetachedStartDoesNotWait)
{
    std::future<ProgramRun> run = std::async(
            std::launch::async, [&] { return programs().startDetached(u"tool.exe -x"); });
    // The result is read before release(), so a start that waited on the starter would time out
    // here.
    const bool returned = run.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    // Released before the ASSERT, because destroying a std::async future blocks until its task
    // ends, and an early return would then hang on a held starter.
    release();
    ASSERT_TRUE(returned);
    const ProgramRun result = run.get();
    EXPECT_TRUE(result.started) << toUtf8(result.error);
    // A detached start reports no exit code.
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_EQ(request(),
              "detach\nC:\\windows\\system32\\tool.exe\nC:\\windows\\system32\ntool.exe -x");
}

TEST_F(FakeWineTest, AStarterWithoutAnAnswerIsAFailure)
{
    // The script is replaced by one that exits at once without writing a result.
    writeHostFile(m_bin + "/wine", "#!/bin/sh\nexit 53\n");
    const ProgramRun run = programs().run(u"tool.exe");
    EXPECT_FALSE(run.started);
    EXPECT_EQ(toUtf8(run.error), "The program \"C:\\windows\\system32\\tool.exe\" was not started: "
                                 "the program starter ended with status 53 without a result.");
    EXPECT_TRUE(std::filesystem::is_empty(m_prefix.hostPath("windows/temp")));
}

} // namespace
