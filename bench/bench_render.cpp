// Frame cost of the offscreen software renderer at 1280x720: an empty frame, and a
// street of 60 stick figures (thick round-capped strokes, a head, a dark outline pass)
// tessellated and drawn every iteration. Variants tune the renderer's batching.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Affine;
using engine::Color;
using engine::DrawList;
using engine::Vec2;

constexpr int kFigures = 60;
constexpr float kPixelsPerUnit = 36.0f; // a camera half height of 10 units

struct Bone {
    int from;
    int to;
    float width;
};

// Joints of a figure 4 units tall standing on its origin, bent a little by phase.
std::array<Vec2, 16> Pose(float phase) {
    const float s = std::sin(phase), c = std::cos(phase);
    return {{
        {0.0f, 2.0f},                 // 0 hip
        {0.1f * s, 3.3f},             // 1 neck
        {0.15f * s, 3.5f},            // 2 head base
        {0.6f + 0.2f * c, 2.7f},      // 3 right elbow
        {1.1f + 0.3f * s, 3.1f},      // 4 right hand
        {-0.6f + 0.2f * s, 2.6f},     // 5 left elbow
        {-0.9f + 0.2f * c, 2.1f},     // 6 left hand
        {0.4f + 0.2f * s, 1.0f},      // 7 right knee
        {0.5f + 0.3f * c, 0.0f},      // 8 right foot
        {-0.4f + 0.2f * c, 1.0f},     // 9 left knee
        {-0.6f + 0.2f * s, 0.0f},     // 10 left foot
        {0.85f + 0.3f * c, 0.0f},     // 11 right toe
        {-0.25f + 0.2f * s, 0.0f},    // 12 left toe
        {1.3f + 0.3f * s, 4.4f},      // 13 weapon tip
        {0.3f, 3.0f},                 // 14 right shoulder
        {-0.3f, 3.0f},                // 15 left shoulder
    }};
}

constexpr std::array<Bone, 15> kBones{{
    {0, 1, 0.34f},  {1, 2, 0.30f},  {1, 14, 0.28f}, {1, 15, 0.28f}, {14, 3, 0.26f},
    {3, 4, 0.24f},  {15, 5, 0.26f}, {5, 6, 0.24f},  {0, 7, 0.30f},  {7, 8, 0.28f},
    {0, 9, 0.30f},  {9, 10, 0.28f}, {8, 11, 0.22f}, {10, 12, 0.22f}, {4, 13, 0.12f},
}};

void DrawFigure(DrawList& list, const Affine& view, Vec2 at, bool mirrored, float phase, Color body) {
    list.SetTransform(view * Affine::TRS(at, 0.0f, {mirrored ? -1.0f : 1.0f, 1.0f}));
    const auto joints = Pose(phase);
    const Color outline = body.Scaled(0.35f);
    const Vec2 head = joints[2] + Vec2{0.0f, 0.45f};
    constexpr float kOutline = 0.12f;
    for (const Bone& b : kBones) list.Line(joints[std::size_t(b.from)], joints[std::size_t(b.to)], b.width + kOutline, outline);
    list.Circle(head, 0.45f + kOutline * 0.5f, outline);
    for (const Bone& b : kBones) list.Line(joints[std::size_t(b.from)], joints[std::size_t(b.to)], b.width, body);
    list.Circle(head, 0.45f, body);
}

// Sixty figures spread over the canvas in four rows, as a crowded street would be.
void DrawStreet(DrawList& list, int frame) {
    list.Clear();
    const Affine view = Affine::Translate({640.0f, 360.0f}) * Affine::ScaleBy({kPixelsPerUnit, -kPixelsPerUnit});
    for (int i = 0; i < kFigures; ++i) {
        const int row = i / 15, col = i % 15;
        const Vec2 at{-16.5f + float(col) * 2.35f + float(row % 2) * 1.1f, -9.0f + float(row) * 4.6f};
        const float hue = float(i % 5) / 5.0f;
        const Color body{0.9f - 0.5f * hue, 0.35f + 0.5f * hue, 0.3f + 0.4f * (1.0f - hue)};
        list.SetSort(0, i);
        DrawFigure(list, view, at, (i % 2) == 1, 0.07f * float(frame) + float(i), body);
    }
}

std::unique_ptr<engine::SdlRenderer> Offscreen(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    if (!renderer) state.SkipWithError("no offscreen renderer");
    return renderer;
}

// Frames drawn whole: drawn only where they differ, the same frame again would cost
// nothing (see BM_UnchangedFrame).
void BM_EmptyFrame(benchmark::State& state) {
    auto renderer = Offscreen(state);
    if (!renderer) return;
    renderer->SetDrawDamage(false);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        renderer->Render(list, Color::Rgb8(40, 44, 60));
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// A dialog's dimming veil over the whole canvas: one translucent blend a pixel.
void BM_TranslucentVeil(benchmark::State& state) {
    auto renderer = Offscreen(state);
    if (!renderer) return;
    renderer->SetDrawDamage(false);
    DrawList list;
    list.FillRect({0, 0, 1280, 720}, Color{0, 0, 0, 0.55f});
    for (auto _ : state) renderer->Render(list, Color::Rgb8(40, 44, 60));
}
BENCHMARK(BM_TranslucentVeil)->Unit(benchmark::kMillisecond);

// The sixty figures' street standing still: each frame matched against the last and
// nothing drawn.
void BM_UnchangedFrame(benchmark::State& state) {
    auto renderer = Offscreen(state);
    if (!renderer) return;
    DrawList list;
    DrawStreet(list, 0);
    for (auto _ : state) renderer->Render(list, Color::Rgb8(40, 44, 60));
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

void BM_TessellateSixtyFigures(benchmark::State& state) {
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        DrawStreet(list, frame++);
        benchmark::DoNotOptimize(list.Indices().data());
    }
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["commands"] = double(list.Commands().size());
}
BENCHMARK(BM_TessellateSixtyFigures)->Unit(benchmark::kMillisecond);

template <class Configure>
void RunFigures(benchmark::State& state, Configure configure) {
    auto renderer = Offscreen(state);
    if (!renderer) return;
    configure(*renderer);
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        DrawStreet(list, frame++);
        renderer->Render(list, Color::Rgb8(40, 44, 60));
    }
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["calls"] = double(renderer->LastGeometryCalls());
}

// The renderer's defaults: what the game gets.
// Every figure moves every frame: drawn where the frame differs (damage:1), which is
// most of it, or whole (damage:0).
void BM_SixtyFigures(benchmark::State& state) {
    RunFigures(state, [&](engine::SdlRenderer& r) { r.SetDrawDamage(state.range(0) != 0); });
}
BENCHMARK(BM_SixtyFigures)->Arg(1)->Arg(0)->ArgName("damage")->Unit(benchmark::kMillisecond);

// SDL's own geometry path, tuned: triangles per call (0: all in one) and opaque runs
// drawn unblended or not.
void BM_SixtyFiguresSdlGeometry(benchmark::State& state) {
    RunFigures(state, [&](engine::SdlRenderer& r) {
        r.SetDirectTriangles(false);
        r.SetBatchTriangles(int(state.range(0)));
        r.SetSplitOpaque(state.range(1) != 0);
    });
}
BENCHMARK(BM_SixtyFiguresSdlGeometry)
    ->ArgsProduct({{0, 1, 8, 32, 128, 512, 2048}, {0, 1}})
    ->ArgNames({"batch", "opaque"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
