#pragma once
#include <string>
#include <vector>

#include "game/core/PendingChange.h"

namespace brawler {

// The file beside the save that holds the changes still pending, so that a run
// which ends while the save is busy leaves them for the next start. JSON, written
// whole each time: a temporary file, flushed to the disk, renamed over the old one.
class PendingJournal {
public:
    // "<save>.pending".
    static std::string PathFor(const std::string& savePath);
    // The changes in the file; none when it is absent. A file that cannot be read,
    // or holds entries that cannot, is logged and kept aside (never deleted); what
    // of it can be read is returned.
    static std::vector<PendingChange> Read(const std::string& path);
    // Replaces the file with changes (removes it when there are none); false, with
    // an error logged, when the disk would not take it.
    static bool Write(const std::string& path, const std::vector<PendingChange>& changes);
};

} // namespace brawler
