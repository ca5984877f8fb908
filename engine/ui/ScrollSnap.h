#pragma once
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Widget.h"

namespace engine {

// A horizontally paged scroll view. This widget is the viewport; content is a child
// object whose children are the pages, laid side by side one viewport width apart
// (each page Widget is sized to the viewport). Dragging swipes the pages; letting go
// snaps to the nearest page with a short ease, or to the next one when the swipe was
// long enough. The viewport clips its pages (and hides them from the pointer outside
// it) and can show a row of page dots under itself.
//
// startPage is read when the view starts and once more on its first frame, so the
// owner may set it from its own Start.
class ScrollSnap : public Widget, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<GameObject> content;
    int startPage = 0;
    float snapDuration = 0.25f;
    // Fraction of a page a swipe must cover to turn the page.
    float swipeThreshold = 0.12f;
    bool showDots = true;
    // Distance of the dots' centre line below the viewport's bottom edge.
    float dotsOffset = 26.0f;
    Color dotColor{1.0f, 1.0f, 1.0f, 0.45f};
    Color activeDotColor{1.0f, 0.85f, 0.25f, 1.0f};

    // Raised with the new page whenever the page being shown (or snapped to) changes.
    Event<int> onPageChanged;

    ScrollSnap();

    int CurrentPage() const { return page_; }
    int PageCount() const;
    // Snaps to the page with the ease (clamped to the pages there are).
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PrevPage() { GoToPage(page_ - 1); }
    // Shows the page at once.
    void JumpToPage(int page);
    // Horizontal scroll in pixels: page i is shown at i * viewport width.
    float ScrollPosition() const { return scroll_; }
    bool IsSnapping() const { return snapping_; }
    bool IsDragging() const { return dragging_; }
    // Lays the pages out again (after pages were added or the viewport resized).
    void LayoutPages();

    void Start() override;
    void Update() override;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    bool ClipsChildren() const override { return true; }
    void Draw(DrawList& list, const Affine& view) const override;
    void DrawAfterChildren(DrawList& list, const Affine& view) const override;

private:
    int ClampPage(int page) const;
    float MaxScroll() const;
    void SetPage(int page);
    void ApplyScroll();

    int page_ = 0;
    float scroll_ = 0.0f;
    bool firstFrameDone_ = false;
    int appliedStartPage_ = 0;
    bool dragging_ = false;
    float dragStartScroll_ = 0.0f;
    int dragStartPage_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0.0f;
    float snapTo_ = 0.0f;
    float snapTime_ = 0.0f;
};

} // namespace engine
