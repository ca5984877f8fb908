/*
 * Turns a JSON asset into a checked, shared BWave. Load fetches the document and hands it to
 * FromJson, which passes the path on to the reader for its error messages.
 */
#include "game/boss/BWave.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"

namespace brawler {

std::shared_ptr<const BWave> BWave::Load(const std::string& resourcePath) {
    return std::make_shared<const BWave>(FromJson(engine::Resources::LoadJson(resourcePath), resourcePath));
}

BWave BWave::FromJson(const nlohmann::json& json, const std::string& file) {
    const engine::JsonReader reader(json, file);
    if (!json.is_object()) reader.Fail("", "must be an object");
    BWave wave;
    wave.MinNumber = reader.Get<int>("MinNumber", wave.MinNumber);
    wave.MaxNumber = reader.Get<int>("MaxNumber", wave.MaxNumber);
    wave.moveSpeed = reader.Get<float>("moveSpeed", wave.moveSpeed);
    wave.haveXButton = reader.Get<bool>("haveXButton", wave.haveXButton);
    wave.Health = reader.Get<int>("Health", wave.Health);
    // A row needs at least one arrow to be matched at all.
    if (wave.MinNumber < 1) reader.Fail("MinNumber", "must be at least 1");
    // Defaults take part in this check: an asset giving only MinNumber 6 fails against the default
    // MaxNumber of 5.
    if (wave.MaxNumber < wave.MinNumber) reader.Fail("MaxNumber", "is below MinNumber");
    return wave;
}

} // namespace brawler
