/*
 * Generates a shell script that stands in for wine, with the fake's own folder written into it as
 * a quoted literal.
 */
#include "FakeWine.h"

#include "HostFiles.h"

#include <filesystem>

std::string writeFakeWine(const std::string &folder)
{
    const std::string script = folder + "/wine";
    // $2 is the request folder's Windows path below C:, which is drive_c in a test prefix.
    const std::string text = "#!/bin/sh\n"
                             "PATH=/usr/bin:/bin\n"
                             "fake='" +
                             folder + "'\n";
    writeHostFile(script,
                  text + "below=$(printf '%s' \"${2#?:\\\\}\" | tr '\\\\' /)\n"
                         "request=\"$WINEPREFIX/drive_c/$below\"\n"
                         "iconv -f UTF-16LE -t UTF-8 \"$request/request\" | tr '\\000' '\\n' "
                         "> \"$fake/request.txt\"\n"
                         "if [ \"$(head -n 1 \"$fake/request.txt\")\" = detach ]; then\n"
                         "    printf 'started\\n' > \"$request/result\"\n"
                         "    exit 0\n"
                         "fi\n"
                         "while [ ! -e \"$fake/release\" ]; do sleep 0.02; done\n"
                         "code=42\n"
                         "[ -f \"$fake/exitcode\" ] && code=$(cat \"$fake/exitcode\")\n"
                         "printf 'started %s\\n' \"$code\" > \"$request/result\"\n");
    // owner_all gives the owner read, write and execute and clears every other bit, which is what
    // lets the script be run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}
