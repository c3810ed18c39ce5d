#include "Skin.h"

#include <QFile>

QString skinStyleSheet(const QString &skinFolder)
{
    QFile file(skinFolder + QStringLiteral("/skin.css"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each byte is one character, whatever the sheet's encoding.
    QString sheet = QString::fromLatin1(file.readAll());
    sheet.replace(QStringLiteral("zzzzzz"), skinFolder);
    return sheet;
}
