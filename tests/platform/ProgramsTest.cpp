#include "WindowsCommandLine.h"

#include "TestPrefix.h"

#include <platform/Machine.h>
#include <platform/Programs.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace platform;

namespace {

struct QuotingCase
{
    const char16_t *argument;
    const char16_t *quoted;
};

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
    EXPECT_EQ(splitArguments(u"  /S \"/D=C:\\a b\" /X=\"q r\" a\"\"\"b\" \\\\x\\"),
              (std::vector<std::u16string>{u"/S", u"/D=C:\\a b", u"/X=q r", u"a\"b", u"\\\\x\\"}));
    EXPECT_TRUE(splitArguments(u" \t ").empty());
}

TEST(CommandLineTest, ProgramCandidatesFollowCreateProcess)
{
    const std::vector<ProgramCandidate> quoted =
            programCandidates(u" \"C:\\Program Files\\X\\u.exe\"  /S /D=\"a b\"");
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted[0].program, u"C:\\Program Files\\X\\u.exe");
    EXPECT_EQ(quoted[0].arguments, u"/S /D=\"a b\"");

    const std::vector<ProgramCandidate> unquoted =
            programCandidates(u"C:\\Program Files\\X\\u.exe /S");
    ASSERT_EQ(unquoted.size(), 3u);
    EXPECT_EQ(unquoted[0].program, u"C:\\Program");
    EXPECT_EQ(unquoted[0].arguments, u"Files\\X\\u.exe /S");
    EXPECT_EQ(unquoted[1].program, u"C:\\Program Files\\X\\u.exe");
    EXPECT_EQ(unquoted[1].arguments, u"/S");
    EXPECT_EQ(unquoted[2].program, u"C:\\Program Files\\X\\u.exe /S");
    EXPECT_TRUE(programCandidates(u"  ").empty());
}

TEST(CommandLineTest, BatchLinesKeepPercentAndOperatorsLiteral)
{
    EXPECT_EQ(batchLine(u"\"C:\\a b\\u.exe\" 50% %PATH% a&b \"c&d|e\" x>y ^"),
              u"\"C:\\a b\\u.exe\" 50%% %%PATH%% a^&b \"c&d|e\" x^>y ^^");
}

class ProgramsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_prefix.writeFile("Program Files/X/u.exe");
        m_prefix.writeFile("windows/system32/tool.exe");
        m_prefix.makeFolder("windows/system32/folder.exe");
        m_prefix.install();
    }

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
    EXPECT_EQ(found(u"c:\\program files\\x\\U /S /D=C:\\a b"),
              "c:\\program files\\x\\U.exe|/S /D=C:\\a b");
    EXPECT_EQ(found(u"TOOL -x"), "C:\\windows\\system32\\TOOL.exe|-x");
    EXPECT_EQ(found(u"tool.exe"), "C:\\windows\\system32\\tool.exe|");
    EXPECT_EQ(found(u"folder.exe"), "none");
    EXPECT_EQ(found(u"\"C:\\Program Files\\X\" u.exe"), "none");
    EXPECT_EQ(found(u"missing.exe /S"), "none");

    // The blanks are tried from the left: a program at the first one wins.
    m_prefix.writeFile("Program.exe");
    EXPECT_EQ(found(u"C:\\Program Files\\X\\u.exe /S"), "C:\\Program.exe|Files\\X\\u.exe /S");
}

TEST_F(ProgramsTest, NothingStartsWithoutAProgramInThePrefixOrWithoutWine)
{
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
    EXPECT_EQ(toUtf8(programs().startDetached(u"missing").error),
              "The program of the command line \"missing\" was not found.");

    // Z: reaches the host's root: a program beside the prefix is outside it.
    const std::string beside = m_prefix.path() + "-beside";
    std::filesystem::create_directory(beside);
    std::ofstream(beside + "/tool.exe") << "x";
    const std::u16string outside = u"Z:" + fromUtf8(beside) + u"/tool.exe";
    EXPECT_NE(error(outside).find("lies outside the Wine prefix"), std::string::npos);
    std::filesystem::remove_all(beside);

    const char *path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    ::setenv("PATH", m_prefix.path().c_str(), 1);
    const std::string noWine = error(u"tool.exe");
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(noWine, "Wine is not installed: no program \"wine\" was found on the PATH.");
}

