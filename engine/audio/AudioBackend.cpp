#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Process.h"

namespace engine {

struct AudioBackend::State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
};

AudioBackend::State& AudioBackend::S() { return Process::Current().Get<State>(); }

AudioBackend& AudioBackend::Current() {
    return *S().backend;
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    // Installing nothing goes back to a fresh recorder, so Current() is never empty.
    S().backend = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

} // namespace engine
