#pragma once
// TestWebSocketServer: a real WebSocket server (Beast) on 127.0.0.1 and a free port, ws or wss, on a thread
// of its own, for tests of the client sockets. It takes many connections at once and records every frame
// each one sends. What it does with an accepted connection is its mode; what it answers on an open one is
// its handler (echo unless replaced), which is where the local game and menu servers plug in.
//
// Threads: every method may be called from any thread; the handler runs on the server's thread.

#include "devserver/TestCertificate.h"
#include "platform/Result.h"
#include "tests/support/TestWebSocketHandler.h"
#include "tests/support/TestWebSocketSession.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace morvik::test {

enum class TestWebSocketMode {
    Echo,        // the handler answers; the default handler sends every frame back with its type
    Scripted,    // sends the script's frames right after the handshake, then as Echo
    Stall,       // accepts the TCP connection and never answers the handshake
    CloseAtOnce, // closes each TCP connection as soon as it is accepted
};

class TestWebSocketServer final : private TestWebSocketSession::Listener {
    struct CreateKey {
        explicit CreateKey() = default;
    };

public:
    // Listens at once: plain ws without a certificate, wss with one.
    static Result<std::unique_ptr<TestWebSocketServer>>
    Create(std::optional<devserver::TestCertificate> certificate = std::nullopt);
    explicit TestWebSocketServer(CreateKey);
    // Stops the thread; open connections are cut.
    ~TestWebSocketServer();
    TestWebSocketServer(const TestWebSocketServer&) = delete;
    TestWebSocketServer& operator=(const TestWebSocketServer&) = delete;

    uint16_t Port() const { return port; }
    // "ws://127.0.0.1:<port><path>", or wss.
    std::string Url(const std::string& path = "/") const;

    // ---- Behaviour, for connections accepted from now on ----
    void SetMode(TestWebSocketMode mode);
    // Sets the frames of Scripted mode and switches to it.
    void SetScript(std::vector<TestWebSocketFrame> frames);
    // Replaces the echo handler.
    void SetHandler(std::unique_ptr<TestWebSocketHandler> handler);

    // ---- Acting on one connection ----
    void Send(ConnectionId connection, std::vector<uint8_t> bytes, bool binary = true);
    // A close handshake with code 1000 and this reason.
    void Close(ConnectionId connection, std::string reason);
    // Cuts the TCP connection without a close frame.
    void Drop(ConnectionId connection);

    // ---- What happened ----
    std::vector<ConnectionId> Connections() const; // every accepted TCP connection, oldest first
    std::vector<ConnectionId> OpenConnections() const;
    std::vector<TestWebSocketFrame> Received(ConnectionId connection) const;
    size_t ReceivedCount(ConnectionId connection) const;

    // Polls predicate until it holds or timeout passes; returns whether it held. For any state a test waits
    // on, the client's included.
    static bool WaitFor(const std::function<bool()>& predicate,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    struct Connection {
        std::weak_ptr<TestWebSocketSession> session;
        std::vector<TestWebSocketFrame> received;
        bool open = false;
    };

    void Accept();
    void OnAccept(boost::beast::error_code ec, boost::asio::ip::tcp::socket socket);
    void OnSessionOpen(ConnectionId connection) override;
    void OnSessionMessage(ConnectionId connection, TestWebSocketFrame frame) override;
    void OnSessionEnd(ConnectionId connection) override;
    std::shared_ptr<TestWebSocketSession> Find(ConnectionId connection) const;
    std::shared_ptr<TestWebSocketHandler> CurrentHandler() const;

    // Destroyed last, after the io_context and the sessions it still holds.
    std::optional<boost::asio::ssl::context> tlsContext;
    boost::asio::io_context ioContext{1};
    boost::asio::ip::tcp::acceptor acceptor{ioContext};
    uint16_t port = 0;
    std::thread thread;

    mutable std::mutex mutex; // guards everything below
    TestWebSocketMode mode = TestWebSocketMode::Echo;
    std::vector<TestWebSocketFrame> script;
    // Shared so a handler replaced while it runs lives until its call returns.
    std::shared_ptr<TestWebSocketHandler> handler;
    std::map<ConnectionId, Connection> connections;
    ConnectionId lastId = 0;
};

} // namespace morvik::test
