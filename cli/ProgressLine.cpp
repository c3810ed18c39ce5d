#include "ProgressLine.h"

#include <QLocale>
#include <QTextStream>

namespace {

// Carriage return, then "erase to the end of the line": the cursor goes back to the line's start.
const QString wipe = QStringLiteral("\r\x1b[K");

constexpr qint64 redrawInterval = 100;

} // namespace

ProgressLine::ProgressLine(QTextStream &err, int columns)
    : m_err(err)
    , m_columns(columns > 0 ? columns : 0)
{
    m_clock.start();
}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::turnOff()
{
    clear();
    m_columns = 0;
}

void ProgressLine::show(const QString &what, const QString &counts)
{
    if (!isOn())
        return;
    const qint64 now = m_clock.elapsed();
    if (m_lastDraw >= 0 && now - m_lastDraw < redrawInterval)
        return;
    m_lastDraw = now;
    QString text = QStringLiteral("%1: %2, %3").arg(what, counts, elapsedText(now));
    // Control characters of a name would move the cursor; a line longer than the terminal would
    // wrap, and the carriage return would then rewrite only its last row.
    for (QChar &character : text) {
        if (character.category() == QChar::Other_Control)
            character = QLatin1Char('?');
    }
    if (text.size() > m_columns - 1)
        text = text.left(qMax(0, m_columns - 2)) + QChar(0x2026);
    m_err << wipe << text;
    m_err.flush();
    m_shown = true;
}

void ProgressLine::clear()
{
    if (!m_shown)
        return;
    m_err << wipe;
    m_err.flush();
    m_shown = false;
    m_lastDraw = -1;
}

QString ProgressLine::count(quint64 value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString ProgressLine::elapsedText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    const auto twoDigits = [](qint64 value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(twoDigits(seconds % 60));
    return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(twoDigits((seconds / 60) % 60), twoDigits(seconds % 60));
}
