// The startup catalogue on small prefixes: which run-key values and links are listed and how
// their command lines are split, and what adding, editing, removing and running change.

#include "StartupTestSupport.h"

#include <StartupCatalogue.h>

#include <reference_checks/RegistryKey.h>

#include <platform/Machine.h>
#include <platform/Registry.h>
#include <platform/ShellLinks.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

const QString userRun =
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString machineRun =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString machineRunOnce =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce");

// Registry-file text for a key below Software\Microsoft\Windows\CurrentVersion, with the given
// value lines after its header. Backslashes are doubled for the file format.
std::string runKeyBlock(const std::string &keyName, const std::string &values)
{
    return "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\" + keyName +
           "] 1700000000\n" + values;
}

// Every test gets a fresh prefix through StartupPrefix. Hives written by a test are read only
// after reopen().
class StartupCatalogueTest : public testing::Test
{
protected:
    // Three programs that exist, so entries naming them count as present while Missing.exe and the
    // like count as missing. Tool.EXE's upper-case extension lets case handling show.
    void SetUp() override
    {
        m_prefix.prefix().writeFile("Program Files/My App/App.exe");
        m_prefix.prefix().writeFile("Tools/Tool.EXE");
        m_prefix.prefix().writeFile("Tools/Other.exe");
    }

    // Loads the whole catalogue on each call and matches the section text exactly, case included.
    // It returns nullopt when no section has that text.
    std::optional<StartupSection> section(const QString &text) const
    {
        for (const StartupSection &found : StartupCatalogue::load()) {
            if (found.text == text)
                return found;
        }
        return std::nullopt;
    }

    // Folder sections come as user startup first, then common startup.
    QString userStartup() const { return StartupCatalogue::folderSections().at(0); }
    QString commonStartup() const { return StartupCatalogue::folderSections().at(1); }

    // The stored value as text, read past the catalogue, to see exactly what add wrote.
    QString rawValue(const QString &keyPath, const QString &name) const
    {
        return reference_checks::RegistryKey(keyPath).value(name).toString();
    }

    StartupPrefix m_prefix;
};

TEST_F(StartupCatalogueTest, listsRunValuesSplitInTheCaseTheRegistryHolds)
{
    // Covers the command forms to be split: quoted, unquoted with a blank inside the path, plain,
    // bare and missing. It also includes a hidden name, an empty string and a DWORD.
    m_prefix.writeUser(runKeyBlock(
            "Run", "\"Quoted\"=\"\\\"C:\\\\Program Files\\\\My App\\\\App.exe\\\" /Min\"\n"
                   "\"Unquoted\"=\"C:\\\\Program Files\\\\My App\\\\App.exe /Tray\"\n"
                   "\"Plain\"=\"C:\\\\Tools\\\\Tool.EXE -Hidden\"\n"
                   "\"Bare\"=\"C:\\\\Tools\\\\Other.exe\"\n"
                   "\"Gone\"=\"C:\\\\Tools\\\\Missing.exe /s\"\n"
                   "\"QUpdate\"=\"C:\\\\Tools\\\\Tool.EXE\"\n"
                   "\"Empty\"=\"\"\n"
                   "\"Number\"=dword:00000001\n"));
    // Makes the catalogue see the hive just written.
    m_prefix.reopen();

    const std::optional<StartupSection> run = section(userRun);
    ASSERT_TRUE(run);
    // In the registry's order of names. The unquoted program ends at the first blank, so only
    // probing before the "/" finds it.
    const QList<StartupEntry> expected{
            {"Bare", "C:\\Tools\\Other.exe", ""},
            // Listed so that it can be removed, marked missing.
            {"Gone", "C:\\Tools\\Missing.exe", "/s", true},
            {"Plain", "C:\\Tools\\Tool.EXE", "-Hidden"},
            {"Quoted", "\"C:\\Program Files\\My App\\App.exe\"", "/Min"},
            {"Unquoted", "C:\\Program Files\\My App\\App.exe", "/Tray"},
    };
    // QUpdate is hidden by its name, and Empty and Number hold no command, so five entries remain.
    // A quoted program keeps its quotes in the program field.
    EXPECT_EQ(run->entries, expected);
}

