// Frame cost of 60 animated skeletal figures on the offscreen software renderer at
// 1280x720: each iteration advances and poses every figure, draws them into the
// frame's list and renders it. The empty frame runs in the same binary as the
// baseline, and the posing and tessellation alone show our share of the frame.
// The figure is assets/Skeletons/Fighter.json when present, else a built-in stick
// figure of 15 outlined strokes with a run cycle.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Affine;
using engine::Color;
using engine::DrawList;
using engine::Vec2;

constexpr int kFigures = 60;
constexpr float kPixelsPerUnit = 36.0f; // a camera half height of 10 units
constexpr float kDt = 1.0f / 60.0f;

// Y is fixed at 0, so a bone sits on its parent's own axis. An x equal to the parent's length puts
// it at the parent's tip: the neck at 1.3 on a hip 1.3 long.
nlohmann::json Bone(const char* name, const char* parent, float x, float rotation, float length) {
    return {{"name", name}, {"parent", parent}, {"x", x}, {"y", 0}, {"rotation", rotation}, {"length", length}};
}

// The line runs along the bone's local x axis from its origin, so passing the bone's length covers
// the bone exactly.
nlohmann::json Stroke(float length, float width) {
    return {{"type", "stroke"}, {"points", {{0, 0}, {length, 0}}}, {"width", width},
            {"color", "#f0a020"}, {"outline", "#201008"}, {"outlineWidth", 0.07}};
}

// Goes from a to b and back over 0.6 s, the length of the run, so the loop closes without a jump.
// The last key has no curve because no segment follows it.
nlohmann::json Swing(float a, float b) {
    const auto ease = nlohmann::json::array({0.4, 0, 0.6, 1});
    return {{"rotate", {{{"time", 0}, {"value", a}, {"curve", ease}},
                        {{"time", 0.3}, {"value", b}, {"curve", ease}},
                        {{"time", 0.6}, {"value", a}}}}};
}

