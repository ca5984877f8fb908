/*
 * Stands in where nothing is drawn: frames are dropped, a screenshot fails with a logged error,
 * and text is sized by counting characters, which needs no font.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void NullRenderer::Render(const DrawList&, Color) {}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Log::Error("Cannot save screenshot " + path + ": nothing is drawn without a renderer");
    return false;
}

Vec2 NullRenderer::MeasureText(const std::string& text, const TextStyle& style) {
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    int longest = 0, current = 0, lines = 1;
    for (const char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    // "ab\nabcd" at size 10 gives 4 * 0.56 * 10 = 22.4 wide and 2 * 10 = 20 high.
    if (text.empty()) return {0.0f, 0.0f};
    return {kCharWidth * style.size * float(longest), style.size * float(lines)};
}

} // namespace engine
