#include "StartupFileChoice.h"

#include <platform/FileSystem.h>
#include <platform/Machine.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

ProgramFileChoice programFileChoice(const QString &hostPath)
{
    if (hostPath.isEmpty())
        return {};
    ProgramFileChoice choice{ProgramFileChoice::Kind::OffDrives, QString()};
    if (!platform::Machine::hasCurrent())
        return choice;
    const QByteArray hostBytes = QFile::encodeName(QDir::cleanPath(hostPath));
    const std::u16string windowsPath = platform::Machine::current().fileSystem().windowsPath(
            std::string_view(hostBytes.constData(), static_cast<std::size_t>(hostBytes.size())));
    if (windowsPath.empty())
        return choice;
    choice.kind = ProgramFileChoice::Kind::Chosen;
    choice.windowsPath = QString::fromStdU16String(windowsPath);
    return choice;
}

QString pickProgramFile(QWidget *parent)
{
    QString start;
    if (platform::Machine::hasCurrent())
        start = QFile::decodeName(QByteArray::fromStdString(
                platform::Machine::current().fileSystem().hostPath(u"C:\\Program Files")));
    const QString filters =
            QCoreApplication::translate("StartupFileChoice", "Programs (%1);;All Files (*)")
                    .arg(QStringLiteral("*.exe *.bat *.cmd *.com *.lnk"));
    return QFileDialog::getOpenFileName(parent, QString(), start, filters);
}

QString offDrivesMessage(const QString &hostPath)
{
    return QCoreApplication::translate(
                   "StartupFileChoice",
                   "%1 lies on no drive of the Wine prefix, so Windows programs "
                   "cannot start it. Choose a file on one of its drives.")
            .arg(QDir::toNativeSeparators(hostPath));
}

std::optional<QString> chooseProgramFile(QWidget *parent, const std::function<QString()> &chooser,
                                         const std::function<void(const QString &)> &notice)
{
    const QString chosen = chooser ? chooser() : pickProgramFile(parent);
    const ProgramFileChoice choice = programFileChoice(chosen);
    switch (choice.kind) {
    case ProgramFileChoice::Kind::Cancelled:
        return std::nullopt;
    case ProgramFileChoice::Kind::OffDrives:
        if (notice)
            notice(offDrivesMessage(chosen));
        else
            QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(),
                                 offDrivesMessage(chosen));
        return std::nullopt;
    case ProgramFileChoice::Kind::Chosen:
        return choice.windowsPath;
    }
    return std::nullopt;
}
