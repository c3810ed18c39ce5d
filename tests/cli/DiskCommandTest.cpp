/*
 * Exercises the `nimbra disk` command end to end through its items, analyze and clean actions, in
 * both text and JSON. The fixture builds a prefix with known junk and a trash under a temporary
 * data home, so expected counts and sizes are fixed. Each test runs the command through runNimbra
 * on that prefix, then checks the exit status, stdout and stderr, and often the host files that
 * should have gone or stayed. Usage errors give status 2, empty stdout and a "nimbra: " message,
 * and leave every file in place. One test instead calls CreateCleaningItems directly to see how
 * plug-in files become extra items.
 */
#include <CommandLine.h>

#include <NimbraCommand.h>
#include <TemporaryDataHome.h>
#include <TemporaryFolder.h>
#include <TestPrefix.h>
#include <TrashEntries.h>

#include <DiskCommand.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <disk_cleaner/PlugInfo.h>
#include <platform/Machine.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// A test prefix with something for every item: two files of 1.5 KB in the temporary folder (and
// one in a subfolder, which the item leaves alone), one 10-byte item in the recycle bin, one
// 3-byte document in the Recent folder. The home trash is a temporary folder, and the host's root
// is no drive, so no test touches a trash of the user running it.
class DiskCommand : public testing::Test
{
protected:
    DiskCommand()
    {
        // std::filesystem::remove deletes the z: link itself, not the host folder it points to,
        // and returns false without throwing when the link is already absent.
        std::filesystem::remove(std::filesystem::path(m_prefix.path()) / "dosdevices" / "z:");
        // This file and b.tmp together give 512 + 1024 = 1536 bytes, which the output shows as
        // "1.5 KB".
        m_prefix.writeFile(temp() + "/a.tmp", std::string(512, 'a'));
        m_prefix.writeFile(temp() + "/b.tmp", std::string(1024, 'b'));
        // Lies one level down, so every clean must leave it; CleanRemovesWhatTheItemsFound checks
        // that it survives.
        m_prefix.writeFile(temp() + "/keep/c.tmp", "c");
        // Deleted from inside the prefix, so it is the bin's.
        trashFile(trash(), "old.txt", "0123456789", m_prefix.path() + "/drive_c");
        // Three bytes. With the 1536 temporary bytes and the 10 in the bin, the full total is 1549
        // B, printed as 1549 / 1024 = "1.5127 KB".
        m_prefix.writeFile(recent() + "/doc.lnk", "lnk");
    }

    // Paths are relative to the prefix, the form that writeFile and hostPath take.
    std::string temp() const { return "users/" + m_prefix.userName() + "/Temp"; }
    std::string recent() const
    {
        return "users/" + m_prefix.userName() + "/AppData/Roaming/Microsoft/Windows/Recent";
    }
    // Rooted in m_data, so trashFile writes under this folder's files/ subfolder, and
    // expectUnchanged looks there.
    std::string trash() const { return m_data.path().toStdString() + "/Trash"; }

    // The upper-cased Windows form in which analyze --files prints paths. For a user "u" this
    // gives "C:\USERS\U\TEMP\", and the file name is appended directly.
    QString windowsTemp() const
    {
        return QStringLiteral("C:\\USERS\\%1\\TEMP\\")
                .arg(QString::fromStdString(m_prefix.userName()).toUpper());
    }

    // Everything the items would remove is still there.
    void expectUnchanged() const
    {
        EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(temp() + "/a.tmp")));
        EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(temp() + "/b.tmp")));
        EXPECT_TRUE(TestPrefix::exists(trash() + "/files/old.txt"));
        EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(recent() + "/doc.lnk")));
    }

    CommandResult run(const QStringList &arguments) const { return runNimbra(m_prefix, arguments); }

    // If the output is not a JSON object, fromJson yields a null document and the chain ends in an
    // empty array, so size checks fail instead of crashing.
    static QJsonArray jsonItems(const CommandResult &result)
    {
        return QJsonDocument::fromJson(result.out.toUtf8())
                .object()
                .value(QStringLiteral("items"))
                .toArray();
    }

    TestPrefix m_prefix;
    // Holds the trash that the Recycle Bin item empties; it sits beside the prefix and belongs to
    // neither the real home nor the prefix.
    TemporaryDataHome m_data;
};

