#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace brawler {

// The size of a crowd level's waves, read from "Waves/Wave<nn>". Each wave draws
// its count of every kind in [min, max) (max exclusive; max equal to min gives min);
// the level is Max waves long. BaseSpeed is kept in the asset but the waves' speed
// comes from the level and wave numbers. A valid asset gives every wave at least one
// enemy (the three mins add up to 1 or more) and no max below its min, and stays
// within what a street can hold: at most MAX_PER_KIND of each kind in a wave (so at
// most three times that in one wave) and at most MAX_WAVES waves a level.
class WaveConfig {
public:
    static constexpr int MAX_PER_KIND = 30;
    static constexpr int MAX_WAVES = 50;

    float BaseSpeed = 15.0f;
    int enemy01Min = 3;
    int enemy01Max = 5;
    int enemy02Min = 0;
    int enemy02Max = 0;
    int enemy03Min = 0;
    int enemy03Max = 0;
    int Max = 6;

    // The asset's name ("Wave07"), for the log.
    std::string name;

    // "Waves/Wave07" for level 7, "Waves/Wave12" for 12.
    static std::string PathOf(int level);
    // Loads and checks the asset; throws engine::AssetError naming the file (and the
    // field) when it is missing, malformed, or allows an empty wave.
    static WaveConfig Load(const std::string& resourcePath);
    // Reads and checks a parsed asset; file names it in errors. Absent fields keep
    // their defaults.
    static WaveConfig FromJson(const nlohmann::json& json, const std::string& file);
};

} // namespace brawler
