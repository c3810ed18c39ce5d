#pragma once

#include "TestPrefix.h"

#include <CommandLine.h>

#include <QString>
#include <QStringList>
#include <QTextStream>

// What a nimbra command printed on standard output and on standard error, and its exit status.
struct CommandResult
{
    int status = 0;
    QString out;
    QString err;
};

// Runs the nimbra command line in this process, as "nimbra <arguments>", and captures its output.
inline CommandResult runNimbra(const QStringList &arguments)
{
    CommandResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = runCommandLine(QStringList{QStringLiteral("nimbra")} + arguments, out, err);
    out.flush();
    err.flush();
    return result;
}

// The same on a test prefix: "nimbra --prefix <prefix> <arguments>".
inline CommandResult runNimbra(const TestPrefix &prefix, const QStringList &arguments)
{
    return runNimbra(
            QStringList{QStringLiteral("--prefix"), QString::fromStdString(prefix.path())} +
            arguments);
}
