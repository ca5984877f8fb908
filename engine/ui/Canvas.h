#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Process.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// The root of an interface tree. Everything below it is laid out in canvas pixels of
// the 1280x720 reference resolution (y down) and drawn above the world, canvases in
// ascending sortOrder. The canvas object itself keeps an identity transform: its
// origin is the top-left corner of the screen, and its rect is the whole screen.
class Canvas : public Component {
public:
    static constexpr Vec2 kSize{1280.0f, 720.0f};

    int sortOrder = 0;

    static constexpr Rect ScreenRect() { return {0.0f, 0.0f, kSize.x, kSize.y}; }
    // True when the object or one of its ancestors carries a Canvas.
    static bool IsUnderCanvas(const GameObject& object);
    // The outermost canvas above (or on) the object, or null.
    static Canvas* RootOf(const GameObject& object);
    // Active, enabled canvases that are not nested in another one, in drawing order
    // (ascending sortOrder, the order they were switched on within one order).
    static std::vector<Canvas*> ActiveRoots();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Live canvases, kept by the canvases themselves so that the per-frame interface
    // passes need no search of the whole scene.
    struct State {
        std::vector<Canvas*> live_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
