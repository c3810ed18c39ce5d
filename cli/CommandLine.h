#pragma once

#include <QStringList>
#include <QTextStream>

// Runs `nimbra` with the given arguments (the program name first), writing to the given streams.
// Chooses the Wine prefix (--prefix, else WINEPREFIX, else ~/.wine), opens it as the current
// machine and runs the named command. Returns the process exit status.
//
// errTerminalColumns is the width of the terminal that `err` writes to, or 0 when it writes to
// no terminal: long commands draw a progress line there only on a terminal.
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   int errTerminalColumns = 0);
