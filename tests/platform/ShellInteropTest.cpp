// Shell links, path names, the search order and program starting against Wine itself, in a copy
// of the test run's wineboot prefix: ShellTool.exe calls Wine's IShellLinkW, GetLongPathNameW,
// GetShortPathNameW and SearchPathW; RecordCommandLine.exe writes down the command line that a
// program started through Programs receives; WaitForRelease.exe runs until the test lets it go.

#include "WinePrefixCopy.h"
#include <CommandLineRecord.h>
#include <HostFiles.h>

#include <platform/Machine.h>
#include <platform/PathNames.h>
#include <platform/PrefixMachine.h>
#include <platform/Programs.h>
#include <platform/SearchPath.h>
#include <platform/ShellLinks.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// The host folder that the helper programs are copied from.
const std::string programs = NIMBRA_SHELL_PROGRAMS;

// Splits on newlines and keeps empty lines. ShellTool answers a failed path lookup with an empty
// line, which tests compare against an empty result.
std::vector<std::string> readLines(const std::string &path)
{
    std::vector<std::string> lines;
    std::istringstream stream(readHostFile(path));
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

class ShellInterop : public testing::Test
{
protected:
    // One prefix copy and one machine are shared by every test of the suite, including
    // ProgramStart. Failures are kept in the statics and reported test by test in SetUp instead of
    // stopping here.
    static void SetUpTestSuite()
    {
        s_prefix = new WinePrefixCopy;
        if (!s_prefix->ready())
            return;
        // The && chain stops at the first copy that fails. Record and waiter land in a folder
        // whose name has a blank, which the unquoted_program case needs.
        s_copied = s_prefix->copyIn(programs + "/ShellTool.exe", "tools/ShellTool.exe") &&
                   s_prefix->copyIn(programs + "/RecordCommandLine.exe",
                                    "Program Files/Probe Dir/record.exe") &&
                   s_prefix->copyIn(programs + "/WaitForRelease.exe",
                                    "Program Files/Probe Dir/waiter.exe");
        std::string error;
        // The error text is not read; a null machine fails each test in SetUp.
        s_machine = openPrefixMachine(s_prefix->path(), &error).release();
    }

    static void TearDownTestSuite()
    {
        // The machine is deleted before the prefix it was opened on.
        delete s_machine;
        s_machine = nullptr;
        delete s_prefix;
        s_prefix = nullptr;
    }

    void SetUp() override
    {
        // A prefix that cannot be made at all skips the test; one that was made but is unready
        // fails it.
        if (!s_prefix->skipReason().empty())
            GTEST_SKIP() << s_prefix->skipReason();
        ASSERT_TRUE(s_prefix->ready()) << s_prefix->failure();
        ASSERT_TRUE(s_copied);
        ASSERT_TRUE(s_machine);
    }

    const Machine &machine() const { return *s_machine; }

    // Runs ShellTool.exe with an output file and returns the lines it wrote.
    std::vector<std::string> tool(const std::string &command, const std::string &argument) const
    {
        // The output file is removed first, so a file left by an earlier call cannot pass as this
        // call's answer.
        const std::string output = s_prefix->driveC() + "/tools/output.txt";
        fs::remove(output);
        EXPECT_EQ(s_prefix->wine(
                          {"C:\\tools\\ShellTool.exe", command, argument, "C:\\tools\\output.txt"}),
                  0);
        return readLines(output);
    }

    static WinePrefixCopy *s_prefix;
    static Machine *s_machine;
    static bool s_copied;
};

WinePrefixCopy *ShellInterop::s_prefix = nullptr;
Machine *ShellInterop::s_machine = nullptr;
bool ShellInterop::s_copied = false;

// Three links: one with every field set and a non-ASCII description, one whose target does not
// exist, and one that points at a folder and has arguments.
std::vector<ShellLink> sampleLinks()
{
    ShellLink notepad;
    notepad.targetPath = u"C:\\windows\\notepad.exe";
    notepad.arguments = u"/p \"C:\\some file.txt\"";
    notepad.workingDirectory = u"C:\\windows";
    notepad.description = u"Notepad d\u00e9mo";
    notepad.iconLocation = u"C:\\windows\\system32\\shell32.dll";
    notepad.iconIndex = 2;
    notepad.showCommand = SwShowMaximized;
    ShellLink missing;
    missing.targetPath = u"C:\\Program Files\\Gone Away\\app.exe";
    missing.showCommand = SwShowMinNoActive;
    ShellLink folder;
    folder.targetPath = u"C:\\Program Files\\Internet Explorer";
    folder.arguments = u"-x";
    return {notepad, missing, folder};
}

// The order of these lines is the order ShellTool's readlink writes them. Index and show command
// are decimal numbers.
std::vector<std::string> asLines(const ShellLink &link)
{
    return {toUtf8(link.targetPath),         toUtf8(link.arguments),
            toUtf8(link.workingDirectory),   toUtf8(link.description),
            toUtf8(link.iconLocation),       std::to_string(link.iconIndex),
            std::to_string(link.showCommand)};
}

TEST_F(ShellInterop, LinksWineSavesReadTheSameThroughOurs)
{
    int number = 0;
    for (const ShellLink &link : sampleLinks()) {
        const std::string name = "wine" + std::to_string(++number) + ".lnk";
        // ShellTool's writelink takes the same fields in asLines order, as its own arguments.
        ASSERT_EQ(s_prefix->wine({"C:\\tools\\ShellTool.exe", "writelink", "C:\\tools\\" + name,
                                  toUtf8(link.targetPath), toUtf8(link.arguments),
                                  toUtf8(link.workingDirectory), toUtf8(link.description),
                                  toUtf8(link.iconLocation), std::to_string(link.iconIndex),
                                  std::to_string(link.showCommand)}),
                  0);
        const std::optional<ShellLink> read =
                machine().shellLinks().read(u"C:\\tools\\" + fromUtf8(name));
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(asLines(*read), asLines(link)) << name;
    }
}

TEST_F(ShellInterop, LinksWeWriteReadTheSameThroughWines)
{
    int number = 0;
    for (const ShellLink &link : sampleLinks()) {
        const std::string name = "ours" + std::to_string(++number) + ".lnk";
        ASSERT_TRUE(machine().shellLinks().write(u"C:\\tools\\" + fromUtf8(name), link));
        const std::string output = s_prefix->driveC() + "/tools/read.txt";
        ASSERT_EQ(s_prefix->wine({"C:\\tools\\ShellTool.exe", "readlink", "C:\\tools\\" + name,
                                  "C:\\tools\\read.txt"}),
                  0);
        // Wine's loaded link object answers GetShowCmd with SW_SHOWNORMAL whatever the file
        // holds (also for links Wine saved itself), so the show command is left out here; the
        // format test checks its bytes.
        std::vector<std::string> expected = asLines(link);
        // The last line is the show command, which Wine's reader reports as 1.
        expected.back() = "1";
        EXPECT_EQ(readLines(output), expected) << name;
    }
}

TEST_F(ShellInterop, NotepadIsFoundThroughTheSearchOrderAsWineFindsIt)
{
    EXPECT_EQ(machine().searchPath().find(u"notepad.exe", {}),
              u"C:\\windows\\system32\\notepad.exe");
    const std::vector<std::string> wine = tool("searchpath", "NOTEPAD.EXE");
    ASSERT_EQ(wine.size(), 1u);
    // value_or("") turns a miss into the empty line that ShellTool writes when it finds nothing.
    EXPECT_EQ(toUtf8(machine().searchPath().find(u"NOTEPAD.EXE", {}).value_or(u"")), wine[0]);
    EXPECT_EQ(tool("searchpath", "regedit.exe")[0],
              toUtf8(machine().searchPath().find(u"regedit.exe", {}).value_or(u"")));
}

TEST_F(ShellInterop, ShortAndLongPathNamesMatchWines)
{
    // The names call for different short forms: a long name with a blank and a four-letter
    // extension, a non-ASCII name, a lower-case name that fits 8.3, and a name with several dots.
    for (const char *name : {"Some Document.text", "na\u00efve.txt", "lower.txt", "a.b.c"})
        std::ofstream(s_prefix->driveC() + "/Program Files/Common Files/" + name) << "x";
    for (const char *path :
         {"C:\\Program Files\\Common Files\\Some Document.text",
          "C:\\program files\\common files\\na\u00efve.txt",
          "C:\\Program Files\\Common Files\\lower.txt", "C:\\Program Files\\Common Files\\a.b.c",
          "C:\\Program Files (x86)\\Internet Explorer", "C:\\nothere\\x.txt"}) {
        // A path that does not exist yields one empty line, which must match our empty result.
        const std::vector<std::string> wineShort = tool("shortpath", path);
        ASSERT_EQ(wineShort.size(), 1u);
        EXPECT_EQ(toUtf8(machine().pathNames().shortPathName(fromUtf8(path)).value_or(u"")),
                  wineShort[0])
                << path;
        // No short name means there is nothing to turn back into a long one.
        if (wineShort[0].empty())
            continue;
        const std::vector<std::string> wineLong = tool("longpath", wineShort[0]);
        ASSERT_EQ(wineLong.size(), 1u);
        EXPECT_EQ(toUtf8(machine().pathNames().longPathName(fromUtf8(wineShort[0])).value_or(u"")),
                  wineLong[0])
                << path;
    }
}

struct StartCase
{
    const char *name;
    std::u16string commandLine; // received unchanged by the program
    int exitCode;               // the number of arguments it saw
};

// Names the row in test listings.
void PrintTo(const StartCase &row, std::ostream *out)
{
    *out << row.name;
}

// The quoted recorder path. Its length also sizes the "longest" row so that the line ends exactly
// at maximumCommandLength.
const std::u16string recorder = u"\"C:\\Program Files\\Probe Dir\\record.exe\"";

// A folder outside the prefix that a second command of a line would make.
const std::string sentinel = "/tmp/nimbra-shell-interop-sentinel";

class ProgramStart : public ShellInterop, public testing::WithParamInterface<StartCase>
{};

// In the longest row, recorder plus one blank plus (maximum minus recorder size minus 1) x's adds
// up to exactly maximumCommandLength, one argument.
INSTANTIATE_TEST_SUITE_P(
        CommandLines, ProgramStart,
        testing::Values(
                StartCase{"plain", recorder + u" /S", 1},
                // Found by trying the blanks, and still given the line as it stands.
                StartCase{"unquoted_program",
                          u"C:\\Program Files\\Probe Dir\\record.exe /S \"/D=C:\\a b\"", 4},
                StartCase{"lower_case_without_extension",
                          u"\"c:\\program files\\probe dir\\RECORD\"", 0},
                // A line break ends nothing: the rest is an argument, never a second command.
                StartCase{"line_break",
                          recorder + u" a  b\nmkdir Z:" + fromUtf8(sentinel) + u"\r\nexit 3", 4},
                StartCase{"quotes", recorder + u" /X=\"q r\" \"c\\\"d\" \\\\\"e f\"", 3},
                StartCase{"cmd_operators", recorder + u" ^ & | < > % 50% %PATH% ^%PATH^% a&&b", 10},
                StartCase{"non_ascii",
                          recorder + u" /D=\"C:\\Programme\\M\u00fcller\" \u6f22\u5b57 \U0001f600",
                          3},
                StartCase{"empty_arguments", recorder + u" \"\" \"\"  \"\"", 3},
                StartCase{
                        "longest",
                        recorder + u" " +
                                std::u16string(Programs::maximumCommandLength - recorder.size() - 1,
                                               u'x'),
                        1}));

TEST_P(ProgramStart, ProgramReceivesTheCommandLineUnchanged)
{
    const std::string folder = s_prefix->driveC() + "/Program Files/Probe Dir";
    // The first call clears any record left by an earlier row; its result is dropped.
    takeRecord(folder, "record.txt");
    const ProgramRun run = machine().programs().run(GetParam().commandLine);
    EXPECT_TRUE(run.started) << toUtf8(run.error);
    EXPECT_EQ(run.error, u"");
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    // The line the program recorded must equal the row's line, compared as UTF-8.
    EXPECT_EQ(takeRecord(folder, "record.txt"), toUtf8(GetParam().commandLine));
    // The sentinel exists only if a line break made the rest of a line run as a second command.
    EXPECT_FALSE(fs::exists(sentinel));
    // No request folder stays behind.
    for (const auto &entry : fs::directory_iterator(s_prefix->driveC() + "/windows/temp"))
        EXPECT_FALSE(entry.path().filename().string().starts_with("nimbra-launch-"));
}

TEST_F(ShellInterop, ALongerLineIsRefusedBeforeAnythingStarts)
{
    // Recorder, one blank and (maximum minus recorder size) x's make one character more than the
    // maximum.
    const std::u16string line =
            recorder + u" " +
            std::u16string(Programs::maximumCommandLength - recorder.size(), u'x');
    const ProgramRun run = machine().programs().run(line);
    EXPECT_FALSE(run.started);
    EXPECT_NE(toUtf8(run.error).find("at most 32766"), std::string::npos) << toUtf8(run.error);
}

// WaitForRelease.exe beside the test's other programs, and the files it leaves.
class Waiter
{
public:
    // Marker files from earlier runs are removed, so has() and awaits() see only this run's.
    explicit Waiter(const std::string &folder)
        : m_folder(folder)
    {
        for (const char *suffix : {".started", ".release", ".done"})
            fs::remove(m_folder + "/waiter" + suffix);
    }
    // Releasing on destruction lets the waiter end even when a test fails part way.
    ~Waiter() { release(); }

    bool has(const char *suffix) const { return fs::exists(m_folder + "/waiter" + suffix); }
    bool awaits(const char *suffix) const
    {
        // Polls every 50 ms for up to two minutes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!has(suffix) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return has(suffix);
    }
    // Creates the empty waiter.release file that lets the waiter end.
    void release() const { std::ofstream(m_folder + "/waiter.release") << ""; }

private:
    std::string m_folder;
};

TEST_F(ShellInterop, ADetachedStartReturnsWhileTheProgramRuns)
{
    const Waiter waiter(s_prefix->driveC() + "/Program Files/Probe Dir");
    // The start runs on its own thread, so a start that blocks shows up as a timeout instead of
    // hanging the test.
    std::future<ProgramRun> run = std::async(std::launch::async, [&] {
        return machine().programs().startDetached(u"\"C:\\Program Files\\Probe Dir\\waiter.exe\"");
    });
    // The waiter is released whatever happened, so it ends even if the start blocked.
    const bool returned = run.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
    waiter.release();
    ASSERT_TRUE(returned) << "the detached start waited for the program";
    const ProgramRun result = run.get();
    EXPECT_TRUE(result.started) << toUtf8(result.error);
    // A detached start reports -1 as its exit code.
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_TRUE(waiter.awaits(".done"));
    // Waits for the prefix's server to end, so the next test starts from a stopped server.
    s_prefix->waitForServer();
}

TEST_F(ShellInterop, AWaitedStartLastsUntilTheRestartedCopyHasEnded)
{
    const Waiter waiter(s_prefix->driveC() + "/Program Files/Probe Dir");
    std::future<ProgramRun> run = std::async(std::launch::async, [&] {
        return machine().programs().run(u"\"C:\\Program Files\\Probe Dir\\waiter.exe\" /restart");
    });
    // The first process has ended by the time its copy runs; the start still waits for the copy.
    ASSERT_TRUE(waiter.awaits(".started"));
    // The run is still blocked three seconds after the copy started, so it is waiting for the
    // copy.
    EXPECT_EQ(run.wait_for(std::chrono::seconds(3)), std::future_status::timeout);
    waiter.release();
    const ProgramRun result = run.get();
    EXPECT_TRUE(waiter.has(".done"));
    EXPECT_TRUE(result.started) << toUtf8(result.error);
    // The waited start reports the copy's exit code, 5.
    EXPECT_EQ(result.exitCode, 5);
}

} // namespace
