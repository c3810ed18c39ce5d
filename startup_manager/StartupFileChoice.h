#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The program a user picked on the host for a startup entry, as the entry must name it.
struct ProgramFileChoice
{
    enum class Kind {
        Cancelled, // nothing was picked
        Chosen,    // windowsPath holds the file's path through a drive of the machine
        OffDrives, // the file lies on no drive of the machine, so Windows cannot name it
    };
    Kind kind = Kind::Cancelled;
    QString windowsPath;
};

// The Windows path of a host file picked in the file dialog (empty for a cancelled pick), through
// the drives of the current machine.
ProgramFileChoice programFileChoice(const QString &hostPath);

// Lets the user pick a program file, starting in the machine's "C:\Program Files" and offering
// programs first; the host path, empty when cancelled.
QString pickProgramFile(QWidget *parent);

// The message that refuses a file on no drive of the machine.
QString offDrivesMessage(const QString &hostPath);

// The whole "Select..." step of the startup dialogs: asks `chooser` (the file dialog when empty)
// for a file and returns its Windows path; a file on no drive is refused through `notice` (a
// message box on `parent` when empty). Nothing when cancelled or refused.
std::optional<QString> chooseProgramFile(QWidget *parent, const std::function<QString()> &chooser,
                                         const std::function<void(const QString &)> &notice);
