/*
 * Filters log lines by level and hands each one that passes either to the installed sink or to
 * stderr, never to both. The sink and the filters live in one shared state, which LogCapture
 * changes for its lifetime and puts back in its destructor. Captures must therefore nest, with the
 * last one made destroyed first.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// IDLEHERO_GAME_LOG=off in the environment switches the game's own lines off from the start.
bool GameLogDefault() {
    // Only the exact strings "off" and "0" count; an unset variable or any other text, "OFF"
    // included, leaves the lines on.
    const char* value = std::getenv("IDLEHERO_GAME_LOG");
    return !(value && (std::strcmp(value, "off") == 0 || std::strcmp(value, "0") == 0));
}

struct LogState {
    Log::Sink sink;
    bool gameLogEnabled = GameLogDefault();
    LogLevel minLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, const char* file, int line, std::string text) {
    LogState& state = State();
    if (level < state.minLevel) return;
    // The switch silences Debug and Info only; warnings and errors depend on minLevel alone.
    if (level < LogLevel::Warning && !state.gameLogEnabled) return;
    LogLine entry{level, BaseName(file ? file : ""), line, std::move(text)};
    if (state.sink) {
        state.sink(entry);
        return;
    }
    std::fprintf(stderr, "[%s] %s:%d: %s\n", LevelName(level), entry.file.c_str(), line, entry.text.c_str());
}

void Log::SetGameLogEnabled(bool enabled) { State().gameLogEnabled = enabled; }
bool Log::GameLogEnabled() { return State().gameLogEnabled; }

Log::Sink Log::SetSink(Sink sink) {
    // The old sink goes back to the caller, which is how LogCapture can reinstall it later.
    Sink old = std::move(State().sink);
    State().sink = std::move(sink);
    return old;
}

LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }

LogCapture::LogCapture() : previousLevel_(Log::MinLevel()) {
    // Lets Debug lines reach the capture, but the game log switch still applies: while it is off,
    // only warnings and errors are recorded.
    Log::SetMinLevel(LogLevel::Debug);
    // The sink holds this object's address, so the capture has to stay in place until its
    // destructor takes the sink out.
    previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetMinLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view fragment, LogLevel atLeast) const {
    for (const LogLine& line : lines_) {
        if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
