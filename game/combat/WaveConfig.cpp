/*
 * Reads a level's wave settings from JSON and checks them before handing them out. Load fetches
 * the asset and passes it to FromJson, which reads each field over its default and then checks the
 * limits on the result, so defaults and file values are judged together.
 */
#include "game/combat/WaveConfig.h"

#include <filesystem>

#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"

namespace brawler {
namespace {

// Counts must be whole numbers: a 1.5 would silently become 1.
int ReadCount(const engine::JsonReader& json, const char* field, int fallback) {
    if (!json.Has(field)) return fallback;
    // The test is on the JSON type, so 3.0 is refused as well as 1.5. Negative whole numbers pass
    // here and are caught by CheckBounds.
    if (!json.Json()[field].is_number_integer()) json.Fail(field, "must be a whole number");
    return json.Get<int>(field);
}

// Together the three checks give 0 <= min <= max <= MAX_PER_KIND, so min needs no upper check of
// its own.
void CheckBounds(const engine::JsonReader& json, const char* minField, int min, const char* maxField, int max) {
    if (min < 0) json.Fail(minField, "must not be negative");
    if (max < min) json.Fail(maxField, std::string("is below ") + minField);
    if (max > WaveConfig::MAX_PER_KIND)
        json.Fail(maxField, "is " + std::to_string(max) + ", above " + std::to_string(WaveConfig::MAX_PER_KIND));
}

} // namespace

std::string WaveConfig::PathOf(int level) {
    return "Waves/Wave" + (level < 10 ? "0" + std::to_string(level) : std::to_string(level));
}

WaveConfig WaveConfig::Load(const std::string& resourcePath) {
    // Errors name the file itself, as a player or a modder finds it on disk.
    return FromJson(engine::Resources::LoadJson(resourcePath), engine::Resources::PathOf(resourcePath).string());
}

WaveConfig WaveConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    const engine::JsonReader reader(json, file);
    if (!json.is_object()) reader.Fail("", "must be an object");
    WaveConfig config;
    // A file that sets only enemy01Min to 6 fails later, since enemy01Max keeps its default of 5.
    config.BaseSpeed = reader.Get<float>("BaseSpeed", config.BaseSpeed);
    config.enemy01Min = ReadCount(reader, "enemy01Min", config.enemy01Min);
    config.enemy01Max = ReadCount(reader, "enemy01Max", config.enemy01Max);
    config.enemy02Min = ReadCount(reader, "enemy02Min", config.enemy02Min);
    config.enemy02Max = ReadCount(reader, "enemy02Max", config.enemy02Max);
    config.enemy03Min = ReadCount(reader, "enemy03Min", config.enemy03Min);
    config.enemy03Max = ReadCount(reader, "enemy03Max", config.enemy03Max);
    config.Max = ReadCount(reader, "Max", config.Max);
    CheckBounds(reader, "enemy01Min", config.enemy01Min, "enemy01Max", config.enemy01Max);
    CheckBounds(reader, "enemy02Min", config.enemy02Min, "enemy02Max", config.enemy02Max);
    CheckBounds(reader, "enemy03Min", config.enemy03Min, "enemy03Max", config.enemy03Max);
    // Only the minimums count, because a kind with min 0 and max 5 may still draw none. Each is at
    // most 30 by now, so the sum cannot overflow.
    if (config.enemy01Min + config.enemy02Min + config.enemy03Min < 1)
        reader.Fail("enemy01Min", "with enemy02Min and enemy03Min allows an empty wave (they must add up to 1 or more)");
    if (config.Max < 1) reader.Fail("Max", "must be at least 1");
    if (config.Max > MAX_WAVES)
        reader.Fail("Max", "is " + std::to_string(config.Max) + ", above " + std::to_string(MAX_WAVES));
    // The stem drops folder and extension: "Waves/Wave07.json" becomes "Wave07".
    config.name = std::filesystem::path(file).stem().string();
    return config;
}

} // namespace brawler