// Only the program is tested: arguments longer than a check's 1,024-unit buffer do not make a
// present program missing.
TEST_F(StartupCatalogueTest, aValueWithLongArgumentsIsListed)
{
    // 1,502 characters of arguments, longer than the 1,024-unit buffer named above.
    const std::string arguments = "/x" + std::string(1500, 'a');
    m_prefix.writeUser(
            runKeyBlock("Run", "\"Long\"=\"\\\"C:\\\\Tools\\\\Tool.EXE\\\" " + arguments + "\"\n"));
    m_prefix.reopen();
    const std::optional<StartupSection> run = section(userRun);
    ASSERT_TRUE(run);
    const QList<StartupEntry> expected{
            {"Long", "\"C:\\Tools\\Tool.EXE\"", QString::fromStdString(arguments)}};
    EXPECT_EQ(run->entries, expected);
}

TEST_F(StartupCatalogueTest, sectionsComeInOrderAndAKeyWithoutCommandsHasNone)
{
    // RunOnce holds only a DWORD and an empty string, so it has no entries and no section.
    m_prefix.writeMachine(runKeyBlock("Run", "\"A\"=\"C:\\\\Tools\\\\Tool.EXE\"\n") +
                          runKeyBlock("RunOnce", "\"Number\"=dword:00000001\n\"Empty\"=\"\"\n") +
                          runKeyBlock("RunServices", "\"B\"=\"C:\\\\Tools\\\\Other.exe /s\"\n"));
    m_prefix.writeUser(runKeyBlock("Run", "\"C\"=\"C:\\\\Tools\\\\Tool.EXE\"\n"));
    m_prefix.reopen();

    QStringList texts;
    for (const StartupSection &found : StartupCatalogue::load())
        texts.append(found.text);
    const QStringList expected{
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServices",
            machineRun, userRun, userStartup(), commonStartup()};
    // Order: RunServices, machine Run, user Run, then the two startup folders.
    EXPECT_EQ(texts, expected);
    EXPECT_FALSE(userStartup().isEmpty());
    EXPECT_FALSE(commonStartup().isEmpty());
}

TEST_F(StartupCatalogueTest, folderSectionsListEveryLinkMarkingMissingTargets)
{
    // The argument text keeps its inner quotes when read back.
    StartupPrefix::writeLink(userStartup() + "\\App.lnk", "C:\\Program Files\\My App\\App.exe",
                             "/Start \"x y\"");
    StartupPrefix::writeLink(userStartup() + "\\Dead.lnk", "C:\\Tools\\Missing.exe", "");
    // QUPDATE.LNK is hidden by name, and readme.txt is not a link, so neither is listed.
    StartupPrefix::writeLink(userStartup() + "\\QUPDATE.LNK", "C:\\Tools\\Tool.EXE", "");
    StartupPrefix::writeLink(commonStartup() + "\\Tool.LNK", "C:\\Tools\\Tool.EXE", "-q");
    m_prefix.prefix().writeFile("Tools/readme.txt");
    std::filesystem::copy_file(m_prefix.prefix().hostPath("Tools/readme.txt"),
                               StartupPrefix::hostFile(userStartup() + "\\readme.txt"));

    const std::optional<StartupSection> user = section(userStartup());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->kind, StartupSection::Kind::Folder);
    EXPECT_EQ(user->entries,
              (QList<StartupEntry>{
                      {"App.lnk", "C:\\Program Files\\My App\\App.exe", "/Start \"x y\""},
                      {"Dead.lnk", "C:\\Tools\\Missing.exe", "", true}}));
    const std::optional<StartupSection> common = section(commonStartup());
    ASSERT_TRUE(common);
    // Folder entries are named by file name, case kept, and list the link's target and arguments.
    EXPECT_EQ(common->entries, (QList<StartupEntry>{{"Tool.LNK", "C:\\Tools\\Tool.EXE", "-q"}}));
}

