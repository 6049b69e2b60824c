#pragma once
// Switches the engine log on into a list for the test's lifetime, then off again. Held on, so the game's
// start-up switch does not silence it.

#include "engine/Log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace morvik::test {

class LogCapture {
public:
    LogCapture() {
        engine::Log::HoldOn(true);
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text) { m_lines.emplace_back(level, text); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        engine::Log::SetSink({});
        engine::Log::HoldOn(false);
        engine::Log::SetEnabled(false);
    }

    bool Has(engine::LogLevel level, std::string_view part) const {
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const auto& line) {
            return line.first == level && line.second.find(part) != std::string::npos;
        });
    }
    const std::vector<std::pair<engine::LogLevel, std::string>>& lines() const { return m_lines; }
    size_t Count(engine::LogLevel level) const {
        return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(),
                                                 [&](const auto& line) { return line.first == level; }));
    }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> m_lines;
};

} // namespace morvik::test
