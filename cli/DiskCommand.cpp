/*
 * Runs the disk command. The items action lists the Disk page's catalogue and the plug-in items
 * behind each entry, analyze measures what the chosen items find, and clean removes it. run checks
 * the action and option combinations first, then builds the items from the plug-in folder beside
 * the program, reporting plug-in files that give no item. It chooses items either by title or
 * through the catalogue's checked entries. analyze and clean pass the chosen items to the library
 * with an ItemRun whose callbacks drive the progress line, add up totals and context.bytes, and
 * print each item or gather it into one JSON document written at the end.
 */
#include "DiskCommand.h"

#include <disk_cleaner/Catalogue.h>
#include <disk_cleaner/CleaningItems.h>
#include <disk_cleaner/ItemRun.h>
#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/TextPlugInfo.h>

#include "ProgressLine.h"

#include <reference_checks/SizeText.h>

#include <platform/Machine.h>
#include <platform/Text.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Option names without dashes, as QCommandLineOption and the parser take them.
const QString itemOption = QStringLiteral("item");
const QString entryOption = QStringLiteral("entry");
const QString filesOption = QStringLiteral("files");
const QString yesOption = QStringLiteral("yes");
const QString allOption = QStringLiteral("all");

// The three actions, which must match the lower-case words of the synopsis.
const QString itemsAction = QStringLiteral("items");
const QString analyzeAction = QStringLiteral("analyze");
const QString cleanAction = QStringLiteral("clean");

using ItemList = std::vector<std::unique_ptr<diskcleaner::PlugInfo>>;

// Returns ExitUsage, so each caller can report and leave in one statement.
int usageError(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n' << "Try 'nimbra disk --help'.\n";
    return ExitUsage;
}

// The plug-in folder beside the program, as the window uses it.
std::string plugInFolder()
{
    // applicationDirPath needs an application object; without one the folder passed on is an empty
    // string.
    if (!QCoreApplication::instance())
        return {};
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/plug-ins")).toStdString();
}

QString titleOf(const diskcleaner::PlugInfo &item)
{
    return QString::fromStdU16String(item.GetTitle());
}

// Byte counts beyond what a size text takes are shown as the largest it takes.
QString sizeText(std::uint64_t bytes)
{
    // formatSizeText takes a qint64: for example 2^64 − 1 bytes, above its largest value, is shown
    // as the size of 2^63 − 1 instead of wrapping to a negative count.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    return reference_checks::formatSizeText(static_cast<qint64>(bytes > largest ? largest : bytes));
}

// JSON numbers are doubles; a count beyond 2^53 would lose digits, which no disk reaches.
QJsonValue number(std::uint64_t value)
{
    return QJsonValue(static_cast<double>(value));
}

bool hasTitle(const diskcleaner::PlugInfo &item, const QString &title)
{
    // Titles match without regard to case, so "--item cache" finds an item titled "Cache".
    return titleOf(item).compare(title, Qt::CaseInsensitive) == 0;
}

// The items the titles name, in list order, each once; every item when there are no titles.
// False, with the first unknown title in `unknown`, when a title names no item.
bool selectItems(const ItemList &items, const QStringList &titles,
                 std::vector<diskcleaner::PlugInfo *> &selected, QString &unknown)
{
    // Every title is checked before anything is selected, so on failure nothing is added to
    // selected.
    for (const QString &title : titles) {
        if (std::none_of(items.begin(), items.end(),
                         [&](const auto &item) { return hasTitle(*item, title); })) {
            unknown = title;
            return false;
        }
    }
    // Looping over items instead of titles keeps list order and takes an item once even when it is
    // named twice: titles "b", "A", "a" over items A, B, C give A, B.
    for (const auto &item : items) {
        if (titles.isEmpty() ||
            std::any_of(titles.begin(), titles.end(),
                        [&](const QString &title) { return hasTitle(*item, title); }))
            selected.push_back(item.get());
    }
    return true;
}

