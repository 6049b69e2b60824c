/*
 * Checks the static screen state: the safe area mirrors the size until one is set explicitly, and
 * a resolution request is only stored. The fixture resets this shared state before and after each
 * test.
 */
#include "engine/Screen.h"

#include <gtest/gtest.h>

using namespace morvik::engine;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SafeAreaFollowsTheSizeUntilTheHostSetsOne) {
    EXPECT_EQ(Screen::dpi(), 160.0f);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));

    Screen::SetSafeArea(Rect{0, 60, 1080, 1800});
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 1800}));
}

TEST_F(ScreenTest, SetResolutionIsARequestForTheHost) {
    EXPECT_FALSE(Screen::requestedResolution());
    Screen::SetResolution(1280, 720, true);
    EXPECT_EQ(Screen::requestedResolution(), (Screen::Resolution{1280, 720, true}));
    // 540 is the width that Reset leaves; applying the request at once would give 1280.
    EXPECT_EQ(Screen::width(), 540);
}

} // namespace
