/*
 * Answers questions about a path with a reason in words, where an empty string means no objection.
 * LengthProblem() looks at the text alone, while WriteProblem() and IsFolder() ask the file
 * system.
 */
#include "app/UserPath.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace brawler {
namespace fs = std::filesystem;

std::string UserPath::LengthProblem(const std::string& path) {
    if (path.size() > kMaxLength)
        return std::to_string(path.size()) + " characters (a path of at most " + std::to_string(kMaxLength) + ")";
    std::size_t start = 0;
    // The end of the path closes the last name: "a/bc" gives lengths 1 and 2, then start becomes 5
    // and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash - start > kMaxName)
            return "a name of " + std::to_string(slash - start) + " characters (at most " + std::to_string(kMaxName) +
                   " in one name)";
        start = slash + 1;
    }
    return "";
}

std::string UserPath::WriteProblem(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return "it is a folder";
    // An existing file (or device) is written in place; a new one needs its folder.
    if (fs::exists(status)) return ::access(path.c_str(), W_OK) == 0 ? "" : "it is not writable";
    // A bare file name has an empty parent, which stands for the current folder.
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    if (!IsFolder(folder)) return "no such folder " + folder;
    // Creating a file needs both write and search permission on its folder.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? "" : "the folder " + folder + " is not writable";
}

bool UserPath::IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace brawler
