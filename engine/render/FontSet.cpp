#include "engine/render/FontSet.h"

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/FontFiles.h"

namespace engine {

namespace {

std::string LocateBody(bool bold) {
    const char* direct = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (FontFiles::IsFile(direct)) return direct;
    return FontFiles::Find("DejaVu Sans", bold);
}

std::string LocateDisplay() {
    // Debian's League Spartan where its package puts it, as for DejaVu: asking
    // fontconfig reads its whole configuration and cache first (a tenth of the
    // instructions of a start in a window).
    const char* packaged = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
    if (FontFiles::IsFile(packaged)) return packaged;
    for (const char* family : FontSet::kDisplayFamilies)
        if (std::string file = FontFiles::Find(family, true); !file.empty()) return file;
    return {};
}

} // namespace

std::string FontSet::FindFile(bool bold) {
    // Each face is looked up once per process.
    static const std::string boldFile = LocateBody(true);
    static const std::string regularFile = LocateBody(false);
    return bold ? boldFile : regularFile;
}

std::string FontSet::FindDisplayFile() {
    static const std::string displayFile = LocateDisplay();
    return displayFile;
}

FontSet::FontSet() : regularPath_(FindFile(false)), boldPath_(FindFile(true)), displayPath_(FindDisplayFile()) {
    if (!Available()) {
        static bool reported = false;
        if (!reported) Log::Error("No DejaVu Sans font found: text is not drawn");
        reported = true;
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        regularPath_.clear();
        boldPath_.clear();
        return;
    }
    // Set only after TTF_Init succeeded, so the destructor calls TTF_Quit just for sets that
    // started it.
    ttfReady_ = true;
}

FontSet::~FontSet() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    open_.clear();
    for (FontPtr& font : measuring_) font.reset();
    if (ttfReady_) TTF_Quit();
}

const std::string& FontSet::PathFor(bool bold) const {
    // Bold text is set in the display face when there is one. Without a bold file the
    // regular one is emboldened, and the other way round.
    const std::string& preferred = bold && !displayPath_.empty() ? displayPath_ : bold ? boldPath_ : regularPath_;
    return preferred.empty() ? (bold ? regularPath_ : boldPath_) : preferred;
}

TTF_Font* FontSet::OpenFace(const std::string& path, int pixelSize) {
    auto file = files_.find(path);
    if (file == files_.end()) {
        // A file that cannot be read stays empty, and opens (or fails) as a file.
        std::ifstream in(path, std::ios::binary);
        file = files_.emplace(path, std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})).first;
    }
    const std::vector<unsigned char>& bytes = file->second;
    if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) return TTF_OpenFont(path.c_str(), pixelSize);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return stream ? TTF_OpenFontRW(stream, 1, pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
}

TTF_Font* FontSet::Get(int pixelSize, bool bold, int outline) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->size == pixelSize && it->bold == bold && it->outline == outline) {
            open_.splice(open_.begin(), open_, it);
            return open_.front().font.get();
        }
    }
    const bool display = bold && !displayPath_.empty();
    const std::string& path = PathFor(bold);
    FontPtr font(OpenFace(path, pixelSize));
    if (!font && display) {
        Log::Warning("Cannot open font " + path + ": " + TTF_GetError() + "; using DejaVu Sans");
        displayPath_.clear();
        return Get(pixelSize, bold, outline);
    }
    if (!font) {
        Log::Error("Cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && !display && boldPath_.empty()) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    open_.push_front({pixelSize, bold, outline, std::move(font)});
    if (open_.size() > kMaxOpenFonts) open_.pop_back();
    return open_.front().font.get();
}

} // namespace engine

namespace engine {

TTF_Font* FontSet::Measuring(int pixelSize, bool bold) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    FontPtr& font = measuring_[bold ? 1 : 0];
    int& size = measuringSize_[bold ? 1 : 0];
    if (font && size != pixelSize && TTF_SetFontSize(font.get(), pixelSize) != 0) font.reset();
    if (!font) {
        // Opened as Get opens it, so it measures as the drawn text.
        TTF_Font* open = Get(pixelSize, bold, 0);
        if (!open) return nullptr;
        font.reset(OpenFace(PathFor(bold), pixelSize));
        if (!font) return open;
        TTF_SetFontStyle(font.get(), TTF_GetFontStyle(open));
    }
    size = pixelSize;
    return font.get();
}

} // namespace engine
