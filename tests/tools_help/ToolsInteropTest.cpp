#include "ToolsWidgetPage.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/Programs.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Which of the tools' programs a wineboot prefix has: Wine ships rundll32.exe, but no mmc.exe and
// no wuapp.exe, so those tools are reported as missing instead of starting.
TEST(ToolsInterop, WineHasOnlyTheControlPanelsProgram)
{
    const char *prefix = std::getenv("NIMBRA_WINE_PREFIX");
    ASSERT_TRUE(prefix) << "NIMBRA_WINE_PREFIX is not set";
    const auto machine = platform::openPrefixMachine(prefix, nullptr);
    ASSERT_TRUE(machine);
    const platform::Programs &programs = machine->programs();
    const auto &lines = ToolsWidgetPage::commandLines();
    for (const int missing : {0, 1, 2, 4})
        EXPECT_FALSE(programs.find(lines[missing].toStdU16String()))
                << lines[missing].toStdString();
    const auto controlPanel = programs.find(lines[3].toStdU16String());
    ASSERT_TRUE(controlPanel);
    EXPECT_EQ(controlPanel->arguments, u"shell32.dll,Control_RunDLL");
}

} // namespace
