#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class registryDetailDialogUI;
}

// Shows every field of one registry problem: its category, what is wrong, the key and name the
// fix deletes, and the data. It only displays; the user closes it through its frame.
class RegDetailDialog final : public QDialog
{
    Q_OBJECT

public:
    RegDetailDialog(const QString &type, const QString &problem, const QString &path,
                    const QString &name, const QString &value, QWidget *parent);
    ~RegDetailDialog() override;

    // A long text broken into lines of 60 characters with "\r\n": at most five breaks, the rest
    // stays on the sixth line.
    static QString lineBrokenText(const QString &text);

private:
    std::unique_ptr<Ui::registryDetailDialogUI> m_ui;
};
