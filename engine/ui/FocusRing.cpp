#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SpritePalette.h"

namespace engine {

void FocusRing::Draw(DrawList& list, const Affine& view) const {
    const GameObject* owner = gameObject().Parent();
    const Widget* face = owner ? owner->Get<Widget>() : nullptr;
    if (!face) return;
    const Rect r = face->LocalRect();
    const Rect ring{r.x - kPadding, r.y - kPadding, r.w + 2.0f * kPadding, r.h + 2.0f * kPadding};
    // Round faces get a round ring, panels a rounded rectangle.
    const bool round = std::fabs(r.w - r.h) < 4.0f;
    const float radius = round ? ring.w * 0.5f : std::min(22.0f, ring.h * 0.5f);
    // A slow breath on unscaled time, so the mark is alive under a paused game too.
    const float glow = 0.8f + 0.2f * std::sin(float(Time::UnscaledNow()) * 5.0f);
    list.SetTransform(view * owner->transform().WorldMatrix());
    list.RoundedRectOutline({ring.x - 2.0f, ring.y - 2.0f, ring.w + 4.0f, ring.h + 4.0f}, radius + 2.0f,
                            kWidth + 4.0f, Color(0.05f, 0.04f, 0.1f, 0.75f));
    Color gold = SpritePalette::kYellow;
    gold.a = glow;
    list.RoundedRectOutline(ring, radius, kWidth, gold);
}

} // namespace engine
