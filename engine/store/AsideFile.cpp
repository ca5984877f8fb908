#include "engine/store/AsideFile.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 2> kSideSuffixes = {"-wal", "-shm"};

bool Taken(const std::string& path) {
    std::error_code ec;
    // symlink_status: a dangling link still occupies the name.
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

std::optional<std::string> AsideFile::Move(const std::string& path, std::string& error) {
    const std::string aside = FreeName(path, Stamp());
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : kSideSuffixes) {
        if (!Taken(path + suffix)) continue;
        // In the folder the main file just moved within, this cannot fail for want
        // of rights; should it fail anyway the side file stays, never deleted.
        std::error_code sideError;
        fs::rename(path + suffix, aside + suffix, sideError);
    }
    return aside;
}

std::string AsideFile::FreeName(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".corrupt-" + stamp;
    auto free = [](const std::string& name) {
        if (Taken(name)) return false;
        for (const char* suffix : kSideSuffixes) {
            if (Taken(name + suffix)) return false;
        }
        return true;
    };
    if (free(base)) return base;
    for (int counter = 2;; ++counter) {
        const std::string name = base + "-" + std::to_string(counter);
        if (free(name)) return name;
    }
}

std::string AsideFile::Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

} // namespace engine
