/*
 * Writes one freedesktop.org trash entry: an info file under info/ naming originalFolder/name and
 * a fixed deletion time, and the data under files/ only when content is given.
 */
#include "TrashEntries.h"

#include "HostFiles.h"

void trashFile(const std::filesystem::path &trash, const std::string &name,
               std::optional<std::string_view> content, const std::string &originalFolder)
{
    writeHostFile(trash / "info" / (name + ".trashinfo"),
                  "[Trash Info]\nPath=" + originalFolder + "/" + name +
                          "\nDeletionDate=2026-12-11T07:55:58\n");
    if (content)
        writeHostFile(trash / "files" / name, *content);
}
