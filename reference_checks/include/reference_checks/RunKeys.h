#pragma once

#include <QStringList>

namespace reference_checks {

// The sixteen keys whose values Windows starts programs from at log-on, as key paths in the
// order they are listed and walked: the eight names under HKEY_LOCAL_MACHINE, then the same eight
// under HKEY_CURRENT_USER. The startup manager lists them; the registry cleaner checks them.
QStringList startupRunKeys();

} // namespace reference_checks
