/*
 * Drives the store, leaderboard and sharing through the buttons of the real menu, endless and shop
 * scenes. Each test loads a scene, clicks widgets by name, steps time for the simulated services
 * to answer, and compares the texts on screen with the wallet, boards, log or clipboard. Stored
 * values such as the level or the share link are set before the scene loads, so that the scene
 * starts out with them. The share test runs once for each scripted answer of the sheet.
 */
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/services/Clipboard.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/services/ScoreBoards.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Text.h"
#include "game/scenes/EndlessScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShopScene.h"
#include "game/services/LeaderboardController.h"
#include "game/services/SharingController.h"
#include "game/ui/CoinPackPanel.h"
#include "services_game/ServicesFixture.h"

namespace services_test {
namespace {

using brawler::LeaderboardController;

// The main menu as the game builds it, with its coin packs, share button and
// leaderboard.
class MenuServicesTest : public ServicesFixture {
protected:
    void OpenMenu() {
        // The scene has to be registered before it can be loaded by name. The frame after the load
        // lets its objects start before a test clicks anything.
        brawler::RegisterMainMenuScene();
        engine::SceneManager::LoadNow(world(), "MainMenu");
        Frame();
    }
    // The text of the child of that name under the named object.
    std::string ChildText(const std::string& parent, const std::string& child) const {
        const engine::GameObject* o = engine::EventSystem::FindByName(parent);
        if (!o) return "<none>";
        for (const engine::GameObject* c : o->Children())
            if (c->Name() == child)
                if (const auto* text = c->Get<engine::Text>()) return text->text;
        return "<none>";
    }
};

TEST_F(MenuServicesTest, ThePlusBesideTheBalanceOpensThePacksWithTheStoresPrices) {
    OpenMenu();
    EXPECT_FALSE(Shown("IAP2"));
    ASSERT_TRUE(Click("coinPackButton"));
    EXPECT_TRUE(Shown("IAP1"));
    // The panel opens before the prices are known; the status text is cleared once the store has
    // answered, within the second stepped below.
    EXPECT_EQ(TextOf("StoreStatus"), "Connecting to the store...");
    Seconds(1.0f);
    EXPECT_EQ(TextOf("StoreStatus"), "");
    const std::string prices[] = {"$0.99", "$4.99", "$19.99", "$49.99"};
    const std::string coins[] = {"5,000", "26,000", "110,000", "300,000"};
    for (int i = 0; i < 4; ++i) {
        const std::string pack = "Pack" + std::to_string(i + 1);
        // The price is a child of the buy button IAPn, while the coin amount is a child of the
        // surrounding PackN, so two parents are looked up for each pack.
        EXPECT_EQ(ChildText("IAP" + std::to_string(i + 1), "PackPrice"), prices[i]);
        EXPECT_EQ(ChildText(pack, "PackCoins"), coins[i]);
    }
    ASSERT_TRUE(Click("IAP2"));
    WaitForStore();
    EXPECT_EQ(Coins(), 26000);
    // The purchase must reach both the wallet and the bar, which writes the balance without the
    // thousands separator used on the packs.
    EXPECT_EQ(TextOf("CoinBarValue"), "26000");
    EXPECT_EQ(TextOf("purchaseNoticeCoins"), "+26000") << "the notice says what the pack brought";
    // The notice is dismissed first, then the panel is closed; afterwards its buttons must be
    // hidden again.
    ASSERT_TRUE(Click(brawler::PurchaseNotice::kOkButton));
    ASSERT_TRUE(Click("coinPackCloseButton"));
    EXPECT_FALSE(Shown("IAP2"));
}

TEST_F(MenuServicesTest, TheRanksButtonOpensTheLeaderboardScreen) {
    // Set before the menu opens, because the controller submits the stored level when it signs in.
    brawler::LevelManager::CurrentLevel(6);
    OpenMenu();
    Seconds(0.5f); // signed in and submitted
    ASSERT_TRUE(Click("leaderboardButton"));
    ASSERT_NE(engine::LeaderboardScreen::Current(), nullptr);
    EXPECT_EQ(TextOf("leaderboardBestScore"), "6");
    ASSERT_TRUE(Click("leaderboardTab_endless"));
    // The tabs count from 0, so endless is the second one. Its best is 0, the value submitted when
    // no wave has been stored.
    EXPECT_EQ(engine::LeaderboardScreen::Current()->Selected(), 1u);
    EXPECT_EQ(TextOf("leaderboardBestScore"), "0");
    ASSERT_TRUE(Click(engine::LeaderboardScreen::kCloseButton));
    // The screen is checked one frame after the click, when the closing has been carried out.
    Frame();
    EXPECT_EQ(engine::LeaderboardScreen::Current(), nullptr);
}

TEST_F(MenuServicesTest, TheControllerSurvivesTheNextSceneAndSubmitsOnceMore) {
    OpenMenu();
    Seconds(0.5f);
    LeaderboardController* first = LeaderboardController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::ScoreBoards::Submissions("level").size(), 1u);
    // Changed between the two scenes, so that the second submission can be told from the first.
    brawler::LevelManager::CurrentLevel(9);
    engine::SceneManager::LoadNow(world(), "MainMenu"); // the next scene holds a controller too
    Seconds(0.5f);
    EXPECT_EQ(LeaderboardController::Instance(), first);
    // The second scene brings its own controller, but just one may remain, and it must be the
    // first.
    EXPECT_EQ(world().FindObjectsOfType<LeaderboardController>().size(), 1u);
    const auto level = engine::ScoreBoards::Submissions("level");
    // One submission per scene: the row at index 1 is the newer one and holds the level set in
    // between.
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[1].score, 9);
}

