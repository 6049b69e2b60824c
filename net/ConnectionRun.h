#pragma once
// ConnectionRun: what one connection attempt of the game link keeps while it runs. A new attempt starts
// from a fresh one. The dispatch of the received commands reads and writes it through CSvLink::run().

#include "net/CheckList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvik::net {

struct ConnectionRun {
    // This attempt rejoins a running match; the first "PhaseChanged" clears it.
    bool isReconnecting = false;
    // At least one message arrived on this attempt: from then on a socket error is a lost connection,
    // not a reason to try again.
    bool isGameCreated = false;
    // The last line decoded on this attempt, for the error report.
    std::string lastLine;
    CheckList firstChecks;  // of the last "Checks1"
    CheckList secondChecks; // of the last "Checks2"
    // Accused players named during the replay, oldest first.
    std::vector<int32_t> storedJudgements;
    // The phase of the last "PhaseChanged" or "PhaseChanging"; -1 before any.
    int32_t lastPhase = -1;
};

} // namespace morvik::net
