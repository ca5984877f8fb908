/*
 * Exercises AudioSource, the component that turns its own clip, loop, volume and mute settings
 * into calls on the current audio backend. Each test drives a source and then reads the result
 * from the fixture's recorder, either as channel state or as the history of plays. Volume and mute
 * belong to the backend's channel, so what one source sets outlives that source.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

using engine::AudioSource;
using Channel = engine::AudioBackend::Channel;

namespace audio_test {

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, MusicSourcePlaysItsClipAsLoopingMusic) {
    AudioSource music(Channel::Music);
    music.loop = true;
    music.clip = Clip("music_menu");
    // Assigning a clip only prepares it; CurrentClip stays null until Play.
    EXPECT_EQ(music.CurrentClip(), nullptr);
    music.Play();

    EXPECT_EQ(music.CurrentClip(), music.clip);
    EXPECT_EQ(Recorder().Music(), "music_menu");
    ASSERT_EQ(Recorder().History().size(), 1u);
    EXPECT_TRUE(Recorder().History()[0].loop);
    EXPECT_EQ(Recorder().History()[0].channel, Channel::Music);
}

// Mute must work on the channel without stopping the music. The single history entry at the end
// proves that unmuting did not start the track again.
TEST_F(AudioSourceTest, MutingMusicKeepsItRunning) {
    AudioSource music(Channel::Music);
    music.loop = true;
    music.clip = Clip("music_fight");
    music.Play();
    music.SetMute(true);
    EXPECT_TRUE(Recorder().Muted(Channel::Music));
    EXPECT_EQ(Recorder().Music(), "music_fight");
    music.SetMute(false);
    EXPECT_FALSE(Recorder().Muted(Channel::Music));
    EXPECT_EQ(Recorder().Music(), "music_fight");
    EXPECT_EQ(Recorder().History().size(), 1u);
    EXPECT_EQ(music.CurrentClip()->name, "music_fight");
}

// The recorded volume is the channel volume times the shot's own: 0.5 * 0.8 = 0.4. A shot without
// a volume counts as 1 and gives 0.5, and so does Play on an effects source.
TEST_F(AudioSourceTest, EffectsVolumeScalesEveryOneShot) {
    AudioSource effects(Channel::Effects);
    effects.SetVolume(0.5f);
    effects.PlayOneShot(Clip("enemy_dead_2"), 0.8f);
    effects.PlayOneShot(Clip("click"));
    effects.clip = Clip("wave_tap_fail");
    effects.Play();

    const auto& h = Recorder().History();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_FLOAT_EQ(h[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(h[1].volume, 0.5f);
    EXPECT_EQ(h[2].clip, "wave_tap_fail");
    EXPECT_FLOAT_EQ(h[2].volume, 0.5f);
    for (const auto& p : h) EXPECT_EQ(p.channel, Channel::Effects);
    // Play on an effects source must go out as an effect and leave the music track unset.
    EXPECT_TRUE(Recorder().Music().empty());
}

// The mute flag is stored with each play at the moment it starts, so the first entry stays muted
// after the channel is unmuted.
TEST_F(AudioSourceTest, MutedEffectsAreRecordedSilent) {
    AudioSource effects(Channel::Effects);
    effects.SetMute(true);
    effects.PlayOneShot(Clip("click"), 1.0f);
    effects.SetMute(false);
    effects.PlayOneShot(Clip("click"), 1.0f);
    const auto& h = Recorder().History();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_TRUE(h[0].muted);
    EXPECT_FALSE(h[1].muted);
    EXPECT_FALSE(Recorder().Muted(Channel::Music));
}

// The fields are written directly here, bypassing SetVolume and SetMute, so Apply is what has to
// carry them to the channel, and to that channel alone.
TEST_F(AudioSourceTest, ApplyPushesTheAuthoredFields) {
    AudioSource effects(Channel::Effects);
    effects.volume = 0.3f;
    effects.mute = true;
    effects.Apply();
    EXPECT_FLOAT_EQ(Recorder().Volume(Channel::Effects), 0.3f);
    EXPECT_TRUE(Recorder().Muted(Channel::Effects));
    EXPECT_FALSE(Recorder().Muted(Channel::Music));
}

TEST_F(AudioSourceTest, PlayWithoutClipPlaysNothing) {
    AudioSource music(Channel::Music);
    music.Play();
    AudioSource effects(Channel::Effects);
    effects.Play();
    EXPECT_TRUE(Recorder().History().empty());
    EXPECT_EQ(music.CurrentClip(), nullptr);
}

// After Stop the source reports no current clip, matching its state before the first Play.
TEST_F(AudioSourceTest, StopEndsTheMusic) {
    AudioSource music(Channel::Music);
    music.clip = Clip("music_boss");
    music.Play();
    music.Stop();
    EXPECT_FALSE(Recorder().MusicPlaying());
    EXPECT_EQ(music.CurrentClip(), nullptr);
}

TEST_F(AudioSourceTest, WakingASourceLeavesTheChannelsAlone) {
    // A later scene's copy of the sound service wakes with default sources; the
    // run's muted music must stay muted.
    Recorder().SetMuted(Channel::Music, true);
    // Both values differ from a channel's defaults, so a source that pushed its own defaults on
    // waking or on being destroyed would show up in the final checks.
    Recorder().SetVolume(Channel::Effects, 0.4f);
    testing_support::TestWorld tw;
    engine::GameObject& o = tw.world().Create("Sounds");
    o.Add<AudioSource>(Channel::Music);
    o.Add<AudioSource>(Channel::Effects);
    tw.world().FlushAwake();
    tw.Step();
    // Destruction is followed by another step so that the world can process the removal before the
    // channels are checked.
    tw.world().Destroy(o);
    tw.Step();
    EXPECT_TRUE(Recorder().Muted(Channel::Music));
    EXPECT_FLOAT_EQ(Recorder().Volume(Channel::Effects), 0.4f);
}

} // namespace audio_test