// A stand-in for wine on the PATH writes down what it was given and exits with 42.
class FakeWineTest : public ProgramsTest
{
protected:
    void SetUp() override
    {
        ProgramsTest::SetUp();
        m_bin = m_prefix.path() + "-bin";
        std::filesystem::create_directory(m_bin);
        std::ofstream(m_bin + "/wine")
                << "#!/bin/sh\n"
                   "{ printf 'prefix=%s\\nfolder=%s\\n' \"$WINEPREFIX\" \"$(pwd)\"\n"
                   "  for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                   "  for b in \"$FAKE_BATCHES\"/nimbra-start-*.bat; do [ "
                   "-f \"$b\" ] && cat \"$b\"; done\n"
                   "} > \"$FAKE_OUTPUT\"\nexit 42\n";
        std::filesystem::permissions(m_bin + "/wine", std::filesystem::perms::owner_all);
        const char *path = std::getenv("PATH");
        m_savedPath = path ? path : "";
        ::setenv("PATH", (m_bin + ":" + m_savedPath).c_str(), 1);
        ::setenv("FAKE_OUTPUT", (m_bin + "/output.txt").c_str(), 1);
        ::setenv("FAKE_BATCHES", m_prefix.hostPath("windows/temp").c_str(), 1);
    }

    void TearDown() override
    {
        ::setenv("PATH", m_savedPath.c_str(), 1);
        ::unsetenv("FAKE_OUTPUT");
        ::unsetenv("FAKE_BATCHES");
        std::filesystem::remove_all(m_bin);
    }

    std::string output() const
    {
        std::ifstream in(m_bin + "/output.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_bin;
    std::string m_savedPath;
};

TEST_F(FakeWineTest, ArgumentsWineQuotesBackGoToWineDirectly)
{
    const ProgramRun run =
            programs().run(u"C:\\Program Files\\X\\u.exe /S \"/D=C:\\a b\" \"\"", u"C:\\windows");
    EXPECT_TRUE(run.started) << toUtf8(run.error);
    EXPECT_EQ(run.exitCode, 42);
    EXPECT_EQ(output(), "prefix=" + m_prefix.path() + "\nfolder=" + m_prefix.hostPath("windows") +
                                "\narg=C:\\Program Files\\X\\u.exe\narg=/S\narg=/D=C:\\a "
                                "b\narg=\n");
}

TEST_F(FakeWineTest, OtherArgumentsGoThroughABatchFileThatIsRemovedAfterwards)
{
    const ProgramRun run = programs().run(u"\"C:\\Program Files\\X\\u.exe\" /X=\"q r\" 50% a&b");
    EXPECT_TRUE(run.started) << toUtf8(run.error);
    EXPECT_EQ(run.exitCode, 42);
    const std::string text = output();
    EXPECT_NE(text.find("folder=" + m_prefix.hostPath("Program Files/X") + "\n"),
              std::string::npos);
    EXPECT_NE(text.find("arg=cmd\narg=/c\narg=C:\\windows\\temp\\nimbra-start-"), std::string::npos)
            << text;
    EXPECT_NE(text.find("@\"C:\\Program Files\\X\\u.exe\" /X=\"q r\" 50%% a^&b\r\n"
                        "@exit /b %errorlevel%\r\n"),
              std::string::npos)
            << text;
    EXPECT_TRUE(std::filesystem::is_empty(m_prefix.hostPath("windows/temp")));
}

TEST_F(FakeWineTest, DetachedStartReturnsAtOnce)
{
    const ProgramRun run = programs().startDetached(u"tool.exe -x");
    EXPECT_TRUE(run.started) << toUtf8(run.error);
    EXPECT_EQ(run.exitCode, -1);
    for (int tries = 0; tries < 100 && output().find("arg=-x") == std::string::npos; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(output().find("arg=C:\\windows\\system32\\tool.exe\narg=-x\n"), std::string::npos);
}

} // namespace
