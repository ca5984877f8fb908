/*
 * Picks the audio backend for a run and falls back to the silent recorder, so the caller gets a
 * non-null backend in every case.
 */
#include "engine/audio/AudioFactory.h"

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless) {
    if (headless) return std::make_unique<NullAudio>();
    if (auto mixer = SdlMixerAudio::Open()) return mixer;
    Log::Warning("Audio disabled: playing without sound");
    return std::make_unique<NullAudio>();
}

} // namespace engine
