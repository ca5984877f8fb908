#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetError;

// Data assets: JSON files under the assets folder, addressed by resource path
// without extension ("Waves/Wave07" is assets/Waves/Wave07.json). Loading throws
// AssetError naming the file when it is missing or not valid JSON (a number too
// large for JSON included).
class Resources {
public:
    // Defaults to the assets folder found relative to the executable (installed:
    // ../share/brawler/assets; a build directory: ../assets or its own assets link),
    // else ./assets or ../assets; empty when there is none.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Whether the root is an existing folder.
    static bool RootFound();
    static std::filesystem::path PathOf(const std::string& resourcePath, const std::string& extension = ".json");
    static bool Exists(const std::string& resourcePath, const std::string& extension = ".json");
    static nlohmann::json LoadJson(const std::string& resourcePath);
    // The file's text unparsed, for loaders that read it themselves.
    static std::string LoadText(const std::string& resourcePath);
    // Parses text read from file (named in the error when it is not valid JSON).
    static nlohmann::json ParseJson(std::string_view text, const std::string& file);
    // Every .json file of a folder, sorted by file name: (resource path, content).
    // One file that cannot be read or parsed never costs the others: it is left out
    // and onError hears of it (without one, it is logged as an error naming the file).
    static std::vector<std::pair<std::string, nlohmann::json>> LoadFolder(
        const std::string& folder, const std::function<void(const AssetError&)>& onError = {});

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();
};

} // namespace engine
