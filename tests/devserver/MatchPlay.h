#pragma once
// Playing local matches in tests: the server's log kept in a list, a player's lines read up to a
// command, and the match settings of test speed.

#include "devserver/DevServerOptions.h"
#include "net/MessageLine.h"
#include "tests/devserver/TestWsClient.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morvik::devserver::test {

// The server's log lines, written from its threads and read by the test's.
class LogLines {
public:
    ServerLog::Sink Sink() {
        return [lines = m_lines](std::string_view line) {
            std::lock_guard lock(lines->mutex);
            lines->all.emplace_back(line);
        };
    }
    bool Has(std::string_view part) const {
        std::lock_guard lock(m_lines->mutex);
        return std::any_of(m_lines->all.begin(), m_lines->all.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

private:
    struct Shared {
        mutable std::mutex mutex;
        std::vector<std::string> all;
    };
    std::shared_ptr<Shared> m_lines = std::make_shared<Shared>();
};

// Short phases and one millisecond per announced second: a whole match in about a second.
inline MatchSettings TestSpeed() {
    MatchSettings settings;
    for (PhaseLength& length : settings.lengths)
        length.seconds = 6;
    settings.changingSeconds = 1;
    settings.secondLength = std::chrono::milliseconds(1);
    return settings;
}

inline std::vector<std::string> ItemsOf(const std::string& line) {
    return net::Split(line, net::SPL);
}

// Lines up to and including the first that is exactly `line`; empty when it does not come.
inline std::vector<std::string> ReceiveThroughLine(TestWsClient& client, const std::string& line,
                                                   std::chrono::milliseconds timeout = TestWsClient::kWait) {
    std::vector<std::string> lines;
    for (auto next = client.Receive(timeout); next; next = client.Receive(timeout)) {
        lines.push_back(*next);
        if (*next == line)
            return lines;
    }
    return {};
}

} // namespace morvik::devserver::test
