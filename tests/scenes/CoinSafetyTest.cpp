#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/SqliteStore.h"
#include "game/core/Wallet.h"
#include "game/ui/StackAddGoldController.h"
#include "scenes/SceneRunner.h"

using namespace brawler;
using testing_support::SceneRunner;

namespace {

namespace fs = std::filesystem;

// A won level played on a settings file, with a second handle on the file reading
// what a crash at that moment would leave: the committed state only.
class CoinSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_);
        engine::SettingsStore::Install(engine::SqliteStore::Open(File("settings.db")));
        observer_ = engine::SqliteStore::Open(File("settings.db"));
    }
    void TearDown() override {
        observer_.reset();
        engine::SettingsStore::Install(nullptr);
        fs::remove_all(dir_);
    }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    // The coins and the level a start after a crash at this moment would find:
    // a copy of the file as it is on disk, opened as a new run opens it.
    struct AfterCrash {
        Wallet::Coins coins;
        int currentLevel;
    };
    AfterCrash CrashNow(const std::string& copyName) {
        for (const char* suffix : {"", "-wal"}) {
            const fs::path from = File("settings.db") + suffix;
            if (fs::exists(from)) fs::copy_file(from, File(copyName) + suffix, fs::copy_options::overwrite_existing);
        }
        auto restarted = engine::SqliteStore::Open(File(copyName));
        // A start pays what is owed before anything else: the coins are the sum.
        const std::string coins = restarted->GetString("COIN_KEY", "{\"value\":0}");
        const std::string owed = restarted->GetString("COIN_OWED", "{\"value\":0}");
        const auto value = [](const std::string& json) {
            return std::stoll(json.substr(json.find(':') + 1));
        };
        return {value(coins) + value(owed), restarted->GetInt("LevelManager_CurrentLevel", 1)};
    }

    SceneRunner run;
    fs::path dir_ = fs::temp_directory_path() / ("brawler-coins-" + std::to_string(::getpid()));
    std::unique_ptr<engine::SqliteStore> observer_;
};

// At every frame from the start of the level to the end of the count, a crash would
// leave either the old level and no coins, or the unlock and the whole payout.
TEST_F(CoinSafetyTest, AKillAtAnyFrameLosesNothingAndPaysNothingTwice) {
    AutoPlayer::SetMode("good");
    run.StartLevel(1);
    bool decided = false;
    int frames = 0;
    for (; frames < 60 * 60 && !(decided && GameSetup::ResultSettled()); ++frames) {
        run.Step();
        const GameManager* level = GameManager::Instance.Get();
        decided = decided || (level && level->OutcomeDecided());
        const Wallet::Coins payout = 3 * GameSetup::Kills();
        const bool unlocked = observer_->GetInt("LevelManager_CurrentLevel", 1) == 2;
        ASSERT_EQ(unlocked, decided) << "frame " << frames;
        if (frames % 20 == 0 || (decided && frames % 3 == 0)) {
            const AfterCrash after = CrashNow("crash.db");
            ASSERT_EQ(after.currentLevel, decided ? 2 : 1) << "frame " << frames;
            ASSERT_EQ(after.coins, decided ? payout : 0) << "frame " << frames;
        }
    }
    ASSERT_TRUE(decided);
    EXPECT_EQ(GameSetup::Result(), "win");
    EXPECT_EQ(Wallet::Balance(), 3 * GameSetup::Kills());
    EXPECT_EQ(Wallet::Owed(), 0);
}

// Another copy of the game paying coins into the same file while this one counts:
// both sets of coins arrive, none lost to an interleaved read and write.
TEST_F(CoinSafetyTest, ASecondHandleWritingCoinsWhileTheCounterCountsLosesNone) {
    AutoPlayer::SetMode("good");
    run.StartLevel(1);
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::Result() == "win"; }, 120));
    const Wallet::Coins payout = 3 * GameSetup::Kills();
    int extra = 0;
    while (!GameSetup::ResultSettled()) {
        ASSERT_TRUE(observer_->Transact([&] {
            const std::string json = observer_->GetString("COIN_KEY", "{\"value\":0}");
            const long long coins = std::stoll(json.substr(json.find(':') + 1));
            observer_->SetString("COIN_KEY", "{\"value\":" + std::to_string(coins + 1) + "}");
            return true;
        }));
        ++extra;
        run.Step();
    }
    EXPECT_GT(extra, 10);
    EXPECT_EQ(Wallet::Balance(), payout + extra);
}

} // namespace
