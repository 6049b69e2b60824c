#pragma once
// TestWebSocketSession: the server side of one accepted connection of a TestWebSocketServer, ws or wss.
// Steps in order: TlsHandshake (wss only), WsAccept, then ReadLoop and the write queue, and Close. It only
// moves frames; what they mean is the listener's business. State lives on the connection's strand: Send,
// Close and Drop post there from any thread.

#include "tests/support/TestWebSocketHandler.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace morvik::test {

class TestWebSocketSession : public std::enable_shared_from_this<TestWebSocketSession> {
public:
    // Told what happens on the connection; called on the server's thread. Must outlive the running sessions.
    class Listener {
    public:
        virtual void OnSessionOpen(ConnectionId connection) = 0;
        virtual void OnSessionMessage(ConnectionId connection, TestWebSocketFrame frame) = 0;
        virtual void OnSessionEnd(ConnectionId connection) = 0;

    protected:
        ~Listener() = default;
    };

    // What the session does with the accepted TCP connection.
    enum class Opening { Serve, Stall, CloseAtOnce };

    // tls is null for ws, else it must outlive the session.
    TestWebSocketSession(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context* tls, ConnectionId id,
                         Listener& listener);
    TestWebSocketSession(const TestWebSocketSession&) = delete;
    TestWebSocketSession& operator=(const TestWebSocketSession&) = delete;

    void Run(Opening opening);
    void Send(TestWebSocketFrame frame);
    // Ends the connection with a close frame carrying reason.
    void Close(std::string reason);
    // Ends the TCP connection without a close frame, as a lost network would.
    void Drop();

private:
    using PlainStream = boost::beast::websocket::stream<boost::beast::tcp_stream>;
    using TlsStream = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;
    using ErrorCode = boost::beast::error_code;

    template <typename Visit>
    void WithStream(Visit&& visit);

    void Open(Opening opening);
    void TlsHandshake();
    void OnTlsHandshake(ErrorCode ec);
    void WsAccept();
    void OnWsAccept(ErrorCode ec);
    void ReadLoop();
    void OnRead(ErrorCode ec, size_t bytes);
    void Enqueue(TestWebSocketFrame frame);
    void WriteNext();
    void OnWrite(ErrorCode ec, size_t bytes);
    void StartClose(std::string reason);
    void OnClose(ErrorCode ec);
    void Stall();
    void OnStallRead(ErrorCode ec, size_t bytes);
    void End();

    ConnectionId id;
    Listener& listener;
    boost::asio::any_io_executor executor;
    std::optional<PlainStream> plain;
    std::optional<TlsStream> secure;
    boost::beast::flat_buffer readBuffer;
    std::array<char, 4096> stallBuffer{};
    std::deque<TestWebSocketFrame> outgoing; // the front is in flight while writing
    bool writing = false;
    bool open = false;
    bool ended = false;
};

} // namespace morvik::test
