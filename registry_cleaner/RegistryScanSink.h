#pragma once

#include "ProblemRecord.h"

#include <QString>

// Where a scan's progress goes: the page's widgets in the program, nothing on the command line,
// a recording in the tests. Called on the scan's thread, in the order things happen; a page
// hands each call on to its user-interface thread.
class RegistryScanSink
{
public:
    virtual ~RegistryScanSink() = default;

    // A category's step begins; text is the progress line, such as "Scaning Startup".
    virtual void categoryStarted(int index, const QString &text) = 0;

    // The key or value being examined, already broken into lines of 65 characters.
    virtual void currentItemChanged(const QString &text) = 0;

    // After each progress text. The scan does not wait for the screen: a page shows the latest
    // text when it can.
    virtual void repaintRequested() = 0;

    // A problem was appended to the engine's list at position index.
    virtual void problemAdded(qsizetype index, const ProblemRecord &record) = 0;
};