TEST_F(StartupCatalogueTest, aMissingProgramIsNeverStartedButCanBeRemoved)
{
    m_prefix.writeUser(runKeyBlock("Run", "\"Gone\"=\"C:\\\\Tools\\\\Missing.exe /s\"\n"));
    m_prefix.reopen();
    // A missing program is refused with a message that says so.
    const StartupOutcome started = StartupCatalogue::runEntry(userRun, "Gone");
    EXPECT_EQ(started.status, StartupOutcome::Status::NotStarted);
    EXPECT_TRUE(started.detail.contains("missing")) << started.detail.toStdString();
    // Removal matches the name without regard to case ("gone" for "Gone"). Afterwards no command
    // is stored.
    EXPECT_TRUE(StartupCatalogue::remove(userRun, "gone").done());
    EXPECT_FALSE(StartupCatalogue::storedCommand(userRun, "Gone"));
}

TEST_F(StartupCatalogueTest, findSectionMatchesKeysWithoutRegardToCase)
{
    m_prefix.writeUser(runKeyBlock("Run", "\"A\"=\"C:\\\\Tools\\\\Tool.EXE\"\n"));
    m_prefix.reopen();
    // Lookups ignore case for registry sections and folder sections alike. An unrelated key and an
    // empty text find nothing.
    const std::optional<StartupSection> found = StartupCatalogue::findSection(
            "hkey_current_user\\software\\microsoft\\windows\\currentversion\\run");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, userRun);
    EXPECT_EQ(found->entries.size(), 1);
    EXPECT_TRUE(StartupCatalogue::findSection(userStartup().toUpper()));
    EXPECT_FALSE(StartupCatalogue::findSection("HKEY_CURRENT_USER\\Software\\Other"));
    EXPECT_FALSE(StartupCatalogue::findSection(""));
}

TEST_F(StartupCatalogueTest, addWritesTheQuotedProgramAndOneBlank)
{
    m_prefix.writeMachine(runKeyBlock("Run", ""));
    m_prefix.reopen();
    // An unquoted program gets quotes. A quoted one is not quoted twice.
    ASSERT_TRUE(StartupCatalogue::add(machineRun, "New", "c:\\app\\x.exe", "").done());
    ASSERT_TRUE(
            StartupCatalogue::add(machineRun, "Args", "\"C:\\Tools\\Tool.EXE\"", "/A b").done());
    m_prefix.reopen();
    // A blank always follows the program, even with no arguments.
    EXPECT_EQ(rawValue(machineRun, "New"), "\"c:\\app\\x.exe\" ");
    EXPECT_EQ(rawValue(machineRun, "Args"), "\"C:\\Tools\\Tool.EXE\" /A b");
}

TEST_F(StartupCatalogueTest, changesAimedAtAMissingKeyOrUnknownSectionChangeNothing)
{
    // Both hives before any attempt, to prove that no refused change wrote anything.
    const std::string before = m_prefix.topFile("system.reg") + m_prefix.topFile("user.reg");
    // RunOnce is absent from this prefix. The detail names the missing key.
    const StartupOutcome missing =
            StartupCatalogue::add(machineRunOnce, "New", "C:\\Tools\\Tool.EXE", "");
    EXPECT_EQ(missing.status, StartupOutcome::Status::NoSuchKey);
    EXPECT_EQ(missing.detail, machineRunOnce);
    EXPECT_EQ(
            StartupCatalogue::add("HKEY_CURRENT_USER\\Software\\Elsewhere", "New", "C:\\a.exe", "")
                    .status,
            StartupOutcome::Status::UnknownSection);
    // A folder section takes no add and fails.
    EXPECT_EQ(StartupCatalogue::add(userStartup(), "New", "C:\\a.exe", "").status,
              StartupOutcome::Status::Failed);
    EXPECT_EQ(StartupCatalogue::edit(machineRun, "Nothing", "C:\\a.exe", "").status,
              StartupOutcome::Status::NoSuchEntry);
    EXPECT_EQ(StartupCatalogue::remove(machineRun, "Nothing").status,
              StartupOutcome::Status::NoSuchEntry);
    EXPECT_EQ(m_prefix.topFile("system.reg") + m_prefix.topFile("user.reg"), before);
    // No temporary hive is left behind by the refused changes.
    EXPECT_FALSE(m_prefix.prefix().exists(m_prefix.prefix().path() + "/system.reg.tmp"));
}

