#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's log: one-line texts at three levels, written to every installed sink.
// stderr is a sink by default and shows warnings and errors only unless lowered to
// Info; a file sink writes every line as "<level> <text>".
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    static const char* LevelName(LogLevel level);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStderr(bool on);
    // The least level stderr shows (Warning by default).
    static void SetStderrMinimum(LogLevel minimum);
    // Appends "<level> <text>" lines to a file; false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

// Records every log line while alive; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Number of lines whose text equals text exactly.
    int Count(const std::string& text) const;
    // Number of lines whose text starts with prefix.
    int CountPrefix(const std::string& prefix) const;
    bool Has(const std::string& text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sinkId_ = -1;
};

} // namespace engine
