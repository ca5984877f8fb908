/*
 * Builds the whole backdrop for a given day and checks that one street and its weather are active,
 * on layers below 0, and that the street still covers the screen after the camera has moved. The
 * day source is replaced before the world wakes, because the controller makes its choice then.
 * From there the tests read the objects that were built, or step frames with a moving camera and
 * inspect the draw list.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/Drawable.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "game/presentation/BackgroundController.h"
#include "game/presentation/ScrollBackground.h"
#include "game/presentation/StreetLayer.h"
#include "game/scenes/Backdrop.h"
#include "presentation/DressingFixture.h"

namespace dressing_test {
namespace {

class DressingBackdrop : public DressingFixture, public ::testing::WithParamInterface<int> {
protected:
    brawler::BackgroundController& Build(int day) {
        brawler::BackgroundController::dayOfMonth = [day] { return day; };
        engine::GameObject& street = world().Create("Street");
        brawler::BuildBackdrop(world(), &street);
        world().FlushAwake();
        auto* controller = world().FindObjectOfType<brawler::BackgroundController>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
};

TEST_P(DressingBackdrop, ShowsOneStreetWithItsWeatherBelowTheFigures) {
    const int day = GetParam();
    brawler::BackgroundController& controller = Build(day);
    ASSERT_EQ(controller.backgrounds.size(), 3u);
    ASSERT_GE(controller.weather->Children().size(), controller.backgrounds.size());
    // Day 31 gives 1, so the second of three backdrops is expected.
    const int index = day % 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controller.backgrounds[std::size_t(i)]->activeSelf(), i == index) << i;
        EXPECT_EQ(controller.weather->Child(std::size_t(i))->activeSelf(), i == index) << i;
    }

    // The active backdrop's strips, back to front, and the street where the fighter stands.
    std::vector<float> speeds;
    for (engine::GameObject* strip : controller.backgrounds[std::size_t(index)]->Children())
        if (auto* scroll = strip->Get<brawler::ScrollBackground>()) speeds.push_back(scroll->paralaxSpeed);
    EXPECT_EQ(speeds, (std::vector<float>{0.95f, 0.9f, 0.6f, 0.0f}));
    auto* street = world().FindObjectOfType<brawler::StreetLayer>();
    ASSERT_NE(street, nullptr);
    EXPECT_FLOAT_EQ(street->streetY, -5.15f);

    for (auto* drawable : world().FindObjectsOfType<engine::Drawable>(true))
        EXPECT_LT(drawable->sortingLayer, 0) << drawable->gameObject().Name();
}

TEST_P(DressingBackdrop, DrawsAndScrollsWithTheCamera) {
    Build(GetParam());
    for (int i = 0; i < 240; ++i) {
        // Half a unit a frame: after 240 frames the camera stands at 239 * 0.5 = 119.5, the figure
        // used below.
        camera().transform().localPosition = {float(i) * 0.5f, 0.0f};
        Step();
    }
    engine::DrawList list;
    engine::SceneRenderer::Build(list);
    EXPECT_GT(list.TriangleCount(), 2000u);
    // The street strip stays in the world, so a tile now lies under the camera.
    bool covered = false;
    for (auto* layer : world().FindObjectsOfType<brawler::StreetLayer>()) {
        const float x = layer->transform().position().x;
        // A tile reaches 18 either side of its centre and the screen's left edge is at 119.5 -
        // 17.78 = 101.72. A tile at 108 spans 90 to 126 and covers it.
        covered = covered || (x - 18.0f <= 119.5f - 17.78f && x + 18.0f >= 119.5f - 17.78f);
    }
    EXPECT_TRUE(covered);
}

// The days give indexes 1, 2, 0 and 1, so each of the three backdrops is shown at least once.
INSTANTIATE_TEST_SUITE_P(Days, DressingBackdrop, ::testing::Values(1, 2, 3, 31),
                         [](const ::testing::TestParamInfo<int>& info) { return "Day" + std::to_string(info.param); });

} // namespace
} // namespace dressing_test
