/*
 * Runs one accepted WebSocket connection, over plain TCP or TLS, from handshake to close. Start
 * leads through Begin, the TLS handshake if there is one, and WsHandshake into ReadLoop, which
 * hands each message to the events; Send feeds an outbox that Write empties one frame at a time.
 * The changing state is touched only on the stream's executor, which must run one handler at a
 * time, so there is no lock. Pending handlers hold a shared_ptr to the session, and that keeps it
 * alive.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/WsSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>

namespace morvik::devserver {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// A peer that connects but never finishes TLS is cut off after this long.
constexpr std::chrono::seconds kTlsHandshakeTimeout{15};
// Voice messages travel as Base64 text inside the envelope, so frames can be large.
constexpr size_t kMaxFrameBytes = 16 * 1024 * 1024;

template <class Stream>
class WsSession final : public WsConnection, public std::enable_shared_from_this<WsSession<Stream>> {
public:
    template <class... StreamArgs>
    WsSession(ConnectionId id, WsEvents& events, StreamArgs&&... streamArgs)
        : m_id(id), m_events(events), m_ws(std::forward<StreamArgs>(streamArgs)...) {}

    ConnectionId Id() const override { return m_id; }

    void Send(std::string payload) override {
        asio::post(m_ws.get_executor(),
                   [self = this->shared_from_this(), payload = std::move(payload)]() mutable {
                       self->Queue(std::move(payload));
                   });
    }

    void Drop() override {
        // Closing makes a pending read fail, and that failure, through Fail, is what raises
        // OnClosed.
        asio::post(m_ws.get_executor(), [self = this->shared_from_this()] {
            beast::error_code ignored;
            auto& socket = beast::get_lowest_layer(self->m_ws).socket();
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        });
    }

    void Start() {
        // This cannot move into the constructor: shared_from_this needs a shared_ptr that already
        // owns the session.
        asio::dispatch(m_ws.get_executor(), [self = this->shared_from_this()] { self->Begin(); });
    }

private:
    void Begin() {
        // The test must be if constexpr: a plain tcp_stream has no async_handshake, so the other
        // branch would not compile for it.
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            WsHandshake();
        } else {
            beast::get_lowest_layer(m_ws).expires_after(kTlsHandshakeTimeout);
            m_ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                              [self = this->shared_from_this()](beast::error_code ec) {
                                                  if (ec)
                                                      return self->Fail("TlsHandshake", ec);
                                                  self->WsHandshake();
                                              });
        }
    }

    void WsHandshake() {
        // The WebSocket stream keeps its own time-outs (handshake, idle with pings); the TCP one would
        // cut a quiet but healthy connection.
        beast::get_lowest_layer(m_ws).expires_never();
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_ws.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(beast::http::field::server, "Morvik local server");
        }));
        m_ws.read_message_max(kMaxFrameBytes);
        m_ws.async_accept([self = this->shared_from_this()](beast::error_code ec) {
            if (ec)
                return self->Fail("WsHandshake", ec);
            // Set before OnOpen, so that a Send made from inside that event is not dropped by
            // Queue.
            self->m_open = true;
            self->m_events.OnOpen(self);
            self->ReadLoop();
        });
    }

    void ReadLoop() {
        m_ws.async_read(m_buffer, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (ec)
                return self->Fail("ReadLoop", ec);
            std::string payload = beast::buffers_to_string(self->m_buffer.data());
            // async_read appends to the buffer, so without this the next payload would begin with
            // the previous one.
            self->m_buffer.consume(self->m_buffer.size());
            self->m_events.OnFrame(*self, std::move(payload));
            self->ReadLoop();
        });
    }

    // Payloads that arrive before the handshake is done or after the end are dropped, not kept. A
    // size of 1 means no write was under way: three quick sends start one Write, and its
    // completions send the second and third.
    void Queue(std::string payload) {
        if (!m_open || m_ended)
            return;
        m_outbox.push_back(std::move(payload));
        if (m_outbox.size() == 1)
            Write();
    }

    void Write() {
        m_ws.binary(true);
        // The buffer only points at the front string, so that string stays in the outbox until its
        // write ends. A deque keeps it in place while others are pushed behind it.
        m_ws.async_write(asio::buffer(m_outbox.front()),
                         [self = this->shared_from_this()](beast::error_code ec, size_t) {
                             if (ec)
                                 return self->Fail("Write", ec);
                             self->m_outbox.pop_front();
                             if (!self->m_outbox.empty())
                                 self->Write();
                         });
    }

    // A read and a write can both fail on one broken connection: the first sets m_ended and
    // reports, the second returns at once. OnClosed is raised only if OnOpen was, so a failed
    // handshake raises neither.
    void Fail(const char* step, beast::error_code ec) {
        if (m_ended)
            return;
        m_ended = true;
        m_outbox.clear();
        beast::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().close(ignored);
        if (m_open)
            m_events.OnClosed(m_id, std::string(step) + ": " + ec.message());
    }

    const ConnectionId m_id;
    WsEvents& m_events;
    websocket::stream<Stream> m_ws;
    beast::flat_buffer m_buffer;
    std::deque<std::string> m_outbox;
    bool m_open = false;
    bool m_ended = false;
};

} // namespace

void StartWsSession(asio::ip::tcp::socket socket, ConnectionId id, WsEvents& events) {
    std::make_shared<WsSession<beast::tcp_stream>>(id, events, std::move(socket))->Start();
}

void StartWssSession(asio::ip::tcp::socket socket, asio::ssl::context& tls, ConnectionId id,
                     WsEvents& events) {
    std::make_shared<WsSession<beast::ssl_stream<beast::tcp_stream>>>(id, events, std::move(socket), tls)
        ->Start();
}

} // namespace morvik::devserver