// A figure 4 units tall: torso, neck, head, two arms of two strokes, two legs of
// thigh, shin and foot, a shoulder bar and a weapon - 15 strokes and a head.
nlohmann::json FallbackFigure() {
    // Parents come before their children. The hip is turned by 90 degrees, so the angles below it
    // are relative to an upright torso: a thigh at -170 ends up at -80, pointing almost straight
    // down. Thigh and shin, 1.0 each, add up to the hip's height of 2.0.
    nlohmann::json bones = nlohmann::json::array({
        {{"name", "root"}},
        {{"name", "hip"}, {"parent", "root"}, {"y", 2.0}, {"rotation", 90}, {"length", 1.3}},
        Bone("neck", "hip", 1.3f, 0, 0.3f),
        Bone("upper_arm_r", "hip", 1.05f, -160, 0.7f), Bone("fore_arm_r", "upper_arm_r", 0.7f, 60, 0.6f),
        Bone("hand_r", "fore_arm_r", 0.6f, 0, 0.2f),
        Bone("upper_arm_l", "hip", 1.05f, 160, 0.7f), Bone("fore_arm_l", "upper_arm_l", 0.7f, -60, 0.6f),
        Bone("thigh_r", "hip", 0, -170, 1.0f), Bone("shin_r", "thigh_r", 1.0f, -10, 1.0f),
        Bone("foot_r", "shin_r", 1.0f, 80, 0.35f),
        Bone("thigh_l", "hip", 0, 170, 1.0f), Bone("shin_l", "thigh_l", 1.0f, 10, 1.0f),
        Bone("foot_l", "shin_l", 1.0f, -80, 0.35f),
    });
    struct Part {
        const char* slot;
        const char* bone;
        nlohmann::json attachment;
    };
    // The order here becomes the slot order: left limbs first, then torso and head, then the right
    // limbs and the weapon.
    const std::vector<Part> parts = {
        {"thigh_l", "thigh_l", Stroke(1.0f, 0.3f)}, {"shin_l", "shin_l", Stroke(1.0f, 0.28f)},
        {"foot_l", "foot_l", Stroke(0.35f, 0.22f)}, {"upper_arm_l", "upper_arm_l", Stroke(0.7f, 0.26f)},
        {"fore_arm_l", "fore_arm_l", Stroke(0.6f, 0.24f)}, {"torso", "hip", Stroke(1.3f, 0.34f)},
        {"shoulders", "hip",
         {{"type", "stroke"}, {"points", {{1.05, -0.3}, {1.05, 0.3}}}, {"width", 0.28}, {"color", "#f0a020"},
          {"outline", "#201008"}, {"outlineWidth", 0.07}}},
        {"neck", "neck", Stroke(0.3f, 0.3f)},
        {"head", "neck",
         {{"type", "circle"}, {"x", 0.75}, {"radius", 0.45}, {"color", "#f0a020"}, {"outline", "#201008"},
          {"outlineWidth", 0.07}}},
        {"thigh_r", "thigh_r", Stroke(1.0f, 0.3f)}, {"shin_r", "shin_r", Stroke(1.0f, 0.28f)},
        {"foot_r", "foot_r", Stroke(0.35f, 0.22f)}, {"upper_arm_r", "upper_arm_r", Stroke(0.7f, 0.26f)},
        {"fore_arm_r", "fore_arm_r", Stroke(0.6f, 0.24f)},
        {"weapon", "hand_r",
         {{"type", "stroke"}, {"points", {{0, 0}, {0.9, 0.1}, {1.3, 0.3}}}, {"width", 0.12}, {"color", "#d0d8e0"},
          {"outline", "#202020"}, {"outlineWidth", 0.05}}},
    };
    nlohmann::json slots = nlohmann::json::array();
    nlohmann::json skin = nlohmann::json::object();
    for (const Part& p : parts) {
        // The slot's name serves as its attachment's name too, and the skin is keyed by both. The
        // two lines must agree, or a slot would name an attachment that its skin entry lacks.
        slots.push_back({{"name", p.slot}, {"bone", p.bone}, {"attachment", p.slot}});
        skin[p.slot][p.slot] = p.attachment;
    }
    nlohmann::json run = {{"duration", 0.6}, {"events", {{{"time", 0.3}, {"name", "step"}}}}};
    // Left and right limbs swing in opposite phase: one thigh goes from 35 to -35 while the other
    // goes from -35 to 35. The hip rises twice in a cycle, at 0.15 and 0.45, once for each stride.
    run["bones"] = {
        {"hip", {{"translate", {{{"time", 0}, {"y", 0}}, {{"time", 0.15}, {"y", 0.12}}, {{"time", 0.3}, {"y", 0}},
                                {{"time", 0.45}, {"y", 0.12}}, {{"time", 0.6}, {"y", 0}}}},
                 {"rotate", {{{"time", 0}, {"value", 12}}}}}},
        {"upper_arm_r", Swing(-40, 40)}, {"fore_arm_r", Swing(20, -10)},
        {"upper_arm_l", Swing(40, -40)}, {"fore_arm_l", Swing(-10, 20)},
        {"thigh_r", Swing(35, -35)},     {"shin_r", Swing(-5, -40)},
        {"thigh_l", Swing(-35, 35)},     {"shin_l", Swing(-40, -5)},
        {"foot_r", Swing(0, 15)},        {"foot_l", Swing(15, 0)},
        {"neck", Swing(-5, 5)},
    };
    return {{"name", "BenchFigure"}, {"bones", bones}, {"slots", slots},
            {"skins", {{"default", skin}}}, {"animations", {{"run", run}}}};
}

// Which figure is used depends on the assets found, and so does the cost measured. Timings compare
// only between runs on the same figure, which is why two of the benchmarks put its name in their
// label.
std::shared_ptr<const engine::SkeletonData> FigureData() {
    if (engine::Resources::Exists("Skeletons/Fighter")) return engine::SkeletonData::Load("Skeletons/Fighter");
    return engine::SkeletonData::FromJson(FallbackFigure(), "BenchFigure.json");
}

// Sixty figures over the canvas in four rows, each looping one of the animations,
// half of them mirrored, started at different times.
class Street {
public:
    Street() : data_(FigureData()) {
        const auto names = data_->AnimationNames();
        for (int i = 0; i < kFigures; ++i) {
            Figure f{engine::Skeleton(data_), engine::AnimationState(data_), {}};
            f.skeleton.flipX = (i % 2) == 1;
            // Animations are dealt out in turn: with two of them, figures 0, 1, 2 get the first,
            // the second, the first. The check for an empty list also prevents a remainder by
            // zero.
            if (!names.empty()) f.state.SetAnimation(names[std::size_t(i) % names.size()], true);
            // Spreads the starting times so the crowd isn't in step: figure 59 begins 2.183 s in,
            // which is 0.383 s into a 0.6 s loop.
            f.state.Update(0.037f * float(i));
            const int row = i / 15, col = i % 15;
            // Odd rows shift by 1.1 units. The last figure (row 3, column 14) stands at x = -16.5
            // + 32.9 + 1.1 = 17.5, just inside the canvas's half width of 640 / 36 = 17.8 units.
            const Vec2 at{-16.5f + float(col) * 2.35f + float(row % 2) * 1.1f, -9.0f + float(row) * 4.6f};
            f.owner = Affine::Translate(at);
            figures_.push_back(std::move(f));
        }
    }

