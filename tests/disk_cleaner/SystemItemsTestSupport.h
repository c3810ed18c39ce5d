#pragma once

#include "HostFiles.h"
#include "ScopedHostVariable.h"
#include "TemporaryFolder.h"
#include "TestPrefix.h"
#include "TrashEntries.h"

#include <platform/Text.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <stdlib.h>

// Helpers shared by the tests of the built-in system items.
namespace systemitems {

using ::TemporaryFolder;
using ::trashFile;
using ::writeHostFile;

using ::ScopedHostVariable;

// The path below drive_c ("users/ann/Temp") of a Windows path on drive C: ("C:\users\ann\Temp").
inline std::string belowDriveC(std::u16string_view windowsPath)
{
    std::string path = platform::toUtf8(windowsPath.substr(3));
    for (char &unit : path) {
        if (unit == '\\')
            unit = '/';
    }
    return path;
}

// ASCII letters upper-cased.
inline std::u16string upper(std::u16string text)
{
    for (char16_t &unit : text) {
        if (unit >= u'a' && unit <= u'z')
            unit = static_cast<char16_t>(unit - u'a' + u'A');
    }
    return text;
}

} // namespace systemitems
