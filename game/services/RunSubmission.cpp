/*
 * Builds the JSON body of a submission and the random id that marks it.
 */
#include "game/services/RunSubmission.h"

#include <random>

#include <nlohmann/json.hpp>

namespace brawler {

std::string RunSubmission::Body() const {
    // With exceptions off, an empty or broken replay parses to a discarded value, which is not an
    // object, so the claim is built instead.
    nlohmann::json body = nlohmann::json::parse(replay, nullptr, false);
    if (!body.is_object()) {
        body = nlohmann::json::object();
        body["claim"] = {{"result", result}, {"level", level}, {"wave", wave}, {"coins", coins}};
        body["scene"] = mode == "endless" ? "Endless" : "GamePlay";
    }
    // Set last, so it replaces any id the replay carries.
    body["id"] = id;
    return body.dump();
}

std::string RunSubmission::NewId() {
    // Made once per result, so the device's entropy source is asked directly.
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 24; ++i) id += "0123456789abcdef"[digit(entropy)];
    return id;
}

} // namespace brawler
