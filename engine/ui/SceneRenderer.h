#pragma once
#include <utility>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Process.h"
#include "engine/core/Vec2.h"

namespace engine {

class DrawList;
class GameObject;

// Builds a frame's DrawList from the current world. First every active world
// drawable (objects not under a Canvas) with the main camera's view, sorted by
// (sortingLayer, orderInLayer); then every active canvas in ascending sortOrder, its
// drawables in hierarchy order (depth first, parents before children, components in
// order) on layer kCanvasLayer + sortOrder with the traversal index as the order, in
// canvas pixels. Pressed buttons shrink their whole subtree.
class SceneRenderer {
public:
    static constexpr int kCanvasLayer = 100000;

    static void Build(DrawList& list);
    // The same, also giving the colour to clear the frame with.
    static void Build(DrawList& list, Color& clear);
    // The main camera's background, or a dark default without a camera.
    static Color ClearColor();
    // A level of background the renderer may keep between frames: the world
    // drawables below belowLayer (and above the level under it) change only when the
    // scene changes, `refreshHz` ticks of game time pass, or the camera's view has
    // moved them a whole pixel, `travel` being how far they move on screen, across
    // and up, for a pixel of camera travel (1 for a street in the world, 0 for a sky
    // that goes with the camera, in between for parallax); the most any drawable of
    // the level moves. refreshHz 0: time alone never changes it.
    struct BackgroundLevel {
        int belowLayer = 0;
        float refreshHz = 0.0f;
        Vec2 travel{1.0f, 1.0f};
    };
    // Levels from the deepest up; none (the default) keeps nothing.
    static void SetBackgroundLevels(std::vector<BackgroundLevel> levels) { S().backgroundLevels_ = std::move(levels); }

private:
    static void DrawWorld(DrawList& list);
    static void MarkBackground(DrawList& list, const Affine& view);

    struct State {
        std::vector<BackgroundLevel> backgroundLevels_;
    };
    static State& S() { return Process::Current().Get<State>(); }
    static void DrawCanvasTree(DrawList& list, const GameObject& object, const Affine& view, int layer, int& order);
};

} // namespace engine
