#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace brawler {

// How long a duel's arrow rows are, read from "BWave/<name>". A row holds n arrows
// with MinNumber <= n < MaxNumber (MaxNumber equal to MinNumber gives MinNumber).
// moveSpeed, haveXButton and Health are kept with the asset but no duel reads them:
// a boss's health comes from the level. Assets are shared, read-only, once loaded.
class BWave {
public:
    int MinNumber = 3;
    int MaxNumber = 5;
    float moveSpeed = 0.0f;
    bool haveXButton = false;
    int Health = 80;

    // Loads and checks the asset; throws engine::AssetError naming the file (and the
    // field) when it is missing or malformed.
    static std::shared_ptr<const BWave> Load(const std::string& resourcePath);
    // Reads and checks a parsed asset; absent fields keep their defaults.
    static BWave FromJson(const nlohmann::json& json, const std::string& file);
};

} // namespace brawler
