/*
 * Switches the engine log on from two command-line values and takes that back on destruction.
 * Apply holds the log on, then sets the level, then opens the file and installs a sink, while two
 * flags tell the destructor which of these steps happened.
 */
#include "desktop/lib/LogSetup.h"

#include "engine/Log.h"

#include <array>
#include <string_view>
#include <utility>

namespace morvik::desktop {

namespace {

constexpr std::array<std::pair<std::string_view, engine::LogLevel>,
                     static_cast<size_t>(engine::LogLevel::Count)>
    kLevels = {{{"debug", engine::LogLevel::Debug},
                {"info", engine::LogLevel::Info},
                {"warning", engine::LogLevel::Warning},
                {"error", engine::LogLevel::Error}}};

} // namespace

LogSetup::~LogSetup() {
    if (m_held)
        engine::Log::HoldOn(false);
    if (m_sinkSet)
        engine::Log::SetSink({});
}

Result<void> LogSetup::Apply(const Options& options) {
    if (options.logLevel.empty() && options.logFile.empty())
        return {};
    // Held on: the game switches its log off at start-up, which must not silence a log asked for here.
    engine::Log::HoldOn(true);
    // Set before the file is opened, so the destructor ends the hold even after a failed open.
    m_held = true;
    // A name outside the table, an empty one included, leaves the level as it was.
    for (auto& [name, level] : kLevels)
        if (name == options.logLevel)
            engine::Log::SetLevel(level);
    if (options.logFile.empty())
        return {};
    m_file.open(options.logFile, std::ios::app);
    if (!m_file)
        return MakeError("LogSetup: cannot open the log file '" + options.logFile.string() + "'");
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        m_file << '[' << engine::Log::LevelName(level) << "] " << text << '\n';
        // Flushed line by line, so a crash of the process loses none already logged.
        m_file.flush();
    });
    m_sinkSet = true;
    return {};
}

} // namespace morvik::desktop
