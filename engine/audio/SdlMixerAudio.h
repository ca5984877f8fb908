#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Process.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Sound through SDL_mixer: effects are decoded chunks mixed on a pool of channels,
// music is one streamed Mix_Music. A mute switch only turns the volume to 0, so muted
// music keeps its place and effects already sounding fall silent at once. Files are
// decoded on first play. The bookkeeping (volumes, mutes, history, current music) is a
// NullAudio inside, so both backends record plays the same way.
// Only one may be open at a time: it owns SDL's audio subsystem while it lives.
class SdlMixerAudio : public AudioBackend {
public:
    static constexpr int kEffectChannels = 16;

    // Opens the audio device; null (with the reason logged) when it cannot.
    static std::unique_ptr<SdlMixerAudio> Open();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    ClipRef Load(const std::string& name) override;
    void PlayOneShot(const ClipRef& clip, float volume) override;
    void PlayMusic(const ClipRef& clip, bool loop) override;
    void StopMusic() override;
    void SetVolume(Channel channel, float volume) override;
    void SetMuted(Channel channel, bool muted) override;
    bool Muted(Channel channel) const override { return book_.Muted(channel); }
    float Volume(Channel channel) const override { return book_.Volume(channel); }
    const std::vector<Play>& History() const override { return book_.History(); }
    void ClearHistory() override { book_.ClearHistory(); }

    // What the mixer is doing, for tests of the real device path.
    bool MusicPlaying() const;
    const std::string& Music() const { return book_.Music(); }
    int MixerMusicVolume() const;
    int MixerEffectVolume(int mixerChannel) const;
    int PlayingEffects() const;

private:
    struct ChunkFree { void operator()(Mix_Chunk* c) const; };
    struct MusicFree { void operator()(_Mix_Music* m) const; };
    struct Entry {
        std::filesystem::path file;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        std::unique_ptr<_Mix_Music, MusicFree> music;
        bool chunkFailed = false;
        bool musicFailed = false;
    };

    SdlMixerAudio() = default;
    Entry* Resolve(const ClipRef& clip);
    Mix_Chunk* ChunkOf(Entry& entry);
    _Mix_Music* MusicOf(Entry& entry);
    int FreeChannel() const;
    void ApplyEffectVolumes();
    void ApplyMusicVolume();

    NullAudio book_;
    std::unordered_map<std::string, Entry> entries_;
    std::array<float, kEffectChannels> shotVolume_{};   // one-shot factor per mixer channel
    struct State {
        bool open_ = false;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
