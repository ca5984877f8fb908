#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#endif
#include <nlohmann/json.hpp>

#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"

namespace engine {
namespace {

// The folder holding the program, empty when the system cannot say.
std::filesystem::path ProgramFolder() {
#ifdef __EMSCRIPTEN__
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
#else
    // As SDL_GetBasePath finds it on Linux, without loading SDL for it.
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
#endif
}

// Where the assets may be, the program's own places first: an installed program
// keeps them in <prefix>/share/brawler/assets beside <prefix>/bin; a build folder
// inside the source tree has them one up, and any build folder has an assets link to
// its source's. Then the working folder, as a developer runs it.
std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> out;
    if (const std::filesystem::path dir = ProgramFolder(); !dir.empty()) {
        out.push_back(dir / ".." / "share" / "brawler" / "assets");
        out.push_back(dir / ".." / "assets");
        out.push_back(dir / "assets");
    }
    out.emplace_back("assets");
    out.emplace_back("../assets");
    return out;
}

std::filesystem::path Find() {
    std::error_code ec;
    // The first existing folder wins, so the order of Candidates is the priority. The canonical
    // form is absolute and has its ".." resolved, so a later change of working folder does not
    // move the root.
    for (const std::filesystem::path& candidate : Candidates())
        if (std::filesystem::is_directory(candidate, ec)) return std::filesystem::weakly_canonical(candidate, ec);
    return {};
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw AssetError(file.string(), "", "cannot be read");
    // One read into one buffer, parsed through a plain character range: the
    // fighter's skeleton is half a megabyte, read at every start.
    const std::streamoff size = in.tellg();
    if (size < 0) throw AssetError(file.string(), "", "cannot be read");
    std::string text(std::size_t(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    text.resize(std::size_t(in.gcount()));
    return text;
}

nlohmann::json ParseFile(const std::filesystem::path& file) { return Resources::ParseJson(ReadFile(file), file.string()); }

} // namespace

nlohmann::json Resources::ParseJson(std::string_view text, const std::string& file) {
    try {
        return nlohmann::json::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for JSON (an out_of_range, not a
        // parse_error) alike.
        throw AssetError(file, "", std::string("is not valid JSON: ") + e.what());
    }
}

struct Resources::State {
    std::filesystem::path root = Find();
};

Resources::State& Resources::S() { return Process::Current().Get<State>(); }

void Resources::SetRoot(const std::filesystem::path& root) { S().root = root; }

const std::filesystem::path& Resources::Root() { return S().root; }

bool Resources::RootFound() {
    std::error_code ec;
    return !S().root.empty() && std::filesystem::is_directory(S().root, ec);
}

std::filesystem::path Resources::PathOf(const std::string& resourcePath, const std::string& extension) {
    return S().root / (resourcePath + extension);
}

bool Resources::Exists(const std::string& resourcePath, const std::string& extension) {
    // Resource paths never climb out of the assets folder.
    if (resourcePath.find("..") != std::string::npos) return false;
    return std::filesystem::is_regular_file(PathOf(resourcePath, extension));
}

std::string Resources::LoadText(const std::string& resourcePath) {
    if (resourcePath.find("..") != std::string::npos)
        throw AssetError(resourcePath, "", "is not a resource path");
    const auto file = PathOf(resourcePath);
    if (!std::filesystem::is_regular_file(file)) throw AssetError(file.string(), "", "does not exist");
    return ReadFile(file);
}

nlohmann::json Resources::LoadJson(const std::string& resourcePath) {
    return ParseJson(LoadText(resourcePath), PathOf(resourcePath).string());
}

std::vector<std::pair<std::string, nlohmann::json>> Resources::LoadFolder(
    const std::string& folder, const std::function<void(const AssetError&)>& onError) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    const auto dir = S().root / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code typeError;
        if (e.is_regular_file(typeError) && e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        try {
            out.emplace_back(folder + "/" + f.stem().string(), ParseFile(f));
        } catch (const AssetError& e) {
            if (onError) onError(e);
            else Log::Error(std::string("Asset skipped: ") + e.what());
        }
    }
    return out;
}

} // namespace engine
