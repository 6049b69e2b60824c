/*
 * Carries one accepted connection from handshake to shutdown, over a TLS or a plain stream. The
 * public calls pass their work to the socket's executor, a strand in TestWebSocketServer, so the
 * session's state needs no lock. Serving means an optional TLS handshake, the WebSocket accept,
 * then a read loop beside a queue of writes; errors and Drop lead to End. Each pending operation
 * holds a shared_ptr to the session, so the session lives until the last of them is gone and must
 * itself be owned by a shared_ptr before Run.
 */
#include "tests/support/TestWebSocketSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include <chrono>

namespace morvik::test {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// A client that connects and then says nothing must not keep a TLS handshake pending forever.
constexpr std::chrono::seconds kTlsHandshakeTimeout{10};

} // namespace

// The executor is taken in the initialiser list, before the body moves the socket away. Exactly
// one of secure and plain gets a value, and WithStream relies on that.
TestWebSocketSession::TestWebSocketSession(net::ip::tcp::socket socket, net::ssl::context* tls,
                                           ConnectionId id, Listener& listener)
    : id(id), listener(listener), executor(socket.get_executor()) {
    if (tls != nullptr)
        secure.emplace(std::move(socket), *tls);
    else
        plain.emplace(std::move(socket));
}

template <typename Visit>
void TestWebSocketSession::WithStream(Visit&& visit) {
    if (secure)
        visit(*secure);
    else
        visit(*plain);
}

void TestWebSocketSession::Run(Opening opening) {
    net::dispatch(executor,
                  beast::bind_front_handler(&TestWebSocketSession::Open, shared_from_this(), opening));
}

void TestWebSocketSession::Send(TestWebSocketFrame frame) {
    // Posted even when the caller is already on the executor, so a handler answering from inside
    // OnRead does not start a write until OnRead has returned.
    net::post(executor, beast::bind_front_handler(&TestWebSocketSession::Enqueue, shared_from_this(),
                                                  std::move(frame)));
}

void TestWebSocketSession::Close(std::string reason) {
    net::post(executor, beast::bind_front_handler(&TestWebSocketSession::StartClose, shared_from_this(),
                                                  std::move(reason)));
}

void TestWebSocketSession::Drop() {
    net::post(executor, beast::bind_front_handler(&TestWebSocketSession::End, shared_from_this()));
}

void TestWebSocketSession::Open(Opening opening) {
    switch (opening) {
    case Opening::Serve:
        return secure ? TlsHandshake() : WsAccept();
    case Opening::Stall:
        return Stall();
    case Opening::CloseAtOnce:
        return End();
    }
}

// ---- Handshakes ----

void TestWebSocketSession::TlsHandshake() {
    // Set on the TCP layer below TLS. When it expires, the handshake completes with an error and
    // OnTlsHandshake ends the session.
    beast::get_lowest_layer(*secure).expires_after(kTlsHandshakeTimeout);
    secure->next_layer().async_handshake(
        net::ssl::stream_base::server,
        beast::bind_front_handler(&TestWebSocketSession::OnTlsHandshake, shared_from_this()));
}

void TestWebSocketSession::OnTlsHandshake(ErrorCode ec) {
    if (ec)
        return End();
    WsAccept();
}

void TestWebSocketSession::WsAccept() {
    WithStream([&](auto& ws) {
        // The WebSocket stream has time-outs of its own; the TCP layer's must be off while they run.
        beast::get_lowest_layer(ws).expires_never();
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(beast::http::field::server, "Morvik test server");
        }));
        ws.async_accept(beast::bind_front_handler(&TestWebSocketSession::OnWsAccept, shared_from_this()));
    });
}

void TestWebSocketSession::OnWsAccept(ErrorCode ec) {
    // A Drop may have run while the handshake was pending; such a session must not be reported as
    // open.
    if (ec || ended)
        return End();
    open = true;
    listener.OnSessionOpen(id);
    ReadLoop();
    // Frames sent during the handshake were only stored by Enqueue, so the first write starts
    // here.
    if (!outgoing.empty() && !writing)
        WriteNext();
}

// ---- Frames ----

void TestWebSocketSession::ReadLoop() {
    WithStream([&](auto& ws) {
        ws.async_read(readBuffer,
                      beast::bind_front_handler(&TestWebSocketSession::OnRead, shared_from_this()));
    });
}

void TestWebSocketSession::OnRead(ErrorCode ec, size_t) {
    // A close by the client also arrives here as an error.
    if (ec || ended)
        return End();
    TestWebSocketFrame frame;
    const auto* data = static_cast<const uint8_t*>(readBuffer.data().data());
    frame.bytes.assign(data, data + readBuffer.size());
    WithStream([&](auto& ws) { frame.binary = ws.got_binary(); });
    // async_read appends to the buffer; without this the next frame would begin with the bytes of
    // this one.
    readBuffer.consume(readBuffer.size());
    listener.OnSessionMessage(id, std::move(frame));
    // The next read starts only after the listener has returned, so messages are delivered one at
    // a time and in order.
    ReadLoop();
}

void TestWebSocketSession::Enqueue(TestWebSocketFrame frame) {
    if (ended)
        return;
    outgoing.push_back(std::move(frame));
    // A stream allows one pending write at a time. While one runs, the frame waits in the queue
    // and OnWrite picks it up.
    if (open && !writing)
        WriteNext();
}

void TestWebSocketSession::WriteNext() {
    writing = true;
    WithStream([&](auto& ws) {
        ws.binary(outgoing.front().binary);
        // The buffer refers to the frame's bytes without copying them, so the frame stays in the
        // queue until OnWrite pops it.
        ws.async_write(net::buffer(outgoing.front().bytes),
                       beast::bind_front_handler(&TestWebSocketSession::OnWrite, shared_from_this()));
    });
}

void TestWebSocketSession::OnWrite(ErrorCode ec, size_t) {
    writing = false;
    if (ec || ended)
        return End();
    outgoing.pop_front();
    if (!outgoing.empty())
        WriteNext();
}

// ---- Ending ----

void TestWebSocketSession::StartClose(std::string reason) {
    if (ended)
        return;
    // Before the WebSocket handshake is done no close frame can be sent, so the connection is cut.
    if (!open)
        return End();
    WithStream([&](auto& ws) {
        ws.async_close(websocket::close_reason(websocket::close_code::normal, reason),
                       beast::bind_front_handler(&TestWebSocketSession::OnClose, shared_from_this()));
    });
}

void TestWebSocketSession::OnClose(ErrorCode) {
    End();
}

// Reads and throws away what the client sends, answering nothing, until the client gives up.
void TestWebSocketSession::Stall() {
    WithStream([&](auto& ws) {
        // Reads from the TCP layer, so neither TLS nor WebSocket sees the bytes and no reply is
        // produced. The pending read also notices when the client disconnects.
        beast::get_lowest_layer(ws).async_read_some(
            net::buffer(stallBuffer),
            beast::bind_front_handler(&TestWebSocketSession::OnStallRead, shared_from_this()));
    });
}

void TestWebSocketSession::OnStallRead(ErrorCode ec, size_t) {
    if (ec || ended)
        return End();
    Stall();
}

// Can run several times, since closing the socket makes a pending read and write fail and each
// comes back here. The ended flag lets the listener hear of it once, including for a session that
// never opened.
void TestWebSocketSession::End() {
    WithStream([](auto& ws) {
        ErrorCode ignored;
        beast::get_lowest_layer(ws).socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws).close();
    });
    if (ended)
        return;
    ended = true;
    open = false;
    listener.OnSessionEnd(id);
}

} // namespace morvik::test