TEST_F(DiskCommand, ItemsFollowTheDiskPagesTreeWithTheItemsServingEachEntry)
{
    const QString user = QString::fromStdString(m_prefix.userName());

    // With no options, items prints every section with a [x] or [ ] checkbox per entry. Under each
    // entry it prints "title: description" for each serving item, or "no item".
    const CommandResult text = run({"disk", "items"});

    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString();
    // The System entries come first, those that no item serves among them.
    EXPECT_TRUE(text.out.startsWith(
            "System\n"
            "  [x] Empty Recycle Bin\n"
            "        Recycle Bin: Empties the Recycle Bin on the desktop (only what was deleted "
            "from inside the Wine prefix; the rest of the desktop's Trash stays)\n"
            "  [x] Temporary Files\n"
            "        Temporary files: Removes temporary files from the current user's temporary "
            "folder, C:\\users\\" +
            user +
            "\\Temp\n"
            "  [x] Clipboard: no item\n"
            "  [x] Memory Dumps: no item\n"
            "  [x] Chkdsk File Fragments: no item\n"))
            << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Windows Explorer\n"
                                  "  [x] Recent Documents\n"
                                  "        Recent Documents: Clears the Recent Documents in the "
                                  "Start menu\n"))
            << text.out.toStdString();
    EXPECT_TRUE(text.out.endsWith("Advanced\n"
                                  "  [ ] Old Prefetch Data: no item\n"
                                  "  [ ] Menu Order Cache: no item\n"
                                  "  [ ] Tray Notifications Cache: no item\n"
                                  "  [ ] Windows Size/Location Cache: no item\n"
                                  "  [ ] Enviroment Path: no item\n"
                                  "  [ ] User Assist History: no item\n"
                                  "  [ ] IIS Log Files: no item\n"
                                  "  [ ] Hotfix Uninstallers: no item\n"
                                  "  [ ] Custom Files and Folders: no item\n"
                                  "  [ ] Wipe Free Space: no item\n"))
            << text.out.toStdString();

    // The JSON form gives a flat items list plus the sections tree, and in the tree each entry
    // names its items by title.
    const CommandResult json = run({"--json", "disk", "items"});
    ASSERT_EQ(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonArray items = object.value("items").toArray();
    // Nine items: Temporary files, Recycle Bin, Recent Documents and the six browser items of
    // analyzedBrowsers. The Recycle Bin item is at index 1.
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items.at(1).toObject(),
              QJsonObject({{"title", "Recycle Bin"},
                           {"entry", "Empty Recycle Bin"},
                           {"description", "Empties the Recycle Bin on the desktop (only what was "
                                           "deleted from inside the Wine prefix; the rest of the "
                                           "desktop's Trash stays)"}}));
    const QJsonArray sections = object.value("sections").toArray();
    ASSERT_EQ(sections.size(), 9);
    const QJsonObject system = sections.at(0).toObject();
    EXPECT_EQ(system.value("text").toString(), "System");
    const QJsonArray systemEntries = system.value("entries").toArray();
    EXPECT_EQ(systemEntries.size(), 11);
    EXPECT_EQ(systemEntries.at(2).toObject(),
              QJsonObject({{"text", "Clipboard"}, {"checked", true}, {"items", QJsonArray()}}));
    EXPECT_EQ(systemEntries.at(1).toObject(),
              QJsonObject({{"text", "Temporary Files"},
                           {"checked", true},
                           {"items", QJsonArray{"Temporary files"}}}));
}

