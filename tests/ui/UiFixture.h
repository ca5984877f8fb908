#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace ui_test {

// A fresh world with helpers to build interface trees and drive the pointer one
// frame at a time through the program's frame loop.
class UiFixture : public ::testing::Test {
protected:
    engine::World& world() { return t.world(); }

    engine::GameObject& MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas") {
        engine::GameObject& o = world().Create(name);
        o.Add<engine::Canvas>().sortOrder = sortOrder;
        return o;
    }
    // An image widget centred at a canvas-space offset from its parent's pivot.
    engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                             engine::Vec2 size) {
        engine::GameObject& o = world().Create(name, &parent);
        o.transform().localPosition = position;
        auto& image = o.Add<engine::Image>();
        image.size = size;
        return image;
    }

    // One frame of the loop with whatever input was fed.
    void Frame() { t.Step(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Tap(engine::Vec2 p) {
        engine::Input::FeedPointerMove(p);
        engine::Input::FeedTap(p);
        Frame();
    }
    void Down(engine::Vec2 p) {
        engine::Input::FeedPointerDown(p);
        Frame();
    }
    void Move(engine::Vec2 p) {
        engine::Input::FeedPointerMove(p);
        Frame();
    }
    void Up(engine::Vec2 p) {
        engine::Input::FeedPointerUp(p);
        Frame();
    }
    // Holds the pointer down at from, moves it to to in steps, then lets go there.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
        Up(to);
    }

    testing_support::TestWorld t;
};

} // namespace ui_test
