#pragma once

#include <QString>

// What the category walks report to while they run. The walks run on the scan's thread and call
// these in the order they find things; an implementation carries the texts to whoever shows them.
class RegistryScanContext
{
public:
    virtual ~RegistryScanContext() = default;

    // The first step of every walk: whether the category (an index of the category table) is to
    // be scanned. When it is, its start has been shown.
    virtual bool beginCategory(int index) = 0;

    // Shows the key or value being examined.
    virtual void showCurrentItem(const QString &text) = 0;

    // Gives whoever shows the progress a chance to show it.
    virtual void requestRepaint() = 0;

    // Records a problem under a result category (0 to 10); other indices are dropped.
    virtual void addProblem(const QString &problem, const QString &registryKey,
                            const QString &fixPath, const QString &fixName, const QString &data,
                            int category, bool removeKey) = 0;

    // True once the scan is to stop. The walks test it between two registry reads and then
    // return without reading or recording anything more.
    virtual bool stopRequested() const = 0;
};
