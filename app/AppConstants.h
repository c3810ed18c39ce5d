#pragma once

#include <nimbra/Version.h>

#include <QCoreApplication>
#include <QString>

// Organisation name of the settings store and first word of both window titles.
inline const QString productWord = QStringLiteral("Nimbra");
// Application name of the settings store and second word of the window title.
inline const QString appName = QStringLiteral("Cleaner");
// Last word of the title label.
inline const QString versionText = QStringLiteral(NIMBRA_VERSION);

// The folder of the skin images and style sheet, beside the executable, without a trailing
// separator. Needs the application object.
inline QString skinDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/skin");
}
