#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

Rect FocusRing::Encircled(const GameObject& owner, const Widget& face) {
    Rect r = face.LocalRect();
    // A caption under the icon or a count badge on its rim belongs to the button: the
    // ring goes round them instead of across them.
    std::vector<Widget*> parts;
    owner.GetAllInChildren<Widget>(parts);
    for (const Widget* w : parts) {
        const GameObject& o = w->gameObject();
        if (&o == &owner || !o.activeInHierarchy() || !w->enabled() || dynamic_cast<const FocusRing*>(w)) continue;
        if (!dynamic_cast<const Image*>(w) && !dynamic_cast<const Text*>(w)) continue;
        Affine toOwner = o.transform().LocalMatrix();
        for (const GameObject* up = o.Parent(); up && up != &owner; up = up->Parent())
            toOwner = up->transform().LocalMatrix() * toOwner;
        r = Union(r, BoundsUnder(toOwner, w->LocalRect()));
    }
    return r;
}

void FocusRing::Draw(DrawList& list, const Affine& view) const {
    const GameObject* owner = gameObject().Parent();
    const Widget* face = owner ? owner->Get<Widget>() : nullptr;
    if (!face) return;
    const Rect r = Encircled(*owner, *face);
    const Rect ring{r.x - kPadding, r.y - kPadding, r.w + 2.0f * kPadding, r.h + 2.0f * kPadding};
    // A bare round face gets a round ring; a panel, or a face with a caption or a
    // badge out past its rim, a rounded rectangle that keeps clear of their corners.
    const Rect bare = face->LocalRect();
    const bool alone = std::fabs(r.w - bare.w) < 1.0f && std::fabs(r.h - bare.h) < 1.0f;
    const bool round = alone && std::fabs(r.w - r.h) < 4.0f;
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
