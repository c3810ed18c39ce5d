// The list of installed programs on small test prefixes: the three places entries lie in, what is
// listed, finding entries, sizes, and removing or clearing exactly one entry after a backup.
#include "InstalledProgramList.h"
#include "TemporaryDataHome.h"
#include "UninstallEntries.h"

#include <FakeWine.h>
#include <HostFiles.h>

#include <reference_checks/RegistryKey.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

QString keyPathOf(const UninstallEntry &entry)
{
    return QString::fromStdString(entryKeyPath(entry));
}

bool keyExists(const QString &path)
{
    return reference_checks::RegistryKey(path).status() == reference_checks::RegistryKey::NoError;
}

QStringList displayNames(const std::vector<reference_checks::InstalledProgram *> &programs)
{
    QStringList names;
    for (const reference_checks::InstalledProgram *program : programs)
        names.append(program->displayName);
    return names;
}

// Backups go to a folder of the test's own.
class InstalledProgramListTest : public testing::Test
{
protected:
    // Writes the entries into the prefix's registry files, then calls m_prefix.install(), and only
    // then loads the list. The list therefore reads the entries just written. Each test calls this
    // before it looks at m_list.
    void install(const std::vector<UninstallEntry> &entries)
    {
        writeUninstallEntries(m_prefix, entries);
        m_prefix.install();
        m_list.load();
    }

    // The text of a backup file, decoded from UTF-16.
    static QString backupText(const QString &path)
    {
        QFile file(path);
        // A backup that cannot be opened yields an empty string, so the later contains check fails
        // instead of reading nothing.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        // Halving the byte count gives the number of UTF-16 code units; an odd trailing byte is
        // dropped.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                                  bytes.size() / 2);
    }

    // Declared first, so it is built before the prefix and the list. Backup files are expected
    // under its path.
    TemporaryDataHome m_dataHome;
    TestPrefix m_prefix;
    // Filled by install() and loaded again by the tests after an entry is removed, so listed()
    // reflects the registry afterwards.
    InstalledProgramList m_list;
};

// One key name, "Tool", in each of the three places, each with its own display name so a result
// can be traced to its place. The index order User, Machine32, Machine is the one placeName uses.
const std::vector<UninstallEntry> threePlaces = {
        {UninstallPlace::User, "Tool", {{"DisplayName", regString("User Tool")}}},
        {UninstallPlace::Machine32, "Tool", {{"DisplayName", regString("Old Tool")}}},
        {UninstallPlace::Machine, "Tool", {{"DisplayName", regString("Native Tool")}}},
};

