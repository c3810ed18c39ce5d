#pragma once

#include <QElapsedTimer>
#include <QString>

class QTextStream;

// One line on standard error that says how long work is getting on: what is being done, the
// counts so far and the time since the start, drawn over itself and wiped at the end. It is drawn
// only on a terminal: a file, a pipe or a script never receives any of it. Any command may use it
// for work that can take long.
class ProgressLine
{
public:
    // columns: the width of the terminal that standard error is; 0 when it is no terminal, which
    // leaves the line off.
    ProgressLine(QTextStream &err, int columns);
    ~ProgressLine();

    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // Turns the line off for good (--json, --quiet); a shown line is wiped first.
    void turnOff();
    bool isOn() const { return m_columns > 0; }

    // Shows "WHAT: COUNTS, ELAPSED", cut to the terminal's width. Drawn at once the first time,
    // then at most ten times a second; the clock starts with the line.
    void show(const QString &what, const QString &counts);

    // Wipes a shown line. Call it before writing anything else to standard error.
    void clear();

    // "1,234": counts with the thousands grouped, whatever the locale.
    static QString count(quint64 value);

    // "0:07", "12:34", "1:02:03".
    static QString elapsedText(qint64 milliseconds);

private:
    QTextStream &m_err;
    int m_columns;
    QElapsedTimer m_clock;
    qint64 m_lastDraw = -1;
    bool m_shown = false;
};
