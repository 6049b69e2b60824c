/*
 * Feeds argument lists to the command line parser and checks the result, which is either filled-in
 * server options or an error text. The first test covers values that land in their fields and the
 * defaults left by an empty list. The second walks a table of rejected lists and matches the
 * reason given for each. A new option needs a value in the first test and its limits in the table.
 */
#include "devserver/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace morvik::devserver {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(DevServerCommandLineTest, EveryOptionLandsInTheServerOptions) {
    // The list mixes the two accepted spellings, a value as the next argument and a value after an
    // equals sign, so both paths through the parser are used. It includes --data because --tls is
    // refused without it.
    const auto parsed = CommandLine::Parse({"--http-port",
                                            "8080",
                                            "--menu-port=8081",
                                            "--game-port",
                                            "0",
                                            "--data",
                                            "/tmp/d",
                                            "--content",
                                            "/tmp/c",
                                            "--startup-password",
                                            "a b",
                                            "--socket-password=s",
                                            "--tls",
                                            "--seats",
                                            "3",
                                            "--seed=42",
                                            "--speed",
                                            "0.05",
                                            "--bot-voice",
                                            "--end-seconds=40"});
    ASSERT_TRUE(parsed) << parsed.error();
    const DevServerOptions& o = parsed->server;
    EXPECT_EQ(o.httpPort, 8080);
    EXPECT_EQ(o.menuPort, 8081);
    EXPECT_EQ(o.gamePort, 0);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/tmp/c");
    EXPECT_EQ(o.startupPassword, "a b");
    EXPECT_EQ(o.socketPassword, "s");
    EXPECT_TRUE(o.tls);
    EXPECT_EQ(o.match.seats, 3);
    EXPECT_EQ(o.match.SecondsOf(Phase::kEnd), 40);
    EXPECT_EQ(o.seed, 42u);
    // The speed is the length of one match second, given in seconds: 0.05 becomes 50 milliseconds.
    EXPECT_EQ(o.match.secondLength, std::chrono::milliseconds(50));
    EXPECT_TRUE(o.match.botVoiceAtStart);
    EXPECT_FALSE(parsed->help);

    const auto defaults = CommandLine::Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->server.contentDir, DevServerOptions::DefaultContentDir());
    // ContentServerTest decrypts the startup record with this same literal, so a change here has
    // to be made there too.
    EXPECT_EQ(defaults->server.startupPassword, "vyrqetnuh");
    EXPECT_TRUE(defaults->server.dataDir.empty());
    EXPECT_GT(defaults->server.findDelay.count(), 0);
    EXPECT_FALSE(defaults->server.match.botVoiceAtStart);
}

TEST(DevServerCommandLineTest, BadOptionsSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Most number rows sit just outside a limit, such as 65536 for a port or 0 and 13 for the
    // seats. Others are text that only begins as a number, like 12ab, or nan, which compares false
    // with both ends of a range and so slips past a plain "too small or too large" test.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--http-port"}, "--http-port needs a value"},
        {{"--http-port", "65536"}, "from 0 to 65535"},
        {{"--menu-port", "12ab"}, "from 0 to 65535"},
        {{"--game-port", ""}, "from 0 to 65535"},
        {{"--data", ""}, "--data needs a value"},
        {{"--tls=yes"}, "--tls takes no value"},
        {{"--tls"}, "--tls needs --data"},
        {{"--seats", "0"}, "from 1 to 12"},
        {{"--seats", "13"}, "from 1 to 12"},
        {{"--end-seconds", "0"}, "from 1 to 600"},
        {{"--seed", "-1"}, "from 0 to 4294967295"},
        {{"--speed", "0"}, "from 0.001 to 10"},
        {{"--speed", "fast"}, "from 0.001 to 10"},
        {{"--speed", "nan"}, "from 0.001 to 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const auto parsed = CommandLine::Parse(c.args);
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.error(), StartsWith("CommandLine: "));
        // Only a part of the message is matched, so its wording may change around the reason, but
        // the limits in it must stay in step with the parser.
        EXPECT_THAT(parsed.error(), HasSubstr(c.reason));
    }
    EXPECT_THAT(CommandLine::Usage(), HasSubstr("--socket-password"));
}

} // namespace
} // namespace morvik::devserver
