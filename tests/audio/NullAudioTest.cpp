/*
 * Defines how the recording backend behaves, which the other audio tests rely on when they read
 * its history. Plays go in through the AudioBackend interface and come back as entries with the
 * clip, channel, effective volume, mute flag and loop flag. Music is also tracked as a current
 * track, which muting leaves in place and stopping clears. The fixture installs a new recorder for
 * each test, so histories start empty and volumes start at full.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/core/Log.h"
#include "support/TestNames.h"

using engine::AudioBackend;
using Channel = engine::AudioBackend::Channel;

namespace audio_test {

class AudioNullTest : public AudioFixture {};

// One shot on the effects channel and the volume that should be recorded for it.
struct OneShotCase {
    float channelVolume;
    float shotVolume;
    bool muted;
    float expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OneShotCase;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const OneShotCase& c, std::ostream* out) {
    *out << "a shot at " << c.shotVolume << " on a channel at " << c.channelVolume << (c.muted ? ", muted" : "");
}

// Builds the test name from the values. GoogleTest needs each name to be unique and made of plain
// identifier characters, hence NumberPart for the fractions and the Muted suffix that separates
// the two 0.5 by 0.8 rows.
std::string OneShotName(const ::testing::TestParamInfo<OneShotCase>& info) {
    const OneShotCase& c = info.param;
    using testing_support::NumberPart;
    return "Channel" + NumberPart(c.channelVolume) + "Shot" + NumberPart(c.shotVolume) + (c.muted ? "Muted" : "");
}

class AudioNullOneShot : public AudioFixture, public ::testing::WithParamInterface<OneShotCase> {};

// Volume and mute are recorded separately: a muted shot still has its computed volume, 0.5 * 0.8 =
// 0.4, with the flag set beside it.
TEST_P(AudioNullOneShot, RecordsEffectiveVolumeAndMuteState) {
    const OneShotCase c = GetParam();
    AudioBackend& audio = AudioBackend::Current();
    audio.SetVolume(Channel::Effects, c.channelVolume);
    audio.SetMuted(Channel::Effects, c.muted);
    audio.PlayOneShot(Clip("click"), c.shotVolume);

    ASSERT_EQ(audio.History().size(), 1u);
    const AudioBackend::Play& play = audio.History().front();
    EXPECT_EQ(play.clip, "click");
    EXPECT_EQ(play.channel, Channel::Effects);
    EXPECT_FLOAT_EQ(play.volume, c.expected);
    EXPECT_EQ(play.muted, c.muted);
    EXPECT_FALSE(play.loop);
}

// The rows include results outside the range: 1.5 is held to 1 and -0.5 is raised to 0.
INSTANTIATE_TEST_SUITE_P(Volumes, AudioNullOneShot,
                         ::testing::Values(OneShotCase{1.0f, 1.0f, false, 1.0f},
                                           OneShotCase{1.0f, 0.8f, false, 0.8f},
                                           OneShotCase{0.5f, 0.8f, false, 0.4f},
                                           OneShotCase{0.5f, 0.8f, true, 0.4f},
                                           OneShotCase{0.0f, 1.0f, false, 0.0f},
                                           OneShotCase{1.0f, 1.5f, false, 1.0f},     // capped at full
                                           OneShotCase{1.0f, -0.5f, false, 0.0f}),
                         OneShotName);

// Identical shots are not merged, so the repeated clip counts twice and the order of play is kept.
TEST_F(AudioNullTest, OneShotsStackInOrder) {
    AudioBackend& audio = AudioBackend::Current();
    audio.PlayOneShot(Clip("enemy_dead_1"), 0.8f);
    audio.PlayOneShot(Clip("click"), 1.0f);
    audio.PlayOneShot(Clip("enemy_dead_1"), 0.8f);
    ASSERT_EQ(audio.History().size(), 3u);
    EXPECT_EQ(audio.History()[1].clip, "click");
    EXPECT_EQ(Recorder().PlayCount("enemy_dead_1"), 2);
    audio.ClearHistory();
    EXPECT_TRUE(audio.History().empty());
}

TEST_F(AudioNullTest, ALongSessionKeepsOnlyItsLatestPlays) {
    AudioBackend& audio = AudioBackend::Current();
    const engine::ClipRef hit = Clip("enemy_dead_1"), click = Clip("click");
    const std::size_t limit = engine::NullAudio::kHistoryLimit;
    for (std::size_t i = 0; i < limit; ++i) audio.PlayOneShot(hit, 1.0f);
    // Reaching the limit exactly must not trim anything yet; only the next play does. With a limit
    // of 100, for example, that play would leave 50 old entries plus itself, 51 in all.
    ASSERT_EQ(audio.History().size(), limit);
    audio.PlayOneShot(click, 1.0f);
    // The oldest half went; the newest play is still the last one.
    EXPECT_EQ(audio.History().size(), limit / 2 + 1);
    EXPECT_EQ(audio.History().back().clip, "click");
}

// Sources may have gaps in their clip lists, so a null clip has to be ignored without leaving an
// entry.
TEST_F(AudioNullTest, NullClipPlaysNothing) {
    AudioBackend& audio = AudioBackend::Current();
    audio.PlayOneShot(nullptr, 1.0f);
    EXPECT_TRUE(audio.History().empty());
}

// Muting leaves the current track and its loop flag alone, so the music can come back without a
// new start.
TEST_F(AudioNullTest, MusicKeepsItsClipWhileMutedAndIsNotRestarted) {
    AudioBackend& audio = AudioBackend::Current();
    audio.PlayMusic(Clip("music_fight"), true);
    audio.SetMuted(Channel::Music, true);
    EXPECT_TRUE(audio.Muted(Channel::Music));
    EXPECT_EQ(Recorder().Music(), "music_fight");
    audio.SetMuted(Channel::Music, false);

    EXPECT_EQ(Recorder().Music(), "music_fight");
    EXPECT_TRUE(Recorder().MusicLoops());
    EXPECT_EQ(Recorder().PlaysOn(Channel::Music).size(), 1u);   // one start, no restart
}

TEST_F(AudioNullTest, MusicPlayedWhileMutedIsRecordedMuted) {
    AudioBackend& audio = AudioBackend::Current();
    audio.SetMuted(Channel::Music, true);
    audio.SetVolume(Channel::Music, 0.6f);
    audio.PlayMusic(Clip("music_menu"), true);
    const auto plays = Recorder().PlaysOn(Channel::Music);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].muted);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
}

TEST_F(AudioNullTest, MutingOneChannelLeavesTheOther) {
    AudioBackend& audio = AudioBackend::Current();
    audio.SetMuted(Channel::Effects, true);
    EXPECT_TRUE(audio.Muted(Channel::Effects));
    EXPECT_FALSE(audio.Muted(Channel::Music));
    audio.SetVolume(Channel::Music, 0.25f);
    EXPECT_FLOAT_EQ(audio.Volume(Channel::Music), 0.25f);
    // The effects channel still has its default of full volume, showing that the channels share no
    // volume setting.
    EXPECT_FLOAT_EQ(audio.Volume(Channel::Effects), 1.0f);
}

TEST_F(AudioNullTest, NewMusicReplacesAndStopClears) {
    AudioBackend& audio = AudioBackend::Current();
    audio.PlayMusic(Clip("music_menu"), true);
    audio.PlayMusic(Clip("music_spin"), false);
    EXPECT_EQ(Recorder().Music(), "music_spin");
    EXPECT_FALSE(Recorder().MusicLoops());
    audio.StopMusic();
    EXPECT_FALSE(Recorder().MusicPlaying());
    EXPECT_EQ(Recorder().Music(), "");
    audio.PlayMusic(Clip("music_boss"), true);
    // Playing a null clip as music ends the current track instead of leaving it running, unlike a
    // null one-shot, which changes nothing.
    audio.PlayMusic(nullptr, true);
    EXPECT_FALSE(Recorder().MusicPlaying());
}

TEST_F(AudioNullTest, LoadKnowsTheClipAndItsLength) {
    const engine::ClipRef clip = Clip("win_game");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "win_game");
    // The wide range shows that the length is read from the actual file, while leaving room for
    // the sound to be edited.
    EXPECT_GT(clip->length, 1.0f);
    EXPECT_LT(clip->length, 4.0f);
}

// Clips are known by bare name, so an empty name or a path is refused like an unknown one, even
// where the path ends in the name of an existing clip.
TEST_F(AudioNullTest, MissingClipGivesNullAndAnError) {
    for (const std::string name : {"no_such_clip", "", "../Audio/click", "Audio/click"}) {
        // A new capture for each name restarts the count, so each failure must log exactly one
        // error of its own.
        engine::LogCapture log;
        EXPECT_EQ(Clip(name), nullptr) << name;
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.CountPrefix("Audio clip not found: "), 1) << name;
    }
}

// Installing null brings back a default recorder, not an empty slot, so Current can be used at any
// time. The fixture relies on this when it tears down.
TEST_F(AudioNullTest, CurrentIsARecorderUntilOneIsInstalled) {
    engine::AudioBackend::Install(nullptr);
    EXPECT_NE(dynamic_cast<engine::NullAudio*>(&AudioBackend::Current()), nullptr);
    EXPECT_TRUE(AudioBackend::Current().History().empty());
}

} // namespace audio_test
