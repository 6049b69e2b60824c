#pragma once
// WebSocketSession: the Beast side of one WebSocketClient connection, ws or wss. Internal to the client.
//
// The handlers are the protocol steps in order: Resolve, Connect, TlsHandshake (wss only), WsHandshake,
// then ReadLoop and the write queue, and Close. Each pending operation holds the session alive, so it lives
// exactly as long as work is outstanding. All its state lives on its strand; Start, Send and Close only post
// there, and IsOpen reads an atomic flag.

#include "platform/WebSocketClient.h"
#include "platform/WebSocketUrl.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <optional>
#include <string_view>

namespace morvik::platform {

class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    // tls is null for ws://, else it must outlive the session.
    WebSocketSession(boost::asio::io_context& io, boost::asio::ssl::context* tls, WebSocketUrl url,
                     WebSocketEvents events, WebSocketOptions options);
    WebSocketSession(const WebSocketSession&) = delete;
    WebSocketSession& operator=(const WebSocketSession&) = delete;

    void Start();
    void Send(std::vector<uint8_t> bytes);
    // No event starts once it is called.
    void Close();
    bool IsOpen() const { return isOpen.load(); }

private:
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    using PlainStream = boost::beast::websocket::stream<boost::beast::tcp_stream>;
    using TlsStream = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;
    using Resolver = boost::asio::ip::tcp::resolver;
    using ErrorCode = boost::beast::error_code;

    // Connecting until the WebSocket handshake is done; Closing once the owner asked (no more events);
    // Ended after a failure or the close.
    enum class State { Connecting, Open, Closing, Ended };

    template <typename Visit>
    void WithStream(Visit&& visit);
    bool Stopped() const { return state == State::Closing || state == State::Ended; }

    void Resolve();
    void OnResolve(ErrorCode ec, Resolver::results_type results);
    void OnConnect(ErrorCode ec, Resolver::results_type::endpoint_type endpoint);
    void TlsHandshake();
    void OnTlsHandshake(ErrorCode ec);
    void WsHandshake();
    void OnWsHandshake(ErrorCode ec);
    void OnConnectTimeout(ErrorCode ec);

    void ReadLoop();
    void OnRead(ErrorCode ec, size_t bytes);
    void Enqueue(std::vector<uint8_t> bytes);
    void WriteNext();
    void OnWrite(ErrorCode ec, size_t bytes);

    void Shutdown();
    void OnClose(ErrorCode ec);
    void OnCloseTimeout(ErrorCode ec);
    void Fail(std::string_view step, std::string_view what);
    void TearDown();

    Strand strand;
    WebSocketUrl url;
    std::string hostHeader;
    WebSocketEvents events;
    WebSocketOptions options;

    Resolver resolver;
    std::optional<PlainStream> plain;
    std::optional<TlsStream> secure;
    boost::asio::steady_timer connectTimer;
    boost::asio::steady_timer closeTimer;
    boost::beast::flat_buffer readBuffer;
    std::deque<std::vector<uint8_t>> outgoing; // the front is in flight while writing
    bool writing = false;
    State state = State::Connecting;
    std::atomic<bool> isOpen{false};
    std::atomic<bool> silenced{false}; // set by Close from any thread
};

} // namespace morvik::platform
