/*
 * Sends each log line to stderr, to an optional file and to the registered sinks. The settings and
 * sinks sit in one static LogState whose mutex every access takes. Write handles stderr and the
 * file under the lock, then calls a copy of the sinks without it. LogCapture is built on the same
 * sink interface.
 */
#include "engine/core/Log.h"

#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Held in a plain static and not in Process, so sinks and the open file outlast Process::Restart.
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool toStderr = true;
    // Information lines are for the log file and --verbose; a terminal shows trouble only.
    LogLevel stderrMinimum = LogLevel::Warning;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Relies on LogLevel being declared from least to most severe. The threshold applies to
        // stderr alone; the file and the sinks still get the line.
        if (s.toStderr && level >= s.stderrMinimum) std::cerr << LevelName(level) << ' ' << text << '\n';
        if (s.file.is_open()) s.file << LevelName(level) << ' ' << text << '\n' << std::flush;
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that one may log or remove itself.
    for (const auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused, so removing an old id twice cannot hit a newer sink.
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetStderr(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

void Log::SetStderrMinimum(LogLevel minimum) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrMinimum = minimum;
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the previous file goes first. If the new one
    // cannot be opened, file output stays off.
    s.file.close();
    s.file.open(path, std::ios::out | std::ios::app);
    return s.file.is_open();
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

LogCapture::LogCapture() {
    // The sink keeps this object's address, which is why the destructor has to remove it.
    sinkId_ = Log::AddSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_) n += l.text == text ? 1 : 0;
    return n;
}

int LogCapture::CountPrefix(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines_) n += l.text.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

} // namespace engine