TEST_F(InstalledProgramListTest, ReadsTheEntriesOfAllThreePlacesEachWithItsOwnKey)
{
    install(threePlaces);
    // programs() is expected in the order Machine, Machine32, User, which is the reverse of
    // threePlaces. Here that order and the display-name order of listed() agree.
    ASSERT_EQ(m_list.programs().size(), 3u);
    EXPECT_EQ(displayNames(m_list.listed({})),
              QStringList({"Native Tool", "Old Tool", "User Tool"}));
    EXPECT_EQ(m_list.programs()[0]->keyPath,
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool");
    EXPECT_EQ(m_list.programs()[1]->keyPath,
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\"
              "Uninstall\\Tool");
    EXPECT_EQ(m_list.programs()[2]->keyPath,
              "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool");
}

// All four keys are read into programs(), but only two are listed. "Hidden" has no DisplayName,
// and "EmptyName" has an empty one. SystemComponent=1 and ParentKeyName do not hide an entry. The
// expected order, Update before System Part, follows the key names Child and System rather than
// the display names or the write order.
TEST_F(InstalledProgramListTest, ListsEntriesWithADisplayNameWhateverElseTheyHold)
{
    install({
            {UninstallPlace::Machine,
             "Hidden",
             {{"UninstallString", regString("C:\\h.exe")}, {"SystemComponent", regDword(0)}}},
            {UninstallPlace::Machine, "EmptyName", {{"DisplayName", regString("")}}},
            {UninstallPlace::Machine,
             "System",
             {{"DisplayName", regString("System Part")}, {"SystemComponent", regDword(1)}}},
            {UninstallPlace::Machine,
             "Child",
             {{"DisplayName", regString("Update")}, {"ParentKeyName", regString("System")}}},
    });
    EXPECT_EQ(m_list.programs().size(), 4u);
    EXPECT_EQ(displayNames(m_list.listed({})), QStringList({"Update", "System Part"}));
}

// The filter is a case-insensitive substring match on the display name only. "Editor", whose
// publisher is "Viewer Inc", is not found by "viewer". An empty filter lists every named entry.
TEST_F(InstalledProgramListTest, FiltersByDisplayNameInAnyLetterCase)
{
    install({
            {UninstallPlace::Machine, "A", {{"DisplayName", regString("Image Viewer")}}},
            {UninstallPlace::Machine, "B", {{"DisplayName", regString("VIEWER Plus")}}},
            {UninstallPlace::Machine,
             "C",
             {{"DisplayName", regString("Editor")}, {"Publisher", regString("Viewer Inc")}}},
    });
    struct Case
    {
        QString filter;
        QStringList names;
    };
    const Case cases[] = {
            {"viewer", {"Image Viewer", "VIEWER Plus"}},
            {"VIEWER", {"Image Viewer", "VIEWER Plus"}},
            {"vIeW", {"Image Viewer", "VIEWER Plus"}},
            {"Plus", {"VIEWER Plus"}},
            {"none", {}},
            {"", {"Image Viewer", "VIEWER Plus", "Editor"}},
    };
    for (const Case &testCase : cases)
        EXPECT_EQ(displayNames(m_list.listed(testCase.filter)), testCase.names)
                << testCase.filter.toStdString();
}

TEST_F(InstalledProgramListTest, FindsAnEntryByItsKeyPathOrItsUniqueKeyName)
{
    std::vector<UninstallEntry> entries = threePlaces;
    entries.push_back({UninstallPlace::User, "Only", {{"DisplayName", regString("Only One")}}});
    install(entries);

    reference_checks::InstalledProgram *program = nullptr;
    // A full key path may use the short hive name HKCU and any letter case for both the path and
    // the key name.
    EXPECT_EQ(m_list.find("HKCU\\software\\microsoft\\windows\\currentversion\\uninstall\\TOOL",
                          program),
              InstalledProgramList::Match::Found);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->displayName, "User Tool");
    EXPECT_EQ(m_list.find(keyPathOf(entries[1]), program), InstalledProgramList::Match::Found);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->displayName, "Old Tool");
    // A bare key name that lies in one place only is matched without regard to case.
    EXPECT_EQ(m_list.find("only", program), InstalledProgramList::Match::Found);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->displayName, "Only One");
    // "Tool" lies in all three places, so the name alone is Ambiguous. The out pointer is reset to
    // nullptr even though it held the previous find's result.
    EXPECT_EQ(m_list.find("Tool", program), InstalledProgramList::Match::Ambiguous);
    EXPECT_EQ(program, nullptr);
    EXPECT_EQ(m_list.find("Missing", program), InstalledProgramList::Match::NotFound);
    // Only a full uninstall key path counts as a path. This one has the right hive and key name
    // but lacks the Uninstall subkey path, so it is NotFound.
    EXPECT_EQ(m_list.find("HKEY_CURRENT_USER\\Software\\Tool", program),
              InstalledProgramList::Match::NotFound);
}

