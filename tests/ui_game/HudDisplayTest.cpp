/*
 * Checks what the player reads on the interface: the sliding top bar, the coin popup, the coin,
 * level and kill labels, and the size and click sound of the buttons. Some tests build the whole
 * interface and reach it through parts and ui(), while the label tests put a single label on a
 * bare canvas. Game state is changed directly, then the text or position is compared, either at
 * once or after a set stretch of frames.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PendingChanges.h"
#include "game/core/SoundClickButton.h"
#include "game/ui/CoinText.h"
#include "game/ui/LevelLabel.h"
#include "game/ui/SoulText.h"
#include "game/ui/TopUIDrop.h"
#include "ui_game/HudSceneFixture.h"

namespace hud_test {
namespace {

using brawler::TopUIDrop;

class HudDisplayTest : public HudSceneFixture {
protected:
    engine::Vec2 At(const TopUIDrop& bar, std::size_t i) { return bar.tranforms[i]->transform().position(); }
};

TEST_F(HudDisplayTest, TheTopBarWaitsAboveTheScreenUntilShown) {
    BuildInterface(false);
    TopUIDrop& bar = *parts.topBar;
    ASSERT_EQ(bar.tranforms.size(), 4u);
    EXPECT_EQ(log().Count("T?OPPPPPPPPPPPPPPPP "), 1);
    for (std::size_t i = 0; i < bar.tranforms.size(); ++i) {
        // The y axis points down, so subtracting moveDistance puts the hidden place higher up.
        EXPECT_FLOAT_EQ(bar.hidePositiones[i].y, bar.showPositiones[i].y - bar.moveDistance);
        EXPECT_EQ(At(bar, i), bar.hidePositiones[i]);
        EXPECT_LT(At(bar, i).y, 0.0f); // its centre is above the top edge
    }
    bar.Show();
    EXPECT_EQ(log().Count("show top UI"), 1);
    // At 1/60 s a frame this is 18 frames, and the strict comparisons need the bar to be part of
    // the way. The next 15 frames bring the total to 0.55 s, by which time each part must sit
    // exactly on its shown position.
    Seconds(0.3f);
    EXPECT_GT(At(bar, 0).y, bar.hidePositiones[0].y);
    EXPECT_LT(At(bar, 0).y, bar.showPositiones[0].y);
    Seconds(0.25f);
    for (std::size_t i = 0; i < bar.tranforms.size(); ++i) EXPECT_EQ(At(bar, i), bar.showPositiones[i]);
}

TEST_F(HudDisplayTest, TheArrowKeysSlideTheTopBarOutAndIn) {
    BuildInterface(false);
    TopUIDrop& bar = *parts.topBar;
    bar.Show();
    Seconds(0.6f);
    engine::Input::FeedKeyDown(engine::Key::Up);
    Frame();
    // Up is let go before Down is pressed, so the two keys are never held together.
    engine::Input::FeedKeyUp(engine::Key::Up);
    Seconds(0.6f);
    EXPECT_EQ(At(bar, 3), bar.hidePositiones[3]);
    engine::Input::FeedKeyDown(engine::Key::Down);
    Frame();
    Seconds(0.6f);
    EXPECT_EQ(At(bar, 3), bar.showPositiones[3]);
}

TEST_F(HudDisplayTest, TheCoinPopupRisesThenCredits) {
    BuildInterface(false);
    SetCoins(5);
    const engine::Vec2 rest = ui().StartCoinEffectPos;
    EXPECT_FALSE(ui().coinEffectText->gameObject().activeSelf());
    ui().AddCoinWithEffect(45);
    EXPECT_TRUE(ui().coinEffectText->gameObject().activeSelf());
    EXPECT_EQ(ui().coinEffectText->text, "+45");
    // The balance must still be 5 after 0.2 s, while the popup is rising. By 0.45 s the 45 are in,
    // making 50, and the popup is hidden again.
    Seconds(0.2f);
    EXPECT_EQ(Coins(), 5);
    EXPECT_LT(ui().coinEffectText->transform().position().y, rest.y); // it rises on screen
    Seconds(0.25f);
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(ui().coinEffectText->gameObject().activeSelf());
}

TEST_F(HudDisplayTest, TheBalanceLabelFollowsEveryChangeWhileEnabled) {
    SetCoins(12);
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& o = world().Create("Coins", &canvas);
    auto& text = o.Add<engine::Text>();
    auto& coins = o.Add<brawler::CoinText>();
    world().FlushAwake();
    EXPECT_EQ(text.text, "12");
    // No frame runs between a change and its check, so the label has to update within the call.
    // While disabled it keeps its old text, and enabling it must read the balance afresh, because
    // the change to 3 went by unheard.
    SetCoins(100000000);
    EXPECT_EQ(text.text, "100000000"); // no grouping separators
    coins.SetEnabled(false);
    SetCoins(3);
    EXPECT_EQ(text.text, "100000000");
    coins.SetEnabled(true);
    EXPECT_EQ(text.text, "3");
}

// Coins that wait for a busy save show on top of the stored balance, marked, until
// they are written.
TEST_F(HudDisplayTest, TheBalanceLabelMarksCoinsThatAreNotSavedYet) {
    SetCoins(12);
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& o = world().Create("Coins", &canvas);
    auto& text = o.Add<engine::Text>();
    o.Add<brawler::CoinText>();
    world().FlushAwake();
    // The label adds the waiting 27 to the stored 12. After the retry succeeds the sum stays 39
    // and only the mark goes, so the player sees no jump in the number.
    brawler::PendingChanges::Add(brawler::PendingChange{"Pending/test", 27, 0, {}});
    EXPECT_EQ(text.text, "39 pending");
    EXPECT_TRUE(brawler::PendingChanges::Retry(0));
    EXPECT_EQ(text.text, "39");
}

TEST_F(HudDisplayTest, TheLevelLabelFollowsTheChosenLevelWhileEnabled) {
    brawler::LevelManager::UnlockUpTo(brawler::LevelManager::MaxLevel);
    brawler::LevelManager::ChoiceLevel(12);
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& o = world().Create("Level", &canvas);
    // The placeholder differs from any expected text, so the first check can pass only if the
    // label has written its own.
    auto& text = o.Add<engine::Text>("?");
    auto& label = o.Add<brawler::LevelLabel>();
    world().FlushAwake();
    EXPECT_EQ(text.text, "LEVEL 12");
    brawler::LevelManager::ChoiceLevel(20);
    // Level 20 is shown by its boss number and not as LEVEL 20.
    EXPECT_EQ(text.text, "BOSS 2");
    label.SetEnabled(false);
    brawler::LevelManager::ChoiceLevel(99); // stored as the last level
    EXPECT_EQ(text.text, "BOSS 2");
    label.SetEnabled(true);
    EXPECT_EQ(text.text, "BOSS 5");
}

TEST_F(HudDisplayTest, TheKillLabelFollowsTheLevelFlow) {
    auto& game = world().Create("GameManager").Add<brawler::GameManager>();
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& o = world().Create("Kills", &canvas);
    auto& text = o.Add<engine::Text>("?");
    o.Add<brawler::SoulText>();
    world().FlushAwake();
    Frame();
    EXPECT_EQ(text.text, "0");
    game.Soul = 7;
    // Unlike the coin and level labels, this one is given a frame after the change before its text
    // is read.
    Frame();
    EXPECT_EQ(text.text, "7");
}

TEST_F(HudDisplayTest, EveryButtonHasTheClickSoundAndALargeTarget) {
    BuildInterface(true);
    std::vector<engine::Button*> buttons;
    parts.canvas->GetAllInChildren<engine::Button>(buttons, true);
    // Guards the loop below, which would pass without checking anything if no buttons were found.
    ASSERT_GT(buttons.size(), 50u);
    for (const engine::Button* button : buttons) {
        const engine::GameObject& o = button->gameObject();
        EXPECT_NE(o.Get<brawler::SoundClickButton>(), nullptr) << o.Name();
        const auto* face = o.Get<engine::Widget>();
        ASSERT_NE(face, nullptr) << o.Name();
        // The shorter side counts: a face of 200 by 60 would fail, since 60 is under 64.
        EXPECT_GE(std::min(face->size.x, face->size.y), 64.0f) << o.Name();
    }
}

} // namespace
} // namespace hud_test
