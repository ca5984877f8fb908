#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend for this run: the recorder when headless, SDL_mixer otherwise, and the
// recorder again (after a warning) when no audio device can be opened.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless);

} // namespace engine
