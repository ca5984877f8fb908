/*
 * Passes a source's settings and plays on to whichever backend is current at the time of the call.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Apply() const {
    AudioBackend& backend = AudioBackend::Current();
    backend.SetVolume(channel, volume);
    backend.SetMuted(channel, mute);
}

void AudioSource::Play() {
    // Taken before the null check, so a Play() without a clip also resets CurrentClip() to null.
    current_ = clip;
    if (!clip) return;
    // The one-shot factor is 1 because `volume` belongs to the channel and reaches the backend
    // separately.
    if (channel == AudioBackend::Channel::Music) AudioBackend::Current().PlayMusic(clip, loop);
    else AudioBackend::Current().PlayOneShot(clip, 1.0f);
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) const {
    AudioBackend::Current().PlayOneShot(oneShot, volumeScale);
}

void AudioSource::Stop() {
    // One-shots already sounding on the effects channel are not cut off.
    if (channel == AudioBackend::Channel::Music) AudioBackend::Current().StopMusic();
    current_.reset();
}

void AudioSource::SetMute(bool on) {
    mute = on;
    AudioBackend::Current().SetMuted(channel, on);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    AudioBackend::Current().SetVolume(channel, v);
}

} // namespace engine