// Plug-in files make items; one without a title is skipped and named, the others stay.
TEST(DiskPlugInFiles, AFileWithoutATitleIsSkippedAndNamed)
{
    TestPrefix prefix;
    TemporaryFolder plugIns;
    const std::string folder = plugIns.path().string();
    const std::string titled = folder + "/titled.dct";
    const std::string untitled = folder + "/untitled.dct";
    const std::string emptyTitle = folder + "/empty-title.dct";
    std::ofstream(titled) << "[Info]\nTitle=Virtual Drive\nDescription=Images\n";
    std::ofstream(untitled) << "[Info]\nDescription=No title here\n";
    std::ofstream(emptyTitle) << "[Info]\nTitle=\n";
    // CreateCleaningItems reads platform::Machine::current(), so the prefix's machine must be in
    // place before the call.
    ASSERT_EQ(runNimbra(prefix, {"machine"}).status, 0); // installs the prefix's machine

    QString messages;
    // QTextStream buffers its writes, so the flush below is needed before messages holds the text.
    QTextStream err(&messages);
    const auto items = diskcleaner::CreateCleaningItems(platform::Machine::current(), folder,
                                                        reportingFactory(err));
    err.flush();

    // The nine built-in items plus the one titled plug-in, which is appended last. An empty Title=
    // is rejected the same way as a missing one.
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.back()->GetTitle(), u"Virtual Drive");
    EXPECT_EQ(messages, QString::fromStdString("nimbra: skipped the plug-in file " + emptyTitle +
                                               ": it gives no title ([Info] Title=)\n"
                                               "nimbra: skipped the plug-in file " +
                                               untitled + ": it gives no title ([Info] Title=)\n"));
}

// The text lists the items that found or removed something (every item with --all) and a total
// of what was found or removed; JSON lists every item and the total.
struct SummaryRow
{
    const char *name;
    QStringList arguments;
    QString text;
};

// gtest calls this to print a parameter, so a failure names the row instead of dumping its bytes.
void PrintTo(const SummaryRow &row, std::ostream *stream)
{
    *stream << row.name;
}

// Reuses the DiskCommand fixture, so each row runs on a fresh prefix holding the same junk.
class DiskSummary : public DiskCommand, public testing::WithParamInterface<SummaryRow>
{};

TEST_P(DiskSummary, ListsWhatCountsAndTheTotal)
{
    const CommandResult result = run(GetParam().arguments);

    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.toStdString(), GetParam().text.toStdString());
}

// Analyze lines carry the entry text ("Temporary Files", "Empty Recycle Bin"), while clean lines
// below carry the item title ("Temporary files", "Recycle Bin").
const QString analyzedLines = "Temporary Files: 2 found, 1.5 KB\n"
                              "Empty Recycle Bin: 1 found, 10 B\n"
                              "Recent Documents: 1 found, 3 B\n";
const QString cleanedLines = "Temporary files: 2 removed, 1.5 KB (2 found, 1.5 KB)\n"
                             "Recycle Bin: 1 removed, 10 B (1 found, 10 B)\n"
                             "Recent Documents: 1 removed, 3 B (1 found, 3 B)\n";
// These items find nothing in the test prefix, so they are printed only with --all.
const QString analyzedBrowsers = "Firefox Cache: 0 found, 0 B\n"
                                 "Firefox Cookies: 0 found, 0 B\n"
                                 "Firefox History: 0 found, 0 B\n"
                                 "Internet Explorer Cache: 0 found, 0 B\n"
                                 "Internet Explorer History: 0 found, 0 B\n"
                                 "Internet Explorer Cookies: 0 found, 0 B\n";

