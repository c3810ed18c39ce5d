#include "FuzzTarget.h"

#include "IndexDatFile.h"

#include <numeric>
#include <vector>

using platform::IndexDatFile;

FUZZ_TARGET(index_dat)
{
    IndexDatFile index(std::vector<std::uint8_t>(data, data + size));
    for (const IndexDatFile::UrlRecord &record : index.urlRecords()) {
        IndexDatFile::decodeUrl(record.url);
        IndexDatFile::decodeName(record.localName);
        // The cache subfolder is looked up by its index for a file that is known to be there.
        if (!record.localName.empty() && record.fileKnown)
            FUZZ_CHECK(record.directory == IndexDatFile::noDirectory ||
                       record.directory < index.directoryNames().size());
    }
    for (const std::string &name : index.directoryNames())
        IndexDatFile::decodeName(name);
    if (!index.isConsistent()) {
        FUZZ_CHECK(!index.removal({0}));
        return 0;
    }

    // Removing every entry leaves an index that is consistent and empty; removing the first
    // leaves the others.
    const std::size_t count = index.urlRecords().size();
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    const auto removeAll = index.removal(all);
    FUZZ_CHECK(removeAll);
    const IndexDatFile emptied(index.applied(*removeAll));
    FUZZ_CHECK(emptied.isConsistent());
    FUZZ_CHECK(emptied.urlRecords().empty());
    if (count > 0) {
        const auto removeFirst = index.removal({0});
        FUZZ_CHECK(removeFirst);
        const IndexDatFile rest(index.applied(*removeFirst));
        FUZZ_CHECK(rest.isConsistent());
        FUZZ_CHECK(rest.urlRecords().size() == count - 1);
    }
    FUZZ_CHECK(!index.removal({count}));
    return 0;
}