// The items that the checked entries of the Disk page's catalogue lead to, in list order: the
// entries checked when the page starts, or only the entries of the given texts (compared without
// regard to case). False, with the first text that names no entry in `unknown`, when a text names
// none.
bool selectByCatalogue(const ItemList &items, const QStringList &entries,
                       std::vector<diskcleaner::PlugInfo *> &selected, QString &unknown)
{
    // A fresh copy of the catalogue, so the checking and unchecking below stays inside this call.
    std::vector<diskcleaner::CatalogueSection> catalogue = diskcleaner::CompletedCatalogue();
    if (!entries.isEmpty()) {
        QList<bool> matched(entries.size(), false);
        for (diskcleaner::CatalogueSection &section : catalogue) {
            for (diskcleaner::CatalogueChoice &choice : section.entries) {
                const QString text = QString::fromStdU16String(choice.text);
                // With texts given, the page's starting checks are dropped and only the named
                // entries count.
                choice.checked = false;
                // One text may check several choices, for instance the same text under two
                // sections, and several texts may match one choice; matched records, for each
                // given text, whether it found any.
                for (qsizetype entry = 0; entry < entries.size(); ++entry) {
                    if (text.compare(entries[entry], Qt::CaseInsensitive) == 0) {
                        choice.checked = true;
                        matched[entry] = true;
                    }
                }
            }
        }
        if (const qsizetype missing = matched.indexOf(false); missing >= 0) {
            unknown = entries[missing];
            return false;
        }
    }
    // SelectedItems gives indices into items for the checked copy of the catalogue.
    for (const std::size_t index : diskcleaner::SelectedItems(items, catalogue))
        selected.push_back(items[index].get());
    return true;
}

// The name the Disk page shows for an item: the text of its catalogue entry, else its title.
QString displayTextOf(const diskcleaner::PlugInfo &item)
{
    const std::u16string text = diskcleaner::LinkedDisplayText(item.GetTitle());
    return text.empty() ? titleOf(item) : QString::fromStdU16String(text);
}

QString knownTitles(const ItemList &items)
{
    QStringList titles;
    for (const auto &item : items)
        titles.append(titleOf(*item));
    return titles.join(QStringLiteral(", "));
}

// The items an entry leads to: those whose title the link table gives the entry's text.
std::vector<const diskcleaner::PlugInfo *> itemsOfEntry(const ItemList &items,
                                                        const std::u16string &entryText)
{
    std::vector<const diskcleaner::PlugInfo *> serving;
    for (const auto &item : items) {
        const std::u16string linked = diskcleaner::LinkedDisplayText(item->GetTitle());
        // An item whose title has no linked text serves no entry.
        if (!linked.empty() &&
            QString::fromStdU16String(linked).compare(QString::fromStdU16String(entryText),
                                                      Qt::CaseInsensitive) == 0)
            serving.push_back(item.get());
    }
    return serving;
}

