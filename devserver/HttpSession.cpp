/*
 * Serves one connection as a chain of asynchronous steps: a TLS handshake if needed, then read,
 * reply lookup, render and write, then the next read or a close. Each pending handler holds a
 * shared_ptr to the session, which is freed when no step is left. A stalled route leaves the chain
 * after the read, and a dripped one passes through the timer between writes.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/HttpSession.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>

namespace morvik::devserver {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// A cut-short answer promises this many bytes more than it sends.
constexpr size_t kCutShortMissing = 1000;

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    // The arguments are whatever the stream type takes: a socket for plain TCP, a socket and a TLS
    // context for TLS. The timer borrows the stream's executor, so m_stream must stay declared
    // before m_timer.
    template <class... StreamArgs>
    HttpSession(const HttpReplyFor& replyFor, StreamArgs&&... streamArgs)
        : m_replyFor(replyFor), m_stream(std::forward<StreamArgs>(streamArgs)...),
          m_timer(m_stream.get_executor()) {}

    // The session must already be owned by a shared_ptr, or shared_from_this throws.
    void Start() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            ReadRequest();
        } else {
            // After a failed handshake nothing more is queued, so the session goes away with this
            // handler and its socket closes.
            m_stream.async_handshake(asio::ssl::stream_base::server,
                                     [self = this->shared_from_this()](beast::error_code ec) {
                                         if (!ec)
                                             self->ReadRequest();
                                     });
        }
    }

private:
    void ReadRequest() {
        // The message starts empty so that no field or body of the previous request remains.
        // m_buffer is kept, since it may already hold the start of the next request.
        m_request = {};
        http::async_read(
            m_stream, m_buffer, m_request,
            [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnRequest(ec); });
    }

    void OnRequest(beast::error_code ec) {
        // This is also the normal end of a keep-alive connection, when the client closes it
        // between requests.
        if (ec)
            return Close();
        m_route = m_replyFor(std::string(m_request.target()));
        if (m_route.mode == HttpRouteMode::Stall)
            return AwaitPeerClose();
        Render();
        m_sent = 0;
        WritePiece();
    }

    // The whole response as bytes, so every mode is just a way of sending them.
    void Render() {
        const bool cutShort = m_route.mode == HttpRouteMode::CutShort;
        http::response<http::empty_body> head{static_cast<http::status>(m_route.status), m_request.version()};
        head.set(http::field::server, "Morvik local server");
        head.set(http::field::content_type, m_route.contentType);
        // A route header replaces an earlier field of the same name, so a route can override
        // Server or Content-Type. Content-Length is set after the loop and wins over one given by
        // the route.
        for (const auto& [name, value] : m_route.headers)
            head.set(name, value);
        // A 200-byte body is announced as 1200 bytes when cut short, and as 200 otherwise.
        head.content_length(m_route.body.size() + (cutShort ? kCutShortMissing : 0));
        head.keep_alive(m_request.keep_alive() && !cutShort);
        std::ostringstream out;
        out << head.base();
        m_wire = out.str();
        m_headerSize = m_wire.size();
        m_wire += m_route.body;
    }

    void WritePiece() {
        size_t piece = m_wire.size() - m_sent;
        // With dripBytes at 512, a 1200-byte body goes out as the header, then 512, 512 and 176
        // bytes. The minimum of 1 keeps a dripBytes of 0 from writing empty pieces forever.
        if (m_route.mode == HttpRouteMode::SlowDrip)
            piece = m_sent == 0 ? m_headerSize : std::min(piece, std::max<size_t>(1, m_route.dripBytes));
        asio::async_write(m_stream, asio::buffer(m_wire.data() + m_sent, piece),
                          [self = this->shared_from_this()](beast::error_code ec, size_t written) {
                              self->OnWritten(ec, written);
                          });
    }

    void OnWritten(beast::error_code ec, size_t written) {
        if (ec)
            return Close();
        m_sent += written;
        // Only SlowDrip gets here, because the other modes write all of m_wire in one piece.
        if (m_sent < m_wire.size()) {
            m_timer.expires_after(m_route.dripPause);
            m_timer.async_wait([self = this->shared_from_this()](beast::error_code waitEc) {
                if (!waitEc)
                    self->WritePiece();
            });
            return;
        }
        if (m_route.mode == HttpRouteMode::CutShort || !m_request.keep_alive())
            return Close();
        ReadRequest();
    }

    // A stalled answer holds the connection until the client gives up or the server stops.
    void AwaitPeerClose() {
        // A pending read is what reveals that the peer has gone; bytes that do arrive are
        // discarded.
        m_stream.async_read_some(asio::buffer(m_scratch),
                                 [self = this->shared_from_this()](beast::error_code ec, size_t) {
                                     if (!ec)
                                         self->AwaitPeerClose();
                                 });
    }

    void Close() {
        // Errors are ignored because the peer may already have disconnected.
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(m_stream).socket();
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    const HttpReplyFor& m_replyFor;
    Stream m_stream;
    asio::steady_timer m_timer;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    HttpRoute m_route;
    std::string m_wire;
    size_t m_headerSize = 0;
    size_t m_sent = 0;
    std::array<char, 512> m_scratch{};
};

} // namespace

void StartHttpSession(asio::ip::tcp::socket socket, const HttpReplyFor& replyFor) {
    std::make_shared<HttpSession<beast::tcp_stream>>(replyFor, std::move(socket))->Start();
}

void StartHttpsSession(asio::ip::tcp::socket socket, asio::ssl::context& tls, const HttpReplyFor& replyFor) {
    std::make_shared<HttpSession<beast::ssl_stream<beast::tcp_stream>>>(replyFor, std::move(socket), tls)
        ->Start();
}

} // namespace morvik::devserver
