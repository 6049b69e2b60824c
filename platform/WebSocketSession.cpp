#include "platform/WebSocketSession.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>

#include <openssl/ssl.h>

namespace morvik::platform {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// Long enough for a close handshake on a slow line, short enough that quitting the game never waits on it.
constexpr std::chrono::milliseconds kCloseTimeout{1000};
// A buffer grown for one large message is given back rather than kept for the life of the connection.
constexpr size_t kKeptReadBufferBytes = 64 * 1024;
constexpr const char* kUserAgent = "Morvik";

std::string CloseText(const beast::error_code& ec, const websocket::close_reason& reason) {
    std::string text = ec.message() + " (code " + std::to_string(reason.code);
    if (!reason.reason.empty())
        text += ": " + std::string(reason.reason.data(), reason.reason.size());
    return text + ")";
}

} // namespace

WebSocketSession::WebSocketSession(net::io_context& io, net::ssl::context* tls, WebSocketUrl url,
                                   WebSocketEvents events, WebSocketOptions options)
    : strand(net::make_strand(io)), url(std::move(url)), events(std::move(events)),
      options(std::move(options)), resolver(strand), connectTimer(strand), closeTimer(strand) {
    hostHeader = this->url.Authority();
    if (tls != nullptr)
        secure.emplace(strand, *tls);
    else
        plain.emplace(strand);
}

template <typename Visit>
void WebSocketSession::WithStream(Visit&& visit) {
    if (secure)
        visit(*secure);
    else
        visit(*plain);
}

void WebSocketSession::Start() {
    net::post(strand, beast::bind_front_handler(&WebSocketSession::Resolve, shared_from_this()));
}

void WebSocketSession::Send(std::vector<uint8_t> bytes) {
    net::post(strand, [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
        self->Enqueue(std::move(bytes));
    });
}

// Silenced at once, not when the posted shutdown runs, so no event starts after the owner said goodbye.
void WebSocketSession::Close() {
    silenced = true;
    net::post(strand, beast::bind_front_handler(&WebSocketSession::Shutdown, shared_from_this()));
}

// ---- Connecting ----

void WebSocketSession::Resolve() {
    if (Stopped())
        return;
    // One deadline for every step up to the open connection: the user waits for the connection as a whole,
    // not for each step. It also covers the WebSocket handshake, whose own Beast time-out is longer.
    connectTimer.expires_after(options.connectTimeout);
    connectTimer.async_wait(
        beast::bind_front_handler(&WebSocketSession::OnConnectTimeout, shared_from_this()));
    resolver.async_resolve(url.host, url.port,
                           beast::bind_front_handler(&WebSocketSession::OnResolve, shared_from_this()));
}

void WebSocketSession::OnResolve(ErrorCode ec, Resolver::results_type results) {
    if (Stopped())
        return;
    if (ec)
        return Fail("Resolve", ec.message());
    WithStream([&](auto& ws) {
        beast::get_lowest_layer(ws).async_connect(
            results, beast::bind_front_handler(&WebSocketSession::OnConnect, shared_from_this()));
    });
}

void WebSocketSession::OnConnect(ErrorCode ec, Resolver::results_type::endpoint_type) {
    if (Stopped())
        return;
    if (ec)
        return Fail("Connect", ec.message());
    if (secure)
        TlsHandshake();
    else
        WsHandshake();
}

void WebSocketSession::TlsHandshake() {
    auto& tls = secure->next_layer();
    // SNI: hosts that serve several names on one address need it to pick the certificate. RFC 6066 3 allows
    // only names there, never address literals.
    ErrorCode notAddress;
    net::ip::make_address(url.host, notAddress);
    if (notAddress && SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str()) != 1)
        return Fail("TlsHandshake", "cannot set the server name");
    // The chain must lead to a trusted CA and the leaf must name the host we asked for (an IP literal is
    // matched against the certificate's IP addresses).
    tls.set_verify_mode(net::ssl::verify_peer);
    tls.set_verify_callback(net::ssl::host_name_verification(url.host));
    tls.async_handshake(net::ssl::stream_base::client,
                        beast::bind_front_handler(&WebSocketSession::OnTlsHandshake, shared_from_this()));
}

void WebSocketSession::OnTlsHandshake(ErrorCode ec) {
    if (Stopped())
        return;
    if (ec)
        return Fail("TlsHandshake", ec.message());
    WsHandshake();
}

