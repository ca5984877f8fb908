#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound goes: SDL_mixer in a window, a recording null backend when headless.
// Two channels matter to the game: the music channel (one looping clip) and the
// effects channel (one-shots on top of each other); each has a volume and a mute
// switch, and muting never stops what is playing.
class AudioBackend {
public:
    enum class Channel { Music, Effects };
    struct Play {
        std::string clip;
        Channel channel;
        float volume;   // effective factor: the one-shot volume times the channel volume
        bool muted;
        bool loop;
    };

    virtual ~AudioBackend() = default;
    // Loads assets/Audio/<name>.(ogg|wav); null with an error logged when missing.
    virtual ClipRef Load(const std::string& name) = 0;
    virtual void PlayOneShot(const ClipRef& clip, float volume) = 0;
    // Replaces the music and plays it from the start.
    virtual void PlayMusic(const ClipRef& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetVolume(Channel channel, float volume) = 0;
    virtual void SetMuted(Channel channel, bool muted) = 0;
    virtual bool Muted(Channel channel) const = 0;
    virtual float Volume(Channel channel) const = 0;
    // Everything played so far (the null backend records; SDL_mixer keeps it too).
    virtual const std::vector<Play>& History() const = 0;
    virtual void ClearHistory() = 0;

    static AudioBackend& Current();
    static void Install(std::unique_ptr<AudioBackend> backend);

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();
};

} // namespace engine