// Every entry of the Disk page's tree in its order, under its category, with whether it starts
// checked and the items that serve it; then the items that no entry leads to, which only --item
// reaches.
int listItems(CommandContext &context, const ItemList &items)
{
    const std::vector<diskcleaner::CatalogueSection> catalogue = diskcleaner::CompletedCatalogue();
    // Items with no linked text are gathered here for the last block of the text output.
    std::vector<const diskcleaner::PlugInfo *> unlinked;
    for (const auto &item : items) {
        if (diskcleaner::LinkedDisplayText(item->GetTitle()).empty())
            unlinked.push_back(item.get());
    }
    const auto description = [](const diskcleaner::PlugInfo &item) {
        return QString::fromStdU16String(item.GetDescription());
    };

    if (context.json) {
        QJsonArray list;
        // The JSON lists every item, with an empty entry for unlinked ones, and then each entry
        // with the titles that serve it, so unlinked items appear only in the first list.
        for (const auto &item : items) {
            list.append(QJsonObject{
                    {QStringLiteral("title"), titleOf(*item)},
                    {QStringLiteral("description"), description(*item)},
                    {QStringLiteral("entry"),
                     QString::fromStdU16String(diskcleaner::LinkedDisplayText(item->GetTitle()))},
            });
        }
        QJsonArray sections;
        for (const diskcleaner::CatalogueSection &section : catalogue) {
            QJsonArray entries;
            for (const diskcleaner::CatalogueChoice &choice : section.entries) {
                QJsonArray titles;
                for (const diskcleaner::PlugInfo *item : itemsOfEntry(items, choice.text))
                    titles.append(titleOf(*item));
                entries.append(QJsonObject{
                        {QStringLiteral("text"), QString::fromStdU16String(choice.text)},
                        {QStringLiteral("checked"), choice.checked},
                        {QStringLiteral("items"), titles},
                });
            }
            sections.append(QJsonObject{
                    {QStringLiteral("text"), QString::fromStdU16String(section.text)},
                    {QStringLiteral("entries"), entries},
            });
        }
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("items"), list},
                                                 {QStringLiteral("sections"), sections}})
                               .toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }
    for (const diskcleaner::CatalogueSection &section : catalogue) {
        context.out << QString::fromStdU16String(section.text) << '\n';
        for (const diskcleaner::CatalogueChoice &choice : section.entries) {
            // Each entry line shows its starting check; the items serving it follow on their own
            // lines indented eight spaces, or ": no item" ends the line when none serves it.
            context.out << "  " << (choice.checked ? "[x] " : "[ ] ")
                        << QString::fromStdU16String(choice.text);
            const std::vector<const diskcleaner::PlugInfo *> serving =
                    itemsOfEntry(items, choice.text);
            if (serving.empty())
                context.out << ": no item\n";
            else
                context.out << '\n';
            for (const diskcleaner::PlugInfo *item : serving)
                context.out << "        " << titleOf(*item) << ": " << description(*item) << '\n';
        }
    }
    if (!unlinked.empty()) {
        context.out << "Items on no entry (analyzed with --item only)\n";
        for (const diskcleaner::PlugInfo *item : unlinked)
            context.out << "  " << titleOf(*item) << ": " << description(*item) << '\n';
    }
    return ExitSuccess;
}

// "1 file", "2 files": a count and its noun.
QString counted(std::uint64_t count, const char *one, const char *many)
{
    // Only a count of exactly 1 takes the singular noun; zero and every other count take the
    // plural.
    return ProgressLine::count(count) + QLatin1Char(' ') +
           QLatin1StringView(count == 1 ? one : many);
}

// The total line under the text output of analyze and clean.
QString totalLine(std::uint64_t files, std::uint64_t bytes, std::uint64_t items)
{
    // For instance, 3 files from 2 items give "Total: 3 files, <size> in 2 items", with the size
    // formatted by sizeText.
    return QStringLiteral("Total: %1, %2 in %3\n")
            .arg(counted(files, "file", "files"), sizeText(bytes), counted(items, "item", "items"));
}

void writeJson(CommandContext &context, const QJsonArray &items, std::uint64_t files,
               std::uint64_t bytes)
{
    context.out << QJsonDocument(
                           QJsonObject{{QStringLiteral("items"), items},
                                       {QStringLiteral("total"),
                                        QJsonObject{{QStringLiteral("files"), number(files)},
                                                    {QStringLiteral("bytes"), number(bytes)}}}})
                           .toJson(QJsonDocument::Indented);
}

// What the run has done so far, for the progress line and the total.
struct RunTotals
{
    // Files and bytes found (analyze) or removed (clean), added up as each item finishes.
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::uint64_t items = 0; // items that found or removed something
};

