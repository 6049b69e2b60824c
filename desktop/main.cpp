// The `morvik` program: the client's host. Until the window exists it runs headless.
#include "desktop/lib/CommandLine.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "net/SceneIndex.h"
#include "scenes/SceneRegistry.h"

#include <cstdio>
#include <fstream>
#include <thread>

using namespace morvik;

int main(int argc, char** argv) {
    auto options = desktop::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "morvik: %s\n", options.error().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::UsageText().c_str(), stdout);
        return 0;
    }
    std::ofstream logFile;
    if (!options->logLevel.empty() || !options->logFile.empty()) {
        engine::Log::SetEnabled(true);
        constexpr std::pair<std::string_view, engine::LogLevel> kLevels[] = {
            {"debug", engine::LogLevel::Debug},
            {"info", engine::LogLevel::Info},
            {"warning", engine::LogLevel::Warning},
            {"error", engine::LogLevel::Error}};
        for (auto& [name, level] : kLevels)
            if (name == options->logLevel)
                engine::Log::SetLevel(level);
        if (!options->logFile.empty()) {
            logFile.open(options->logFile, std::ios::app);
            engine::Log::SetSink([&logFile](engine::LogLevel level, std::string_view text) {
                logFile << '[' << engine::Log::LevelName(level) << "] " << text << '\n';
                logFile.flush();
            });
        }
    }

    engine::Engine engine;
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(static_cast<int>(net::SceneIndex::Loading));
    uint64_t frames = options->frames.value_or(60);
    for (uint64_t i = 0; i < frames; ++i) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::printf("morvik: ran %llu frames headless, scene %d (%s)\n", static_cast<unsigned long long>(frames),
                engine::SceneManager::GetActiveScene().buildIndex(),
                engine::SceneManager::GetActiveScene().name().c_str());
    return 0;
}