    const std::string& Name() const { return data_->Name(); }

    // Update moves the playback time and Apply then writes the resulting pose into the skeleton,
    // so Draw shows this step only if it runs afterwards. The fixed time step makes the poses
    // independent of how fast the machine is.
    void Pose() {
        for (Figure& f : figures_) {
            f.state.Update(kDt);
            f.state.Apply(f.skeleton);
        }
    }

    // Emptying the list first keeps it to one frame, so triangle counts read after a loop don't
    // add up over iterations.
    void Draw(DrawList& list) const {
        list.Clear();
        // Scales first, then moves the origin to the canvas centre; the negative y scale turns
        // y-up units into y-down pixels. Figure 0 at (-16.5, -9) lands on pixel (46, 684).
        const Affine view = Affine::Translate({640.0f, 360.0f}) * Affine::ScaleBy({kPixelsPerUnit, -kPixelsPerUnit});
        for (std::size_t i = 0; i < figures_.size(); ++i) {
            // A rising order per figure gives overlapping figures a fixed order among themselves.
            list.SetSort(0, int(i));
            figures_[i].skeleton.Draw(list, view * figures_[i].owner);
        }
    }

private:
    // Pose and playback time belong to one figure, while the skeleton data is shared by all sixty.
    // The owner transform is set once, so figures run on the spot.
    struct Figure {
        engine::Skeleton skeleton;
        engine::AnimationState state;
        Affine owner;
    };
    std::shared_ptr<const engine::SkeletonData> data_;
    std::vector<Figure> figures_;
};

// On failure the benchmark is already marked as skipped when null comes back; the caller has only
// to return before using the renderer.
std::unique_ptr<engine::SdlRenderer> Offscreen(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    if (!renderer) state.SkipWithError("no offscreen renderer");
    return renderer;
}

const Color kClear = Color::Rgb8(40, 44, 60);

// Makes the same Clear and Render calls with the same background as the full frame, so the
// difference between the two is the cost of the figures.
void BM_EmptyFrame(benchmark::State& state) {
    auto renderer = Offscreen(state);
    if (!renderer) return;
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        renderer->Render(list, kClear);
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// What a frame of the game pays for 60 figures: update, pose, tessellate, render.
void BM_SixtyFiguresUpdateAndDraw(benchmark::State& state) {
    auto renderer = Offscreen(state);
    if (!renderer) return;
    // Built before the loop, so loading the data and placing the figures stay out of the timing.
    Street street;
    state.SetLabel(street.Name());
    DrawList list;
    for (auto _ : state) {
        street.Pose();
        street.Draw(list);
        renderer->Render(list, kClear);
    }
    // Read after the loop, when the list still holds the last frame drawn.
    state.counters["triangles"] = double(list.TriangleCount());
}
BENCHMARK(BM_SixtyFiguresUpdateAndDraw)->Unit(benchmark::kMillisecond);

// The animation runtime's share: update, pose and tessellate, no rasterising.
void BM_SixtyFiguresPoseAndTessellate(benchmark::State& state) {
    Street street;
    state.SetLabel(street.Name());
    DrawList list;
    for (auto _ : state) {
        street.Pose();
        street.Draw(list);
        // Nothing renders the list here, so its vertex data is marked as used to keep the compiler
        // from dropping the work.
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["triangles"] = double(list.TriangleCount());
}
BENCHMARK(BM_SixtyFiguresPoseAndTessellate)->Unit(benchmark::kMicrosecond);

// Taking this time from the pose-and-tessellate figure leaves roughly the cost of tessellation.
void BM_SixtyFiguresPose(benchmark::State& state) {
    Street street;
    for (auto _ : state) street.Pose();
}
BENCHMARK(BM_SixtyFiguresPose)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main, which runs the benchmarks registered above; --benchmark_filter selects some of
// them by name.
BENCHMARK_MAIN();