int analyze(CommandContext &context, const std::vector<diskcleaner::PlugInfo *> &items,
            bool withFiles, bool everyItem)
{
    // Clears any earlier stop request before the run starts.
    diskcleaner::ClearStopRequest();
    // Without --files nobody reads the lists, so no item keeps one.
    for (diskcleaner::PlugInfo *item : items)
        item->SetKeepFileList(withFiles);
    QJsonArray list;
    RunTotals totals;
    diskcleaner::ItemRun run;
    // position indexes the selection passed in; the file count shown covers only the items that
    // finished before this one.
    run.starting = [&](std::size_t position) {
        context.progress.show(QStringLiteral("Analyzing %1").arg(displayTextOf(*items[position])),
                              QStringLiteral("item %1 of %2, %3 found")
                                      .arg(position + 1)
                                      .arg(items.size())
                                      .arg(counted(totals.files, "file", "files")));
    };
    run.finished = [&](std::size_t position) {
        const diskcleaner::PlugInfo &item = *items[position];
        // context.bytes gets the bytes found, added to whatever it already holds.
        context.bytes += item.GetBytesFound();
        totals.files += item.GetItemsFound();
        totals.bytes += item.GetBytesFound();
        // An item counts toward totals.items when it found either files or bytes.
        const bool foundSome = item.GetItemsFound() > 0 || item.GetBytesFound() > 0;
        if (foundSome)
            ++totals.items;
        diskcleaner::FileList files;
        // Lists are read only when asked for; otherwise files stays empty and the loops below
        // print nothing for it.
        if (withFiles)
            item.GetFileList(files);
        if (context.json) {
            QJsonObject entry{
                    {QStringLiteral("title"), titleOf(item)},
                    {QStringLiteral("entry"), displayTextOf(item)},
                    {QStringLiteral("found"), number(item.GetItemsFound())},
                    {QStringLiteral("bytes"), number(item.GetBytesFound())},
                    {QStringLiteral("size"), sizeText(item.GetBytesFound())},
            };
            if (withFiles) {
                QJsonArray fileList;
                for (const std::u16string &file : files)
                    fileList.append(QString::fromStdU16String(platform::printableName(file)));
                entry.insert(QStringLiteral("files"), fileList);
            }
            list.append(entry);
            // In JSON every item is kept, whatever it found and with or without --all; only the
            // text output filters.
            return;
        }
        if (!foundSome && !everyItem)
            return;
        // The progress line is cleared first so the item's line does not mix with it; the flush
        // then shows each item as soon as it finishes.
        context.progress.clear();
        context.out << displayTextOf(item) << ": " << item.GetItemsFound() << " found, "
                    << sizeText(item.GetBytesFound()) << '\n';
        // One line per file, whatever its name holds.
        for (const std::u16string &file : files)
            context.out << "    " << QString::fromStdU16String(platform::printableName(file))
                        << '\n';
        context.out.flush();
    };
    diskcleaner::AnalyseItems(items, run);
    // The last progress line is cleared before the total or the JSON document is written.
    context.progress.clear();
    if (context.json)
        writeJson(context, list, totals.files, totals.bytes);
    else
        context.out << totalLine(totals.files, totals.bytes, totals.items);
    return ExitSuccess;
}

