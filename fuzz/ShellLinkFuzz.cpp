/*
 * Fuzzes the shell link decoder. Input that does not decode ends the run. A decoded link's texts
 * are copied into a new link, which is encoded and decoded again and must give back the same
 * arguments, working folder, icon, description and icon index.
 */
#include "FuzzTarget.h"

#include "ShellLinkFormat.h"

#include <string_view>

FUZZ_TARGET(shell_link)
{
    const auto link =
            platform::decodeShellLink(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!link)
        return 0;

    // A link made of what was read is saved and read back with the same texts.
    platform::ShellLink made;
    // An empty local path gets a fixed drive path, so the made link always has a target; target
    // and show command are not compared after rereading.
    made.targetPath = link->localPath.empty() ? u"C:\\target" : link->localPath;
    made.arguments = link->arguments;
    made.workingDirectory = link->workingDirectory;
    made.iconLocation = link->iconLocation;
    made.iconIndex = link->iconIndex;
    made.description = link->description;
    made.showCommand = link->showCommand;
    const auto bytes = platform::encodeShellLink(made);
    // A link that cannot be encoded ends the run without a finding.
    if (!bytes)
        return 0;
    const auto reread = platform::decodeShellLink(*bytes);
    FUZZ_CHECK(reread);
    FUZZ_CHECK(reread->arguments == made.arguments);
    FUZZ_CHECK(reread->workingDirectory == made.workingDirectory);
    FUZZ_CHECK(reread->iconLocation == made.iconLocation);
    FUZZ_CHECK(reread->description == made.description);
    FUZZ_CHECK(reread->iconIndex == made.iconIndex);
    return 0;
}
