#pragma once
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Resources.h"

namespace audio_test {

// Points the resources at the source assets and installs a fresh recording backend;
// puts both back afterwards so other suites see the defaults.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BRAWLER_SOURCE_ASSETS);
        engine::AudioBackend::Install(std::make_unique<engine::NullAudio>());
        engine::ClipLibrary::Shared().Clear();
    }
    void TearDown() override {
        engine::ClipLibrary::Shared().Clear();
        engine::AudioBackend::Install(nullptr);
        engine::Resources::SetRoot(savedRoot_);
    }
    static engine::NullAudio& Recorder() { return dynamic_cast<engine::NullAudio&>(engine::AudioBackend::Current()); }
    static engine::ClipRef Clip(const std::string& name) { return engine::AudioBackend::Current().Load(name); }

private:
    std::filesystem::path savedRoot_;
};

} // namespace audio_test
