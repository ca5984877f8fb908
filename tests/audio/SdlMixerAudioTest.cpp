/*
 * Runs the SDL mixer backend to check that the mixer's own state follows the channel settings and
 * that it records plays as the recorder does. The tests call the opened mixer directly; it is not
 * installed as the current backend, so clips are loaded through it and not through the fixture's
 * Clip. The last test covers the factory, which gives the recorder when asked for a headless
 * backend.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/AudioTestSupport.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioFactory.h"
#include "engine/audio/SdlMixerAudio.h"

using engine::SdlMixerAudio;
using Channel = engine::AudioBackend::Channel;

namespace audio_test {

// The real mixer on SDL's dummy device: nothing is heard, but the mixer's state is real.
class AudioSdlMixerTest : public AudioFixture {
protected:
    // The base part comes first because loading needs the resource root. The driver must be set
    // before Open; the final 0 keeps a driver already chosen in the environment. A skip here also
    // prevents the test body from running, so the tests can use mixer_ without a null check.
    void SetUp() override {
        AudioFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer_ = SdlMixerAudio::Open();
        if (!mixer_) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    // The device is closed before the base class clears the library and restores the root, and it
    // has to be released for the next test's Open to succeed.
    void TearDown() override {
        mixer_.reset();
        AudioFixture::TearDown();
    }
    std::unique_ptr<SdlMixerAudio> mixer_;
};

TEST_F(AudioSdlMixerTest, MutedMusicKeepsPlaying) {
    SdlMixerAudio& audio = *mixer_;
    audio.PlayMusic(audio.Load("music_menu"), true);
    EXPECT_TRUE(audio.MusicPlaying());
    // SDL's mixer counts volume from 0 to 128, so full volume reads as 128.
    EXPECT_EQ(audio.MixerMusicVolume(), 128);

    audio.SetMuted(Channel::Music, true);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.MixerMusicVolume(), 0);
    audio.SetMuted(Channel::Music, false);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.MixerMusicVolume(), 128);
    // One entry after muting and unmuting means the track was never restarted.
    EXPECT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.Music(), "music_menu");

    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(AudioSdlMixerTest, RecordsPlaysLikeTheRecorder) {
    SdlMixerAudio& audio = *mixer_;
    audio.SetVolume(Channel::Effects, 0.5f);
    audio.SetMuted(Channel::Effects, true);
    audio.PlayOneShot(audio.Load("boss_dead_1"), 0.8f);
    audio.PlayOneShot(audio.Load("click"), 1.0f);
    ASSERT_EQ(audio.History().size(), 2u);
    // The record holds 0.5 * 0.8 = 0.4 although the channel is muted, the same rule the recorder
    // follows.
    EXPECT_FLOAT_EQ(audio.History()[0].volume, 0.4f);
    EXPECT_TRUE(audio.History()[0].muted);
    EXPECT_EQ(audio.History()[1].clip, "click");
}

TEST_F(AudioSdlMixerTest, MutingEffectsSilencesThoseSounding) {
    SdlMixerAudio& audio = *mixer_;
    engine::LogCapture log;
    audio.SetVolume(Channel::Effects, 0.5f);
    audio.PlayOneShot(audio.Load("boss_dead_1"), 1.0f);     // three seconds long: still sounding below
    ASSERT_EQ(audio.PlayingEffects(), 1);
    // The pool was empty, so the only effect playing sits on the first mixer channel. Its volume
    // is half of 128, which is 64.
    const int channel = 0;
    EXPECT_EQ(audio.MixerEffectVolume(channel), 64);

    audio.SetMuted(Channel::Effects, true);
    EXPECT_EQ(audio.PlayingEffects(), 1);                    // muted, not stopped
    EXPECT_EQ(audio.MixerEffectVolume(channel), 0);
    audio.SetMuted(Channel::Effects, false);
    EXPECT_EQ(audio.MixerEffectVolume(channel), 64);
    EXPECT_TRUE(log.Lines().empty());                        // the file decoded
}

TEST_F(AudioSdlMixerTest, ManyEffectsShareThePool) {
    SdlMixerAudio& audio = *mixer_;
    const engine::ClipRef clip = audio.Load("boss_dead_2");
    // Asks for four more sounds than there are channels. The number playing may not exceed the
    // pool, yet every request is recorded, including those beyond its size.
    for (int i = 0; i < SdlMixerAudio::kEffectChannels + 4; ++i) audio.PlayOneShot(clip, 1.0f);
    EXPECT_LE(audio.PlayingEffects(), SdlMixerAudio::kEffectChannels);
    EXPECT_EQ(audio.History().size(), static_cast<std::size_t>(SdlMixerAudio::kEffectChannels + 4));
}

// The clip comes from a recorder, so the mixer never loaded it itself and must still accept it and
// record it by name.
TEST_F(AudioSdlMixerTest, ClipFromAnotherBackendStillPlays) {
    engine::NullAudio other;
    const engine::ClipRef clip = other.Load("win_spin");
    mixer_->PlayOneShot(clip, 1.0f);
    ASSERT_EQ(mixer_->History().size(), 1u);
    EXPECT_EQ(mixer_->History()[0].clip, "win_spin");
}

// The fixture already holds the open device, so a second Open must give null instead of a second
// mixer.
TEST_F(AudioSdlMixerTest, OnlyOneDeviceAtATime) {
    EXPECT_EQ(SdlMixerAudio::Open(), nullptr);
}

// Needs no fixture, as it only looks at the concrete type of the returned backend.
TEST(AudioFactory, HeadlessGivesTheRecorder) {
    const auto backend = engine::CreateAudioBackend(true);
    EXPECT_NE(dynamic_cast<engine::NullAudio*>(backend.get()), nullptr);
}

} // namespace audio_test
