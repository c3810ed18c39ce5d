// The built `nimbra` where a person meets it: the progress line on a terminal's standard error (a
// pseudo-terminal here) and the words the bash completion script offers.

#include <TemporaryDataHome.h>
#include <TestPrefix.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The test's environment, handed to posix_spawn so nimbra runs with the same variables.
extern char **environ;

namespace {

// Result of one run; status stays -1 when the spawn failed or the child did not exit normally.
struct ProcessRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Reads both ends until the child has closed them, so that neither pipe can fill up and stall it.
void drain(int outFd, int errFd, ProcessRun &run)
{
    // One entry per end; a finished end gets fd -1, which poll skips, and the loop ends when both
    // are -1.
    std::vector<pollfd> fds{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        // A timeout of -1 waits without limit; a signal interrupting poll just retries.
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            // Up to 4096 bytes from each ready end per pass, appended to out for the first end and
            // err for the second.
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? run.out : run.err).append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                // A pseudo-terminal's master reads EIO once the last slave is closed.
                close(fds[i].fd);
                // Marks the end as finished so poll no longer watches it.
                fds[i].fd = -1;
            }
        }
    }
}

// Runs nimbra with standard output on a pipe and standard error on a pseudo-terminal of 100
// columns, or on a pipe when onTerminal is false.
ProcessRun runNimbra(const QStringList &arguments, bool onTerminal)
{
    // [0] read by the test, [1] the child's standard output.
    int outPipe[2];
    int errEnds[2]; // [0] read by the test, [1] the child's standard error
    // O_CLOEXEC keeps the test's own ends out of the child; dup2 onto 1 and 2 clears that flag on
    // the copies, so the child still gets its outputs.
    EXPECT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
    if (onTerminal) {
        // The window size makes the program see a terminal 24 rows by 100 columns.
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 100;
        EXPECT_EQ(openpty(&errEnds[0], &errEnds[1], nullptr, nullptr, &size), 0);
        // openpty takes no close-on-exec flag, so both ends get it afterwards.
        fcntl(errEnds[0], F_SETFD, FD_CLOEXEC);
        fcntl(errEnds[1], F_SETFD, FD_CLOEXEC);
    } else {
        EXPECT_EQ(pipe2(errEnds, O_CLOEXEC), 0);
    }

    // argv[0] is the program path; words owns the strings that argv points into, so it must
    // outlive the spawn.
    std::vector<std::string> words{NIMBRA_PROGRAM};
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    // posix_spawn needs argv to end with a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child only the write ends are duplicated onto standard output and error; standard
    // input is inherited.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errEnds[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned =
            posix_spawn(&child, NIMBRA_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write ends, or drain would never see end of file on the pipe or
    // EIO on the terminal master.
    close(outPipe[1]);
    close(errEnds[1]);

    ProcessRun run;
    EXPECT_EQ(spawned, 0);
    // Reading before waiting keeps a child that writes more than a pipe holds from blocking
    // forever.
    drain(outPipe[0], errEnds[0], run);
    int status = 0;
    // The exit code is taken only when the spawn worked and the child exited normally.
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

// A prefix with a little junk in the temporary folder.
class Progress : public testing::Test
{
protected:
    // Removes the z: drive link from the prefix's dosdevices, then writes the 4 bytes "junk" into
    // the user's Temp folder, the one file the totals below count.
    Progress()
    {
        std::filesystem::remove(std::filesystem::path(m_prefix.path()) / "dosdevices" / "z:");
        m_prefix.writeFile("users/" + m_prefix.userName() + "/Temp/a.tmp", "junk");
    }

    ProcessRun run(QStringList arguments, bool onTerminal) const
    {
        return runNimbra(QStringList{"--prefix", QString::fromStdString(m_prefix.path())} +
                                 arguments,
                         onTerminal);
    }

    TestPrefix m_prefix;
    TemporaryDataHome m_data;
};

// Carriage return and "erase to the end of the line".
const QByteArray wipe = "\r\x1b[K";

// Each command on a terminal must start its standard error with the wipe and the first progress
// text, end with the wipe and hold no newline, so every redraw goes over one line.
TEST_F(Progress, OnATerminalOneLineIsRedrawnAndWipedAtTheEnd)
{
    const struct
    {
        QStringList arguments;
        QByteArray firstLine;
        QByteArray outEnd;
    } rows[] = {
            {{"disk", "analyze", "--item", "Temporary files", "--item", "Recycle Bin"},
             "Analyzing Temporary Files: item 1 of 2, 0 files found, 0:00",
             "Total: 1 file, 4 B in 1 item\n"},
            {{"disk", "clean", "--yes", "--item", "Temporary files"},
             "Cleaning Temporary files: item 1 of 1, 0 files removed, 0:00",
             "Total: 1 file, 4 B in 1 item\n"},
            {{"registry", "scan"}, "Scanning ", " found\n"},
    };
    for (const auto &row : rows) {
        const ProcessRun result = run(row.arguments, true);

        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.startsWith(wipe + row.firstLine)) << result.err.toStdString();
        EXPECT_TRUE(result.err.endsWith(wipe)) << result.err.toStdString();
        // A single newline on standard error would mean a progress line was left behind.
        EXPECT_FALSE(result.err.contains('\n')) << result.err.toStdString();
        // Standard output holds the results only.
        EXPECT_TRUE(result.out.endsWith(row.outEnd)) << result.out.toStdString();
        EXPECT_FALSE(result.out.contains('\x1b')) << result.out.toStdString();
    }
}

// With --json, with --quiet before or after the subcommand, or with standard error on a pipe,
// nothing reaches standard error while results still reach standard output.
TEST_F(Progress, NeverWithJsonQuietOrOffATerminal)
{
    const struct
    {
        QStringList arguments;
        bool onTerminal;
    } rows[] = {
            {{"--json", "disk", "analyze"}, true},  {{"--quiet", "disk", "analyze"}, true},
            {{"disk", "analyze", "--quiet"}, true}, {{"disk", "analyze"}, false},
            {{"registry", "scan"}, false},
    };
    for (const auto &row : rows) {
        const ProcessRun result = run(row.arguments, row.onTerminal);

        ASSERT_EQ(result.status, 0) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.isEmpty())
                << row.arguments.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_FALSE(result.out.isEmpty());
    }
}

