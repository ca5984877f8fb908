#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudio.h"
#include "engine/store/MemoryStore.h"

namespace testing_support {

// A clean settings store and a recording audio backend (with no clips cached from an
// earlier backend), as a fresh install of the game would have. Returns the recorder.
inline engine::NullAudio& InstallFreshServices() {
    engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    auto audio = std::make_unique<engine::NullAudio>();
    engine::NullAudio& recorder = *audio;
    engine::AudioBackend::Install(std::move(audio));
    engine::ClipLibrary::Shared().Clear();
    return recorder;
}

} // namespace testing_support
