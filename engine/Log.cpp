/*
 * Filters log lines by switch and level, then passes them to the sink or stderr. All settings live
 * in one function-local static, built on first use.
 */
#include "engine/Log.h"

#include <array>
#include <cstdio>

namespace morvik::engine {

namespace {

struct LogState {
    bool enabled = false;
    bool held = false;
    LogLevel minimum = LogLevel::Debug;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr std::array<std::string_view, static_cast<size_t>(LogLevel::Count)> kLevelNames = {
    "debug", "info", "warning", "error"};

} // namespace

void Log::SetEnabled(bool enabled) {
    // While held, a request to switch off still stores true.
    State().enabled = enabled || State().held;
}
void Log::HoldOn(bool held) {
    State().held = held;
    if (held)
        State().enabled = true;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetLevel(LogLevel minimum) {
    State().minimum = minimum;
}
void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

std::string_view Log::LevelName(LogLevel level) {
    // The level indexes the table directly, so LogLevel::Count must not be passed.
    return kLevelNames[static_cast<size_t>(level)];
}

std::string Log::Printable(std::string_view text) {
    std::string out;
    for (char c : text)
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    if (!state.enabled || level < state.minimum)
        return;
    if (state.sink) {
        state.sink(level, text);
        return;
    }
    // Explicit lengths are needed because a string_view need not end in a null.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(text.size()), text.data());
}

} // namespace morvik::engine