TEST_F(MenuServicesTest, TheEndlessDisplaysLeaderboardButtonOpensTheScreen) {
    brawler::RegisterEndlessScenes();
    engine::SceneManager::LoadNow(world(), "Endless");
    Seconds(0.5f);
    ASSERT_TRUE(Click("leaderboardButton"));
    EXPECT_NE(engine::LeaderboardScreen::Current(), nullptr);
    // Checks the log as well, since the button reports a missing controller there.
    EXPECT_EQ(log().CountPrefix("LeaderboardController is not available"), 0);
}

TEST_F(MenuServicesTest, TheShopsBalanceHasThePacksToo) {
    brawler::RegisterShopScene();
    engine::SceneManager::LoadNow(world(), "Shop");
    Seconds(1.0f);
    ASSERT_TRUE(Click("coinPackButton"));
    // The third pack shows the same price as in the main menu, and buying it credits the same
    // 110,000 coins.
    EXPECT_EQ(ChildText("IAP3", "PackPrice"), "$19.99");
    ASSERT_TRUE(Click("IAP3"));
    WaitForStore();
    EXPECT_EQ(Coins(), 110000);
}

// A scripted answer of the share sheet, the text expected both in the result dialog and in the
// log, and the clipboard text afterwards.
struct ShareCase {
    engine::ShareOutcome outcome;
    std::string dialog;
    std::string clipboard;
};

// The switch has no default, so compilers can warn when an enumerator is not handled. The return
// below it covers values outside the enum.
const char* ShareOutcomeName(engine::ShareOutcome outcome) {
    switch (outcome) {
    case engine::ShareOutcome::Copy: return "Copy";
    case engine::ShareOutcome::Cancel: return "Cancel";
    case engine::ShareOutcome::Interactive: return "Interactive";
    }
    return "Unknown";
}

void PrintTo(const ShareCase& c, std::ostream* out) { *out << "share sheet answers " << ShareOutcomeName(c.outcome); }

// Adds the parameter to the menu fixture, which already has its ::testing::Test base.
class MenuShareTest : public MenuServicesTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(MenuShareTest, TheShareButtonReportsTheSheetsAnswer) {
    // A link stored under this key replaces the default one; the sheet must show it and the copied
    // text must end with it.
    engine::SettingsStore::Current().SetString(brawler::SharingController::kLinkKey, "https://example.org/tb");
    engine::SocialServices::SetShareOutcome(GetParam().outcome);
    OpenMenu();
    ASSERT_TRUE(Click("shareButton"));
    EXPECT_TRUE(Shown(engine::ShareSheet::kCopyButton));
    EXPECT_EQ(TextOf("shareLink"), "https://example.org/tb");
    // The sheet gives its scripted answer by itself after kAnswerSeconds, so no button on it is
    // clicked.
    Seconds(engine::ShareSheet::kAnswerSeconds + 0.1f);
    // Comparing the whole list also requires that exactly one result dialog is open.
    EXPECT_EQ(DialogTexts("Result"), std::vector<std::string>{GetParam().dialog});
    EXPECT_EQ(log().Count(GetParam().dialog), 1);
    EXPECT_EQ(engine::Clipboard::Text(), GetParam().clipboard);
}

// Copy puts the slogan and the link on the clipboard, separated by a line break. The outcome's
// name becomes the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(
    Answers, MenuShareTest,
    ::testing::Values(ShareCase{engine::ShareOutcome::Copy, "Sharing Completed.",
                                "DESTROY ALL ENMIES AND BECOME A LEGEND HERO\nhttps://example.org/tb"},
                      ShareCase{engine::ShareOutcome::Cancel, "Failed to share: The player cancelled sharing", ""}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(ShareOutcomeName(info.param.outcome)); });

TEST_F(MenuServicesTest, TheShareContentIsTheSloganTheLinkAndASmallRedImage) {
    // Needs no scene: the content is built by a controller that stands alone, and with no link
    // stored it falls back to kDefaultLink.
    const brawler::SharingController sharing;
    const engine::ShareContent content = sharing.MakeSharingBuilder();
    EXPECT_EQ(content.text, "DESTROY ALL ENMIES AND BECOME A LEGEND HERO");
    EXPECT_EQ(content.link, brawler::SharingController::kDefaultLink);
    ASSERT_EQ(content.images.size(), 1u);
    EXPECT_EQ(content.images[0].width, 32);
    EXPECT_EQ(content.images[0].height, 32);
    EXPECT_EQ(content.images[0].color, engine::Color::Rgb8(255, 0, 0));
}

} // namespace
} // namespace services_test
