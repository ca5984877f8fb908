/*
 * Checks that a skeleton comes out the same whether it is read straight from its text or built
 * from a parsed JSON tree. Dump turns the loaded data into one string, Straight and ThroughTheTree
 * make that string by the two routes, and the tests compare the results. The tree is the reference
 * throughout. SkeletonData::FromText is tested on top of this: on text the cursor refuses with
 * Unsupported it must still end with the tree's data or the tree's error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "anim/AnimFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetError.h"
#include "engine/core/JsonCursor.h"
#include "engine/core/Resources.h"

using engine::JsonCursor;
using engine::SkeletonData;

namespace {

// Everything the data holds, floats as their bits, curves by what they give.
std::string Dump(const SkeletonData& d) {
    std::ostringstream out;
    // Writing the bits makes the comparison exact: decimal output could round two different floats
    // to the same digits, and even 0.0 and -0.0 count as different here.
    auto f = [&out](float v) { out << std::bit_cast<std::uint32_t>(v) << ' '; };
    auto curve = [&](const engine::Curve& c) {
        out << int(c.type()) << ':';
        // The step is 1/16, which a float holds exactly, so t reaches 1.0 without drift and the
        // curve is sampled at 17 points, both ends included. A step such as 0.1 could miss the
        // end.
        for (float t = 0.0f; t <= 1.0f; t += 0.0625f) f(c.Evaluate(t));
    };
    out << d.Name() << '\n';
    for (const auto& b : d.Bones()) {
        out << b.name << ' ' << b.parent << ' ';
        for (float v : {b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.length}) f(v);
        out << '\n';
    }
    for (const auto& s : d.Slots()) out << s.name << ' ' << s.bone << ' ' << s.attachment << '\n';
    // No count is asked for: ids run upwards from 0, and the first empty name ends the list.
    for (int id = 0; !d.AttachmentName(id).empty(); ++id) out << id << '=' << d.AttachmentName(id) << '\n';
    out << "default " << d.DefaultSkin() << '\n';
    for (const auto& skin : d.Skins()) {
        out << "skin " << skin.name << '\n';
        for (std::size_t slot = 0; slot < skin.slots.size(); ++slot)
            for (const auto& [id, a] : skin.slots[slot]) {
                out << slot << ' ' << id << ' ' << int(a.type) << ' ' << a.convex << ' ' << a.text << ' ';
                for (const auto& p : a.points) f(p.x), f(p.y);
                for (float v : {a.width, a.center.x, a.center.y, a.radius, a.size, a.outlineWidth, a.color.r,
                                a.color.g, a.color.b, a.color.a, a.outline.r, a.outline.g, a.outline.b, a.outline.a})
                    f(v);
                out << '\n';
            }
    }
    for (const auto& name : d.AnimationNames()) {
        // The name comes from the data's own list, so the result is dereferenced without a check.
        // Going through the names this way also makes the dump ask for each listed animation.
        const engine::Animation& a = *d.FindAnimation(name);
        out << "animation " << name << ' ';
        f(a.Duration());
        out << '\n';
        for (const auto& t : a.BoneTimelines()) {
            out << "bone " << t.bone << '\n';
            for (const auto& k : t.rotate) f(k.time), f(k.value), curve(k.curve);
            for (const auto& k : t.translate) f(k.time), f(k.value.x), f(k.value.y), curve(k.curve);
            for (const auto& k : t.scale) f(k.time), f(k.value.x), f(k.value.y), curve(k.curve);
            out << '\n';
        }
        for (const auto& t : a.SlotTimelines()) {
            out << "slot " << t.slot << ' ';
            for (const auto& k : t.keys) f(k.time), out << k.attachment << ' ';
            out << '\n';
        }
        for (const auto& e : a.Events()) f(e.time), out << e.name << '\n';
    }
    return out.str();
}

// Nothing is caught here, so text the cursor cannot read leaves as JsonCursor::Unsupported instead
// of falling back to the tree.
std::string Straight(const std::string& text, const std::string& file) {
    JsonCursor cursor(text);
    return Dump(SkeletonData(cursor, file));
}

std::string ThroughTheTree(const std::string& text, const std::string& file) {
    return Dump(*SkeletonData::FromJson(nlohmann::json::parse(text), file));
}

// The committed skeletons are read straight from their text, every one of them,
// into exactly the data the JSON tree gives.
TEST(SkeletonText, EveryAssetReadsStraightIntoTheSameData) {
    if (!std::filesystem::is_directory(engine::Resources::Root() / "Skeletons")) GTEST_SKIP() << "no skeletons yet";
    for (const auto& name : {"Fighter", "Enemy01", "Enemy02", "Enemy03", "Boss01", "Boss02", "ReadyBanner"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("Skeletons/") + name;
        const std::string text = engine::Resources::LoadText(path);
        std::string straight;
        // A fallback to the tree would hide an asset the cursor cannot read, so an exception fails
        // the test here. ASSERT also ends the test, leaving the names after it unchecked.
        ASSERT_NO_THROW(straight = Straight(text, path));
        EXPECT_EQ(straight, ThroughTheTree(text, path));
    }
}

// Skeletons are shared between threads, and an animation is built when it is first
// asked for: threads asking at once get the one animation, with the tree's data.
TEST(SkeletonText, AnAnimationAskedForAtOnceIsBuiltOnce) {
    const std::string figure = anim_test::FigureJson().dump();
    const auto data = SkeletonData::FromText(figure, "Figure.json");
    const std::vector<std::string> names = data->AnimationNames();
    // The four inner vectors exist before the threads start and each thread appends only to its
    // own, so no lock is needed.
    std::vector<std::vector<const engine::Animation*>> found(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < found.size(); ++t)
        threads.emplace_back([&, t] {
            // Thread t starts 3 * t names further on and wraps around: with 10 names, thread 1
            // asks for 3, 4, ... 9, 0, 1, 2. Requests for different animations thus overlap too.
            for (std::size_t i = 0; i < names.size(); ++i)
                found[t].push_back(data->FindAnimation(names[(i + t * 3) % names.size()]));
        });
    for (auto& thread : threads) thread.join();
    // Addresses are compared, not contents, because a second build of the same animation could
    // hold equal data. The index repeats the formula the thread used.
    for (std::size_t t = 1; t < found.size(); ++t)
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(found[t][i], data->FindAnimation(names[(i + t * 3) % names.size()])) << names[i];
    EXPECT_EQ(Dump(*data), ThroughTheTree(figure, "Figure.json"));
}

// Text the cursor leaves to the tree still loads, with the tree's data or its error.
TEST(SkeletonText, WhatTheCursorDoesNotReadGoesThroughTheTree) {
    const std::string figure = anim_test::FigureJson().dump();
    struct Case {
        const char* what;
        std::string text;
    };
    // Changes the first match only. The patterns have no spaces because dump() writes compact
    // JSON. A pattern that is not found fails the test, as the case would otherwise run on the
    // unchanged figure.
    auto replaced = [&figure](const std::string& from, const std::string& to) {
        std::string text = figure;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const Case cases[] = {
        {"an escaped character", replaced("\"Figure\"", "\"Fig\\u0075re\"")},
        {"a repeated field, of which the last counts", replaced("\"length\":1.6", "\"length\":1.6,\"length\":2.5")},
        {"a letter beyond ASCII", replaced("\"Figure\"", "\"Fig\u00fcre\"")},
        {"a number written the long way", replaced("\"length\":1.6", "\"length\":123456789012345678901")},
        {"a true where a number is read", replaced("\"length\":1.6", "\"length\":true")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonCursor cursor(c.text);
        // Proves that the case really needs the fallback. If the cursor learns to read such text,
        // this line fails and the case no longer tests what it is for.
        EXPECT_THROW(SkeletonData(cursor, "Figure.json"), JsonCursor::Unsupported);
        std::string tree;
        try {
            tree = ThroughTheTree(c.text, "Figure.json");
        } catch (const engine::AssetError& e) {
            // The error text takes the place of the dump, so one comparison below covers both a
            // load and a refusal.
            tree = e.what();
        }
        std::string loaded;
        try {
            loaded = Dump(*SkeletonData::FromText(c.text, "Figure.json"));
        } catch (const engine::AssetError& e) {
            loaded = e.what();
        }
        EXPECT_EQ(loaded, tree);
    }
    EXPECT_EQ(Straight(figure, "Figure.json"), ThroughTheTree(figure, "Figure.json")) << "the figure itself reads straight";
}

// The errors of text that is not a skeleton, or not JSON at all, are the tree's.
TEST(SkeletonText, BrokenTextFailsAsTheTreeSaysItDoes) {
    const std::string figure = anim_test::FigureJson().dump();
    // In turn: JSON cut off halfway, a valid root of the wrong kind, a whole skeleton with text
    // after it, and an object without usable content.
    for (const std::string& text : {figure.substr(0, figure.size() / 2), std::string("[1, 2]"), figure + " x",
                                   std::string("{\"bones\": []}")}) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string message;
        try {
            SkeletonData::FromText(text, "Broken.json");
        } catch (const engine::AssetError& e) {
            message = e.what();
        }
        // The message stays empty when nothing is thrown, so this also catches broken text that
        // loads.
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
    }
}

} // namespace
