#pragma once
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Sprite.h"

namespace ui_test {

inline engine::Rect Bounds(const engine::DrawList& list) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : list.Vertices()) {
        x0 = std::min(x0, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        x1 = std::max(x1, v.pos.x);
        y1 = std::max(y1, v.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A sprite drawn into rect is a real picture: more than a quad, inside the rect, and
// filling a fair part of the frame its aspect leaves it.
inline void ExpectFillsItsRect(const engine::Sprite& sprite, const engine::Rect& rect) {
    engine::DrawList list;
    sprite.Draw(list, rect, engine::Color::White());
    EXPECT_GT(list.TriangleCount(), 4u);
    const engine::Rect b = Bounds(list);
    // Round strokes may reach a hair past the frame; nothing more.
    constexpr float kSlack = 3.0f;
    EXPECT_GE(b.x, rect.x - kSlack);
    EXPECT_GE(b.y, rect.y - kSlack);
    EXPECT_LE(b.x + b.w, rect.x + rect.w + kSlack);
    EXPECT_LE(b.y + b.h, rect.y + rect.h + kSlack);
    const engine::Rect frame = sprite.FrameIn(rect);
    EXPECT_GT(b.w, frame.w * 0.6f);
    EXPECT_GT(b.h, frame.h * 0.6f);
}

} // namespace ui_test
