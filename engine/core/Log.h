#pragma once
// [SECTION] Log
// One process-wide log with levels. The game's own lines can be switched off by configuration
// (SetGameLogEnabled); warnings and errors always pass. Tests capture lines with a sink.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string file;  // source file name without folders
    int line;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, const char* file, int line, std::string text);

    // Debug and Info lines are dropped while the game log is off; Warning and Error always pass.
    // Starts off when the environment has IDLEHERO_GAME_LOG=off (or 0).
    static void SetGameLogEnabled(bool enabled);
    static bool GameLogEnabled();

    // Replaces the output (stderr by default). Pass nullptr to restore stderr. Returns the old sink.
    static Sink SetSink(Sink sink);

    static LogLevel MinLevel();
    static void SetMinLevel(LogLevel level);  // lines below are dropped (default Info)

    template <typename... Args>
    static std::string Concat(Args&&... args) {
        std::ostringstream out;
        (out << ... << std::forward<Args>(args));
        return out.str();
    }
};

// Collects log lines while alive (tests assert on expected errors). Restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment, LogLevel atLeast = LogLevel::Debug) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
    LogLevel previousLevel_;
};

}  // namespace engine

#define IH_LOG(level, ...) ::engine::Log::Write(level, __FILE__, __LINE__, ::engine::Log::Concat(__VA_ARGS__))
#define LOG_DEBUG(...) IH_LOG(::engine::LogLevel::Debug, __VA_ARGS__)
#define LOG_INFO(...) IH_LOG(::engine::LogLevel::Info, __VA_ARGS__)
#define LOG_WARN(...) IH_LOG(::engine::LogLevel::Warning, __VA_ARGS__)
#define LOG_ERROR(...) IH_LOG(::engine::LogLevel::Error, __VA_ARGS__)
