#include "FuzzTarget.h"

#include <platform/IniFile.h>

#include <string_view>

using platform::IniFile;

FUZZ_TARGET(ini_file)
{
    const IniFile ini =
            IniFile::fromBytes(std::string_view(reinterpret_cast<const char *>(data), size));
    FUZZ_CHECK(ini.status() == IniFile::LoadStatus::Loaded);
    // Every section and key the file lists can be asked for, as the profile functions ask.
    for (const std::u16string &section : ini.sectionNames()) {
        FUZZ_CHECK(ini.hasSection(section));
        ini.section(section);
        ini.section(section, 7);
        for (const std::u16string &key : ini.keyNames(section)) {
            FUZZ_CHECK(ini.value(section, key));
            ini.string(section, key, u"default  ", 5);
            ini.integer(section, key, -1);
        }
    }
    ini.section(u"");
    ini.keyNames(u"");
    ini.string(u"", u"", u"", 0);
    return 0;
}
