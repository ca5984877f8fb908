/*
 * Slides a row of equal pages sideways and settles on one of them. scroll_ is the offset in
 * pixels, and ApplyScroll writes it to the content object; drags set it directly, while GoToPage
 * records a start and an end that Update eases between. Start lays out the pages before jumping to
 * startPage. The clip opened in Draw is closed in DrawAfterChildren, so the two must be called as
 * a pair.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/SpritePen.h"

namespace engine {

namespace {

// Dragging past the first or last page moves the pages at this fraction of the finger.
constexpr float kRubberBand = 0.35f;

// Fast at first, then slowing: t 0.5 already gives 0.875.
float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

} // namespace

ScrollSnap::ScrollSnap() {
    raycastTarget = true;
}

int ScrollSnap::PageCount() const {
    const GameObject* c = content.Get();
    return c ? int(c->Children().size()) : 0;
}

void ScrollSnap::GoToPage(int page) {
    const int target = ClampPage(page);
    // The page changes, and listeners hear of it, before the slide starts.
    SetPage(target);
    snapFrom_ = scroll_;
    snapTo_ = float(target) * size.x;
    snapTime_ = 0.0f;
    snapping_ = std::fabs(snapTo_ - snapFrom_) > 0.01f;
    if (!snapping_) {
        scroll_ = snapTo_;
        ApplyScroll();
    }
}

void ScrollSnap::JumpToPage(int page) {
    const int target = ClampPage(page);
    SetPage(target);
    snapping_ = false;
    scroll_ = float(target) * size.x;
    ApplyScroll();
}

void ScrollSnap::LayoutPages() {
    GameObject* c = content.Get();
    if (!c) return;
    const Rect view = LocalRect();
    int index = 0;
    for (GameObject* page : c->Children()) {
        Vec2 pagePivot{0.5f, 0.5f};
        if (auto* widget = page->Get<Widget>()) {
            widget->size = size;
            pagePivot = widget->pivot;
        }
        // Positions refer to the pivot: with width 600 and pivot 0.5, the page at index 2 sits at
        // view.x + 1200 + 300.
        page->transform().localPosition = {view.x + float(index) * size.x + pagePivot.x * size.x,
                                           view.y + pagePivot.y * size.y};
        ++index;
    }
    ApplyScroll();
}

void ScrollSnap::Start() {
    LayoutPages();
    JumpToPage(startPage);
    appliedStartPage_ = startPage;
}

void ScrollSnap::Update() {
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        // Picks up a startPage that was changed after Start ran but before the first Update.
        if (startPage != appliedStartPage_) {
            appliedStartPage_ = startPage;
            JumpToPage(startPage);
        }
    }
    if (!snapping_ || dragging_) return;
    // Unscaled: the map and menus keep moving while the game is paused.
    snapTime_ += Time::UnscaledDeltaTime();
    // A zero duration gives t = 1 and lands at once, without a division by zero.
    const float t = snapDuration > 0.0f ? std::min(1.0f, snapTime_ / snapDuration) : 1.0f;
    scroll_ = snapFrom_ + (snapTo_ - snapFrom_) * EaseOutCubic(t);
    if (t >= 1.0f) {
        scroll_ = snapTo_;
        snapping_ = false;
    }
    ApplyScroll();
}

void ScrollSnap::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    snapping_ = false;
    dragStartScroll_ = scroll_;
    dragStartPage_ = page_;
}

void ScrollSnap::OnDrag(const PointerEventData& data) {
    if (!dragging_) return;
    // Measured from the press point, so no error builds up over the drag. Moving the finger left
    // raises the scroll.
    float target = dragStartScroll_ - (data.position.x - data.pressPosition.x);
    const float maxScroll = MaxScroll();
    // 100 pixels before the first page become 35.
    if (target < 0.0f) target *= kRubberBand;
    else if (target > maxScroll) target = maxScroll + (target - maxScroll) * kRubberBand;
    scroll_ = target;
    ApplyScroll();
}

void ScrollSnap::OnEndDrag(const PointerEventData& data) {
    if (!dragging_) return;
    dragging_ = false;
    const float moved = data.position.x - data.pressPosition.x;
    int target = size.x > 0.0f ? int(std::lround(scroll_ / size.x)) : 0;
    // A short swipe still turns the page. From page 1 at width 600 with a threshold of 0.2, moving
    // 150 left gives 750 / 600, which rounds back to 1, but 150 exceeds 120, so the target becomes
    // 2. GoToPage clamps a target past either end.
    if (target == dragStartPage_ && std::fabs(moved) > swipeThreshold * size.x)
        target += moved < 0.0f ? 1 : -1;
    GoToPage(target);
}

void ScrollSnap::Draw(DrawList& list, const Affine& view) const {
    list.SetTransform(Affine{});
    list.PushClip(BoundsUnder(DrawMatrix(view), LocalRect()));
}

void ScrollSnap::DrawAfterChildren(DrawList& list, const Affine& view) const {
    list.SetTransform(Affine{});
    // Popped before the early return, so the clip closes without dots too, and before the dots, so
    // those below the pages are not cut off.
    list.PopClip();
    const int pages = PageCount();
    if (!showDots || pages < 2) return;
    list.SetTransform(DrawMatrix(view));
    const Rect r = LocalRect();
    constexpr float kSpacing = 26.0f, kRadius = 7.0f;
    const float y = r.y + r.h + dotsOffset;
    const float x0 = r.x + r.w * 0.5f - kSpacing * float(pages - 1) * 0.5f;
    const SpritePen pen(list, r, stateTint, false);
    for (int i = 0; i < pages; ++i) {
        const Vec2 c{x0 + kSpacing * float(i), y};
        const bool active = i == page_;
        pen.Circle(c, (active ? kRadius * 1.3f : kRadius) + 2.0f, Color(0.05f, 0.06f, 0.12f, 0.7f));
        pen.Circle(c, active ? kRadius * 1.3f : kRadius, active ? activeDotColor : dotColor);
    }
    list.SetTransform(Affine{});
}

int ScrollSnap::ClampPage(int page) const {
    // Without pages the upper bound is held at 0, since std::clamp needs low not above high.
    return std::clamp(page, 0, std::max(0, PageCount() - 1));
}

float ScrollSnap::MaxScroll() const {
    return float(std::max(0, PageCount() - 1)) * size.x;
}

void ScrollSnap::SetPage(int page) {
    if (page == page_) return;
    // Stored before the event, so a listener that asks for this same page again does not fire it
    // twice.
    page_ = page;
    onPageChanged.Invoke(page_);
}

void ScrollSnap::ApplyScroll() {
    if (GameObject* c = content.Get()) c->transform().localPosition = {-scroll_, 0.0f};
}

} // namespace engine
