/*
 * Checks the shipped audio folder against the clip list and the names the game uses. The fixture
 * points the resources at the source assets and installs a recording backend, so clips are found,
 * measured and loaded without being heard. The tests cover the list itself, the names expected in
 * it, the length of the music loops and the total size on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "audio/AudioTestSupport.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

namespace audio_test {

class AudioAssetsTest : public AudioFixture {};

TEST_F(AudioAssetsTest, EveryListedClipExistsAndHasSound) {
    const std::vector<std::string> names = engine::ClipLibrary::ListedNames();
    ASSERT_FALSE(names.empty());
    // Capturing starts before any clip is loaded, so an error logged by any of the loads below is
    // caught by the final check.
    engine::LogCapture log;
    std::set<std::string> unique;
    for (const auto& name : names) {
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate line in the list shows up.
        EXPECT_TRUE(unique.insert(name).second) << "listed twice: " << name;
        const auto file = engine::ClipFile::Find(name);
        ASSERT_TRUE(file.has_value()) << name;
        EXPECT_GT(engine::ClipFile::Length(*file), 0.03f) << name;
        EXPECT_NE(Clip(name), nullptr) << name;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// Works in one direction only: each name here must be listed, but the list may hold further clips.
// A newly used clip has to be added here by hand to be covered.
TEST_F(AudioAssetsTest, EveryClipTheGameNamesIsListed) {
    const std::vector<std::string> names = engine::ClipLibrary::ListedNames();
    const std::set<std::string> listed(names.begin(), names.end());
    for (const char* name :
         {"enemy_dead_1", "enemy_dead_2", "enemy_dead_3", "player_dead_1", "player_dead_2", "boss_dead_1",
          "boss_dead_2", "click", "spin_tach", "lucky_again", "win_spin", "win_game", "lose_game",
          "boss01_attack_1", "boss01_attack_2", "boss02_attack_1", "boss02_attack_2", "boss01_attack_finisher",
          "boss02_attack_finisher", "boss01_appear", "boss02_appear", "wave_tap_correct", "wave_tap_fail",
          "wave_quickly", "hit_fist_1", "hit_fist_2", "hit_fist_3", "hit_blade_1", "hit_blade_2", "hit_blade_3",
          "hit_blunt_1", "hit_blunt_2", "hit_blunt_3", "hit_spear_1", "hit_spear_2", "hit_axe_1", "hit_axe_2",
          "hit_chain_1", "hit_chain_2", "ready_go", "wave1_good", "wave2_nice", "wave3_impressive",
          "boss2_hahah", "music_menu", "music_spin", "music_fight", "music_boss"})
        EXPECT_TRUE(listed.contains(name)) << name;
}

TEST_F(AudioAssetsTest, MusicLoopsAreLongEnough) {
    for (const char* name : {"music_menu", "music_spin", "music_fight", "music_boss"}) {
        const auto file = engine::ClipFile::Find(name);
        ASSERT_TRUE(file.has_value()) << name;
        const float length = engine::ClipFile::Length(*file);
        // The lower limit keeps a loop from repeating too soon, the upper one keeps the file
        // short.
        EXPECT_GE(length, 16.0f) << name;
        EXPECT_LE(length, 30.5f) << name;
    }
}

// Adds up the regular files directly in the folder, without descending into subfolders; the total
// must stay below 6 MiB, which is 6291456 bytes.
TEST_F(AudioAssetsTest, FolderStaysSmall) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::ClipFile::Folder()))
        if (entry.is_regular_file()) total += entry.file_size();
    EXPECT_LT(total, 6u * 1024u * 1024u);
}

} // namespace audio_test
