/*
 * Checks a paged scroll view: where it opens, how swipes and calls pick a page, and which buttons
 * a tap can reach. Build makes the tree, and the tests then run frames in which the view lays out
 * its pages and moves its content. The current page changes at once, while the scroll position
 * eases after it, so tests that check the final position let the view settle first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "ui/UiFixture.h"

using engine::EventSystem;
using engine::GameObject;
using engine::ScrollSnap;
using engine::Vec2;

namespace ui_test {

// Sets the view's start page from its own Start, the way the level map does.
class StartPageSetter : public engine::Component {
public:
    engine::Ref<ScrollSnap> view;
    int page = 0;
    void Start() override { view->startPage = page; }
};

class ScrollSnapTest : public UiFixture {
protected:
    static constexpr float kPageWidth = 400.0f;

    // A viewport of 400 x 300 centred on the screen (x 440..840) with five pages.
    ScrollSnap& Build(int startPage) {
        auto& canvas = MakeCanvas();
        auto& viewport = world().Create("viewport", &canvas);
        viewport.transform().localPosition = {640, 360};
        view = &viewport.Add<ScrollSnap>();
        // The view is a widget too, and its size sets the page width, so kPageWidth also serves as
        // the distance between page centres in the checks.
        view->size = {kPageWidth, 300};
        view->startPage = startPage;
        auto& content = world().Create("content", &viewport);
        view->content = &content;
        for (int i = 0; i < kPages; ++i) {
            // All pages start at the same spot with a token size. The view itself spreads them one
            // viewport width apart and gives them its own size.
            auto& page = MakeImage(content, "page" + std::to_string(i), {}, {10, 10});
            // A page fills the viewport once laid out, so as a raycast target it would catch
            // points that should reach the view behind it.
            page.raycastTarget = false;
            auto& button = MakeImage(page.gameObject(), "level" + std::to_string(i), {0, 0}, {80, 80});
            button.gameObject().Add<engine::Button>().onClick.Add(nullptr, [this, i] { clicked = i; });
        }
        return *view;
    }
    float PageCenterX(int i) const {
        return view->content->Child(std::size_t(i))->Get<engine::Widget>()->CanvasCenter().x;
    }
    // Thirty frames are enough for a snap to end; callers check the resting position right after.
    void Settle() { Frames(30); }

    static constexpr int kPages = 5;
    ScrollSnap* view = nullptr;
    // Index of the last level button clicked, or -1 while none has been.
    int clicked = -1;
};

TEST_F(ScrollSnapTest, OpensOnTheStartPage) {
    Build(2);
    world().FlushAwake();
    Frame();
    EXPECT_EQ(view->CurrentPage(), 2);
    EXPECT_EQ(view->PageCount(), kPages);
    EXPECT_FLOAT_EQ(PageCenterX(2), 640.0f);
    EXPECT_FLOAT_EQ(PageCenterX(3), 640.0f + kPageWidth);
    // Pages take the viewport's size.
    EXPECT_EQ(view->content->Child(0)->Get<engine::Widget>()->size, (Vec2{kPageWidth, 300}));
}

TEST_F(ScrollSnapTest, StartPageSetFromAnotherStartStillApplies) {
    Build(0);
    auto& setter = world().Create("map").Add<StartPageSetter>();
    setter.view = view;
    // Build passed page 0, so the view must not settle on its page before the other objects' Start
    // methods have run.
    setter.page = 4;
    world().FlushAwake();
    Frame();
    EXPECT_EQ(view->CurrentPage(), 4);
    EXPECT_FLOAT_EQ(PageCenterX(4), 640.0f);
}

TEST_F(ScrollSnapTest, OutOfRangeStartPageIsClamped) {
    Build(9);
    world().FlushAwake();
    Frame();
    // There are five pages, so 9 becomes the last index, 4.
    EXPECT_EQ(view->CurrentPage(), kPages - 1);
}

TEST_F(ScrollSnapTest, SwipesSnapToAPage) {
    struct Case {
        const char* name;
        int start;
        float fromX, toX;
        int expected;
    };
    // Pages are 400 wide. A 100 pixel swipe turns one page although the nearest is still the old
    // one, while 30 pixels is too little. The long drag covers 680 pixels, or 1.7 pages, which
    // rounds to page 2.
    const Case cases[] = {
        {"short swipe left turns to the next page", 1, 700, 600, 2},
        {"short swipe right turns to the previous page", 1, 600, 700, 0},
        {"tiny drag snaps back", 1, 700, 670, 1},
        {"long drag goes to the nearest page", 0, 830, 150, 2},
        {"swipe past the first page stays on it", 0, 500, 800, 0},
        {"swipe past the last page stays on it", 4, 800, 450, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the view that the member pointer refers to; Build must run before the pointer
        // is used again.
        world().Clear();
        Build(c.start);
        world().FlushAwake();
        Frame();
        Swipe({c.fromX, 360}, {c.toX, 360});
        // The target page is already known when the pointer lifts, before the content has reached
        // it.
        EXPECT_EQ(view->CurrentPage(), c.expected);
        Settle();
        EXPECT_FALSE(view->IsSnapping());
        EXPECT_FLOAT_EQ(view->ScrollPosition(), float(c.expected) * kPageWidth);
        EXPECT_FLOAT_EQ(PageCenterX(c.expected), 640.0f);
        // Never reset between cases, so it stays -1 only if no swipe so far has counted as a click
        // on a button it passed over.
        EXPECT_EQ(clicked, -1);
    }
}

TEST_F(ScrollSnapTest, GoToPageEasesThere) {
    Build(0);
    int changes = 0;
    view->onPageChanged.Add(nullptr, [&changes](int) { ++changes; });
    world().FlushAwake();
    Frame();
    view->GoToPage(3);
    EXPECT_EQ(view->CurrentPage(), 3);
    // Going from 0 to 3 reports one change, not one for each page passed.
    EXPECT_EQ(changes, 1);
    Frame();
    EXPECT_TRUE(view->IsSnapping());
    EXPECT_GT(view->ScrollPosition(), 0.0f);
    EXPECT_LT(view->ScrollPosition(), 3 * kPageWidth);
    Settle();
    EXPECT_FLOAT_EQ(view->ScrollPosition(), 3 * kPageWidth);
    view->NextPage();
    // The first call reaches page 4, the last one; the second must stay there, or PrevPage would
    // not lead back to 3.
    view->NextPage();
    EXPECT_EQ(view->CurrentPage(), 4);
    view->PrevPage();
    EXPECT_EQ(view->CurrentPage(), 3);
}

TEST_F(ScrollSnapTest, TapsReachButtonsOnTheShownPageOnly) {
    Build(1);
    world().FlushAwake();
    Frame();
    Tap({640, 360});
    EXPECT_EQ(clicked, 1);
    // Page 2's button sits at x 1040, outside the viewport: clipped away.
    EXPECT_EQ(EventSystem::WidgetAt({1040, 360}), nullptr);
    // Inside the viewport (y 210..510) but off the 80 x 80 button. The page lets the point
    // through, so the view itself catches it and can be dragged from there.
    EXPECT_EQ(EventSystem::WidgetAt({800, 250}), view);
}

} // namespace ui_test