void WebSocketSession::WsHandshake() {
    WithStream([&](auto& ws) {
        // From here the WebSocket stream's own time-outs take over (they also bound the close handshake);
        // the TCP layer has none, as Beast requires. Our connect deadline stays armed until the handshake
        // ends.
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws.set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(beast::http::field::user_agent, kUserAgent);
        }));
        // Checked against each frame header, so an oversized message fails before anything is allocated.
        ws.read_message_max(options.maxMessageBytes);
        ws.binary(true);
        ws.async_handshake(hostHeader, url.path,
                           beast::bind_front_handler(&WebSocketSession::OnWsHandshake, shared_from_this()));
    });
}

void WebSocketSession::OnWsHandshake(ErrorCode ec) {
    if (Stopped())
        return;
    if (ec)
        return Fail("WsHandshake", ec.message());
    connectTimer.cancel();
    state = State::Open;
    isOpen = true;
    if (events.onOpen && !silenced)
        events.onOpen();
    ReadLoop();
    if (!outgoing.empty() && !writing)
        WriteNext();
}

void WebSocketSession::OnConnectTimeout(ErrorCode ec) {
    // A timer cancelled just after it fired still completes without an error, hence the state check.
    if (ec == net::error::operation_aborted || state != State::Connecting)
        return;
    Fail("Connect", "timed out");
}

// ---- Open connection ----

void WebSocketSession::ReadLoop() {
    WithStream([&](auto& ws) {
        ws.async_read(readBuffer, beast::bind_front_handler(&WebSocketSession::OnRead, shared_from_this()));
    });
}

void WebSocketSession::OnRead(ErrorCode ec, size_t) {
    if (Stopped())
        return;
    if (ec == websocket::error::closed) {
        std::string text;
        WithStream([&](auto& ws) { text = CloseText(ec, ws.reason()); });
        return Fail("ReadLoop", text);
    }
    if (ec)
        return Fail("ReadLoop", ec.message());
    const auto* data = static_cast<const uint8_t*>(readBuffer.data().data());
    std::vector<uint8_t> message(data, data + readBuffer.size());
    readBuffer.consume(readBuffer.size());
    if (readBuffer.capacity() > kKeptReadBufferBytes)
        readBuffer.shrink_to_fit();
    if (events.onMessage && !silenced)
        events.onMessage(std::move(message));
    ReadLoop();
}

void WebSocketSession::Enqueue(std::vector<uint8_t> bytes) {
    if (Stopped())
        return;
    outgoing.push_back(std::move(bytes));
    if (state == State::Open && !writing)
        WriteNext();
}

// One write in flight at a time, as the WebSocket stream requires; the rest wait in the queue.
void WebSocketSession::WriteNext() {
    writing = true;
    WithStream([&](auto& ws) {
        ws.async_write(net::buffer(outgoing.front()),
                       beast::bind_front_handler(&WebSocketSession::OnWrite, shared_from_this()));
    });
}

void WebSocketSession::OnWrite(ErrorCode ec, size_t) {
    writing = false;
    if (Stopped())
        return;
    if (ec)
        return Fail("Write", ec.message());
    outgoing.pop_front();
    if (!outgoing.empty())
        WriteNext();
}

// ---- Ending ----

void WebSocketSession::Shutdown() {
    if (Stopped())
        return;
    const bool wasOpen = state == State::Open;
    state = State::Closing;
    isOpen = false;
    if (!wasOpen) {
        TearDown();
        return;
    }
    connectTimer.cancel();
    // A server that never answers the close frame must not hold the owner's Close.
    closeTimer.expires_after(kCloseTimeout);
    closeTimer.async_wait(beast::bind_front_handler(&WebSocketSession::OnCloseTimeout, shared_from_this()));
    WithStream([&](auto& ws) {
        ws.async_close(websocket::close_code::normal,
                       beast::bind_front_handler(&WebSocketSession::OnClose, shared_from_this()));
    });
}

void WebSocketSession::OnClose(ErrorCode) {
    // Whatever the outcome, the owner asked for the end: nothing is reported.
    state = State::Ended;
    TearDown();
}

void WebSocketSession::OnCloseTimeout(ErrorCode ec) {
    if (ec == net::error::operation_aborted || state != State::Closing)
        return;
    TearDown();
}

void WebSocketSession::Fail(std::string_view step, std::string_view what) {
    if (Stopped())
        return;
    state = State::Ended;
    isOpen = false;
    TearDown();
    if (events.onError && !silenced)
        events.onError(std::string(step) + ": " + std::string(what));
}

// Cancels everything still pending, so the thread's io_context runs out of work and its thread ends.
void WebSocketSession::TearDown() {
    connectTimer.cancel();
    closeTimer.cancel();
    resolver.cancel();
    WithStream([](auto& ws) { beast::get_lowest_layer(ws).close(); });
}

} // namespace morvik::platform
