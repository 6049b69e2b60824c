#include "net/WebSocket.h"
#include "net/MessageLine.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWebSocketServer.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <stdexcept>

using namespace morvik;
using namespace morvik::net;

namespace {

struct Runner : engine::Component {};

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

struct WebSocketFixture : ::testing::Test {
    test::Harness h;
    Runner* runner = nullptr;
    std::unique_ptr<test::TestWebSocketServer> server =
        std::move(test::TestWebSocketServer::Create()).value();
    void SetUp() override {
        h.LoadScene(0, [this](engine::Scene& s) { runner = &s.CreateObject("r").AddComponent<Runner>(); });
    }
    // Runs Connect to its end on real frames.
    void ConnectAndWait(WebSocket& ws) {
        bool done = false;
        auto routine = [&]() -> engine::Routine {
            co_await ws.Connect();
            done = true;
        };
        (void)runner->StartRoutine(routine());
        ASSERT_TRUE(h.RunUntil([&] { return done; }));
    }
};

TEST_F(WebSocketFixture, ConnectEndsOnOpenAndLinesGoOutEncrypted) {
    WebSocket ws(server->Url(), "pass");
    ConnectAndWait(ws);
    EXPECT_TRUE(ws.isConnected());
    EXPECT_FALSE(ws.error());
    // Echo: the server sends each frame back.
    ws.SendString("Ping");
    ASSERT_TRUE(h.RunUntil([&] { return ws.queuedMessages() == 1; }));
    auto conns = server->OpenConnections();
    ASSERT_EQ(conns.size(), 1u);
    auto frames = server->Received(conns[0]);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].binary);
    EXPECT_EQ(std::string(frames[0].bytes.begin(), frames[0].bytes.end()), "uYTgnRvyebqGKuVAbX418A==");
    EXPECT_EQ(ws.RecvString(), "Ping");
    EXPECT_EQ(ws.RecvString(), std::nullopt) << "an empty queue gives none and raises nothing";
}

TEST_F(WebSocketFixture, RefusedPortEndsWithTheErrorSet) {
    uint16_t port = 0;
    {
        boost::asio::io_context io;
        boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        port = a.local_endpoint().port();
    }
    WebSocket ws("ws://127.0.0.1:" + std::to_string(port) + "/", "pass");
    ConnectAndWait(ws);
    EXPECT_FALSE(ws.isConnected());
    ASSERT_TRUE(ws.error());
    EXPECT_FALSE(ws.error()->empty());
}

TEST_F(WebSocketFixture, ABurstComesOutOneMessageACallInOrder) {
    auto key = Envelope::DeriveKey("pass");
    std::vector<test::TestWebSocketFrame> script;
    for (int i = 0; i < 1000; ++i)
        script.push_back(
            {Bytes(Envelope::EncryptString("L" + std::to_string(i), key, Envelope::ZeroIv())), i % 2 == 0});
    server->SetScript(script);
    WebSocket ws(server->Url(), "pass");
    ConnectAndWait(ws);
    ASSERT_TRUE(h.RunUntil([&] { return ws.queuedMessages() == 1000; }));
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ws.RecvString(), "L" + std::to_string(i));
    EXPECT_EQ(ws.RecvString(), std::nullopt);
}

TEST_F(WebSocketFixture, UndecodableMessagesRaiseAndTheNextStillComes) {
    auto key = Envelope::DeriveKey("pass");
    auto iv = Envelope::ZeroIv();
    auto ping = Envelope::EncryptString("Ping", key, iv);
    std::vector<test::TestWebSocketFrame> script = {
        {Bytes("%%% not base64"), true},
        {Bytes(ping.substr(0, 20) + "AAA="), true},                  // bad padding after decryption
        {Bytes(Envelope::EncryptString("\xc3\x28", key, iv)), true}, // plain text that is not UTF-8
        {Bytes(Envelope::EncryptString("Pong", key, iv)), true},
    };
    server->SetScript(script);
    WebSocket ws(server->Url(), "pass");
    ConnectAndWait(ws);
    ASSERT_TRUE(h.RunUntil([&] { return ws.queuedMessages() == 4; }));
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(ws.RecvString(), DecodeError) << i;
    EXPECT_EQ(ws.RecvString(), "Pong");
}

TEST(WebSocket, OtherSchemesAreRefused) {
    try {
        WebSocket ws("http://127.0.0.1:1/", "pass");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unsupported protocol: http");
    }
}

TEST_F(WebSocketFixture, SentCredentialLinesAreLoggedByCommandOnly) {
    WebSocket ws(server->Url(), "pass");
    ConnectAndWait(ws);
    test::LogCapture log;
    ws.SendString(Join("Login", {"ali", "s3cret", "dev", "app"}));
    ws.SendString(Join("GetFriendList", {"x"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Login"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "s3cret"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, Join("GetFriendList", {"x"})));
}

} // namespace
