#pragma once
#include <optional>
#include <string>

#include "app/replay/Replay.h"

namespace brawler {

// A replay as a JSON file, the form a player shares and the game service receives:
//
//   {"format": "tarnwick-replay", "rules": 1, "seed": 7, "scene": "GamePlay", "level": 1,
//    "ads": "finish", "stored": {"Current_Weapon": "Sword", "FirstLevelHintDone": 1},
//    "frame_times": [[0.016666668, 540], [0.021, 1]],
//    "inputs": [[12, "down", 900, 400], [12, "up", 900, 400], [30, "key-down", "left"],
//               [31, "key-up", "left"], [40, "move", 10, 20],
//               [41, "touch", 0, "began", 5, 6], [0, "screen", 1280, 720]],
//    "checks": [[29, "9f0c2a41d3b7e685"], [59, "..."]],
//    "claim": {"result": "win", "level": 1, "wave": 0, "coins": 120}}
//
// Frame times are runs of [seconds, count]; inputs are [frame, kind, ...] with frames
// counted from 0; checks are the fight's fingerprints after those frames, in hex. Numbers are the exact floats the run used. Reading trusts nothing:
// the size, every field and its type, the ranges, the order of the inputs and the
// counts are checked, and unknown fields are refused, each with a reason.
class ReplayFile {
public:
    static std::string ToJson(const Replay& replay);
    // Nothing, with the reason in error, when the text is not a well-formed replay.
    static std::optional<Replay> Parse(const std::string& text, std::string& error);
    static std::optional<Replay> Load(const std::string& path, std::string& error);
    // False, with the reason in error, when the file cannot be written.
    static bool Save(const Replay& replay, const std::string& path, std::string& error);
};

} // namespace brawler
