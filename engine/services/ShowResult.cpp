/*
 * Gives each way a rewarded video can end a fixed text; values outside the enum read "Failed".
 */
#include "engine/services/ShowResult.h"

namespace engine {

const char* ShowResultName(ShowResult result) {
    switch (result) {
    case ShowResult::Finished: return "Finished";
    case ShowResult::Skipped: return "Skipped";
    case ShowResult::Failed: return "Failed";
    }
    return "Failed";
}

} // namespace engine
