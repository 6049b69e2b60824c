#pragma once
// The options of the `morvik` program. Parsing never exits: a bad option is an error value that
// main() prints as one line.

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvik::desktop {

struct Options {
    std::filesystem::path dataDir;
    std::optional<uint64_t> frames;
    bool headless = false;
    int width = 540;
    int height = 960;
    std::filesystem::path screenshot;
    std::filesystem::path dumpTree;
    std::filesystem::path script;
    std::filesystem::path logFile;
    std::string logLevel;
    bool help = false;

    // Loading settings: a config file, then single overrides.
    std::filesystem::path config;
    std::optional<std::string> contentBase;
    std::optional<std::string> sponsorBase;
    std::optional<std::string> startupPassword;
    std::optional<int> store;
    bool debug = false;
    std::optional<std::string> caFile;
};

Result<Options> ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

} // namespace morvik::desktop
