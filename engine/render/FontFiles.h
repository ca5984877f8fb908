#pragma once
#include <string>

namespace engine {

// Where a font family's file is. On the desktop fontconfig knows the installed
// faces; in the browser the build packs the same files into the page's data under
// /fonts, named after the family ("DejaVuSans-Bold.ttf").
class FontFiles {
public:
    // The file for the family and weight; empty when it is not there (never some
    // other family instead).
    static std::string Find(const char* family, bool bold);
    static bool IsFile(const std::string& path);
};

} // namespace engine