int clean(CommandContext &context, const std::vector<diskcleaner::PlugInfo *> &items,
          bool everyItem)
{
    diskcleaner::ClearStopRequest();
    QJsonArray list;
    RunTotals totals;
    diskcleaner::ItemRun run;
    run.starting = [&](std::size_t position) {
        context.progress.show(QStringLiteral("Cleaning %1").arg(titleOf(*items[position])),
                              QStringLiteral("item %1 of %2, %3 removed")
                                      .arg(position + 1)
                                      .arg(items.size())
                                      .arg(counted(totals.files, "file", "files")));
    };
    // For clean, context.bytes and the totals count what was removed, not what was found.
    run.finished = [&](std::size_t position) {
        const diskcleaner::PlugInfo &item = *items[position];
        const QString problem = QString::fromStdU16String(item.GetProblem());
        context.bytes += item.GetBytesCleaned();
        totals.files += item.GetItemsCleaned();
        totals.bytes += item.GetBytesCleaned();
        const bool removedSome = item.GetItemsCleaned() > 0 || item.GetBytesCleaned() > 0;
        if (removedSome)
            ++totals.items;
        if (context.json) {
            QJsonObject entry{
                    {QStringLiteral("title"), titleOf(item)},
                    {QStringLiteral("found"), number(item.GetItemsFound())},
                    {QStringLiteral("foundBytes"), number(item.GetBytesFound())},
                    {QStringLiteral("removed"), number(item.GetItemsCleaned())},
                    {QStringLiteral("removedBytes"), number(item.GetBytesCleaned())},
                    {QStringLiteral("removedSize"), sizeText(item.GetBytesCleaned())},
            };
            if (!problem.isEmpty())
                entry.insert(QStringLiteral("problem"), problem);
            list.append(entry);
            return;
        }
        // What was found and stayed, and every problem, are always said.
        if (!everyItem && !removedSome && item.GetItemsFound() == 0 && item.GetBytesFound() == 0 &&
            problem.isEmpty())
            return;
        context.progress.clear();
        context.out << titleOf(item) << ": " << item.GetItemsCleaned() << " removed, "
                    << sizeText(item.GetBytesCleaned()) << " (" << item.GetItemsFound()
                    << " found, " << sizeText(item.GetBytesFound()) << ")\n";
        // The item's problem text goes under its line, indented, and is also kept in JSON.
        if (!problem.isEmpty())
            context.out << "    not everything could go: " << problem << '\n';
        context.out.flush();
    };
    // Nobody looks at the findings before the clean, so each item finds and removes in one go.
    diskcleaner::CleanItems(items, run, diskcleaner::CleanKind::FindAndRemove);
    context.progress.clear();
    if (context.json)
        writeJson(context, list, totals.files, totals.bytes);
    else
        context.out << totalLine(totals.files, totals.bytes, totals.items);
    return ExitSuccess;
}

} // namespace

// Wraps CreateTextPlugInfo so that each plug-in file giving no item is reported on err; the result
// is returned as made, a null one included. The lambda holds err by reference, so the stream must
// outlive every use of the factory.
diskcleaner::PlugInFactory reportingFactory(QTextStream &err)
{
    return [&err](const platform::Machine &machine, const std::u16string &file) {
        std::unique_ptr<diskcleaner::PlugInfo> item =
                diskcleaner::CreateTextPlugInfo(machine, file);
        if (!item)
            err << "nimbra: skipped the plug-in file " << QString::fromStdU16String(file)
                << ": it gives no title ([Info] Title=)\n";
        return item;
    };
}

QStringList diskItemTitles()
{
    // Reports about skipped plug-in files go into a string that is then dropped, so listing titles
    // prints nothing.
    QString ignored;
    QTextStream err(&ignored);
    QStringList titles;
    for (const auto &item : diskcleaner::CreateCleaningItems(platform::Machine::current(),
                                                             plugInFolder(), reportingFactory(err)))
        titles.append(titleOf(*item));
    return titles;
}

QStringList diskEntryTexts()
{
    QStringList texts;
    for (const diskcleaner::CatalogueSection &section : diskcleaner::CompletedCatalogue()) {
        for (const diskcleaner::CatalogueChoice &choice : section.entries)
            texts.append(QString::fromStdU16String(choice.text));
    }
    // A text that appears more than once in the catalogue is kept once, at its first place.
    texts.removeDuplicates();
    return texts;
}

// commandActions reads the actions off this text, so the first word of each top-level alternative
// must stay the action's name.
QString DiskCommand::synopsis() const
{
    return QStringLiteral("items | analyze [--item TITLE | --entry TEXT]... [--files] [--all] | "
                          "clean [--item TITLE | --entry TEXT]... [--all] --yes");
}

