#include "engine/render/FontSet.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Asks fontconfig for the file it would use for the pattern.
std::string FontconfigMatch(const char* pattern) {
    const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return IsFile(out) ? out : std::string{};
}

std::string Locate(bool bold) {
    const char* direct = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (IsFile(direct)) return direct;
    return FontconfigMatch(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
}

} // namespace

std::string FontSet::FindFile(bool bold) {
    // fc-match is slow, so each weight is looked up once per process.
    static const std::string boldFile = Locate(true);
    static const std::string regularFile = Locate(false);
    return bold ? boldFile : regularFile;
}

FontSet::FontSet() : regularPath_(FindFile(false)), boldPath_(FindFile(true)) {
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
    ttfReady_ = true;
}

FontSet::~FontSet() {
    open_.clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold, int outline) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->size == pixelSize && it->bold == bold && it->outline == outline) {
            open_.splice(open_.begin(), open_, it);
            return open_.front().font.get();
        }
    }
    // Without a bold file the regular one is emboldened, and the other way round.
    const std::string& preferred = bold ? boldPath_ : regularPath_;
    const std::string& path = preferred.empty() ? (bold ? regularPath_ : boldPath_) : preferred;
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        Log::Error("Cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && boldPath_.empty()) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    open_.push_front({pixelSize, bold, outline, std::move(font)});
    if (open_.size() > kMaxOpenFonts) open_.pop_back();
    return open_.front().font.get();
}

} // namespace engine
