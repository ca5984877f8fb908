#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by name, each loaded once from the current backend. A missing clip is
// remembered as null too, so its error is logged once and not at every play.
class ClipLibrary {
public:
    // The library the game shares; clips live as long as the run.
    static ClipLibrary& Shared();

    ClipRef Get(const std::string& name);
    std::vector<ClipRef> GetAll(const std::vector<std::string>& names);
    bool Contains(const std::string& name) const { return clips_.contains(name); }
    std::size_t Size() const { return clips_.size(); }
    // Forgets every clip (after a backend change, or between tests).
    void Clear() { clips_.clear(); }

    // Names listed in assets/Audio/clips.json, in file order.
    static std::vector<std::string> ListedNames();

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();

    std::unordered_map<std::string, ClipRef> clips_;
};

} // namespace engine
