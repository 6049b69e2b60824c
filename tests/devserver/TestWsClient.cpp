/*
 * Turns asynchronous reads and writes into calls that wait: an operation is started, then RunUntil
 * runs m_io on the calling thread until a condition holds or the deadline passes. A read left
 * pending by one call may complete during a later one, even during a write, and its frame then
 * waits in m_frames. m_reading prevents a second read from being started beside it, and m_ended
 * records that reading has failed for good.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "tests/devserver/TestWsClient.h"

#include "net/MessageLine.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>

#include <functional>
#include <stdexcept>

namespace morvik::devserver::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// Connects with blocking calls, layer by layer: TCP, then TLS if caPem is given, then the
// WebSocket handshake. The trust settings are put on m_tls before the stream is made from it.
TestWsClient::TestWsClient(uint16_t port, std::string_view socketPassword, const std::string& caPem)
    : m_key(net::Envelope::DeriveKey(socketPassword)) {
    const tcp::endpoint endpoint{asio::ip::address_v4::loopback(), port};
    if (caPem.empty()) {
        m_plain = std::make_unique<Plain>(m_io);
        beast::get_lowest_layer(*m_plain).connect(endpoint);
        m_plain->handshake("127.0.0.1:" + std::to_string(port), "/");
    } else {
        m_tls.add_certificate_authority(asio::buffer(caPem));
        m_tls.set_verify_mode(asio::ssl::verify_peer);
        m_secure = std::make_unique<Secure>(m_io, m_tls);
        auto& ssl = m_secure->next_layer();
        // The name is sent to the server and also checked against its certificate, which must
        // therefore be valid for "localhost", although the socket connects to the loopback
        // address.
        SSL_set_tlsext_host_name(ssl.native_handle(), "localhost");
        ssl.set_verify_callback(asio::ssl::host_name_verification("localhost"));
        beast::get_lowest_layer(*m_secure).connect(endpoint);
        ssl.handshake(asio::ssl::stream_base::client);
        m_secure->handshake("localhost:" + std::to_string(port), "/");
    }
    WithStream([](auto& ws) { ws.binary(true); });
}

// Closes the socket without a WebSocket close handshake, so the destructor does not wait for the
// server.
TestWsClient::~TestWsClient() {
    WithStream([](auto& ws) {
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    });
}

// One of the two streams exists once the constructor has chosen. The visitor is generic because
// their types differ.
template <class Visit>
void TestWsClient::WithStream(Visit visit) {
    if (m_plain)
        visit(*m_plain);
    else
        visit(*m_secure);
}

bool TestWsClient::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // An io_context that has run out of work stays stopped and would run no handler until it
        // is restarted.
        if (m_io.stopped())
            m_io.restart();
        // Asks done() once more at the deadline, since the last handler may just have met the
        // condition.
        if (m_io.run_one_until(deadline) == 0 && std::chrono::steady_clock::now() >= deadline)
            return done();
    }
    return true;
}

void TestWsClient::Write(std::string payload) {
    bool written = false;
    beast::error_code result;
    WithStream([&](auto& ws) {
        ws.async_write(asio::buffer(payload), [&](beast::error_code ec, size_t) {
            result = ec;
            written = true;
        });
    });
    if (!RunUntil([&] { return written; }, kWait) || result)
        throw std::runtime_error("TestWsClient: write failed: " + result.message());
}

void TestWsClient::Send(std::string_view line) {
    Write(net::Envelope::EncryptString(line, m_key, net::Envelope::ZeroIv()));
}

void TestWsClient::SendRaw(std::string_view payload) {
    Write(std::string(payload));
}

void TestWsClient::ReadNext() {
    // Beast allows one read at a time on a stream, and after an error there is nothing more to
    // read.
    if (m_reading || m_ended)
        return;
    m_reading = true;
    WithStream([this](auto& ws) {
        ws.async_read(m_buffer, [this](beast::error_code ec, size_t) {
            m_reading = false;
            if (ec) {
                m_ended = true;
                return;
            }
            m_frames.push_back(beast::buffers_to_string(m_buffer.data()));
            // The frame has been copied out; without this the next one would be appended to it.
            m_buffer.consume(m_buffer.size());
        });
    });
}

std::optional<std::string> TestWsClient::Receive(std::chrono::milliseconds timeout) {
    ReadNext();
    RunUntil(
        [this] {
            // Starts the next read after a completed one, and does nothing while one is pending.
            ReadNext();
            return !m_frames.empty() || m_ended;
        },
        timeout);
    if (m_frames.empty())
        return std::nullopt;
    std::string frame = std::move(m_frames.front());
    m_frames.pop_front();
    return net::Envelope::DecryptString(frame, m_key, net::Envelope::ZeroIv());
}

std::vector<std::string> TestWsClient::ReceiveThrough(std::string_view command,
                                                      std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> lines;
    // One deadline covers all the lines: if the first takes 4 of 10 seconds, the rest share 6.
    // Lines received before a failure are dropped.
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        auto line = Receive(left);
        if (!line)
            break;
        lines.push_back(*line);
        if (net::CommandOf(*line) == command)
            return lines;
    }
    return {};
}

bool TestWsClient::WaitClosed(std::chrono::milliseconds timeout) {
    ReadNext();
    return RunUntil(
        [this] {
            // Frames that still arrive before the end are thrown away, so no line can be received
            // after this call.
            m_frames.clear();
            ReadNext();
            return m_ended;
        },
        timeout);
}

} // namespace morvik::devserver::test
