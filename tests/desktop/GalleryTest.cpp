// The gallery's scripts, each its own test, run headless by the real program against the local server
// set up as scripts/gallery sets it up: each must pass, screen checks included, and write its pictures.
// Then the ways a script fails, each one line.
#include "desktop/lib/ScriptStep.h"
#include "devserver/CommandLine.h"
#include "devserver/DevServer.h"
#include "tests/desktop/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace morvik;
using test::Outcome;
using test::TempDir;

std::filesystem::path GalleryDir() {
    return std::filesystem::path(MORVIK_TEST_DATA_DIR).parent_path().parent_path() / "desktop" / "gallery";
}

std::vector<std::filesystem::path> GalleryScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(GalleryDir()))
        if (entry.path().extension() == ".json")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// The server program's options of the gallery: its lines but blank ones and comments.
std::vector<std::string> ServerArguments() {
    std::ifstream in(GalleryDir() / "server-options");
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            args.push_back(line);
    return args;
}

// Long enough for the road of a whole match in the slowest checked build, within the suite's own limit.
constexpr std::chrono::seconds kScriptLimit{240};

struct Gallery : ::testing::Test {
    void SetUp() override {
        // The program's local server with the gallery's options: its search delay, content and art too.
        auto options = devserver::CommandLine::Parse(ServerArguments());
        ASSERT_TRUE(options) << options.error();
        auto started = devserver::DevServer::Start(options->server);
        ASSERT_TRUE(started) << started.error();
        server = std::move(started).value();
    }
    Outcome Run(const TempDir& dir, const std::filesystem::path& script) {
        return test::RunMorvik(dir, {},
                               {"--headless", "--script", script.string(), "--data", (dir / "data").string(),
                                "--content-base", server->BaseUrl(), "--sponsor-base", server->BaseUrl()},
                               kScriptLimit);
    }
    static void ExpectOneLine(const Outcome& run, std::string_view start) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }

    std::unique_ptr<devserver::DevServer> server;
};

// One case a script, so each has its own time limit and the scripts can run side by side.
struct GalleryScript : Gallery, ::testing::WithParamInterface<std::filesystem::path> {};

TEST_P(GalleryScript, WalksItsScreensAndPassesTheScreenChecks) {
    const std::filesystem::path& script = GetParam();
    auto steps = desktop::LoadScript(script);
    ASSERT_TRUE(steps) << steps.error();
    TempDir dir;
    Outcome run = Run(dir, script);
    ASSERT_EQ(run.status, 0) << script << ": " << run.err;
    for (const auto& step : *steps) {
        if (step.verb != desktop::ScriptVerb::Screenshot)
            continue;
        auto picture = test::DecodeFile(dir / step.subject);
        ASSERT_TRUE(picture) << script << ": " << step.subject << ": " << picture.error();
        EXPECT_EQ(picture->width, 540);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryScript, ::testing::ValuesIn(GalleryScripts()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(GalleryScripts, TheFolderHasScripts) {
    EXPECT_FALSE(GalleryScripts().empty()) << GalleryDir();
}

TEST_F(Gallery, AWaitForATextThatNeverComesFailsAtItsTimeoutSayingWhatWasShown) {
    TempDir dir;
    auto script = dir.Write("never.json", R"([
        {"waitFor": "Canvas/img_Loading_back/img_Loading"},
        {"waitForText": "never shown", "timeout": 0.5}])");
    Outcome run = Run(dir, script);
    ExpectOneLine(run,
                  R"(morvik: script step 2 (waitForText): waited 0.5 s for a text "never shown"; scene )");

    // A run cut short by --frames has not played its script.
    Outcome cut = test::RunMorvik(dir, {},
                                  {"--headless", "--frames", "5", "--script", script.string(), "--data",
                                   (dir / "data").string(), "--content-base", server->BaseUrl()});
    ExpectOneLine(cut, "morvik: script step 2 (waitForText): the run ended first, after 5 frames");
}

TEST_F(Gallery, AScriptThatDoesNotParseOrCannotBeReadIsOneLine) {
    TempDir dir;
    ExpectOneLine(Run(dir, dir.Write("broken.json", R"([{"click": "Canvas/a"},)")),
                  "morvik: script: not valid JSON: ");
    ExpectOneLine(Run(dir, dir.Write("verb.json", R"([{"tap": "Canvas/a"}])")),
                  "morvik: script: step 1 has no verb");
    ExpectOneLine(Run(dir, dir / "missing.json"), "morvik: script: cannot read ");
}

} // namespace