// The words the completion function puts in COMPREPLY for a line typed up to its end, as bash
// calls it: COMP_LINE, COMP_POINT, COMP_WORDS and COMP_CWORD set, the script sourced.
QStringList completions(const QString &line)
{
    // The completion script path arrives as $1 and the line as $2; the cursor sits at the line's
    // end; words are split on blanks by read -a, which ignores quotes; after a trailing space an
    // empty word is added and becomes the current one, otherwise the last word is, e.g. "nimbra
    // re" gives words nimbra and re with COMP_CWORD 1.
    const QString script =
            QStringLiteral("source \"$1\"\n"
                           "COMP_LINE=$2\n"
                           "COMP_POINT=${#COMP_LINE}\n"
                           "read -ra COMP_WORDS <<< \"$COMP_LINE\"\n"
                           "COMP_CWORD=${#COMP_WORDS[@]}\n"
                           "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('') || ((COMP_CWORD--))\n"
                           "_nimbra\n"
                           "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    QProcess bash;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The built program's directory goes first in PATH, so a nimbra looked up by name is the built
    // one.
    environment.insert("PATH", std::filesystem::path(NIMBRA_PROGRAM).parent_path().c_str() +
                                       QStringLiteral(":") + environment.value("PATH"));
    bash.setProcessEnvironment(environment);
    // "bash" fills $0, so the script path and the line become $1 and $2.
    bash.start("bash", {"--norc", "-c", script, "bash", NIMBRA_COMPLETION_SCRIPT, line});
    EXPECT_TRUE(bash.waitForFinished(60000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // Empty lines are dropped, so a reply with no words gives an empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST(Completion, OffersTheWordsThatFitThePartialLine)
{
    TestPrefix prefix;
    // A real prefix, for the rows whose words come from the items of a prefix.
    const QString onPrefix = "nimbra --prefix " + QString::fromStdString(prefix.path()) + " ";
    const struct
    {
        QString line;
        QStringList words;
    } rows[] = {
            {"nimbra ",
             {"check", "disk", "info", "machine", "prefixes", "programs", "registry", "startup"}},
            {"nimbra re", {"registry"}},
            {"nimbra --j", {"--json"}},
            {"nimbra disk ", {"items", "analyze", "clean"}},
            {"nimbra check ", {"file", "folder", "command", "shortcut", "icon"}},
            {"nimbra disk analyze --f", {"--files"}},
            {"nimbra --json disk clean --",
             {"--prefix", "--all-prefixes", "--json", "--quiet", "--help", "--version", "--item",
              "--entry", "--files", "--all", "--yes"}},
            {"nimbra registry scan --category soft", {"Software Setting"}},
            {"nimbra registry scan --category 'ActiveX", {"ActiveX and COM"}},
            {"nimbra disk analyze --entry Memory", {"Memory Dumps"}},
            {onPrefix + "disk analyze --item Rec", {"Recycle Bin", "Recent Documents"}},
            {onPrefix + "disk clean --item=Temp", {"Temporary files"}},
            {"nimbra disk analyze ", {}},
            {"nimbra frobnicate ", {}},
    };
    // Joined with " | ", so a word holding a space stays one entry and the order of the words
    // counts.
    for (const auto &row : rows)
        EXPECT_EQ(completions(row.line).join(" | ").toStdString(),
                  row.words.join(" | ").toStdString())
                << row.line.toStdString();
}

} // namespace
