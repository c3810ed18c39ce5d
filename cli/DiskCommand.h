#pragma once

#include "Command.h"

#include <disk_cleaner/CleaningItems.h>

// `nimbra disk`: the disk cleaner's items on the prefix.
//   items                               every entry of the Disk page's tree in its order, with
//                                       the items that serve it (title and description)
//   analyze [--item TITLE]... [--files] what each item would remove: the number and the size,
//                                       under the name the Disk page shows; with --files every
//                                       entry found
//   analyze [--entry TEXT]... [--files] the same for the items of the Disk page's checked
//                                       entries: those checked at start, or the ones named
//   clean [--item TITLE]... --yes       analyzes, then removes, and says what really went
// The text of analyze and clean lists the items that found or removed something (with --all every
// item), then a total line; JSON lists every item and the total. Without --item both take the
// items of the Disk page's checked entries; titles and entry texts compare without regard to case.
// `clean` refuses to change anything without --yes.
class DiskCommand final : public Command
{
public:
    QString name() const override { return QStringLiteral("disk"); }
    QString summary() const override
    {
        return QStringLiteral("List, analyze and clean the disk cleaner's items");
    }
    QString synopsis() const override;
    QList<QCommandLineOption> options() const override;
    int run(CommandContext &context) const override;
};

// Makes plug-in items as the window does, and names on `err` each plug-in file that makes none
// (a file without a title).
diskcleaner::PlugInFactory reportingFactory(QTextStream &err);

// The titles of the disk cleaner's items on the current machine, for completion.
QStringList diskItemTitles();

// The texts of the Disk page's entries, each once, for completion.
QStringList diskEntryTexts();
