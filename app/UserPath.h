#pragma once
#include <climits>
#include <cstddef>
#include <string>

namespace brawler {

// A file or folder named on the command line. Its length is checked before anything
// asks the system about it (which throws or refuses on names it cannot take), and
// whether a file can be written there is asked before a run starts, so that a run
// never plays to the end only to lose what it was asked to write.
class UserPath {
public:
    // The longest path and the longest single name the system takes.
    static constexpr std::size_t kMaxLength = PATH_MAX - 1;
    static constexpr std::size_t kMaxName = NAME_MAX;

    // Why the system cannot take the path, "" when it can.
    static std::string LengthProblem(const std::string& path);
    // Why no file can be written at the path, "" when one can: its folder is missing
    // or not writable, or the path is a folder itself.
    static std::string WriteProblem(const std::string& path);
    // Never throws: a path the system cannot look at is no folder.
    static bool IsFolder(const std::string& path);
};

} // namespace brawler
