#pragma once

#include "PrefixTreeCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a program run by an interop test printed, and how it ended (-1 when it did not end
// normally).
struct ProcessOutput
{
    int status = -1;
    QString out;
    QString err;
};

// Runs a program on a Wine prefix: WINEPREFIX names it, Wine stays quiet, installs neither Mono nor
// Gecko and finds no display. `extra` adds or replaces variables. A program that has not ended
// after five minutes is killed.
inline ProcessOutput runInPrefix(const QString &prefix, const QString &program,
                                 const QStringList &arguments,
                                 const QProcessEnvironment &extra = QProcessEnvironment())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessOutput output;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        output.err = program + " did not finish";
        return output;
    }
    output.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    return output;
}

// Runs a program through Wine in a prefix (see runInPrefix) and then waits until the prefix's Wine
// server has gone: until then the registry files are the server's, and what the program changed
// may not be written yet.
inline ProcessOutput runWine(const QString &prefix, const QStringList &arguments,
                             const QProcessEnvironment &extra = QProcessEnvironment())
{
    const ProcessOutput output = runInPrefix(prefix, "wine", arguments, extra);
    runInPrefix(prefix, "wineserver", {"-w"}, extra);
    return output;
}

// Makes a copy of a wineboot prefix at copy for one test to change (see copyPrefixTree). False
// when a step failed.
inline bool copyWinePrefix(const QString &fresh, const QString &copy)
{
    return copyPrefixTree(fresh.toStdString(), copy.toStdString());
}
