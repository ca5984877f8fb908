#pragma once
#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions the game uses, looked up in the library at run time the
// first time sound is wanted: a headless run never loads it, nor the codec and synth
// libraries it brings (a fifth of the program's shared libraries).
class MixerLibrary {
public:
    // The library with every function found, or null (the reason logged once).
    static const MixerLibrary* Get();

#define BRAWLER_MIXER_FUNCTIONS(X)                                                                                    \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadWAV_RW) X(LoadMUS) X(FreeChunk) X(FreeMusic) \
    X(PlayChannelTimed) X(PlayMusic) X(HaltChannel) X(HaltMusic) X(Playing) X(PlayingMusic) X(GroupOldest)          \
    X(Volume) X(VolumeMusic)
#define BRAWLER_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    BRAWLER_MIXER_FUNCTIONS(BRAWLER_MIXER_MEMBER)
#undef BRAWLER_MIXER_MEMBER

private:
    MixerLibrary() = default;
    bool Load();
};

} // namespace engine
