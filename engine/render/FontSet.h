#pragma once
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/render/SdlDeleter.h"

namespace engine {

// The game's typefaces, found on the system at run time through fontconfig: a display
// face (League Spartan or Bebas Neue) for bold text - titles, numbers, buttons, which
// is nearly every label - and DejaVu Sans for regular text and as the fallback when no
// display face is installed. Fonts open lazily per integer pixel size, weight and
// outline width; the most recently used few stay open. Without a font file nothing is
// drawn and one error is logged per process.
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
    // A font of that weight set to that size, for measuring: one per weight, resized
    // in place (a label scaling in is measured at a new size every frame, and opening
    // a face costs far more than resizing one). Valid until the next call.
    TTF_Font* Measuring(int pixelSize, bool bold);

    // Path of the system's DejaVu Sans file of that weight, or empty.
    static std::string FindFile(bool bold);
    // Path of the first installed display face's bold file, or empty.
    static std::string FindDisplayFile();
    static constexpr const char* kDisplayFamilies[] = {"League Spartan", "Bebas Neue"};

    static constexpr std::size_t kMaxOpenFonts = 24;

private:
    struct Open {
        int size;
        bool bold;
        int outline;
        FontPtr font;
    };

    // The file text of that weight is set in (see Get).
    const std::string& PathFor(bool bold) const;
    // The face of that file at that size: from the file's bytes, read once, since
    // FreeType reads a face through many small seeks and reads, and a start opens a
    // dozen sizes; from the file itself when it cannot be read whole.
    TTF_Font* OpenFace(const std::string& path, int pixelSize);

    std::string regularPath_;
    std::string boldPath_;
    std::string displayPath_;
    // Declared before the faces, which read them for as long as they are open.
    std::map<std::string, std::vector<unsigned char>> files_;
    std::list<Open> open_;   // most recently used first
    FontPtr measuring_[2];   // regular, bold
    int measuringSize_[2] = {0, 0};
    bool ttfReady_ = false;
};

} // namespace engine
