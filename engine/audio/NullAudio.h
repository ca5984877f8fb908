#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless audio backend: plays nothing, remembers everything. Each play goes to
// History() with the effective volume and the channel's mute state at that moment;
// the music channel keeps the name of its current clip until it is replaced or stopped.
// Clips are found on disk as the real backend would find them, so a missing file is
// the same error in a test as in a window.
class NullAudio : public AudioBackend {
public:
    ClipRef Load(const std::string& name) override;
    void PlayOneShot(const ClipRef& clip, float volume) override;
    void PlayMusic(const ClipRef& clip, bool loop) override;
    void StopMusic() override;
    void SetVolume(Channel channel, float volume) override;
    void SetMuted(Channel channel, bool muted) override;
    bool Muted(Channel channel) const override;
    float Volume(Channel channel) const override;
    // The plays so far, the oldest first; past kHistoryLimit the oldest half is dropped.
    const std::vector<Play>& History() const override { return history_; }
    void ClearHistory() override { history_.clear(); }
    static constexpr std::size_t kHistoryLimit = 4096;

    // Name of the music clip now playing (muted or not); empty when none.
    const std::string& Music() const { return music_; }
    bool MusicPlaying() const { return !music_.empty(); }
    bool MusicLoops() const { return musicLoop_; }
    // Plays recorded on one channel, in order.
    std::vector<Play> PlaysOn(Channel channel) const;
    // Number of recorded plays of a clip, on any channel.
    int PlayCount(const std::string& clip) const;

private:
    struct ChannelState {
        float volume = 1.0f;
        bool muted = false;
    };
    ChannelState& State(Channel channel) { return channels_[static_cast<std::size_t>(channel)]; }
    const ChannelState& State(Channel channel) const { return channels_[static_cast<std::size_t>(channel)]; }

    void Remember(Play play);

    std::array<ChannelState, 2> channels_{};
    std::vector<Play> history_;
    std::string music_;
    bool musicLoop_ = false;
};

} // namespace engine
