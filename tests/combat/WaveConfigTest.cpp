/*
 * Checks how a wave's numbers are read from JSON and what the fight does when a wave can't be had.
 * The WaveConfigTest cases call PathOf, FromJson and Load directly, with no fight built. The
 * WaveLoadTest cases build a fight and go through LoadWave, and two of them put a temporary assets
 * folder in force first, so the files found there are the ones the test wrote. A refused wave
 * shows in three places: the return value, the captured log and the IsNew flag, which the failure
 * tests set to false beforehand so that a true must come from the failure.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/CombatFixture.h"
#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace brawler;

namespace {

// An assets folder of the test's own, put in place of the game's for its lifetime.
class ScopedAssets {
public:
    // The old root is taken in the initialiser list, before the body replaces it. The object's
    // address is part of the folder name, so two instances alive at once in a process don't share
    // a folder.
    ScopedAssets() : saved_(engine::Resources::Root()) {
        root_ = std::filesystem::temp_directory_path() /
                ("combat_assets_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root_ / "Waves");
        engine::Resources::SetRoot(root_);
    }
    // The root goes back before the folder is deleted, so it never points at a folder that is
    // gone. The error_code overload keeps a failed delete from throwing out of the destructor.
    ~ScopedAssets() {
        engine::Resources::SetRoot(saved_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once. A stream creates no folders; paths have to lie under Waves, which the
    // constructor made.
    void Write(const std::string& resourcePath, const std::string& text) const {
        std::ofstream(root_ / (resourcePath + ".json")) << text;
    }

private:
    std::filesystem::path saved_;
    std::filesystem::path root_;
};

TEST(WaveConfigTest, PathHasAtLeastTwoDigits) {
    EXPECT_EQ(WaveConfig::PathOf(1), "Waves/Wave01");
    EXPECT_EQ(WaveConfig::PathOf(7), "Waves/Wave07");
    EXPECT_EQ(WaveConfig::PathOf(12), "Waves/Wave12");
    EXPECT_EQ(WaveConfig::PathOf(49), "Waves/Wave49");
}

TEST(WaveConfigTest, AbsentFieldsKeepTheDefaults) {
    // The name isn't in the JSON either: it is the last part of the path, Wave03 out of
    // Waves/Wave03.
    const WaveConfig c = WaveConfig::FromJson(nlohmann::json::object(), "Waves/Wave03");
    EXPECT_FLOAT_EQ(c.BaseSpeed, 15.0f);
    EXPECT_EQ(c.enemy01Min, 3);
    EXPECT_EQ(c.enemy01Max, 5);
    EXPECT_EQ(c.enemy02Max, 0);
    EXPECT_EQ(c.Max, 6);
    EXPECT_EQ(c.name, "Wave03");
}

// One asset to be refused, with the field the error must blame.
struct BadWave {
    const char* json;
    const char* field;
};

TEST(WaveConfigTest, AssetsThatAllowAnEmptyWaveOrAMaxBelowItsMinAreRejected) {
    // A wave that could come out with no enemies is blamed on enemy01Min, even where the other
    // types allow up to 2. A max below its min is blamed on the max. In the case with -1 the
    // minimums given add up to 1, so a check of their sum alone would let it pass. The last two
    // cases have the right field with the wrong kind of value: a string, and a fraction.
    const BadWave cases[] = {
        {R"({"enemy01Min": 0, "enemy01Max": 3})", "enemy01Min"},
        {R"({"enemy01Min": 0, "enemy01Max": 0, "enemy02Min": 0, "enemy02Max": 2, "enemy03Min": 0, "enemy03Max": 2})", "enemy01Min"},
        {R"({"enemy01Min": 4, "enemy01Max": 3})", "enemy01Max"},
        {R"({"enemy02Min": 2, "enemy02Max": 1})", "enemy02Max"},
        {R"({"enemy03Min": 1, "enemy03Max": 0})", "enemy03Max"},
        {R"({"enemy01Min": -1, "enemy01Max": 2, "enemy02Min": 2, "enemy02Max": 3})", "enemy01Min"},
        {R"({"Max": 0})", "Max"},
        {R"({"Max": "six"})", "Max"},
        {R"({"enemy02Min": 1.5})", "enemy02Min"},
    };
    for (const auto& c : cases) {
        try {
            WaveConfig::FromJson(nlohmann::json::parse(c.json), "Waves/Wave05");
            // Reached when FromJson returns instead of throwing. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.File(), "Waves/Wave05") << c.json;
            EXPECT_EQ(e.Field(), c.field) << c.json;
            EXPECT_NE(std::string(e.what()).find("Waves/Wave05"), std::string::npos);
        }
    }
}

TEST(WaveConfigTest, MinEqualToMaxIsAccepted) {
    // No enemies of type 01 is fine here because enemy02Min guarantees one of type 02.
    const WaveConfig c = WaveConfig::FromJson(nlohmann::json::parse(R"({"enemy01Min": 0, "enemy01Max": 0, "enemy02Min": 1, "enemy02Max": 1})"), "w");
    EXPECT_EQ(c.enemy02Min, 1);
}

TEST(WaveConfigTest, EveryCrowdLevelHasAValidAssetAndTheyGetHarder) {
    int previousWaves = 0;
    int previousMin01 = 0;
    for (int level = 1; level <= 49; ++level) {
        // Levels 10, 20, 30 and 40 must have no wave asset. The continue leaves the previous
        // values alone, so level 11 is compared with level 9.
        if (level % 10 == 0) {
            EXPECT_FALSE(engine::Resources::Exists(WaveConfig::PathOf(level))) << level;
            continue;
        }
        const WaveConfig c = WaveConfig::Load(WaveConfig::PathOf(level));
        // Equal values pass: a level may match the one before it but not fall below it.
        EXPECT_GE(c.Max, previousWaves) << level;
        EXPECT_GE(c.enemy01Min, previousMin01) << level;
        previousWaves = c.Max;
        previousMin01 = c.enemy01Min;
        // Type 02 stays out of levels 1 to 3 and type 03 out of levels 1 to 7; from level 36 on at
        // least one of type 02 is certain.
        if (level < 4) {
            EXPECT_EQ(c.enemy02Max, 0) << level;
        }
        if (level < 8) {
            EXPECT_EQ(c.enemy03Max, 0) << level;
        }
        if (level >= 36) {
            EXPECT_GE(c.enemy02Min, 1) << level;
        }
    }
    EXPECT_EQ(WaveConfig::Load("Waves/Wave01").Max, 3);
    EXPECT_EQ(WaveConfig::Load("Waves/Wave49").Max, 10);
    const WaveConfig last = WaveConfig::Load("Waves/Wave49");
    EXPECT_GE(last.enemy03Min, 1);
}

class WaveLoadTest : public combat_test::CombatFixture {};

TEST_F(WaveLoadTest, MissingWaveAssetNamesItsPathAndGoesBackToTheLevelMap) {
    int rebuilt = 0;
    // Stands in for the real scene and counts how often it is built.
    engine::SceneManager::Register("GamePlay", [&rebuilt](engine::World&) { ++rebuilt; });
    Build(true);
    // Comes after Build, so the fight is set up with the usual assets and the empty folder is met
    // by the wave load.
    ScopedAssets assets;
    GameInfo::IsNew().Value(false);
    engine::LogCapture log;
    EXPECT_FALSE(enemies().LoadWave(7));
    // With no config loaded, this logs "Wave Null" and doesn't name the path a second time, which
    // is why the count below is 1 and not 2.
    enemies().CreateWave();
    int named = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find("Waves/Wave07") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(log.Count("Wave Null"), 1);
    EXPECT_TRUE(GameInfo::IsNew().Value());
    EXPECT_TRUE(enemies().IsEnemyCleared());
    // Two frames give the requested scene load time to happen; the count then shows a single
    // build.
    Step();
    Step();
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(WaveLoadTest, MalformedWaveAssetIsRejectedNamingFileAndField) {
    engine::SceneManager::Register("GamePlay", [](engine::World&) {});
    Build(true);
    ScopedAssets assets;
    // Three different faults: a wave that could be empty, a max of 1 below a min of 2, and a text
    // whose closing brace is absent, so that it fails in parsing before any field is looked at.
    assets.Write("Waves/Wave03", R"({"enemy01Min": 0, "enemy01Max": 0, "Max": 4})");
    assets.Write("Waves/Wave04", R"({"enemy01Min": 2, "enemy01Max": 1, "Max": 4})");
    assets.Write("Waves/Wave05", R"({"enemy01Min": 2, "enemy01Max": 4, "Max": 4)");
    struct Case {
        int level;
        const char* mention;
    };
    for (const Case c : {Case{3, "enemy01Min"}, Case{4, "enemy01Max"}, Case{5, "not valid JSON"}}) {
        // A new capture for each case makes front() the first line of this case and not of an
        // earlier one.
        engine::LogCapture log;
        GameInfo::IsNew().Value(false);
        EXPECT_FALSE(enemies().LoadWave(c.level));
        // Stops the test here if nothing was logged, since front() on an empty list is undefined.
        ASSERT_FALSE(log.Lines().empty());
        const std::string& text = log.Lines().front().text;
        EXPECT_NE(text.find(WaveConfig::PathOf(c.level)), std::string::npos) << text;
        EXPECT_NE(text.find(c.mention), std::string::npos) << text;
        EXPECT_TRUE(GameInfo::IsNew().Value());
    }
}

TEST_F(WaveLoadTest, ShippedAssetLoadsForTheLevel) {
    Build(true);
    EXPECT_TRUE(enemies().LoadWave(1));
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(enemies().waveConfig.has_value());
    EXPECT_EQ(enemies().waveConfig->name, "Wave01");
}

} // namespace
