#pragma once
#include "engine/core/Affine.h"
#include "engine/core/Color.h"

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
    // World drawables below `belowLayer` form a background that changes only when the
    // camera moves, the scene changes or `refreshHz` ticks of game time pass; the
    // renderer may keep its pixels in between. refreshHz 0 turns that off.
    static void SetBackgroundCache(int belowLayer, float refreshHz) {
        backgroundLayer_ = belowLayer;
        backgroundHz_ = refreshHz;
    }

private:
    static void DrawWorld(DrawList& list);
    static void MarkBackground(DrawList& list, const Affine& view);

    static inline int backgroundLayer_ = 0;
    static inline float backgroundHz_ = 0.0f;
    static void DrawCanvasTree(DrawList& list, const GameObject& object, const Affine& view, int layer, int& order);
};

} // namespace engine
