#pragma once

#include <QDateTime>
#include <QString>

namespace reference_checks {

// Whether a Wine server runs for the current machine. While one runs it keeps the registry in
// memory and writes it to the files only now and then, so what is read from them may be older
// than what its programs see. Looking never blocks and changes nothing.
struct WineServerState
{
    bool running = false;
    QDateTime savedAt; // when the registry files were last written; invalid when unknown
};

WineServerState wineServerState();

// What to tell a user who reads the registry meanwhile: that Wine may hold newer data, since
// when the files are as they are, and what to do. Translated in the context "WineServerNotice";
// empty when no server runs.
QString wineServerNotice(const WineServerState &state);

} // namespace reference_checks