INSTANTIATE_TEST_SUITE_P(
        Rows, DiskSummary,
        testing::Values(
                SummaryRow{"AnalyzeListsWhatFoundSomething",
                           {"disk", "analyze"},
                           analyzedLines + "Total: 4 files, 1.5127 KB in 3 items\n"},
                SummaryRow{"AnalyzeAllListsEveryItem",
                           {"disk", "analyze", "--all"},
                           analyzedLines + analyzedBrowsers +
                                   "Total: 4 files, 1.5127 KB in 3 items\n"},
                SummaryRow{"OneItemOneFile",
                           {"disk", "analyze", "--item", "Recycle Bin"},
                           "Empty Recycle Bin: 1 found, 10 B\nTotal: 1 file, 10 B in 1 item\n"},
                SummaryRow{"NothingFound",
                           {"disk", "analyze", "--item", "Firefox Cache"},
                           "Total: 0 files, 0 B in 0 items\n"},
                SummaryRow{"NothingFoundWithAll",
                           {"disk", "analyze", "--item", "Firefox Cache", "--all"},
                           "Firefox Cache: 0 found, 0 B\nTotal: 0 files, 0 B in 0 items\n"},
                SummaryRow{"CleanListsWhatWent",
                           {"disk", "clean", "--yes"},
                           cleanedLines + "Total: 4 files, 1.5127 KB in 3 items\n"},
                SummaryRow{"CleanAllListsEveryItem",
                           {"disk", "clean", "--yes", "--all", "--item", "Recent Documents",
                            "--item", "Firefox History"},
                           "Recent Documents: 1 removed, 3 B (1 found, 3 B)\n"
                           "Firefox History: 0 removed, 0 B (0 found, 0 B)\n"
                           "Total: 1 file, 3 B in 1 item\n"}),
        [](const testing::TestParamInfo<SummaryRow> &info) { return info.param.name; });

TEST_F(DiskCommand, JsonListsEveryItemAndTheTotal)
{
    const struct
    {
        QStringList arguments;
        QJsonObject total;
    } rows[] = {
            {{"--json", "disk", "analyze"}, {{"files", 4}, {"bytes", 1549}}},
            {{"--json", "disk", "analyze", "--item", "Firefox Cache"},
             {{"files", 0}, {"bytes", 0}}},
            {{"--json", "disk", "clean", "--yes"}, {{"files", 4}, {"bytes", 1549}}},
    };
    for (const auto &row : rows) {
        const CommandResult result = run(row.arguments);
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        const QJsonObject object = QJsonDocument::fromJson(result.out.toUtf8()).object();
        EXPECT_EQ(object.value("total").toObject(), row.total) << result.out.toStdString();
        // JSON always lists each selected item, even one that found nothing. That means 9 items
        // without --item and 1 with a single --item.
        EXPECT_EQ(object.value("items").toArray().size(), row.arguments.contains("--item") ? 1 : 9);
    }
}

TEST_F(DiskCommand, AnalyzeListsTheFilesOfTheNamedItems)
{
    // Titles match without regard to case, and --files adds one indented line per found file.
    const CommandResult text = run({"disk", "analyze", "--item", "temporary FILES", "--files"});

    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
    // A header, two file lines and the total; keep/c.tmp is not listed because the walk stays at
    // the folder's top level.
    ASSERT_EQ(lines.size(), 4) << text.out.toStdString();
    EXPECT_EQ(lines.takeFirst(), "Temporary Files: 2 found, 1.5 KB");
    EXPECT_EQ(lines.takeLast(), "Total: 2 files, 1.5 KB in 1 item");
    // Compared as sets, because the order in which files are found is not fixed.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()),
              (QSet<QString>{"    " + windowsTemp() + "a.tmp", "    " + windowsTemp() + "b.tmp"}));

    const CommandResult json = run({"--json", "disk", "analyze", "--item", "Recent Documents",
                                    "--item", "Temporary files", "--files"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray items = jsonItems(json);
    ASSERT_EQ(items.size(), 2);
    // The items follow the built-in order, not the order of the --item options, so Temporary files
    // comes first although it was named second.
    const QJsonObject temporary = items.at(0).toObject();
    EXPECT_EQ(temporary.value("title").toString(), "Temporary files");
    EXPECT_EQ(temporary.value("found").toInteger(), 2);
    EXPECT_EQ(temporary.value("bytes").toInteger(), 1536);
    EXPECT_EQ(temporary.value("size").toString(), "1.5 KB");
    const QJsonArray files = temporary.value("files").toArray();
    EXPECT_EQ(QSet<QString>({files.at(0).toString(), files.at(1).toString()}),
              (QSet<QString>{windowsTemp() + "a.tmp", windowsTemp() + "b.tmp"}));
    const QJsonObject documents = items.at(1).toObject();
    EXPECT_EQ(documents.value("title").toString(), "Recent Documents");
    EXPECT_EQ(documents.value("found").toInteger(), 1);
    EXPECT_EQ(documents.value("files").toArray().size(), 1);
    expectUnchanged();
}

TEST_F(DiskCommand, CleanWithoutYesIsRefusedAndChangesNothing)
{
    for (const QStringList &arguments :
         {QStringList{"disk", "clean"},
          QStringList{"--json", "disk", "clean", "--item", "Recycle Bin"}}) {
        const CommandResult result = run(arguments);

        // The refusal comes before any item runs, and JSON mode is refused the same way, with
        // nothing on stdout.
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_TRUE(result.err.contains("--yes")) << result.err.toStdString();
        expectUnchanged();
    }
}

TEST_F(DiskCommand, CleanRemovesWhatTheItemsFound)
{
    const CommandResult result = run({"disk", "clean", "--yes"});

    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_FALSE(TestPrefix::exists(m_prefix.hostPath(temp() + "/a.tmp")));
    EXPECT_FALSE(TestPrefix::exists(m_prefix.hostPath(temp() + "/b.tmp")));
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(temp() + "/keep/c.tmp")));
    EXPECT_FALSE(TestPrefix::exists(trash() + "/files/old.txt"));
    EXPECT_FALSE(TestPrefix::exists(m_prefix.hostPath(recent() + "/doc.lnk")));
}

