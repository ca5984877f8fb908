#pragma once
#include <list>
#include <string>

#include "engine/render/SdlDeleter.h"

namespace engine {

// The game's one typeface (DejaVu Sans, regular and bold), found on the system at run
// time and opened lazily per integer pixel size, weight and outline width. Keeps the
// most recently used few fonts open. Without a font file nothing is drawn and one
// error is logged per process.
class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool Available() const { return !boldPath_.empty() || !regularPath_.empty(); }
    // The font for that size (pixels), weight and outline (pixels, 0 for none); owned
    // here and valid until the next Get. Null when no font can be opened.
    TTF_Font* Get(int pixelSize, bool bold, int outline);

    // Path of the system's DejaVu Sans file of that weight, or empty.
    static std::string FindFile(bool bold);

    static constexpr std::size_t kMaxOpenFonts = 24;

private:
    struct Open {
        int size;
        bool bold;
        int outline;
        FontPtr font;
    };

    std::string regularPath_;
    std::string boldPath_;
    std::list<Open> open_;   // most recently used first
    bool ttfReady_ = false;
};

} // namespace engine
