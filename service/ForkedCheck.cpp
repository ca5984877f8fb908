#include "service/ForkedCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/net/Socket.h"

namespace service {
namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// A verdict's text is short; a child that sends more is not believed.
constexpr std::size_t kLongestVerdict = 64 * 1024;

std::string ToText(const SubmissionVerdict& v) {
    return json{{"accepted", v.accepted}, {"reason", v.reason}, {"endless", v.endless}, {"won", v.won},
                {"level", v.level},       {"wave", v.wave},     {"coins", v.coins}}
        .dump();
}

std::optional<SubmissionVerdict> FromText(const std::string& text) {
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        return SubmissionVerdict{j.at("accepted").get<bool>(), j.at("reason").get<std::string>(),
                                 j.at("endless").get<bool>(),  j.at("won").get<bool>(),
                                 j.at("level").get<int>(),     j.at("wave").get<int>(),
                                 j.at("coins").get<long long>()};
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

SubmissionVerdict Refused(const std::string& reason) {
    SubmissionVerdict verdict;
    verdict.reason = reason;
    return verdict;
}

// Closes the child's copies of the service's sockets and pipes but `keep`: a
// connection the service closes must end for its client at once, and another
// worker's verdict pipe must close when that worker's child ends, not when this one does.
void CloseSocketsAndPipes(int keep) {
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, Closer> folder(::opendir("/proc/self/fd"));
    if (!folder) return;
    std::vector<int> closing;
    while (const dirent* entry = ::readdir(folder.get())) {
        const int fd = std::atoi(entry->d_name);
        struct stat about{};
        if (fd > 2 && fd != keep && fd != ::dirfd(folder.get()) && ::fstat(fd, &about) == 0 &&
            (S_ISSOCK(about.st_mode) || S_ISFIFO(about.st_mode)))
            closing.push_back(fd);
    }
    for (const int fd : closing) ::close(fd);
}

[[noreturn]] void PlayInChild(const SubmissionCheck& check, const std::string& replay, int out) {
    // What the parent had buffered but not yet written is the parent's to write.
    __fpurge(stdout);
    __fpurge(stderr);
    CloseSocketsAndPipes(out);
    std::string text;
    try {
        text = ToText(check(replay));
    } catch (const std::exception&) {
        text = ToText(Refused("the replay cannot be read"));
    }
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(out, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += std::size_t(n);
    }
    // No destructors, no exit handlers: they are the parent's to run.
    ::_exit(0);
}

// What the child writes until it closes its end, nothing when it takes too long.
std::optional<std::string> ReadUntilClosed(const engine::Socket& from, SteadyClock::time_point deadline) {
    std::string text;
    char chunk[4096];
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd polled{from.Fd(), POLLIN, 0};
        const int ready = ::poll(&polled, 1, int(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) return std::nullopt;
        if (ready <= 0) continue;
        const ssize_t n = ::read(from.Fd(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(chunk, std::size_t(n));
        if (text.size() > kLongestVerdict) return std::nullopt;
    }
}

SubmissionVerdict PlayForked(const SubmissionCheck& check, const std::string& replay, std::chrono::milliseconds limit) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw CheckUnavailable("no pipe for the verifier");
    engine::Socket readEnd(ends[0]);
    engine::Socket writeEnd(ends[1]);
    const pid_t child = ::fork();
    if (child < 0) throw CheckUnavailable("no child process for the verifier");
    if (child == 0) PlayInChild(check, replay, writeEnd.Fd());
    writeEnd.Close();
    const auto text = ReadUntilClosed(readEnd, SteadyClock::now() + limit);
    if (!text) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!text) return Refused("the replay takes too long to play back");
    const auto verdict = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? FromText(*text) : std::nullopt;
    return verdict ? *verdict : Refused("the replay cannot be played back");
}

} // namespace

SubmissionCheck ForkedCheck::Wrap(SubmissionCheck check, std::chrono::milliseconds limit, First first) {
    if (first == First::InAChild)
        return [check = std::move(check), limit](const std::string& replay) { return PlayForked(check, replay, limit); };
    auto once = std::make_shared<std::once_flag>();
    return [check = std::move(check), limit, once](const std::string& replay) {
        std::optional<SubmissionVerdict> inHere;
        // The other workers wait until this one is done.
        std::call_once(*once, [&] { inHere = check(replay); });
        return inHere ? *inHere : PlayForked(check, replay, limit);
    };
}

} // namespace service
