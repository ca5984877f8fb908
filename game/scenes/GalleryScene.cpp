/*
 * Builds a scene that shows the fighter, three enemies and two bosses side by side, playing
 * through their animations. A JSON manifest says which animations a skeleton has; the step
 * functions turn its entry into a timed list, and GalleryFigure plays that list. World objects and
 * canvas labels are placed separately, so one pixels-per-unit scale ties them together. Errors are
 * logged per figure, which lets the rest of the row appear.
 */
#include "game/scenes/GalleryScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRibbon.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/combat/GroundEllipse.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GalleryBackdrop.h"
#include "game/scenes/GalleryFigure.h"

namespace brawler {
namespace {

using Steps = std::vector<GalleryFigure::Step>;
using nlohmann::json;

constexpr float kStreetY = -5.15f;
constexpr float kHalfHeight = 10.0f;
// 720 pixels over 20 world units gives 36 pixels per unit.
constexpr float kPixelsPerUnit = 720.0f / (2.0f * kHalfHeight);
// How long a one-shot animation holds its last pose before the next step.
constexpr float kHold = 0.45f;
constexpr float kHoldDeath = 0.9f;

// x is in world units; shadowWidth is the horizontal radius of the shadow ellipse, not its full
// width.
struct Row {
    std::string skeleton;
    float x;
    float shadowWidth;
};

// An animation the skeleton lacks counts as 0 seconds, so a one-shot step then lasts just its hold
// time.
float Duration(const engine::SkeletonAnimation& figure, const std::string& animation) {
    const engine::Animation* a = figure.skeleton.Data()->FindAnimation(animation);
    return a ? a->Duration() : 0.0f;
}

// Entries may be plain strings or objects with an "animation" key, and both can be mixed. Anything
// but an array gives an empty list. An entry of another type, such as a number, throws, and
// BuildGallery catches that for the figure concerned.
std::vector<std::string> Names(const json& list) {
    std::vector<std::string> out;
    if (list.is_array())
        for (const auto& item : list)
            out.push_back(item.is_object() ? item.value("animation", "") : item.get<std::string>());
    return out;
}

// The step lasts the animation plus the hold: a blow of 0.8 s with a hold of 0.45 s takes 1.25 s.
// When after is named, the hold time shows that animation; the last pose stays when after is
// empty.
GalleryFigure::Step OneShot(const engine::SkeletonAnimation& figure, const std::string& animation,
                            const std::string& after, float hold) {
    GalleryFigure::Step step;
    step.animation = animation;
    step.after = after;
    step.seconds = Duration(figure, animation) + hold;
    return step;
}

GalleryFigure::Step Loop(const engine::SkeletonAnimation& figure, const std::string& animation, int cycles) {
    GalleryFigure::Step step;
    step.animation = animation;
    step.loop = true;
    step.seconds = Duration(figure, animation) * float(cycles);
    return step;
}

// Every weapon in shop order, each worn with the next skin: idle, blows, duel
// combos and flinch, deaths.
Steps FighterSteps(const engine::SkeletonAnimation& figure, const json& m) {
    Steps steps;
    const std::vector<std::string> skins = Names(m.value("skins", json::array()));
    std::vector<std::pair<std::string, json>> weapons;
    for (const auto& [kind, w] : m.at("weapons").items()) weapons.emplace_back(kind, w);
    // JSON object keys come out in alphabetical order, so the weapons are sorted by id instead.
    // Ids compare as text, which puts "10" before "2"; they need equal length to sort by number.
    std::sort(weapons.begin(), weapons.end(),
              [](const auto& a, const auto& b) { return a.second.value("id", "") < b.second.value("id", ""); });
    std::size_t skin = 0;
    for (const auto& [kind, w] : weapons) {
        // The remainder reuses skins when there are more weapons than skins: with 3 skins the
        // fourth weapon wears the first again.
        const std::string skinName = skins.empty() ? "" : skins[skin++ % skins.size()];
        const std::string idle = w.value("idle", "");
        // A missing "trail" key and an explicit null both mean that the weapon has no trail.
        const bool trail = !w.value("trail", json()).is_null();
        std::vector<GalleryFigure::Step> part;
        part.push_back(Loop(figure, idle, 2));
        for (const auto& name : Names(w.value("attacks", json::array()))) part.push_back(OneShot(figure, name, idle, kHold));
        for (const auto& name : Names(w.value("duel_attacks", json::array())))
            part.push_back(OneShot(figure, name, idle, kHold));
        part.push_back(OneShot(figure, w.value("duel_hit", ""), idle, kHold));
        for (const auto& name : Names(w.value("deaths", json::array()))) part.push_back(OneShot(figure, name, "", kHoldDeath));
        // Only the weapon's first step names a skin; the later ones leave it empty, which keeps
        // the skin on. The explicit "default" is needed because an empty name would leave the
        // previous skin in place. The idle loop pushed above guarantees that a front element
        // exists.
        part.front().skin = skinName.empty() ? "default" : skinName;
        for (auto& step : part) {
            step.trail = trail;
            // Reads the skin from the first step, so it has to come after the line that sets it.
            step.caption = step.animation + "  (" + part.front().skin + ")";
        }
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

Steps EnemySteps(const engine::SkeletonAnimation& figure, const json& m) {
    Steps steps;
    const json runs = m.value("runs", json::object());
    const std::string slow = runs.value("slow", ""), fast = runs.value("fast", "");
    steps.push_back(Loop(figure, slow, 3));
    steps.push_back(Loop(figure, fast, 4));
    // Attacks fall back into the slow run, as the enemy entries hold no idle animation that is
    // read here.
    for (const auto& name : Names(m.value("attacks", json::array()))) steps.push_back(OneShot(figure, name, slow, kHold));
    // Both animations are optional: a key that is absent or null adds no step.
    for (const char* key : {"behit", "appear"})
        if (m.contains(key) && m[key].is_string()) steps.push_back(OneShot(figure, m[key], slow, kHold));
    for (const auto& name : Names(m.value("deaths", json::array()))) steps.push_back(OneShot(figure, name, "", kHoldDeath));
    return steps;
}

Steps BossSteps(const engine::SkeletonAnimation& figure, const json& m) {
    Steps steps;
    const std::string standing = m.value("standing", "");
    steps.push_back(OneShot(figure, m.value("appear", ""), standing, kHold));
    steps.push_back(Loop(figure, standing, 1));
    for (const auto& name : Names(m.value("attacks", json::array()))) steps.push_back(OneShot(figure, name, standing, kHold));
    steps.push_back(OneShot(figure, m.value("finish", ""), standing, kHold));
    for (const auto& name : Names(m.value("behits", json::array()))) steps.push_back(OneShot(figure, name, standing, kHold));
    // Nothing is queued after a death, so the body stays down for the longer hold until the next
    // step.
    for (const auto& name : Names(m.value("deaths", json::array()))) steps.push_back(OneShot(figure, name, "", kHoldDeath));
    return steps;
}

engine::Text& Label(engine::World& world, engine::GameObject& canvas, const std::string& name, float x, float y,
                    float size, engine::Color color) {
    engine::GameObject& object = world.Create(name, &canvas);
    // World x 0 lies at canvas x 640, so a figure at -13.8 gets its label at 640 - 13.8 * 36 =
    // 143.2. This matches as long as the camera stays centred on the world's origin.
    object.transform().localPosition = {640.0f + x * kPixelsPerUnit, y};
    auto& text = object.Add<engine::Text>("", size, color);
    text.size = {220.0f, size * 1.4f};
    text.style.outline = engine::Color::Rgb8(16, 12, 28);
    text.style.outlineWidth = 2.0f;
    return text;
}

// Creates the shadow and the figure first and reads the manifest entry afterwards. If the entry is
// malformed and throws, the figure remains with an empty step list, which GalleryFigure accepts by
// standing idle.
void AddFigure(engine::World& world, engine::GameObject& canvas, const Row& row, const json& manifest) {
    engine::GameObject& shadow = world.Create(row.skeleton + " Shadow");
    auto& ellipse = shadow.Add<GroundEllipse>();
    ellipse.radii = {row.shadowWidth, row.shadowWidth * 0.22f};
    ellipse.sortingLayer = -1;
    shadow.transform().localPosition = {row.x, kStreetY};

    engine::GameObject& object = world.Create(row.skeleton);
    object.transform().localPosition = {row.x, kStreetY};
    auto& figure = object.Add<engine::SkeletonAnimation>("Skeletons/" + row.skeleton);
    ellipse.fadeWith = figure;
    auto& gallery = object.Add<GalleryFigure>();
    gallery.streetY = kStreetY;
    gallery.shadow = shadow;

    const json& m = manifest.at(row.skeleton);
    // The fighter is known by name; among the others, an entry with "runs" is an enemy and one
    // without is treated as a boss.
    if (row.skeleton == "Fighter") {
        gallery.steps = FighterSteps(figure, m);
        engine::GameObject& trailObject = world.Create("Trail");
        auto& ribbon = trailObject.Add<engine::TrailRibbon>();
        // The ribbon is drawn between two helper objects, which GalleryFigure moves to the
        // weapon's bones during steps with a trail.
        ribbon.base = world.Create("Trail Base", &trailObject);
        ribbon.tip = world.Create("Trail Tip", &trailObject);
        ribbon.color = engine::Color(0.75f, 0.95f, 1.0f, 0.8f);
        ribbon.lifetime = 0.18f;
        ribbon.sortingLayer = 1;
        gallery.trail = ribbon;
    } else if (m.contains("runs")) {
        gallery.steps = EnemySteps(figure, m);
    } else {
        gallery.steps = BossSteps(figure, m);
    }
    // Canvas y grows downward, so the street at -5.15 lies at 360 + 185.4 = 545.4; the title sits
    // 30 pixels below that and the caption 62.
    const float labelY = 360.0f - kStreetY * kPixelsPerUnit;
    Label(world, canvas, row.skeleton + " Title", row.x, labelY + 30.0f, 24.0f, engine::Color::Rgb8(255, 214, 90))
        .SetText(row.skeleton);
    gallery.caption = Label(world, canvas, row.skeleton + " Caption", row.x, labelY + 62.0f, 17.0f,
                            engine::Color::White());
}

void BuildGallery(engine::World& world) {
    // Every figure and the street here move all the time: nothing is kept.
    engine::SceneRenderer::SetBackgroundLevels({});
    engine::GameObject& camera = world.Create("Main Camera");
    camera.Add<engine::Camera>().halfHeight = kHalfHeight;

    engine::GameObject& backdrop = world.Create("Backdrop");
    auto& street = backdrop.Add<GalleryBackdrop>();
    street.streetY = kStreetY;
    // Far below the shadows at -1 and the trail at 1, so the street stays behind them.
    street.sortingLayer = -100;

    engine::GameObject& canvas = world.Create("Labels");
    canvas.Add<engine::Canvas>();
    engine::GameObject& heading = world.Create("Heading", &canvas);
    heading.transform().localPosition = {640.0f, 44.0f};
    auto& title = heading.Add<engine::Text>("TARNWICK BRAWLER - FIGURES", 34.0f, engine::Color::White());
    title.size = {900.0f, 50.0f};
    title.style.outline = engine::Color::Rgb8(16, 12, 28);
    title.style.outlineWidth = 3.0f;

    json manifest;
    try {
        manifest = engine::Resources::LoadJson("Skeletons/manifest");
    } catch (const std::exception& e) {
        // Without the manifest there is nothing to play, so the scene stays with its street and
        // heading.
        engine::Log::Error(e.what());
        return;
    }
    const std::vector<Row> rows = {{"Fighter", -13.8f, 1.0f}, {"Enemy01", -8.5f, 1.0f},
                                   {"Enemy02", -3.3f, 1.25f}, {"Enemy03", 1.7f, 0.9f},
                                   {"Boss01", 7.6f, 1.6f},    {"Boss02", 13.6f, 1.4f}};
    // A figure missing from the manifest is skipped and leaves a gap, since the positions are
    // fixed. The try block sits inside the loop so that one failing figure does not stop the ones
    // after it.
    for (const Row& row : rows) {
        if (!manifest.contains(row.skeleton)) continue;
        try {
            AddFigure(world, canvas, row, manifest);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    }
}

} // namespace

void RegisterGalleryScene() { engine::SceneManager::Register(SceneNames::kGallery, BuildGallery); }

} // namespace brawler
