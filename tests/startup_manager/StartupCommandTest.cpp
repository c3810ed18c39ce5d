// `nimbra startup` on small prefixes: what the plain listing writes for texts that hold control
// characters.
#include "StartupTestSupport.h"

#include <NimbraCommand.h>

#include <gtest/gtest.h>

namespace {

// One line per text: a line break or tab inside a name or a command line is written escaped.
TEST(StartupCommand, listWritesControlCharactersEscaped)
{
    StartupPrefix prefix;
    prefix.prefix().writeFile("Tools/Tool.EXE");
    prefix.writeUser(
            "\n[" + std::string(StartupPrefix::runKey) +
            "] 1700000000\n\"Two\\nLines\"=\"\\\"C:\\\\Tools\\\\Tool.EXE\\\" a\\tb\\rc\"\n");
    prefix.reopen();
    const CommandResult result = runNimbra(prefix.prefix(), {"startup", "list"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains("\n  Two\\nLines\n    path: \"C:\\Tools\\Tool.EXE\"\n"
                                    "    args: a\\tb\\rc\n"))
            << result.out.toStdString();
}

// An entry whose program is gone is listed, marked, so that it can be found and removed.
TEST(StartupCommand, listMarksAMissingProgram)
{
    StartupPrefix prefix;
    prefix.writeUser("\n[" + std::string(StartupPrefix::runKey) +
                     "] 1700000000\n\"Gone\"=\"\\\"C:\\\\Gone\\\\Gone.exe\\\" /tray\"\n");
    prefix.reopen();
    const CommandResult text = runNimbra(prefix.prefix(), {"startup", "list"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("  Gone\n    path: \"C:\\Gone\\Gone.exe\" (program missing)\n"))
            << text.out.toStdString();
    const CommandResult json = runNimbra(prefix.prefix(), {"--json", "startup", "list"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    EXPECT_TRUE(json.out.contains("\"missing\": true")) << json.out.toStdString();
    const CommandResult removed =
            runNimbra(prefix.prefix(),
                      {"startup", "remove",
                       "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                       "Gone", "--yes"});
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
}

} // namespace
