/*
 * Turns a list of pending changes into a JSON array on disk and back, keeping no state between
 * calls. Write puts the whole list in a ".tmp" sibling and renames it over the journal, so an
 * interrupted run leaves either the old list or the new one. Read passes each entry through
 * FromJson and returns those that hold up; a file with anything unreadable in it is moved aside
 * first.
 */
#include "game/core/PendingJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/AsideFile.h"

namespace brawler {
namespace {

namespace fs = std::filesystem;

// A journal is a handful of entries; anything far larger is not one of ours.
constexpr std::uintmax_t kLargestJournal = 1 << 20;

// The folder's own entry must reach the disk too, or a rename can be lost with power.
void SyncFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// write may take only part of the text, so done advances by what was taken and the loop goes on
// from there; a call interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

std::optional<PendingChange> FromJson(const nlohmann::json& j) {
    // The key is what Wallet::Apply marks as used, so an entry without one could not be held to a
    // single payment.
    if (!j.is_object() || !j.contains("key") || !j["key"].is_string() || j["key"].get<std::string>().empty())
        return std::nullopt;
    const auto number = [&j](const char* name) { return j.contains(name) && j[name].is_number_integer(); };
    if (!number("coins") || !number("won")) return std::nullopt;
    PendingChange change;
    change.key = j["key"].get<std::string>();
    // Negative coins become 0. The level is clamped before the cast so that it fits an int: -3
    // reads as 0, which Wallet::Apply takes as no level won.
    change.coins = std::max<std::int64_t>(j["coins"].get<std::int64_t>(), 0);
    change.wonLevel = int(std::clamp<std::int64_t>(j["won"].get<std::int64_t>(), 0, 1 << 20));
    return change;
}

void KeepAside(const std::string& path, const std::string& why) {
    std::string error;
    const std::optional<std::string> aside = engine::AsideFile::Move(path, error);
    engine::Log::Error("Pending changes in " + path + " cannot be read (" + why + ")" +
                       (aside ? "; kept aside as " + *aside : "; left where it is (" + error + ")"));
}

} // namespace

std::string PendingJournal::PathFor(const std::string& savePath) { return savePath + ".pending"; }

std::vector<PendingChange> PendingJournal::Read(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    // file_size reports a failure as the largest possible value, so a file whose size cannot be
    // read is also moved aside.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kLargestJournal) {
        KeepAside(path, "not a journal file");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad or empty text gives a discarded value, tested
    // below.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        KeepAside(path, "not a list of changes");
        return {};
    }
    std::vector<PendingChange> changes;
    bool skipped = false;
    for (const nlohmann::json& entry : j) {
        if (std::optional<PendingChange> change = FromJson(entry)) changes.push_back(std::move(*change));
        else skipped = true;
    }
    // The readable ones are taken in (and journaled again by their taker); the file
    // as it was stays beside the save.
    if (skipped) KeepAside(path, "some of its entries are not changes");
    return changes;
}

bool PendingJournal::Write(const std::string& path, const std::vector<PendingChange>& changes) {
    // Removing a file that is not there sets no error, so an empty list succeeds either way.
    if (changes.empty()) {
        std::error_code ec;
        fs::remove(path, ec);
        SyncFolder(path);
        return !ec;
    }
    nlohmann::json j = nlohmann::json::array();
    // A change's alongside is a function and cannot be stored; after a restart only key, coins and
    // level remain.
    for (const PendingChange& c : changes) j.push_back({{"key", c.key}, {"coins", c.coins}, {"won", c.wonLevel}});
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The data must be on the disk before the rename, or a power loss could leave the journal's
    // name on incomplete contents.
    bool written = fd >= 0 && WriteAll(fd, j.dump() + "\n") && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    int writeError = errno;
    if (fd >= 0) ::close(fd);
    if (written) {
        written = ::rename(temporary.c_str(), path.c_str()) == 0;
        writeError = errno;
    }
    if (!written) {
        engine::Log::Error("Pending changes cannot be written to " + path + " (" + std::strerror(writeError) + ")");
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

} // namespace brawler
