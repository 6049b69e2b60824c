/*
 * Checks ParseCommandLine purely by what it returns: the option values when the arguments are
 * good, the error text when they are not.
 */
#include "desktop/lib/CommandLine.h"

#include <gtest/gtest.h>

using namespace morvik::desktop;

TEST(CommandLine, AcceptsTheOptionsInBothForms) {
    // All the ways to pass a value: --data and --size take the next argument, --frames has it
    // after the equals sign, and --headless takes none.
    auto o = ParseCommandLine({"--data", "/tmp/d", "--frames=5", "--headless", "--size", "720x1280"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->frames, 5u);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
}

TEST(CommandLine, RefusesBadOptionsWithOneLineReasons) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // "12x" shows that a number must fill the whole value, and "-1" that a leading dash is still
    // read as the value of --frames. "0x10" has the right shape but a width of 0.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "12x"}, "whole number"},
        {{"--frames", "-1"}, "whole number"},
        {{"--size", "720"}, "WxH"},
        {{"--size", "0x10"}, "WxH"},
        {{"--log-level", "loud"}, "unknown log level"},
    };
    for (auto& c : cases) {
        auto o = ParseCommandLine(c.args);
        // Stops at the first case that is accepted, since there is no error text to read then.
        ASSERT_FALSE(o) << c.args[0];
        EXPECT_NE(o.error().find(c.fragment), std::string::npos) << o.error();
        EXPECT_EQ(o.error().find('\n'), std::string::npos);
    }
}

TEST(CommandLine, LoadingSettingsOptions) {
    auto o =
        ParseCommandLine({"--content-base", "http://127.0.0.1:8080/", "--sponsor-base=https://h", "--store",
                          "2", "--debug", "--startup-password", "pw", "--ca-file", "/tmp/ca.pem"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_EQ(o->contentBase, "http://127.0.0.1:8080") << "no trailing slash before the paths";
    EXPECT_EQ(o->sponsorBase, "https://h");
    EXPECT_EQ(o->store, 2);
    EXPECT_TRUE(o->debug);
    EXPECT_EQ(o->startupPassword, "pw");
    EXPECT_EQ(o->caFile, "/tmp/ca.pem");
    // The other side of the bases above: http and https are taken, another scheme is refused, and
    // a store must be a number.
    EXPECT_FALSE(ParseCommandLine({"--content-base", "ftp://x"}));
    EXPECT_FALSE(ParseCommandLine({"--store", "many"}));
}
