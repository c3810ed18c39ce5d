#include "ToolsWidgetPage.h"

#include <WinePrefixCopy.h>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/Programs.h>

#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Which of the tools' programs a wineboot prefix has, as Wine's cmd finds them on the prefix's
// PATH: Wine ships rundll32.exe, but no mmc.exe and no wuapp.exe, so those tools are reported as
// missing instead of starting.
TEST(ToolsInterop, WineHasOnlyTheControlPanelsProgram)
{
    const char *prefix = std::getenv("NIMBRA_WINE_PREFIX");
    ASSERT_TRUE(prefix) << "NIMBRA_WINE_PREFIX is not set";
    // Wine runs in a copy, never in the prefix other tests copy.
    const WinePrefixCopy copy;
    if (!copy.skipReason().empty())
        GTEST_SKIP() << copy.skipReason();
    ASSERT_TRUE(copy.ready()) << copy.failure();
    const std::optional<std::string> printed =
            copy.runBatch("@for %%I in (mmc.exe wuapp.exe rundll32.exe) do @echo %%I=%%~$PATH:I\n");
    ASSERT_TRUE(printed) << "Wine's cmd did not run";
    QMap<QString, QString> wineFound;
    for (const QString &line : QString::fromStdString(*printed).split('\n', Qt::SkipEmptyParts))
        wineFound.insert(line.section('=', 0, 0), line.section('=', 1));
    ASSERT_EQ(wineFound.size(), 3) << *printed;
    ASSERT_FALSE(wineFound.value("rundll32.exe").isEmpty()) << *printed;

    const auto machine = platform::openPrefixMachine(prefix, nullptr);
    ASSERT_TRUE(machine);
    const platform::Programs &programs = machine->programs();
    const auto &lines = ToolsWidgetPage::commandLines();
    const QString programOfLine[] = {"mmc.exe", "mmc.exe", "wuapp.exe", "rundll32.exe", "mmc.exe"};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        SCOPED_TRACE(lines[line].toStdString());
        const auto found = programs.find(lines[line].toStdU16String());
        const QString wine = wineFound.value(programOfLine[line]);
        ASSERT_EQ(found.has_value(), !wine.isEmpty());
        if (found) {
            EXPECT_EQ(QString::fromStdU16String(found->program).compare(wine, Qt::CaseInsensitive),
                      0)
                    << QString::fromStdU16String(found->program).toStdString();
        }
    }
    const auto controlPanel = programs.find(lines[3].toStdU16String());
    ASSERT_TRUE(controlPanel);
    EXPECT_EQ(controlPanel->arguments, u"shell32.dll,Control_RunDLL");
}

} // namespace
