#pragma once
// The match scene joined to its scripted game server, with the commands the link sent after the join
// (keep-alive left out) and the seat records of an "InfoList".
#include "tests/scenes/MatchPhaseFixture.h"

#include <chrono>
#include <string>
#include <vector>

namespace morvik::test {

inline std::string SeatRecord(std::string id, std::string name) {
    return net::JoinRecord({std::move(id), std::move(name), "1", "1", "1", "1"});
}

struct MatchSentFixture : MatchPhaseFixture {
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (auto& line : peer->Lines(connection))
            if (line.rfind("Ping", 0) != 0 && line.rfind("Connect2Game", 0) != 0 &&
                line.rfind("SetUserID", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // Waits until the peer has `n` commands, then returns them.
    std::vector<std::string> SentAtLeast(size_t n) {
        h.RunUntil([&] { return Sent().size() >= n; }, std::chrono::seconds(5));
        return Sent();
    }
};

} // namespace morvik::test