QList<QCommandLineOption> DiskCommand::options() const
{
    // Only item and entry have value names, so only they take a value, both for the parser and for
    // completion.
    return {
            QCommandLineOption(itemOption,
                               QStringLiteral("Only this item (analyze, clean); may be repeated."),
                               QStringLiteral("TITLE")),
            QCommandLineOption(entryOption,
                               QStringLiteral("Only the items of this entry of the Disk page's "
                                              "list (analyze, clean); may be repeated."),
                               QStringLiteral("TEXT")),
            QCommandLineOption(filesOption, QStringLiteral("Also list what was found (analyze).")),
            QCommandLineOption(allOption,
                               QStringLiteral("List every item, also those that found nothing "
                                              "(analyze, clean).")),
            QCommandLineOption(yesOption, QStringLiteral("Really delete (clean).")),
    };
}

int DiskCommand::run(CommandContext &context) const
{
    // Exactly one positional word, the action, is accepted: "disk" alone and "disk analyze extra"
    // are both usage errors.
    if (context.arguments.size() != 1)
        return usageError(context,
                          QStringLiteral("disk needs one action: items, analyze or clean"));
    const QString action = context.arguments.first();
    if (action != itemsAction && action != analyzeAction && action != cleanAction)
        return usageError(context, QStringLiteral("unknown disk action '%1'").arg(action));
    const QStringList titles = context.parser.values(itemOption);
    const QStringList entries = context.parser.values(entryOption);
    const bool withFiles = context.parser.isSet(filesOption);
    const bool confirmed = context.parser.isSet(yesOption);
    const bool everyItem = context.parser.isSet(allOption);
    // Every combination is checked before any plug-in is loaded, so a misused option stops the
    // command before anything runs.
    if (action == itemsAction && !titles.isEmpty())
        return usageError(context, QStringLiteral("--item goes with analyze and clean"));
    if (!entries.isEmpty() && action == itemsAction)
        return usageError(context, QStringLiteral("--entry goes with analyze and clean"));
    if (!entries.isEmpty() && !titles.isEmpty())
        return usageError(context, QStringLiteral("--item and --entry do not go together"));
    if (withFiles && action != analyzeAction)
        return usageError(context, QStringLiteral("--files goes with analyze"));
    if (confirmed && action != cleanAction)
        return usageError(context, QStringLiteral("--yes goes with clean"));
    if (everyItem && action == itemsAction)
        return usageError(context, QStringLiteral("--all goes with analyze and clean"));

    // The items are built for the items action too, since its listing shows which items serve each
    // entry.
    const ItemList items = diskcleaner::CreateCleaningItems(
            platform::Machine::current(), plugInFolder(), reportingFactory(context.err));
    if (action == itemsAction)
        return listItems(context, items);

    std::vector<diskcleaner::PlugInfo *> selected;
    QString unknown;
    // Without titles both take what the Disk page takes, so a clean removes exactly what the same
    // analysis showed.
    if (titles.isEmpty()) {
        // With no entries either, selectByCatalogue keeps the page's starting checks.
        if (!selectByCatalogue(items, entries, selected, unknown))
            return usageError(context,
                              QStringLiteral("no catalogue entry is named '%1'").arg(unknown));
    } else if (!selectItems(items, titles, selected, unknown)) {
        return usageError(context, QStringLiteral("no item is titled '%1'; the items are: %2")
                                           .arg(unknown, knownTitles(items)));
    }
    if (action == analyzeAction)
        return analyze(context, selected, withFiles, everyItem);
    // The --yes check comes after selection, so an unknown title or entry is reported first; a
    // clean without --yes then stops having deleted nothing.
    if (!confirmed) {
        return usageError(context, QStringLiteral("disk clean deletes files and changes nothing "
                                                  "without --yes"));
    }
    return clean(context, selected, everyItem);
}