// EstimatedSize is taken as kilobytes and widened to qint64 before the multiplication by 1024. For
// example, 1536 KB is 1572864 bytes, shown as 1.5 MB. 3000000 KB is 3072000000 bytes, over 2^31,
// and is shown as 3072000000 / 1024^3 ≈ 2.86102 GB. 0xffffffff KB is 4398046510080 bytes, about
// 4095.999999 GB, shown with six significant digits as "4096 GB". A missing or zero value gives 0
// bytes and empty text.
TEST_F(InstalledProgramListTest, SizesAreKilobytesShownWithoutWrappingAt2GB)
{
    install({
            {UninstallPlace::Machine, "Missing", {{"DisplayName", regString("a")}}},
            {UninstallPlace::Machine,
             "Zero",
             {{"DisplayName", regString("b")}, {"EstimatedSize", regDword(0)}}},
            {UninstallPlace::Machine,
             "Small",
             {{"DisplayName", regString("c")}, {"EstimatedSize", regDword(1536)}}},
            {UninstallPlace::Machine,
             "Large",
             {{"DisplayName", regString("d")}, {"EstimatedSize", regDword(3000000)}}},
            {UninstallPlace::Machine,
             "Largest",
             {{"DisplayName", regString("e")}, {"EstimatedSize", regDword(0xffffffffu)}}},
    });
    struct Expected
    {
        qint64 bytes;
        QString text;
    };
    const Expected expected[] = {
            {0, ""},
            {0, ""},
            {1536 * 1024, "1.5 MB"},
            {qint64{3000000} * 1024, "2.86102 GB"},
            {qint64{0xffffffff} * 1024, "4096 GB"},
    };
    std::vector<reference_checks::InstalledProgram *> programs;
    // Each key name here is unique, so find by name must succeed. The vector keeps the order of
    // the expected table.
    for (const char *name : {"Missing", "Zero", "Small", "Large", "Largest"}) {
        reference_checks::InstalledProgram *program = nullptr;
        ASSERT_EQ(m_list.find(name, program), InstalledProgramList::Match::Found);
        programs.push_back(program);
    }
    for (std::size_t index = 0; index < programs.size(); ++index) {
        EXPECT_EQ(InstalledProgramList::sizeInBytes(*programs[index]), expected[index].bytes);
        EXPECT_EQ(InstalledProgramList::sizeText(*programs[index]), expected[index].text);
    }
}

// Three entries of one key name, one in each place: removing one leaves the other two.
class RemoveFromItsPlace :
    public InstalledProgramListTest,
    public testing::WithParamInterface<std::size_t>
{};

TEST_P(RemoveFromItsPlace, RemovesExactlyItsOwnKeyAfterABackup)
{
    // The parameter indexes threePlaces: 0 User, 1 Machine32, 2 Machine.
    install(threePlaces);
    const UninstallEntry &removed = threePlaces[GetParam()];
    reference_checks::InstalledProgram *program = nullptr;
    // Looked up by full key path, because the key name "Tool" alone would be Ambiguous.
    ASSERT_EQ(m_list.find(keyPathOf(removed), program), InstalledProgramList::Match::Found);

    const ProgramActionOutcome outcome = InstalledProgramList::removeEntry(*program);
    EXPECT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.entryDeleted);
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    ASSERT_FALSE(outcome.backupFile.isEmpty());
    EXPECT_TRUE(outcome.backupFile.startsWith(m_dataHome.path()));
    const QString backup = backupText(outcome.backupFile);
    // The backup must hold the removed key's bracketed header. The comparison ignores case, since
    // the hive and "SOFTWARE" may be spelled differently in the backup.
    EXPECT_TRUE(backup.contains("[" + keyPathOf(removed) + "]", Qt::CaseInsensitive))
            << backup.toStdString();

    // Entries are compared by address, so exactly the parameter's entry must be gone and the other
    // two must still exist.
    for (const UninstallEntry &entry : threePlaces)
        EXPECT_EQ(keyExists(keyPathOf(entry)), &entry != &removed) << entryKeyPath(entry);
    // After a reload only the two untouched entries remain listed.
    m_list.load();
    EXPECT_EQ(m_list.listed({}).size(), 2u);
}

// Names each instance by its place. The index order must match threePlaces.
std::string placeName(const testing::TestParamInfo<std::size_t> &info)
{
    const char *const names[] = {"User", "Machine32", "Machine"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Places, RemoveFromItsPlace,
                         testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{2}),
                         placeName);

// An empty UninstallString gives uninstall nothing to start. It still backs the entry up and
// deletes it, and the other entry stays.
TEST_F(InstalledProgramListTest, AnEntryWithoutUninstallCommandIsClearedAfterABackup)
{
    install({
            {UninstallPlace::User,
             "NoCommand",
             {{"DisplayName", regString("Nothing To Run")}, {"UninstallString", regString("")}}},
            {UninstallPlace::User, "Other", {{"DisplayName", regString("Other")}}},
    });
    reference_checks::InstalledProgram *program = nullptr;
    ASSERT_EQ(m_list.find("NoCommand", program), InstalledProgramList::Match::Found);

    const ProgramActionOutcome outcome = InstalledProgramList::uninstall(*program);
    EXPECT_FALSE(outcome.started);
    EXPECT_TRUE(outcome.entryDeleted);
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_FALSE(outcome.backupFile.isEmpty());
    // program->keyPath is read before m_list.load(), because program points into the list that the
    // reload fills again.
    EXPECT_FALSE(keyExists(program->keyPath));
    m_list.load();
    EXPECT_EQ(displayNames(m_list.listed({})), QStringList({"Other"}));
}

