#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/HttpAnswer.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// The web build's folder as the time server serves it. A request path names a file
// inside the folder or nothing: no "..", no hidden names, no symbolic link that leads
// out, no absolute path. "/" and folders serve their index.html. A file with a
// precompressed "FILE.gz" beside it is sent compressed to a browser that takes gzip.
// Answers carry "Cache-Control: no-cache" with an ETag: the build's file names do not
// change between builds, so the browser asks again each load and gets 304 when the
// file is the same.
class WebFiles {
public:
    explicit WebFiles(const std::filesystem::path& root);

    // False when the folder does not exist.
    bool Valid() const { return !root_.empty(); }
    HttpAnswer Answer(const HttpRequest& request) const;
    // The file a request path names; nothing for a path outside the folder, hidden,
    // malformed, or not a regular file.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;
    static std::string MimeType(const std::filesystem::path& file);

private:
    // The path inside the folder (symbolic links followed), if it stays inside.
    std::optional<std::filesystem::path> Inside(const std::filesystem::path& relative) const;

    std::filesystem::path root_;  // canonical
};

} // namespace engine
