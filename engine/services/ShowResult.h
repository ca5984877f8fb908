#pragma once

namespace engine {

// How the viewing of a rewarded advertisement ended: watched to the end, closed
// early, or not shown at all.
enum class ShowResult { Finished, Skipped, Failed };

// "Finished", "Skipped" or "Failed".
const char* ShowResultName(ShowResult result);

} // namespace engine
