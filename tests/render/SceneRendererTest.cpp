/*
 * Checks how a world of objects becomes a sorted draw list: which drawables are visited, with what
 * sort key, view and clip. Marker components record what they were given while the scene is built,
 * and the tests match those records with the sorted commands to recover the final drawing order.
 * World objects sort by their own layer and order, while objects under a canvas follow the
 * hierarchy. Objects are created first, then the awake queue is flushed, and only then is the
 * scene built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Drawable.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/ScrollSnap.h"
#include "ui/UiFixture.h"

using engine::Affine;
using engine::DrawList;
using engine::GameObject;
using engine::SceneRenderer;

namespace ui_test {

struct Drawn {
    std::string name;
    int layer, order;
    Affine view;
};
// Drawing is const and receives only the list and view, so the records go into this shared vector.
// It must be cleared before a build whose records are to be read, or older entries would be
// matched as well.
std::vector<Drawn> g_drawn;

// Draws one small square and notes the sort key and view it was drawn with.
class Marker : public engine::Drawable {
public:
    void Draw(DrawList& list, const Affine& view) const override {
        // The layer and order are read from the list because the scene renderer sets them before
        // it calls Draw; they can differ from the marker's own fields.
        g_drawn.push_back({gameObject().Name(), list.Layer(), list.Order(), view});
        list.FillRect({0, 0, 1, 1}, engine::Color::White());
    }
};

class SceneRendererTest : public UiFixture {
protected:
    void SetUp() override { g_drawn.clear(); }
    Marker& Make(const std::string& name, GameObject* parent = nullptr, int layer = 0, int order = 0) {
        auto& m = world().Create(name, parent).Add<Marker>();
        m.sortingLayer = layer;
        m.orderInLayer = order;
        return m;
    }
    // Names in the order the renderer will draw them (each marker has its own key).
    std::vector<std::string> DrawOrder() {
        g_drawn.clear();
        DrawList list;
        SceneRenderer::Build(list);
        std::vector<std::string> names;
        for (std::uint32_t i : list.SortedCommands()) {
            const auto& cmd = list.Commands()[i];
            // Commands carry no names, so a marker is found by its layer and order. Two markers
            // with the same key would each be listed for the same command.
            for (const Drawn& d : g_drawn)
                if (d.layer == cmd.layer && d.order == cmd.order) names.push_back(d.name);
        }
        return names;
    }
};

TEST_F(SceneRendererTest, WorldIsDrawnBelowTheInterface) {
    auto& canvas = MakeCanvas();
    Make("hud", &canvas);
    // Even a layer as high as 50000 must not lift a world object above a canvas.
    Make("street", nullptr, 50000, 9);
    world().FlushAwake();
    const std::vector<std::string> expected{"street", "hud"};
    EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(SceneRendererTest, WorldSortsByLayerThenOrder) {
    Make("fighter", nullptr, 2, 0);
    Make("backdrop", nullptr, -1, 5);
    // Both layer 2 objects are told apart by order, so the shadow at -1 comes before the fighter
    // at 0 although it was created later.
    Make("shadow", nullptr, 2, -1);
    Make("spark", nullptr, 3, 0);
    world().FlushAwake();
    const std::vector<std::string> expected{"backdrop", "shadow", "fighter", "spark"};
    EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(SceneRendererTest, CanvasesDrawBySortOrderInHierarchyOrder) {
    // This canvas is created first but has sort order 3, so its dialog must still be drawn last.
    auto& top = MakeCanvas(3, "top");
    Make("dialog", &top);
    auto& hud = MakeCanvas(0, "hud");
    auto& bar = world().Create("bar", &hud);
    Make("coins", &bar);
    // The icon sits one level deeper than its neighbours, yet comes before the label: a child's
    // whole subtree is finished before the next sibling. The same rule puts all of the bar before
    // the pause marker.
    Make("coinIcon", &world().Create("iconHolder", &bar));
    Make("pause", &hud);
    // Sorting fields mean nothing under a canvas.
    Make("label", &bar, -100, -100);
    world().FlushAwake();
    const std::vector<std::string> expected{"coins", "coinIcon", "label", "pause", "dialog"};
    EXPECT_EQ(DrawOrder(), expected);
    for (const Drawn& d : g_drawn) {
        const bool onTop = d.name == "dialog";
        EXPECT_EQ(d.layer, SceneRenderer::kCanvasLayer + (onTop ? 3 : 0)) << d.name;
    }
}

TEST_F(SceneRendererTest, SkipsInactiveObjectsAndDisabledDrawables) {
    auto& canvas = MakeCanvas();
    auto& hidden = world().Create("hidden", &canvas);
    Make("insideHidden", &hidden);
    // The marker below stays active itself and must be skipped because of its parent. The other
    // cases are a disabled drawable, an inactive world object and a disabled canvas.
    hidden.SetActive(false);
    Make("off", &canvas).SetEnabled(false);
    Make("worldOff").gameObject().SetActive(false);
    auto& other = MakeCanvas(1, "otherCanvas");
    Make("onOther", &other);
    other.Get<engine::Canvas>()->SetEnabled(false);
    Make("shown", &canvas);
    world().FlushAwake();
    EXPECT_EQ(DrawOrder(), std::vector<std::string>{"shown"});
}

TEST_F(SceneRendererTest, WorldGetsTheCameraViewAndTheInterfaceIdentity) {
    auto& cameraObject = world().Create("Main Camera");
    cameraObject.transform().localPosition = {3, 1};
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.background = engine::Color::Rgb8(10, 20, 30);
    auto& canvas = MakeCanvas();
    Make("hud", &canvas);
    Make("fighter");
    world().FlushAwake();
    // Called only to fill the records; the returned names are not needed.
    DrawOrder();
    ASSERT_EQ(g_drawn.size(), 2u);
    const Affine cameraView = camera.ViewTransform();
    for (const Drawn& d : g_drawn) {
        // A default transform is the identity, so interface markers draw straight in canvas pixels
        // while the fighter gets the camera's view.
        const Affine expected = d.name == "fighter" ? cameraView : Affine{};
        EXPECT_FLOAT_EQ(d.view.a, expected.a) << d.name;
        EXPECT_FLOAT_EQ(d.view.d, expected.d) << d.name;
        EXPECT_FLOAT_EQ(d.view.tx, expected.tx) << d.name;
        EXPECT_FLOAT_EQ(d.view.ty, expected.ty) << d.name;
    }
    engine::Color clear;
    DrawList list;
    // This overload also hands back the clear colour, which must be the camera's background.
    SceneRenderer::Build(list, clear);
    EXPECT_EQ(clear, camera.background);
}

TEST_F(SceneRendererTest, AScrollViewClipsItsPagesOnly) {
    auto& canvas = MakeCanvas();
    auto& viewport = world().Create("viewport", &canvas);
    viewport.transform().localPosition = {640, 360};
    auto& view = viewport.Add<engine::ScrollSnap>();
    view.size = {400, 300};
    // With the dots off, the list holds just the clip, its end and the two markers.
    view.showDots = false;
    auto& content = world().Create("content", &viewport);
    view.content = &content;
    Make("page", &content);
    Make("after", &canvas);
    world().FlushAwake();
    DrawList list;
    // The page is visited first, so the first record's order identifies its command among the
    // sorted ones.
    g_drawn.clear();
    SceneRenderer::Build(list);
    std::vector<std::string> kinds;
    for (std::uint32_t i : list.SortedCommands()) {
        const auto& cmd = list.Commands()[i];
        // A clip command with no width ends clipping, so the box width tells the two kinds apart.
        if (cmd.kind == DrawList::Kind::Clip) kinds.push_back(cmd.box.w > 0 ? "clip" : "unclip");
        else kinds.push_back(cmd.order == g_drawn[0].order ? "page" : "after");
    }
    const std::vector<std::string> expected{"clip", "page", "unclip", "after"};
    EXPECT_EQ(kinds, expected);
    // The view is centred on its position: 640 - 400 / 2 = 440 and 360 - 300 / 2 = 210.
    EXPECT_EQ(list.Commands()[list.SortedCommands()[0]].box, (engine::Rect{440, 210, 400, 300}));
}

} // namespace ui_test
