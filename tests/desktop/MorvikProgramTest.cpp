// Runs the real `morvik` program, as scripts and people do.
#include "tests/desktop/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using morvik::test::DecodeFile;
using morvik::test::Outcome;
using morvik::test::ReadFile;
using morvik::test::RunMorvik;
using morvik::test::TempDir;

// The shell's own lookup returns 0 when it finds the command. Its output is thrown away to keep
// the test log short.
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
    // The picture must have the very size asked for with --size, here 270 by 480.
    EXPECT_EQ(picture->width, 270);
    EXPECT_EQ(picture->height, 480);
}

TEST(MorvikProgram, HeadlessRunWritesTheTreeThePictureAndItsSettings) {
    TempDir dir;
    // Needs no wrapper command, since a headless run opens no window. The outputs all go into the
    // temporary folder.
    Outcome run = RunMorvik(dir, {},
                            {"--headless", "--frames", "2", "--screenshot", (dir / "s.png").string(),
                             "--dump-tree", (dir / "tree.json").string(), "--data", (dir / "data").string()});
    ASSERT_EQ(run.status, 0) << run.err;

    // Parses with exceptions off: a broken file gives a discarded value, which fails the assertion
    // below instead of throwing out of the test.
    auto tree = nlohmann::json::parse(ReadFile(dir / "tree.json"), nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_EQ(tree.at("scene").at("name"), "Loading");
    // Matches --frames 2, so the tree was written after the last frame asked for.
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
    // Three kinds of mistake: a value that is not a number, an unknown option, and an option whose
    // value is missing at the end of the line.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frames", "x"}, {"--bogus"}, {"--headless", "--screenshot"}}) {
        Outcome run = RunMorvik(dir, {}, args);
        EXPECT_NE(run.status, 0) << args[0];
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the program's name.
        EXPECT_EQ(run.err.rfind("morvik: ", 0), 0u) << run.err;
        // Exactly one line break means one line of message, with no usage text or trace after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The options are valid here, but the folder for the tree does not exist. The run therefore
    // fails when it writes, and the message names the part that failed.
    Outcome unwritable = RunMorvik(dir, {},
                                   {"--headless", "--frames", "1", "--data", (dir / "data").string(),
                                    "--dump-tree", (dir / "no" / "such" / "tree.json").string()});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("TreeDump: "), std::string::npos) << unwritable.err;

    Outcome help = RunMorvik(dir, {}, {"--help"});
    EXPECT_EQ(help.status, 0);
    // Help goes to standard output, unlike the errors above, which are read from standard error.
    for (const char* option : {"--size", "--headless", "--frames", "--screenshot", "--dump-tree", "--data"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

} // namespace
