// Runs the real `morvik` program, as scripts and people do.
#include "platform/ImageCodec.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using morvik::test::TempDir;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `prefix` runs before the program (xvfb-run); `timeout` makes sure no run outlives the test.
Outcome RunMorvik(const TempDir& dir, const std::vector<std::string>& prefix,
                  const std::vector<std::string>& args) {
    std::string command = "timeout -k 5 60";
    for (const auto& part : prefix)
        command += " " + Quote(part);
    command += " " + Quote(MORVIK_PROGRAM);
    for (const auto& arg : args)
        command += " " + Quote(arg);
    command += " >" + Quote((dir / "out.txt").string()) + " 2>" + Quote((dir / "err.txt").string());
    int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = ReadFile(dir / "out.txt");
    outcome.err = ReadFile(dir / "err.txt");
    return outcome;
}

morvik::Result<morvik::platform::DecodedImage> DecodeFile(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    return morvik::platform::DecodeImage(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool HaveXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(MorvikProgram, OpensAWindowUnderXvfbAndWritesItsScreenshot) {
    if (!HaveXvfbRun())
        GTEST_SKIP() << "xvfb-run is missing: scripts/install-deps installs it";
    TempDir dir;
    auto shot = dir / "window.png";
    // The system's windowing libraries (D-Bus, GIO, Mesa) leak when a real window opens, and the full
    // stacks needed to tell their leaks from ours deadlock inside Mesa's JIT; so this one child runs
    // without the leak check. The headless runs below keep it.
    Outcome run = RunMorvik(dir, {"env", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a"},
                            {"--frames", "3", "--size", "270x480", "--screenshot", shot.string(), "--data",
                             (dir / "data").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    auto picture = DecodeFile(shot);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 270);
    EXPECT_EQ(picture->height, 480);
}

TEST(MorvikProgram, HeadlessRunWritesTheTreeThePictureAndItsSettings) {
    TempDir dir;
    Outcome run = RunMorvik(dir, {},
                            {"--headless", "--frames", "2", "--screenshot", (dir / "s.png").string(),
                             "--dump-tree", (dir / "tree.json").string(), "--data", (dir / "data").string()});
    ASSERT_EQ(run.status, 0) << run.err;

    auto tree = nlohmann::json::parse(ReadFile(dir / "tree.json"), nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_EQ(tree.at("scene").at("name"), "Loading");
    EXPECT_EQ(tree.at("frame"), 2);
    EXPECT_TRUE(tree.at("objects").is_array());

    auto picture = DecodeFile(dir / "s.png");
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 540) << "a portrait phone shape by default";
    EXPECT_EQ(picture->height, 960);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite"));
}

TEST(MorvikProgram, BadOptionsExitWithOneLineAndHelpListsTheOptions) {
    TempDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frames", "x"}, {"--bogus"}, {"--headless", "--screenshot"}}) {
        Outcome run = RunMorvik(dir, {}, args);
        EXPECT_NE(run.status, 0) << args[0];
        EXPECT_EQ(run.err.rfind("morvik: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    Outcome unwritable = RunMorvik(dir, {},
                                   {"--headless", "--frames", "1", "--data", (dir / "data").string(),
                                    "--dump-tree", (dir / "no" / "such" / "tree.json").string()});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("TreeDump: "), std::string::npos) << unwritable.err;

    Outcome help = RunMorvik(dir, {}, {"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--size", "--headless", "--frames", "--screenshot", "--dump-tree", "--data"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

} // namespace
