/*
 * Supplies the animation tests with one small skeleton and a listener that writes down what a
 * state raises. FigureJson holds the raw data, Figure turns it into skeleton data shared by the
 * tests, and a Recorder attached to a state collects events and completions in a single log, so
 * their order relative to each other can be compared.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"

namespace anim_test {

// A small figure: root, a body standing up 2 units above it, an arm one unit up the
// body pointing along +x, and a hand half a unit out along the arm, so the hand's
// set-up world position is (0.5, 3).
inline nlohmann::json FigureJson() {
    // The body's 90 degree turn sends the arm's x of 1 upwards, to (0, 3); the arm's -90 cancels
    // the turn, so the hand's 0.5 runs along +x. The hat attachment exists in the "red" skin
    // alone. "multi" lists its events out of time order, "ends" has them exactly at 0 and at the
    // duration, and "short" has nothing but a duration. Tests rely on these times, so changing one
    // shifts their expected logs.
    return nlohmann::json::parse(R"({
  "name": "Figure",
  "bones": [
    {"name": "root", "parent": null},
    {"name": "body", "parent": "root", "x": 0, "y": 2, "rotation": 90, "length": 1.6},
    {"name": "arm", "parent": "body", "x": 1, "rotation": -90, "length": 0.5},
    {"name": "hand", "parent": "arm", "x": 0.5}
  ],
  "slots": [
    {"name": "torso", "bone": "body", "attachment": "torso"},
    {"name": "weapon", "bone": "hand", "attachment": "fists"},
    {"name": "hat", "bone": "body", "attachment": "hat"}
  ],
  "skins": {
    "default": {
      "torso": {"torso": {"type": "stroke", "points": [[0,0],[1.6,0]], "width": 0.4, "color": "#3070e0", "outline": "#101010", "outlineWidth": 0.1}},
      "weapon": {
        "fists": {"type": "circle", "radius": 0.2, "color": "#ffffff"},
        "sword": {"type": "stroke", "points": [[0,0],[1,0],[1.5,0.1]], "width": 0.1, "color": "#c0c0c0"}
      }
    },
    "red": {
      "torso": {"torso": {"type": "polygon", "points": [[0,-0.3],[1.6,-0.3],[1.6,0.3],[0,0.3]], "color": "#d02020"}},
      "hat": {"hat": {"type": "circle", "x": 1.8, "radius": 0.3, "color": "#d02020"}}
    }
  },
  "animations": {
    "lin":    {"duration": 1, "bones": {"body": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}},
    "step":   {"duration": 1, "bones": {"body": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": 10}]}}},
    "ease":   {"duration": 1, "bones": {"body": {"rotate": [{"time": 0, "value": 0, "curve": [0.42, 0, 0.58, 1]}, {"time": 1, "value": 10}]}}},
    "move":   {"duration": 1, "bones": {"arm": {
                 "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": -4}],
                 "scale": [{"time": 0.5, "x": 2, "y": 3}]}}},
    "attack": {"duration": 1, "events": [{"time": 0.5, "name": "hit"}]},
    "multi":  {"duration": 1, "events": [{"time": 0.6, "name": "c"}, {"time": 0.2, "name": "a"}, {"time": 0.4, "name": "b"}]},
    "wrap":   {"duration": 1, "events": [{"time": 0.1, "name": "early"}, {"time": 0.9, "name": "late"}]},
    "ends":   {"duration": 1, "events": [{"time": 0, "name": "begin"}, {"time": 1, "name": "end"}]},
    "swap":   {"duration": 1, "slots": {"weapon": {"attachment": [{"time": 0, "name": "sword"}, {"time": 0.5, "name": null}]}}},
    "short":  {"duration": 0.5}
  }
})");
}

// Parsed on the first call and kept for the whole run; the data is const, so tests can share it
// without affecting one another.
inline std::shared_ptr<const engine::SkeletonData> Figure() {
    static const auto data = engine::SkeletonData::FromJson(FigureJson(), "Figure.json");
    return data;
}

// Everything an animation state raises, in order: "event:<name>" and "complete:<name>".
class Recorder {
public:
    // The handlers hold this object's address and are not removed here, so the recorder must live
    // as long as the state is being updated.
    explicit Recorder(engine::AnimationState& state) {
        state.OnEvent.Add(this, [this](const std::string& name) { log.push_back("event:" + name); });
        state.OnComplete.Add(this, [this](const std::string& name) { log.push_back("complete:" + name); });
    }
    // A copy would have no handlers of its own: they would go on filling the first recorder's log.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    std::vector<std::string> log;
};

} // namespace anim_test