// A quote inside the program would end it early and smuggle in arguments; a relative path or a
// wildcard names no program. Nothing is written for any of them, by add or by edit.
TEST_F(StartupCatalogueTest, addAndEditRefuseProgramsThatAreNoFullPath)
{
    m_prefix.writeMachine(runKeyBlock("Run", "\"Tool\"=\"C:\\\\Tools\\\\Tool.EXE\"\n"));
    m_prefix.reopen();
    const std::string before = m_prefix.topFile("system.reg");
    struct Case
    {
        const char *path;
        const char *message;
    };
    // Each case pairs a program with a fragment of the expected refusal: characters the program
    // must not hold, or the lack of a full Windows path.
    const Case cases[] = {
            {"C:\\Tools\\Tool.EXE\" /evil", "must not hold"},
            {"\"C:\\Tools\\Tool.EXE\" /evil\"", "must not hold"},
            {"C:\\Tools\\*.exe", "must not hold"},
            {"C:\\Tools\\Tool.EXE\n/evil", "must not hold"},
            {"Tools\\Tool.EXE", "full Windows path"},
            {"..\\Tool.EXE", "full Windows path"},
            {"C:Tool.EXE", "full Windows path"},
    };
    for (const Case &testCase : cases) {
        // add and edit are both tried on each program, and each must fail with the matching
        // message.
        for (const StartupOutcome &outcome :
             {StartupCatalogue::add(machineRun, "New", testCase.path, ""),
              StartupCatalogue::edit(machineRun, "Tool", testCase.path, "")}) {
            EXPECT_EQ(outcome.status, StartupOutcome::Status::Failed) << testCase.path;
            EXPECT_TRUE(outcome.detail.contains(testCase.message))
                    << testCase.path << ": " << outcome.detail.toStdString();
        }
    }
    EXPECT_EQ(m_prefix.topFile("system.reg"), before);
    // Forms accepted as programs: drive path, quoted path, network share and environment variable.
    // Each gives an empty problem text.
    for (const char *path : {"C:\\Tools\\Other.exe", "\"C:\\Tools\\Other.exe\"",
                             "\\\\server\\share\\x.exe", "%ProgramFiles%\\x.exe"})
        EXPECT_EQ(StartupCatalogue::programPathProblem(path), QString()) << path;
}

// A value the list hides (its program is gone) is still the user's: a new entry of the same name
// must not overwrite it.
TEST_F(StartupCatalogueTest, addNeverReplacesAValueOfTheSameName)
{
    m_prefix.writeMachine(runKeyBlock("Run", "\"Hidden\"=\"C:\\\\Gone\\\\gone.exe /keep\"\n"));
    m_prefix.reopen();
    const std::string before = m_prefix.topFile("system.reg");
    // The name differs only in case, and it is still refused.
    const StartupOutcome refused =
            StartupCatalogue::add(machineRun, "hidden", "C:\\Tools\\Tool.EXE", "");
    EXPECT_EQ(refused.status, StartupOutcome::Status::Failed);
    EXPECT_TRUE(refused.detail.contains("already holds"));
    EXPECT_EQ(m_prefix.topFile("system.reg"), before);
}

