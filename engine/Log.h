#pragma once
// The engine log: levels and one sink. Off until switched on (the game starts with logging off).
// Never hand it a password, a key or a line that carries a credential.
// Main thread only, like the rest of the engine.

#include <functional>
#include <string>
#include <string_view>

namespace morvik::engine {

enum class LogLevel { Debug, Info, Warning, Error, Count };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetEnabled(bool enabled);
    // The host's own choice (a log asked for on its command line) outranks the game's start-up switch:
    // while held, SetEnabled(false) leaves the log on.
    static void HoldOn(bool held);
    static bool IsEnabled();
    static void SetLevel(LogLevel minimum);
    // Replaces the sink; an empty sink restores the default (stderr).
    static void SetSink(Sink sink);

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    static std::string_view LevelName(LogLevel level);
    // A text from outside (a server's file name, an error it sent) with control characters as "?", so
    // it cannot break or forge log lines.
    static std::string Printable(std::string_view text);
};

} // namespace morvik::engine
