#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Process.h"

namespace engine {

namespace {

struct InstalledAudio {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
};

std::unique_ptr<AudioBackend>& Slot() { return Process::Current().Get<InstalledAudio>().backend; }

} // namespace

AudioBackend& AudioBackend::Current() {
    return *Slot();
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    // Installing nothing goes back to a fresh recorder, so Current() is never empty.
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

} // namespace engine
