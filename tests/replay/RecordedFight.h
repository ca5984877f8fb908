#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/replay/HeadlessFight.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "game/scenes/GameSetup.h"

namespace replay_test {

// How a fight is recorded for a test: where it starts, who plays it and with which
// frame times (taken in turn, over and over), and how long it may go on.
struct Recording {
    std::string scene = "GamePlay";
    int level = 1;
    std::uint64_t seed = 7;
    std::string autoplay = "good";
    std::vector<float> frameTimes = {1.0f / 60.0f};
    int mostFrames = 60 * 120;
    // Drawn after every frame as a window draws it (particles and all).
    bool drawn = false;
};

// Records a fight in this program as a window run would: the built-in player's input
// through the real input path, the given frame times, and if asked the scene drawn
// after every frame. It stops once the result is settled, as --until-result does.
inline brawler::Replay Record(const Recording& r) {
    brawler::Replay start;
    start.seed = r.seed;
    start.scene = r.scene;
    start.level = r.level;
    start.ads = "finish";
    brawler::HeadlessFight fight(start);
    brawler::GameSetup::SetAutoplay(r.autoplay);
    brawler::ReplayRecorder recorder;
    recorder.Begin(r.seed, r.scene, r.level, start.ads);
    fight.Load();
    engine::DrawList list;
    for (int frame = 0; frame < r.mostFrames && !brawler::GameSetup::ResultSettled(); ++frame) {
        const float dt = r.frameTimes[std::size_t(frame) % r.frameTimes.size()];
        recorder.BeginFrame(dt);
        fight.Step(dt, {});
        recorder.EndFrame();
        if (!r.drawn) continue;
        list.Clear();
        engine::Color clear = engine::Color::Black();
        engine::SceneRenderer::Build(list, clear);
    }
    const brawler::Replay::Outcome reached = fight.Finish();
    return recorder.Finish(reached);
}

} // namespace replay_test
