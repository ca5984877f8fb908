#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/AssetError.h"

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        for (const char* candidate : {"assets", "../assets", BRAWLER_SOURCE_ASSETS})
            if (std::filesystem::is_directory(candidate)) return std::filesystem::path(candidate);
        return std::filesystem::path(BRAWLER_SOURCE_ASSETS);
    }();
    return root;
}

nlohmann::json ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw AssetError(file.string(), "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(file.string(), "", std::string("is not valid JSON: ") + e.what());
    }
}

} // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

const std::filesystem::path& Resources::Root() { return RootPath(); }

std::filesystem::path Resources::PathOf(const std::string& resourcePath, const std::string& extension) {
    return RootPath() / (resourcePath + extension);
}

bool Resources::Exists(const std::string& resourcePath, const std::string& extension) {
    // Resource paths never climb out of the assets folder.
    if (resourcePath.find("..") != std::string::npos) return false;
    return std::filesystem::is_regular_file(PathOf(resourcePath, extension));
}

nlohmann::json Resources::LoadJson(const std::string& resourcePath) {
    if (resourcePath.find("..") != std::string::npos)
        throw AssetError(resourcePath, "", "is not a resource path");
    const auto file = PathOf(resourcePath);
    if (!std::filesystem::is_regular_file(file)) throw AssetError(file.string(), "", "does not exist");
    return ParseFile(file);
}

std::vector<std::pair<std::string, nlohmann::json>> Resources::LoadFolder(const std::string& folder) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    const auto dir = RootPath() / folder;
    if (!std::filesystem::is_directory(dir)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) out.emplace_back(folder + "/" + f.stem().string(), ParseFile(f));
    return out;
}

} // namespace engine