TEST_F(InstalledProgramListTest, AnUninstallerThatCannotStartIsReportedAndLeavesTheEntry)
{
    // No uninst.exe is written into this prefix, so the uninstaller cannot start. Nothing is
    // backed up and the key stays.
    install({{UninstallPlace::Machine,
              "Gone",
              {{"DisplayName", regString("Gone Program")},
               {"UninstallString", regString("\"C:\\Program Files\\Gone\\uninst.exe\" /S")}}}});
    reference_checks::InstalledProgram *program = nullptr;
    ASSERT_EQ(m_list.find("Gone", program), InstalledProgramList::Match::Found);

    const ProgramActionOutcome outcome = InstalledProgramList::uninstall(*program);
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.entryDeleted);
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_TRUE(outcome.backupFile.isEmpty());
    EXPECT_TRUE(keyExists(program->keyPath));
}

// The entry is read again once the uninstaller has ended: only an entry that is gone means the
// program was uninstalled. A stand-in wine plays the program starter; while it waits, the entry
// is removed (as a real uninstaller removes it) or left (as a cancelled one leaves it).
class UninstallVerdict : public InstalledProgramListTest, public testing::WithParamInterface<bool>
{};

TEST_P(UninstallVerdict, TheEntryIsReadAgainAfterTheUninstallerHasEnded)
{
    const bool removedMeanwhile = GetParam();
    // Unlike the "Gone" case, the uninstaller's file exists in the prefix, so the start can go
    // ahead.
    m_prefix.writeFile("Program Files/Tool/uninst.exe");
    install({{UninstallPlace::Machine,
              "Tool",
              {{"DisplayName", regString("Tool")},
               {"UninstallString", regString("\"C:\\Program Files\\Tool\\uninst.exe\" /S")}}}});
    // The fake wine is put in a folder beside the prefix, and that folder is put first on PATH so
    // it is found before any other wine. PATH is restored only after the worker has returned.
    const std::string bin = m_prefix.path() + "-bin";
    QDir().mkpath(QString::fromStdString(bin));
    writeFakeWine(bin);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + savedPath).c_str(), 1);

    reference_checks::InstalledProgram *program = nullptr;
    ASSERT_EQ(m_list.find("Tool", program), InstalledProgramList::Match::Found);
    // The lambda captures a copy of the entry, so the worker thread does not share the list's
    // object while this thread calls removeEntry on it.
    std::future<ProgramActionOutcome> uninstall =
            std::async(std::launch::async,
                       [entry = *program] { return InstalledProgramList::uninstall(entry); });
    // The fake wine is expected to create request.txt once started and then wait for the release
    // file. This loop polls every 20 ms and has no time limit.
    while (!QFile::exists(QString::fromStdString(bin + "/request.txt")))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (removedMeanwhile) {
        // Removing the entry while the uninstaller waits acts like a real uninstaller. Leaving it
        // acts like a cancelled one.
        EXPECT_TRUE(InstalledProgramList::removeEntry(*program).done);
    }
    writeHostFile(bin + "/release", "");
    // get blocks until uninstall has read the entry again after the fake wine exits.
    const ProgramActionOutcome outcome = uninstall.get();
    ::setenv("PATH", savedPath.c_str(), 1);
    QDir(QString::fromStdString(bin)).removeRecursively();

    EXPECT_TRUE(outcome.started);
    // The exit code is 42 in both cases, so the verdict rests on whether the entry is gone, not on
    // the exit code.
    EXPECT_EQ(outcome.exitCode, 42);
    EXPECT_EQ(outcome.done, removedMeanwhile);
    EXPECT_EQ(outcome.stillInstalled, !removedMeanwhile);
    EXPECT_EQ(outcome.failure, removedMeanwhile ? QString()
                                                : QString("the uninstaller ended, but the program "
                                                          "is still installed (exit code 42)"));
}

// Runs the test once with the entry left (false) and once with it removed (true).
INSTANTIATE_TEST_SUITE_P(EntryRemovedOrLeft, UninstallVerdict, testing::Bool());

} // namespace
