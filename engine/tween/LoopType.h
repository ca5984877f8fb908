#pragma once

namespace engine {

// How a looping tween starts its next leg: Restart jumps back to the start value,
// Yoyo plays the leg backwards (there and back again).
enum class LoopType { Restart, Yoyo };

} // namespace engine
