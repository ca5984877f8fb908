/*
 * Caches clips by name in front of the current audio backend, and reads the clip list from JSON
 * without loading any sound. The shared instance lives in the current Process's state.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Process.h"
#include "engine/core/Resources.h"

namespace engine {

struct ClipLibrary::State {
    ClipLibrary shared;
};

ClipLibrary::State& ClipLibrary::S() { return Process::Current().Get<State>(); }

ClipLibrary& ClipLibrary::Shared() { return S().shared; }

ClipRef ClipLibrary::Get(const std::string& name) {
    // The test is for the key, not for a usable clip, so a stored null also returns here without
    // reaching the backend.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    ClipRef clip = AudioBackend::Current().Load(name);
    clips_.emplace(name, clip);
    return clip;
}

std::vector<ClipRef> ClipLibrary::GetAll(const std::vector<std::string>& names) {
    std::vector<ClipRef> out;
    out.reserve(names.size());
    // Results line up with names index by index: missing clips stay as nulls, and a repeated name
    // yields the same pointer.
    for (const auto& name : names) out.push_back(Get(name));
    return out;
}

std::vector<std::string> ClipLibrary::ListedNames() {
    const nlohmann::json doc = Resources::LoadJson("Audio/clips");
    const JsonReader reader(doc, Resources::PathOf("Audio/clips").string());
    std::vector<std::string> names;
    for (const JsonReader& entry : reader.Array("clips")) names.push_back(entry.Get<std::string>("name"));
    return names;
}

} // namespace engine
