#pragma once
// What the loading scene's editor would hold, as settings: the content server's and the web host's
// base addresses, the game's web page, the store edition, the debug and reset-login switches and the
// start-up password. Read from a JSON config file and overridden by the command line.

#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace morvik::startup {

struct LoadingSettings {
    std::string contentBase = "http://127.0.0.1:8080";
    std::string sponsorBase = "http://127.0.0.1:8080";
    std::string webPage = "http://127.0.0.1:8080/";
    int market = 0;
    bool debug = false;
    bool resetpass = false;
    // The built-in start-up password lives here, never in a log.
    std::string startupPassword = "vyrqetnuh";
    std::string caFile;

    // The settings the loading scene uses; the host fills them before the scene loads.
    static LoadingSettings& Current();
    // Applies the keys present in a JSON object file ("contentBase", "sponsorBase", "webPage", "market",
    // "debug", "resetpass", "startupPassword", "caFile") over these values.
    Result<void> ReadConfigFile(const std::filesystem::path& file);
};

// Whether an address may carry start-up traffic: https to any host, plain http only to a loopback host
// (127.0.0.0/8, ::1, localhost). The start-up record carries the socket password.
bool IsSafeAddress(std::string_view url);

} // namespace morvik::startup
