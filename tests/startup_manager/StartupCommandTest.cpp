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

} // namespace
