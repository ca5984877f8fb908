/*
 * Checks which clips the sound service plays, at what volume, and how the sound and music switches
 * mute it. Each test spawns the service from its template, calls its play methods and inspects the
 * recording audio backend, which keeps a history of what was played. The switches are stored
 * settings, so a test can change them before the service exists or while it runs.
 */
#include <gtest/gtest.h>

#include "support/FreshServices.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameInfo.h"
#include "game/core/SoundManager.h"
#include "game/scenes/ManagerTemplates.h"
#include "support/TestWorld.h"

using namespace brawler;
using Channel = engine::AudioBackend::Channel;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(BRAWLER_SOURCE_ASSETS);
        // The services come first because the returned backend is what the tests inspect. The
        // template must be registered before Spawn can instantiate it by name.
        audio_ = &testing_support::InstallFreshServices();
        RegisterManagerTemplates();
    }
    void TearDown() override {
        // The world is emptied while the backend is still installed, so components are gone before
        // the audio they use is taken away.
        t_.world().Clear();
        engine::ClipLibrary::Shared().Clear();
        engine::AudioBackend::Install(nullptr);
    }
    SoundManager& Spawn() {
        engine::Templates::Instantiate("Managers/SoundManager");
        // Relies on the service having set Instance by the time Instantiate returns; no step is
        // needed in between.
        return *SoundManager::Instance;
    }
    int Plays(const std::string& clip) const { return audio_->PlayCount(clip); }

    testing_support::TestWorld t_;
    engine::NullAudio* audio_ = nullptr;
};

TEST_F(SoundManagerTest, SwitchesMuteAtOnceWithoutStoppingPlayback) {
    SoundManager& sound = Spawn();
    sound.PlayEnemyBackgroundMusic();
    GameInfo::MusicBgOn().Value(false);
    EXPECT_TRUE(audio_->Muted(Channel::Music));
    EXPECT_EQ(audio_->Music(), "music_fight") << "muted music keeps running";
    GameInfo::SoundOn().Value(false);
    sound.PlayClickSound();
    ASSERT_FALSE(audio_->History().empty());
    // A muted effect is still played and recorded, only flagged as muted.
    EXPECT_TRUE(audio_->History().back().muted);
    GameInfo::SoundOn().Value(true);
    GameInfo::MusicBgOn().Value(true);
    EXPECT_FALSE(audio_->Muted(Channel::Effects));
    EXPECT_FALSE(audio_->Muted(Channel::Music));
}

TEST_F(SoundManagerTest, StoredSwitchesApplyAtCreation) {
    GameInfo::SoundOn().Value(false);
    // The switch was turned off before the service existed, so no change event reaches it: it must
    // read the stored value itself when created.
    Spawn();
    EXPECT_TRUE(audio_->Muted(Channel::Effects));
    EXPECT_FALSE(audio_->Muted(Channel::Music));
}

TEST_F(SoundManagerTest, SameMusicTwiceDoesNotRestart) {
    SoundManager& sound = Spawn();
    sound.PlayEnemyBackgroundMusic();
    sound.PlayEnemyBackgroundMusic();
    EXPECT_EQ(Plays("music_fight"), 1);
    sound.PlayBossBackgroundMusic();
    EXPECT_EQ(audio_->Music(), "music_boss");
}

TEST_F(SoundManagerTest, PraiseByGradeAndNothingOutsideIt) {
    SoundManager& sound = Spawn();
    struct Case {
        int grade;
        const char* clip;
    };
    for (const Case c : {Case{1, "wave1_good"}, Case{2, "wave2_nice"}, Case{3, "wave3_impressive"}}) {
        sound.PlayWaveGoodSound(c.grade);
        EXPECT_EQ(Plays(c.clip), 1) << c.grade;
    }
    // Grades 0 and 4 lie just outside the praised range of 1 to 3 and must add nothing to the
    // history.
    const auto before = audio_->History().size();
    sound.PlayWaveGoodSound(0);
    sound.PlayWaveGoodSound(4);
    EXPECT_EQ(audio_->History().size(), before);
}

TEST_F(SoundManagerTest, VolumesFollowTheTable) {
    SoundManager& sound = Spawn();
    sound.PlayEnemyDead();
    sound.PlayBossDead();
    ASSERT_EQ(audio_->History().size(), 2u);
    EXPECT_FLOAT_EQ(audio_->History()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(audio_->History()[1].volume, 1.0f);
}

TEST_F(SoundManagerTest, TheFirstServiceOfTheRunStays) {
    SoundManager& first = Spawn();
    first.PlayMenuBackgroundMusic();
    engine::Templates::Instantiate("Managers/SoundManager");
    // The second service is gone after one step, and Instance still points at the first.
    t_.Step();
    EXPECT_EQ(SoundManager::Instance.Get(), &first);
    EXPECT_EQ(t_.world().FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(Plays("music_menu"), 1);
    // The surviving service must still react to the switch after the duplicate has been removed.
    GameInfo::MusicBgOn().Value(false);
    EXPECT_TRUE(audio_->Muted(Channel::Music));
}

} // namespace
