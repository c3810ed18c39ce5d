#pragma once

#include <QString>

// The style sheet of a skin folder ("skin.css"), with every "zzzzzz" replaced by the folder, so
// that the sheet names its images as "zzzzzz/" and a file name wherever the program lies. A
// missing or unreadable sheet gives the empty style sheet.
QString skinStyleSheet(const QString &skinFolder);
