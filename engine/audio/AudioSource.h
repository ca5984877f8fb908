#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A sound emitter on a game object, bound to one channel of the current backend.
// On the Music channel Play() starts `clip` as the music (from the start, looping when
// `loop`); on the Effects channel it fires `clip` once. `volume` and `mute` are the
// channel's settings, pushed to the backend only by SetVolume/SetMute/Apply: a source
// that merely wakes up (say, on a copy of the sound service that removes itself) never
// touches the channels. A mute never stops what is sounding, and destroying a source
// leaves the music playing.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioBackend::Channel onChannel) : channel(onChannel) {}

    void Play();
    // A one-shot on the effects channel at volumeScale times the effects volume.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1.0f) const;
    void Stop();
    void SetMute(bool on);
    void SetVolume(float v);
    // The clip the last Play() started; null before the first.
    const ClipRef& CurrentClip() const { return current_; }
    // Pushes this source's volume and mute to its channel.
    void Apply() const;

    ClipRef clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    AudioBackend::Channel channel = AudioBackend::Channel::Effects;

private:
    ClipRef current_;
};

} // namespace engine
