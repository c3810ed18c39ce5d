/*
 * Base plug-in behaviour: ScanAndClean runs Scan and then Clean, always in that order.
 */
#include <disk_cleaner/PlugInfo.h>

namespace diskcleaner {

PlugInfo::~PlugInfo() = default;

void PlugInfo::ScanAndClean()
{
    Scan();
    Clean();
}

} // namespace diskcleaner