TEST_F(StartupCatalogueTest, editWritesWhatTheUserSeesAndKeepsAnExpandableValueExpandable)
{
    // str(2) writes an expandable string value. The edit must keep that type.
    m_prefix.writeUser(runKeyBlock("Run", "\"Tool\"=str(2):\"C:\\\\Tools\\\\Tool.EXE -a\"\n"));
    m_prefix.reopen();
    // The name "tool" matches "Tool" regardless of case.
    ASSERT_TRUE(StartupCatalogue::edit(userRun, "tool", "C:\\Tools\\Other.exe", "-B").done());
    m_prefix.reopen();
    // Read through the platform registry rather than rawValue, so the value's type can be checked
    // as well as its text.
    std::unique_ptr<platform::RegistryKey> key;
    ASSERT_EQ(platform::Machine::current().registry().open(
                      platform::RegistryHive::CurrentUser,
                      u"Software\\Microsoft\\Windows\\CurrentVersion\\Run", key),
              platform::RegistryStatus::Success);
    platform::RegistryValue value;
    ASSERT_EQ(key->value(u"Tool", value), platform::RegistryStatus::Success);
    EXPECT_EQ(value.type, platform::RegExpandSz);
    // The new program is quoted and followed by a blank and the arguments.
    EXPECT_EQ(platform::registryText(value), u"\"C:\\Tools\\Other.exe\" -B");
}

TEST_F(StartupCatalogueTest, editRewritesALinksTargetAndArguments)
{
    const QString link = userStartup() + "\\App.lnk";
    StartupPrefix::writeLink(link, "C:\\Program Files\\My App\\App.exe", "/old");
    const std::string registryBefore = m_prefix.topFile("user.reg");
    // A quoted program is stored in the link without its quotes. The registry is not touched.
    ASSERT_TRUE(StartupCatalogue::edit(userStartup(), "app.lnk", "\"C:\\Tools\\Tool.EXE\"", "-new")
                        .done());
    const std::optional<platform::ShellLink> read =
            platform::Machine::current().shellLinks().read(link.toStdU16String());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->targetPath, u"C:\\Tools\\Tool.EXE");
    EXPECT_EQ(read->arguments, u"-new");
    EXPECT_EQ(m_prefix.topFile("user.reg"), registryBefore);
}

TEST_F(StartupCatalogueTest, removeBacksTheValueUpFirst)
{
    m_prefix.writeUser(runKeyBlock("Run", "\"Tool\"=\"C:\\\\Tools\\\\Tool.EXE -a\"\n"
                                          "\"Keep\"=\"C:\\\\Tools\\\\Other.exe\"\n"));
    m_prefix.reopen();
    // On success the detail is the path of the backup, written under the test's data home.
    const StartupOutcome removed = StartupCatalogue::remove(userRun, "Tool");
    ASSERT_TRUE(removed.done()) << removed.detail.toStdString();
    QFile backup(removed.detail);
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly)) << removed.detail.toStdString();
    // Skips the first two bytes and reads the rest as UTF-16, then looks for the value line in
    // registry-file form.
    const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(backup.readAll().constData() + 2));
    EXPECT_TRUE(text.contains("\"Tool\"=\"C:\\\\Tools\\\\Tool.EXE -a\"")) << text.toStdString();
    EXPECT_TRUE(removed.detail.startsWith(m_prefix.dataHome()));

    m_prefix.reopen();
    const std::optional<StartupSection> run = section(userRun);
    ASSERT_TRUE(run);
    // Only the value that was not removed remains listed.
    EXPECT_EQ(run->entries, (QList<StartupEntry>{{"Keep", "C:\\Tools\\Other.exe", ""}}));
}

