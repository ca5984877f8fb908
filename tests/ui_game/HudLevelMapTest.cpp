/*
 * Builds the interface in map mode at a chosen current level and checks what the fifty level
 * buttons, the page view and the arrows show and do. The current level is the shared input: it
 * decides the start page, the outlined button, which levels count as reached and what the note on
 * a locked one says. Taps go through the event system, and their effect is read back from
 * LevelManager's choice, the dialog's active state and the count of scene loads.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollSnap.h"
#include "ui_game/HudSceneFixture.h"
#include "game/ui/LevelUIItem.h"
#include "game/ui/SelectMapDialog.h"
#include "game/widgets/FlashNote.h"

namespace hud_test {
namespace {

using brawler::LevelManager;
using brawler::LevelUIItem;

class HudLevelMapTest : public HudSceneFixture {
protected:
    // The interface in map mode with the map open, as the level flow opens it.
    void OpenMap(int currentLevel) {
        // The current level has to be set before the map is built and opened, since the start page
        // and the state of the buttons follow from it.
        LevelManager::CurrentLevel(currentLevel);
        BuildInterface(true);
        ui().ShowMapSelectDialog(true);
        Frames(2);
    }
    // Looks the button up by its object name under the map dialog, so level 7 is Level_7; the map
    // must have been built first.
    LevelUIItem& Item(int level) {
        engine::GameObject* o = ui().selectMapDialog->gameObject().FindChild("Level_" + std::to_string(level));
        EXPECT_NE(o, nullptr) << level;
        return *o->Get<LevelUIItem>();
    }
    bool Outlined(int level) { return engine::Outline::On(Item(level).gameObject()) != nullptr; }
    bool LineIsBlack(int level) {
        const auto* image = Item(level).line->GetInChildren<engine::Image>(true);
        return image->color == engine::Color::Black();
    }
};

struct DisplayCase {
    int level;
    const char* text;
};

// GoogleTest finds this overload through the argument's namespace and prints its text for the
// parameter in place of raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << "level " << c.level; }

class HudDisplayLevelTest : public ::testing::TestWithParam<DisplayCase> {};

// The text is the tens digit plus one, a dot and the units digit: 23 gives 3.3. Level 10 therefore
// reads 2.0 although it lies on the first page; the map leaves the number off boss levels, so that
// text does not appear there.
TEST_P(HudDisplayLevelTest, ReadsAsPageAndStep) {
    EXPECT_EQ(LevelUIItem::GetDisplayLevel(GetParam().level), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Levels, HudDisplayLevelTest,
                         ::testing::Values(DisplayCase{1, "1.1"}, DisplayCase{9, "1.9"}, DisplayCase{11, "2.1"},
                                           DisplayCase{23, "3.3"}, DisplayCase{10, "2.0"}, DisplayCase{49, "5.9"}),
                         [](const ::testing::TestParamInfo<DisplayCase>& info) {
                             // The generated names must be unique within the suite and hold only
                             // letters, digits and underscores.
                             return "Level" + std::to_string(info.param.level);
                         });

// Pages count from zero with ten levels on each, so the page is (level - 1) / 10: level 10 is
// still on page 0, 11 starts page 1, and 50 lands on page 4, the last of five.
struct PageCase {
    int currentLevel;
    int page;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << "at level " << c.currentLevel; }

class HudMapStartPageTest : public HudLevelMapTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(HudMapStartPageTest, OpensOnThePageOfTheCurrentLevel) {
    OpenMap(GetParam().currentLevel);
    const engine::ScrollSnap& view = *ui().selectMapDialog->scrollSnap;
    EXPECT_EQ(view.startPage, GetParam().page);
    EXPECT_EQ(view.CurrentPage(), GetParam().page);
    EXPECT_EQ(view.PageCount(), 5);
    EXPECT_TRUE(Outlined(GetParam().currentLevel));
}

INSTANTIATE_TEST_SUITE_P(Levels, HudMapStartPageTest,
                         ::testing::Values(PageCase{1, 0}, PageCase{10, 0}, PageCase{11, 1}, PageCase{28, 2},
                                           PageCase{50, 4}),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return "Level" + std::to_string(info.param.currentLevel);
                         });

TEST_F(HudLevelMapTest, AFreshInstallShowsLevelOneReachedAndTheRestLocked) {
    OpenMap(1);
    EXPECT_TRUE(Shown("backButton"));
    LevelUIItem& first = Item(1);
    EXPECT_EQ(first.Level(), 1);
    // The current level already wears the complete sprite, so reached includes the level still to
    // be beaten.
    EXPECT_EQ(first.stateImage->sprite, first.completeSprite);
    EXPECT_TRUE(first.levelText->gameObject().activeSelf());
    EXPECT_EQ(first.levelText->text, "1.1");
    EXPECT_TRUE(Outlined(1));
    const engine::Outline* ring = engine::Outline::On(first.gameObject());
    EXPECT_EQ(ring->effectColor, engine::Color::Yellow());
    EXPECT_EQ(ring->effectDistance, engine::Vec2(3.0f, 3.0f));
    for (int level = 2; level <= 50; ++level) {
        LevelUIItem& item = Item(level);
        EXPECT_EQ(item.Level(), level);
        EXPECT_EQ(item.stateImage->sprite, item.lockSprite) << level;
        EXPECT_FALSE(item.levelText->gameObject().activeSelf()) << level;
        EXPECT_FALSE(Outlined(level)) << level;
    }
}

TEST_F(HudLevelMapTest, ReachedLevelsShowTheirNumberAndBossLevelsNone) {
    OpenMap(23);
    EXPECT_EQ(Item(11).levelText->text, "2.1");
    EXPECT_TRUE(Item(11).levelText->gameObject().activeSelf());
    // Every tenth level is a boss level. At current level 23, levels 10 and 20 are reached and 30
    // is locked, which gives both boss sprites.
    EXPECT_EQ(Item(10).levelText->text, "");
    EXPECT_EQ(Item(20).levelText->text, "");
    EXPECT_EQ(Item(20).stateImage->sprite, "boss_node");
    EXPECT_EQ(Item(30).stateImage->sprite, "boss_node_locked");
    EXPECT_EQ(Item(23).stateImage->sprite, Item(23).completeSprite);
    EXPECT_EQ(Item(24).stateImage->sprite, Item(24).lockSprite);
}

TEST_F(HudLevelMapTest, PathSegmentsToLockedLevelsAreBlackAndNoneAnimates) {
    OpenMap(5);
    EXPECT_FALSE(Item(1).line); // the first level of a page has no path to it
    // The segment takes its colour from the level it leads to: at current level 5 the one into 5
    // is not black, the one into 6 is. Level 12 checks the same on the second page.
    EXPECT_FALSE(LineIsBlack(5));
    EXPECT_TRUE(LineIsBlack(6));
    EXPECT_TRUE(LineIsBlack(12));
    // Two reached and two locked levels, because the animator has to be off in either state.
    for (int level : {2, 5, 6, 40}) {
        const auto* animator = Item(level).line->GetInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        EXPECT_FALSE(animator->enabled());
    }
}

TEST_F(HudLevelMapTest, ALockedLevelTapStartsNothingAndSaysWhichLevelComesFirst) {
    // The choice is set to a known value first, so that the tap on level 7 can be seen to leave it
    // alone.
    LevelManager::ChoiceLevel(1);
    OpenMap(3);
    EXPECT_FALSE(Shown("lockedNote"));
    // Taken before the tap, because the shake moves the button and has to end at exactly this
    // position.
    const float restX = Item(7).transform().localPosition.x;
    ASSERT_TRUE(Click("Level_7"));
    EXPECT_EQ(LevelManager::ChoiceLevel(), 1);
    EXPECT_TRUE(ui().selectMapDialog->gameObject().activeSelf());
    EXPECT_TRUE(Shown("backButton"));
    ASSERT_TRUE(Shown("lockedNote"));
    EXPECT_EQ(Item(7).lockedNote->Reason(), "Beat level 1.3 first");
    EXPECT_NE(Item(7).transform().localPosition.x, restX) << "shaking";
    // The note goes again by itself; the locked button shakes back to where it was.
    Seconds(brawler::FlashNote::SHOW_SECONDS + 0.1f);
    EXPECT_FALSE(Shown("lockedNote"));
    EXPECT_FLOAT_EQ(Item(7).transform().localPosition.x, restX);
}

// The reason depends on the current level and not on the tapped one. Multiples of ten have no
// number on the map, so the text names the boss instead.
TEST(HudLockedReasonTest, NamesTheCurrentLevelOrItsBoss) {
    const std::pair<int, const char*> cases[] = {
        {1, "Beat level 1.1 first"}, {3, "Beat level 1.3 first"}, {23, "Beat level 3.3 first"},
        {10, "Beat the boss first"}, {40, "Beat the boss first"},
    };
    for (const auto& [current, reason] : cases) EXPECT_EQ(LevelUIItem::LockedReason(current), reason) << current;
}

TEST_F(HudLevelMapTest, AReachedLevelTapChoosesItAndClosesTheMap) {
    OpenMap(3);
    // Covers the current level and an earlier one. The first tap closes the map, so the second
    // round has to open it again before it can tap.
    for (int level : {3, 2}) {
        if (!ui().selectMapDialog->gameObject().activeSelf()) ui().ShowMapSelectDialog(true);
        Frame();
        ASSERT_TRUE(Click("Level_" + std::to_string(level)));
        EXPECT_EQ(LevelManager::ChoiceLevel(), level);
        EXPECT_FALSE(ui().selectMapDialog->gameObject().activeSelf());
        EXPECT_FALSE(Shown("backButton"));
    }
}

TEST_F(HudLevelMapTest, TheArrowsTurnThePages) {
    OpenMap(1);
    ASSERT_TRUE(Click("mapNextButton"));
    Seconds(0.4f);
    EXPECT_EQ(ui().selectMapDialog->scrollSnap->CurrentPage(), 1);
    ASSERT_TRUE(Click("mapPrevButton"));
    // The second tap back asks for a page before the first; the view must still come to rest on
    // page 0.
    ASSERT_TRUE(Click("mapPrevButton"));
    Seconds(0.4f);
    EXPECT_EQ(ui().selectMapDialog->scrollSnap->CurrentPage(), 0);
}

TEST_F(HudLevelMapTest, PlayModeHidesTheBackButton) {
    BuildInterface(false);
    ui().ShowMapSelectDialog(false);
    Frame();
    EXPECT_FALSE(Shown("backButton"));
    EXPECT_FALSE(Shown("Level_1"));
}

TEST_F(HudLevelMapTest, TheBackButtonGoesToTheMenu) {
    StubScene("MainMenu");
    OpenMap(1);
    ASSERT_TRUE(Click("backButton"));
    EXPECT_EQ(Loads("MainMenu"), 1);
}

} // namespace
} // namespace hud_test
