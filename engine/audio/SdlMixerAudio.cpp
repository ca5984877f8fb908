/*
 * Plays clips through SDL_mixer, while an inner NullAudio holds the volumes, mutes and history
 * from which the mixer's settings are computed. Load only notes where the file is; a play finds
 * the clip's entry, records it in the book, decodes the file if needed and starts it. Volume and
 * mute changes go to the book first and are then pushed to the mixer. Open must succeed before the
 * rest is used, and the destructor undoes its steps in reverse order.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipFile.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

int MixerVolume(float factor, bool muted) {
    if (muted) return 0;
    // Scales 0..1 to the mixer's 0..128 and rounds: 0.5 gives 64, 0.3 gives 38.
    return static_cast<int>(std::lround(std::clamp(factor, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Only reached once Open found the library.
const MixerLibrary& Mix() { return *MixerLibrary::Get(); }

} // namespace

void SdlMixerAudio::ChunkFree::operator()(Mix_Chunk* c) const {
    Mix().FreeChunk(c);
}

void SdlMixerAudio::MusicFree::operator()(_Mix_Music* m) const {
    Mix().FreeMusic(m);
}

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
    if (S().open_) {
        Log::Warning("Audio device already open");
        return nullptr;
    }
    if (!MixerLibrary::Get()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio device unavailable: ") + SDL_GetError());
        return nullptr;
    }
    Mix().Init(MIX_INIT_OGG);
    // 44.1 kHz, signed 16-bit stereo in buffers of 1024 sample frames, about 23 ms each.
    if (Mix().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio device unavailable: ") + SDL_GetError());
        // No object exists yet whose destructor would undo the earlier steps, so they are undone
        // here.
        Mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix().AllocateChannels(kEffectChannels);
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    // Set only on success, so a failed Open can be tried again.
    S().open_ = true;
    audio->ApplyMusicVolume();
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Everything is halted first, so no chunk or music is in use when its entry frees it.
    Mix().HaltMusic();
    Mix().HaltChannel(-1);
    entries_.clear();           // frees chunks and music while the mixer is still open
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    S().open_ = false;
}

ClipRef SdlMixerAudio::Load(const std::string& name) {
    // The book finds the file, logs a miss and reads the length. Loading a name again gives a new
    // AudioClip, but the entry and its decoded data stay.
    ClipRef clip = book_.Load(name);
    if (!clip || entries_.contains(name)) return clip;
    const auto file = ClipFile::Find(name);
    if (!file) return nullptr;      // gone since the recorder saw it
    entries_[name].file = *file;
    return clip;
}

SdlMixerAudio::Entry* SdlMixerAudio::Resolve(const ClipRef& clip) {
    if (!clip) return nullptr;
    // A clip loaded through another backend is still playable here: look it up by name.
    if (auto it = entries_.find(clip->name); it != entries_.end()) return &it->second;
    if (!Load(clip->name)) return nullptr;
    // A non-null Load guarantees the entry, so at() cannot throw. The pointer survives later
    // insertions, since unordered_map does not move its elements.
    return &entries_.at(clip->name);
}

Mix_Chunk* SdlMixerAudio::ChunkOf(Entry& entry) {
    // The failed flag stops a broken file from being decoded, and its error logged, at every play.
    if (!entry.chunk && !entry.chunkFailed) {
        // The final 1 lets the mixer close the file handle itself.
        entry.chunk.reset(Mix().LoadWAV_RW(SDL_RWFromFile(entry.file.string().c_str(), "rb"), 1));
        if (!entry.chunk) {
            entry.chunkFailed = true;
            Log::Error("Audio clip cannot be decoded: " + entry.file.string() + ": " + SDL_GetError());
        }
    }
    return entry.chunk.get();
}

// Separate from ChunkOf, with its own failed flag: one clip may be held both as a chunk and as
// music.
_Mix_Music* SdlMixerAudio::MusicOf(Entry& entry) {
    if (!entry.music && !entry.musicFailed) {
        entry.music.reset(Mix().LoadMUS(entry.file.string().c_str()));
        if (!entry.music) {
            entry.musicFailed = true;
            Log::Error("Audio clip cannot be decoded: " + entry.file.string() + ": " + SDL_GetError());
        }
    }
    return entry.music.get();
}

int SdlMixerAudio::FreeChannel() const {
    for (int c = 0; c < kEffectChannels; ++c)
        if (!Mix().Playing(c)) return c;
    // Every channel busy: the sound that started longest ago gives way.
    const int oldest = Mix().GroupOldest(-1);
    // GroupOldest gives -1 if the sounds ended since the loop above; channel 0 then serves.
    return oldest >= 0 ? oldest : 0;
}

void SdlMixerAudio::PlayOneShot(const ClipRef& clip, float volume) {
    Entry* entry = Resolve(clip);
    if (!entry) return;
    // Recorded before decoding, so a file that cannot be decoded still counts as a play, as it
    // does in NullAudio.
    book_.PlayOneShot(clip, volume);
    Mix_Chunk* chunk = ChunkOf(*entry);
    if (!chunk) return;
    const int channel = FreeChannel();
    Mix().HaltChannel(channel);
    // Kept per channel so that ApplyEffectVolumes can rescale a sound in flight: a shot at 0.5
    // with effects at 0.5 plays at 32 of 128.
    shotVolume_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    // Set the volume before the chunk starts, so a muted one-shot never leaks a sample.
    Mix().Volume(channel, MixerVolume(shotVolume_[static_cast<std::size_t>(channel)] * Volume(Channel::Effects),
                                    Muted(Channel::Effects)));
    // For channels the count is of extra repeats, so 0 plays once; -1 sets no time limit.
    Mix().PlayChannelTimed(channel, chunk, 0, -1);
}

void SdlMixerAudio::PlayMusic(const ClipRef& clip, bool loop) {
    Entry* entry = Resolve(clip);
    if (!entry) {
        StopMusic();
        return;
    }
    book_.PlayMusic(clip, loop);
    _Mix_Music* music = MusicOf(*entry);
    // The old music stops even when the new file cannot be decoded, because the book already names
    // the new clip.
    Mix().HaltMusic();
    if (!music) return;
    ApplyMusicVolume();
    // For music the count is of plays: 1 is once, -1 is without end.
    if (Mix().PlayMusic(music, loop ? -1 : 1) != 0)
        Log::Error("Music cannot be played: " + clip->name + ": " + SDL_GetError());
    ApplyMusicVolume();
}

void SdlMixerAudio::StopMusic() {
    book_.StopMusic();
    Mix().HaltMusic();
}

void SdlMixerAudio::SetVolume(Channel channel, float volume) {
    book_.SetVolume(channel, volume);
    if (channel == Channel::Music) ApplyMusicVolume();
    else ApplyEffectVolumes();
}

void SdlMixerAudio::SetMuted(Channel channel, bool muted) {
    // The book must change first, since both Apply methods read the mute and volume back from it.
    book_.SetMuted(channel, muted);
    if (channel == Channel::Music) ApplyMusicVolume();
    else ApplyEffectVolumes();
}

void SdlMixerAudio::ApplyEffectVolumes() {
    const float channelVolume = Volume(Channel::Effects);
    const bool muted = Muted(Channel::Effects);
    for (int c = 0; c < kEffectChannels; ++c)
        Mix().Volume(c, MixerVolume(shotVolume_[static_cast<std::size_t>(c)] * channelVolume, muted));
}

void SdlMixerAudio::ApplyMusicVolume() {
    Mix().VolumeMusic(MixerVolume(Volume(Channel::Music), Muted(Channel::Music)));
}

bool SdlMixerAudio::MusicPlaying() const {
    // Muted music still counts as playing.
    return Mix().PlayingMusic() != 0;
}

int SdlMixerAudio::MixerMusicVolume() const {
    // A volume of -1 asks for the current value without changing it.
    return Mix().VolumeMusic(-1);
}

int SdlMixerAudio::MixerEffectVolume(int mixerChannel) const {
    return Mix().Volume(mixerChannel, -1);
}

int SdlMixerAudio::PlayingEffects() const {
    // Channel -1 makes the mixer return how many channels are playing, muted ones included.
    return Mix().Playing(-1);
}

} // namespace engine
