/*
 * Keeps the books of sound without making any: volume and mute per channel, the name of the
 * current music and a bounded list of plays. Each play copies the channel's state, so later volume
 * or mute changes leave earlier records as they were.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/audio/ClipFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

ClipRef NullAudio::Load(const std::string& name) {
    const auto file = ClipFile::Find(name);
    if (!file) {
        Log::Error("Audio clip not found: " + (ClipFile::Folder() / name).string() + ".(ogg|wav)");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // An unreadable length is 0 and the clip is still returned; only a file that is not found
    // gives null.
    clip->length = ClipFile::Length(*file);
    return clip;
}

void NullAudio::Remember(Play play) {
    // A long session forgets its oldest half rather than growing without end.
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    // At 4096 records the oldest 2048 go first, so the list then holds 2049 with this one.
    history_.push_back(std::move(play));
}

void NullAudio::PlayOneShot(const ClipRef& clip, float volume) {
    if (!clip) return;
    const ChannelState& fx = State(Channel::Effects);
    // A one-shot at 0.5 on a channel at 0.4 is recorded as 0.2. Muting is noted beside the volume
    // and does not turn it to 0.
    Remember({clip->name, Channel::Effects, Clamp01(volume) * fx.volume, fx.muted, false});
}

void NullAudio::PlayMusic(const ClipRef& clip, bool loop) {
    if (!clip) {
        // A null clip means silence, and adds nothing to the history.
        StopMusic();
        return;
    }
    const ChannelState& music = State(Channel::Music);
    music_ = clip->name;
    musicLoop_ = loop;
    Remember({clip->name, Channel::Music, music.volume, music.muted, loop});
}

void NullAudio::StopMusic() {
    music_.clear();
    musicLoop_ = false;
}

void NullAudio::SetVolume(Channel channel, float volume) {
    // Clamped when stored, so the product recorded by PlayOneShot needs no second clamp.
    State(channel).volume = Clamp01(volume);
}

void NullAudio::SetMuted(Channel channel, bool muted) {
    State(channel).muted = muted;
}

bool NullAudio::Muted(Channel channel) const {
    return State(channel).muted;
}

float NullAudio::Volume(Channel channel) const {
    return State(channel).volume;
}

std::vector<AudioBackend::Play> NullAudio::PlaysOn(Channel channel) const {
    std::vector<Play> out;
    std::copy_if(history_.begin(), history_.end(), std::back_inserter(out),
                 [channel](const Play& p) { return p.channel == channel; });
    return out;
}

int NullAudio::PlayCount(const std::string& clip) const {
    // Counts only what the history still holds, so dropped or cleared plays are missing from the
    // result.
    return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                          [&clip](const Play& p) { return p.clip == clip; }));
}

} // namespace engine
