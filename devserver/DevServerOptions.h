#pragma once
// How a DevServer is set up. The defaults are what local play needs: free ports, plain http and ws,
// accounts in memory and made on first login, the client's built-in start-up password.

#include "devserver/ServerLog.h"
#include "devserver/match/MatchSettings.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace morvik::devserver {

struct DevServerOptions {
    uint16_t httpPort = 0; // 0 picks a free port, for each of the three
    uint16_t menuPort = 0;
    uint16_t gamePort = 0;
    // https for the content and wss for the menu, with a certificate made at start. The game server
    // stays ws: the client reaches it by "ws://" + host + ":" + port whatever the menu's scheme.
    bool tls = false;
    std::string startupPassword = "vyrqetnuh";
    std::string socketPassword = "kzlmvoart";
    std::filesystem::path contentDir; // empty: only the start-up record and the sponsor list
    std::filesystem::path artDir;     // the generated pictures, served below /morvik/Art/; empty: none
    // Holds accounts.sqlite and, with tls, ca.pem, cert.pem and key.pem. Empty: accounts in memory.
    std::filesystem::path dataDir;
    std::string minVersion = "0.0.1";
    std::string latestVersion = "0.1.0";
    bool autoCreateAccounts = true;
    int64_t startCoins = 1000;
    int64_t startGems = 50;
    std::chrono::milliseconds findDelay{0};
    MatchSettings match;
    uint32_t seed = 0; // seats, roles, maps and bots, alike in every match; 0 takes random ones
    ServerLog::Sink log;

    // devserver/content of the source tree.
    static std::filesystem::path DefaultContentDir();
    // resources/Art of the source tree.
    static std::filesystem::path DefaultArtDir();
};

} // namespace morvik::devserver
