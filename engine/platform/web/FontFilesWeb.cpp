#include <algorithm>
#include <filesystem>

#include "engine/render/FontFiles.h"

namespace engine {

bool FontFiles::IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The build packs each face the desktop finds as /fonts/<family without spaces>
// [-Bold].ttf or .otf, the way the system names its files.
std::string FontFiles::Find(const char* family, bool bold) {
    std::string name(family);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    for (const char* extension : {".ttf", ".otf"}) {
        const std::string path = "/fonts/" + name + (bold ? "-Bold" : "") + extension;
        if (IsFile(path)) return path;
    }
    return {};
}

} // namespace engine