TEST_F(DiskCommand, CleanOnlyTheNamedItemsAsJson)
{
    // Makes b.tmp impossible to delete, so the removed counts differ from the found counts.
    m_prefix.makeReadOnly(temp() + "/b.tmp");

    const CommandResult result =
            run({"--json", "disk", "clean", "--yes", "--item", "Temporary files"});

    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonArray items = jsonItems(result);
    ASSERT_EQ(items.size(), 1);
    const QJsonObject temporary = items.at(0).toObject();
    EXPECT_EQ(temporary.value("title").toString(), "Temporary files");
    EXPECT_EQ(temporary.value("found").toInteger(), 2);
    // Clean reports both what it found (2 files, 1536 B) and what it removed; here only a.tmp
    // goes, giving 1 file and 512 B.
    EXPECT_EQ(temporary.value("foundBytes").toInteger(), 1536);
    // The read-only file stays, and is not counted as removed.
    EXPECT_EQ(temporary.value("removed").toInteger(), 1);
    EXPECT_EQ(temporary.value("removedBytes").toInteger(), 512);
    EXPECT_EQ(temporary.value("removedSize").toString(), "512 B");
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(temp() + "/b.tmp")));
    // The other items were not named, so their files stay.
    EXPECT_TRUE(TestPrefix::exists(trash() + "/files/old.txt"));
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(recent() + "/doc.lnk")));
}

TEST_F(DiskCommand, AnUnknownTitleIsAUsageErrorThatNamesTheItems)
{
    // In both rows a known title stands beside the unknown one, yet nothing runs: every title is
    // checked before any work starts.
    for (const QStringList &arguments :
         {QStringList{"disk", "analyze", "--item", "Temporary files", "--item", "Nope"},
          QStringList{"disk", "clean", "--yes", "--item", "Nope", "--item", "Recycle Bin"}}) {
        const CommandResult result = run(arguments);

        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.contains("'Nope'")) << result.err.toStdString();
        // The message lists the known titles in item order.
        EXPECT_TRUE(result.err.contains("Temporary files, Recycle Bin, Recent Documents"))
                << result.err.toStdString();
        expectUnchanged();
    }
}