TEST_F(StartupCatalogueTest, removeMovesALinkToTheTrashWithoutTouchingTheRegistry)
{
    const QString link = commonStartup() + "\\Tool.lnk";
    StartupPrefix::writeLink(link, "C:\\Tools\\Tool.EXE", "");
    const std::string host = StartupPrefix::hostFile(link);
    const std::string registryBefore =
            m_prefix.topFile("system.reg") + m_prefix.topFile("user.reg");

    // Name matched regardless of case. The link moves into the data home's Trash with an info file
    // giving its old path and deletion time.
    ASSERT_TRUE(StartupCatalogue::remove(commonStartup(), "TOOL.lnk").done());
    EXPECT_FALSE(std::filesystem::exists(host));
    const QString trash = m_prefix.dataHome() + "/Trash";
    EXPECT_TRUE(QFile::exists(trash + "/files/Tool.lnk"));
    QFile info(trash + "/info/Tool.lnk.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString infoText = QString::fromUtf8(info.readAll());
    EXPECT_TRUE(infoText.startsWith("[Trash Info]\nPath=/")) << infoText.toStdString();
    EXPECT_TRUE(infoText.contains("/StartUp/Tool.lnk\nDeletionDate=")) << infoText.toStdString();
    EXPECT_EQ(m_prefix.topFile("system.reg") + m_prefix.topFile("user.reg"), registryBefore);
    EXPECT_TRUE(section(commonStartup())->entries.isEmpty());
}

TEST_F(StartupCatalogueTest, runReportsAProgramThatCannotStart)
{
    // An empty program cannot be started and yields NotStarted.
    const StartupOutcome outcome = StartupCatalogue::run("", "");
    EXPECT_EQ(outcome.status, StartupOutcome::Status::NotStarted);
}

TEST(StartupCommandText, quotesTheProgramOnceAndAlwaysWritesTheBlank)
{
    // The same quoting rule add uses: quote once, always add the blank.
    EXPECT_EQ(StartupCatalogue::commandText("c:\\app\\x.exe", ""), "\"c:\\app\\x.exe\" ");
    EXPECT_EQ(StartupCatalogue::commandText("\"c:\\app\\x.exe\"", "/s"), "\"c:\\app\\x.exe\" /s");
    // Hidden names match the whole name regardless of case. A run key hides "QUpdate", a folder
    // hides it with ".lnk", and neither hides a longer name.
    EXPECT_TRUE(StartupCatalogue::isHiddenName("QUpdate", StartupSection::Kind::RunKey));
    EXPECT_TRUE(StartupCatalogue::isHiddenName("qupdate.LNK", StartupSection::Kind::Folder));
    EXPECT_FALSE(StartupCatalogue::isHiddenName("qupdate.lnk", StartupSection::Kind::RunKey));
    EXPECT_FALSE(StartupCatalogue::isHiddenName("qupdater", StartupSection::Kind::RunKey));
}

} // namespace

namespace {

// Deleting a link never reaches past the prefix: a file that only Z: (the host's root) reaches,
// a folder and a link stay where they are.
TEST_F(StartupCatalogueTest, theTrashTakesOnlyPlainFilesOfThePrefix)
{
    // recycleFile refuses anything that is not a plain file inside the prefix.
    const platform::FileSystem &files = platform::Machine::current().fileSystem();
    // A file beside the prefix's drive that is reachable only through Z:.
    const std::string outside = m_prefix.prefix().makeTopFolder("outside") + "/victim.lnk";
    std::ofstream(outside) << "x";
    const std::string linkTarget = m_prefix.prefix().hostPath("Tools/Tool.EXE");
    // A symbolic link to Tool.EXE. Refusing it must leave the link itself in place.
    m_prefix.prefix().makeLink("Tools/alias.exe", linkTarget);

    EXPECT_FALSE(files.recycleFile(
            u"Z:" + QString::fromStdString(outside).replace('/', '\\').toStdU16String()));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_FALSE(files.recycleFile(u"C:\\Tools"));
    EXPECT_FALSE(files.recycleFile(u"C:\\Tools\\alias.exe"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_prefix.prefix().hostPath("Tools/alias.exe")));
    EXPECT_FALSE(files.recycleFile(u"C:\\Tools\\missing.exe"));
    // Refused calls leave the trash's files folder absent or empty.
    EXPECT_FALSE(QDir(m_prefix.dataHome() + "/Trash/files").exists() &&
                 !QDir(m_prefix.dataHome() + "/Trash/files").isEmpty());
}

} // namespace
