// Random and cut-short lines from a seeded generator: neither server may crash or drop the connection,
// and both still answer afterwards.
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace morvik::devserver::test {
namespace {

using net::Join;

// Every command either server handles, and a few it does not; "Ping" is left out so that the last
// "Pong" can only answer the ping sent after the storm.
constexpr std::array<std::string_view, 14> kCommands = {
    "Login",    "LoginWithUserID", "SmartLogin", "CanIPlay", "Find",     "FindRoom",          "CancelFinding",
    "Purchase", "Connect2Game",    "Reconnect",  "DCME",     "ShopInfo", "ClientErrorReport", "SetUserID",
};

class LineGenerator {
public:
    explicit LineGenerator(uint32_t seed) : m_random(seed) {}

    std::string Next() {
        std::string line;
        switch (Pick(4)) {
        case 0: // a command with random fields
            line = Fields(std::string(kCommands[Pick(kCommands.size())]));
            break;
        case 1: // a valid-looking line cut short anywhere, separators included
            line = Fields(std::string(kCommands[Pick(kCommands.size())]));
            line.resize(Pick(line.size() + 1));
            break;
        case 2: // random bytes that are valid UTF-8 (printable ASCII and some Persian)
            for (size_t n = Pick(60); n > 0; --n)
                line += Pick(4) == 0 ? std::string("ش") : std::string(1, static_cast<char>(' ' + Pick(95)));
            break;
        default: // separators and pieces of them, stacked
            for (size_t n = Pick(12); n > 0; --n)
                line += std::string(std::array<std::string_view, 4>{net::SPL, net::SPLL, "^", "%"}[Pick(4)]);
            break;
        }
        return line;
    }

private:
    size_t Pick(size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(m_random); }

    std::string Field() {
        switch (Pick(6)) {
        case 0:
            return "";
        case 1:
            return std::to_string(static_cast<int64_t>(m_random()) - (1ll << 31));
        case 2:
            return "99999999999999999999";
        case 3:
            return std::string(net::SPLL) + "x";
        case 4:
            return "L" + std::to_string(Pick(6));
        default:
            return std::string(1 + Pick(20), static_cast<char>('a' + Pick(26)));
        }
    }

    std::string Fields(std::string command) {
        for (size_t n = Pick(6); n > 0; --n)
            (command += net::SPL) += Field();
        return command;
    }

    std::mt19937 m_random;
};

TEST(DevServerFuzzTest, RandomAndTruncatedLinesNeverStopEitherServer) {
    auto options = QuietOptions();
    options.match.secondLength = std::chrono::milliseconds(1);
    auto server = StartServer(options);
    ASSERT_TRUE(server);
    constexpr int kLines = 2000;
    for (const bool game : {false, true}) {
        SCOPED_TRACE(game ? "game" : "menu");
        LineServer& lines = game ? server->Game() : server->Menu();
        const uint16_t port = game ? server->GamePort() : server->MenuPort();
        TestWsClient client(port, options.socketPassword);
        LineGenerator generator(game ? 2024u : 1402u);
        std::mt19937 raw(99);
        for (int i = 0; i < kLines; ++i) {
            if (i % 50 == 49)
                client.SendRaw(std::string(1 + raw() % 40, static_cast<char>('A' + raw() % 60)));
            else
                client.Send(generator.Next());
        }
        client.Send("Ping");
        EXPECT_FALSE(client.ReceiveThrough("Pong").empty());
        ASSERT_TRUE(lines.WaitForConnections(1, TestWsClient::kWait));
        const auto log = lines.Log(lines.Connections().back());
        EXPECT_EQ(log->All().size() + log->Undecodable(), size_t{kLines} + 1);
        EXPECT_TRUE(lines.IsOpen(lines.Connections().back()));

        TestWsClient fresh(port, options.socketPassword);
        fresh.Send("Ping");
        EXPECT_EQ(fresh.Receive(), "Pong");
    }
}

} // namespace
} // namespace morvik::devserver::test