TEST_F(DiskCommand, UsageErrors)
{
    // Each row pairs an action with an option or argument that it does not accept, or leaves an
    // option without its value.
    const QStringList cases[] = {
            {"disk"},
            {"disk", "frobnicate"},
            {"disk", "items", "extra"},
            {"disk", "items", "--item", "Recycle Bin"},
            {"disk", "items", "--files"},
            {"disk", "clean", "--files", "--yes"},
            {"disk", "analyze", "--yes"},
            {"disk", "analyze", "--item"},
            {"disk", "items", "--all"},
    };
    for (const QStringList &arguments : cases) {
        const CommandResult result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("nimbra: ")) << result.err.toStdString();
    }
    // Checked once after all cases, since none of them may run an item.
    expectUnchanged();

    // --help succeeds with status 0, and its synopsis shows that --item and --entry may be
    // repeated.
    const CommandResult help = run({"disk", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(
            "disk items | analyze [--item TITLE | --entry TEXT]... [--files] [--all] | clean"))
            << help.out.toStdString();
}

TEST_F(DiskCommand, AnalyzeTakesTheItemsOfTheNamedEntries)
{
    // Entry texts match without regard to case, and the result follows the built-in order rather
    // than the order of the options.
    const CommandResult text =
            run({"disk", "analyze", "--entry", "empty recycle bin", "--entry", "Temporary Files"});

    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_EQ(text.out.toStdString(),
              "Temporary Files: 2 found, 1.5 KB\nEmpty Recycle Bin: 1 found, 10 B\n"
              "Total: 3 files, 1.50977 KB in 2 items\n");

    const CommandResult json = run({"--json", "disk", "analyze", "--entry", "Recent Documents"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray items = jsonItems(json);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.at(0).toObject().value("title").toString(), "Recent Documents");
    // In JSON each item also names the entry it serves.
    EXPECT_EQ(items.at(0).toObject().value("entry").toString(), "Recent Documents");

    // An entry that no item serves analyses nothing.
    const CommandResult clipboard = run({"disk", "analyze", "--entry", "Clipboard"});
    // Not an error: Clipboard is a known entry, it just selects no items, so the total is zero.
    EXPECT_EQ(clipboard.status, 0);
    EXPECT_EQ(clipboard.out, "Total: 0 files, 0 B in 0 items\n");
    expectUnchanged();
}

TEST_F(DiskCommand, CleanTakesTheItemsAnAnalysisOfTheSameEntriesShows)
{
    const CommandResult analysis = run({"disk", "analyze", "--entry", "Temporary Files"});
    ASSERT_EQ(analysis.status, 0) << analysis.err.toStdString();
    EXPECT_EQ(analysis.out, "Temporary Files: 2 found, 1.5 KB\nTotal: 2 files, 1.5 KB in 1 item\n");

    // Running clean for the same entry removes exactly what the analysis reported. Its line uses
    // the item title, while the analysis line used the entry text.
    const CommandResult clean = run({"disk", "clean", "--yes", "--entry", "Temporary Files"});

    ASSERT_EQ(clean.status, 0) << clean.err.toStdString();
    EXPECT_EQ(clean.out, "Temporary files: 2 removed, 1.5 KB (2 found, 1.5 KB)\n"
                         "Total: 2 files, 1.5 KB in 1 item\n");
    EXPECT_FALSE(TestPrefix::exists(m_prefix.hostPath(temp() + "/a.tmp")));
    EXPECT_TRUE(TestPrefix::exists(trash() + "/files/old.txt"));
    EXPECT_TRUE(TestPrefix::exists(m_prefix.hostPath(recent() + "/doc.lnk")));
}

TEST_F(DiskCommand, EntriesAreForAnalysesOfKnownEntriesOnly)
{
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
            {{"disk", "analyze", "--entry", "Temporary Files", "--entry", "Nope"}, "'Nope'"},
            {{"disk", "analyze", "--entry", "Temporary Files", "--item", "Recycle Bin"},
             "--item and --entry"},
            {{"disk", "clean", "--yes", "--entry", "Nope"}, "'Nope'"},
            {{"disk", "items", "--entry", "Temporary Files"}, "--entry"},
    };
    for (const auto &row : cases) {
        const CommandResult result = run(row.arguments);
        EXPECT_EQ(result.status, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.contains(row.message)) << result.err.toStdString();
    }
    // Every case fails in parsing, so no file is touched.
    expectUnchanged();
}

} // namespace
