#pragma once
#include <optional>
#include <string>

namespace engine {

// Moves a damaged store file out of the way without losing it: the file becomes
// "<path>.corrupt-<YYYYmmdd-HHMMSS>" (with "-2", "-3" ... when that name is taken),
// and its SQLite side files follow it as "<aside>-wal" and "<aside>-shm", so a
// stale journal can neither replay into the fresh store nor be lost. An existing
// file is never overwritten.
class AsideFile {
public:
    // The aside path, or nullopt with the reason in error when the move failed (the
    // file is then still where it was).
    static std::optional<std::string> Move(const std::string& path, std::string& error);
    // The first aside name for path and stamp that neither exists nor has side files.
    static std::string FreeName(const std::string& path, const std::string& stamp);
    // The local time as YYYYmmdd-HHMMSS.
    static std::string Stamp();
};

} // namespace engine
