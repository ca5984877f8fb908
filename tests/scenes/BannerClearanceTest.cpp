#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/AdCreative.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "scenes/SceneRunner.h"

using testing_support::SceneRunner;

namespace {

// The banner stays up from the menu into the lucky wheel; the screens it lies over
// keep what the player reads and presses out of its strip.
class BannerClearanceTest : public ::testing::Test {
protected:
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* o = engine::EventSystem::FindByName(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Every widget of the object and below it, with the one it overlaps named.
    void ExpectClear(const std::string& name) {
        std::vector<engine::Widget*> widgets;
        Find(name).GetAllInChildren<engine::Widget>(widgets);
        ASSERT_FALSE(widgets.empty()) << name;
        for (const engine::Widget* w : widgets)
            EXPECT_FALSE(w->CanvasRect().Overlaps(engine::AdCreative::BannerBand())) << w->gameObject().Name();
    }
    SceneRunner run;
};

TEST_F(BannerClearanceTest, TheStripSitsInItsBand) {
    engine::GameObject& banner = engine::AdCreative::BuildBanner(run.world(), 0);
    const engine::Widget* strip = banner.FindChild("adBannerStrip")->Get<engine::Widget>();
    const engine::Rect r = strip->CanvasRect();
    const engine::Rect band = engine::AdCreative::BannerBand();
    EXPECT_FLOAT_EQ(r.x, band.x);
    EXPECT_FLOAT_EQ(r.y, band.y);
    EXPECT_FLOAT_EQ(r.w, band.w);
    EXPECT_FLOAT_EQ(r.h, band.h);
}

TEST_F(BannerClearanceTest, TheOpenSettingsPanelEndsShortOfTheBanner) {
    run.Load("MainMenu");
    run.Step();
    ASSERT_TRUE(engine::EventSystem::Click(Find("settingButton")));
    run.StepSeconds(1.0f);
    ExpectClear("SettingPanelContent");
    ExpectClear("settingButton");
}

TEST_F(BannerClearanceTest, TheWheelAndItsButtonsStayAboveTheBanner) {
    run.Load("LuckyWheel");
    run.Step();
    // The wedges turn, so their bounds say nothing: the rim and the shadow hold them.
    for (const char* name : {"WheelRim", "WheelShadow", "WheelPointer", "spinButton", "backButton"}) ExpectClear(name);
}

} // namespace
