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

private:
    static void DrawWorld(DrawList& list);
    static void DrawCanvasTree(DrawList& list, const GameObject& object, const Affine& view, int layer, int& order);
};

} // namespace engine
