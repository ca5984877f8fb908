#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound loaded from assets/Audio by name ("enemy_dead_1" is assets/Audio/enemy_dead_1.ogg
// or .wav). The backend keeps its decoded data; the game holds clips by shared pointer.
struct AudioClip {
    std::string name;
    float length = 0.0f;        // seconds, 0 when unknown
    int backendId = -1;         // the backend's handle
};
using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
