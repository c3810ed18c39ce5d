#pragma once

#include "ScopedHostVariable.h"

#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

// A fresh temporary folder made XDG_DATA_HOME for the life of the object, so that what the
// program keeps there (registry backups, the home trash) never reaches the user's own folders.
// The old value, or its absence, comes back when the object goes. Throws when no folder can be
// made.
class TemporaryDataHome final
{
public:
    TemporaryDataHome()
    {
        if (!m_folder.isValid())
            throw std::runtime_error("cannot make a temporary folder");
    }

    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    ScopedHostVariable m_variable{"XDG_DATA_HOME", m_folder.path().toLocal8Bit().toStdString()};
};
