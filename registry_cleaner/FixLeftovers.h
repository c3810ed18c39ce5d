#pragma once

#include <reference_checks/RegistryBackup.h>

#include <QList>

// What a fix would leave behind for the next scan to report, found before anything is deleted so
// that it goes in the same batch and the same backup: a class key emptied by the removal of its
// last subkey or value, the extensions that name a class that goes, an uninstall entry left
// without values, the software list's cache entry of an uninstall entry that goes, a vendor key
// left empty. Reads the current machine's registry; changes nothing.
namespace FixLeftovers {

// The deletions that follow from the planned ones, in the order they were found; none of them
// is among, or inside a key of, the planned ones.
QList<reference_checks::RegistryDeletion>
leftoversOf(const QList<reference_checks::RegistryDeletion> &planned);

} // namespace FixLeftovers
