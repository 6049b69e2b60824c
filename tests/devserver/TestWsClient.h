#pragma once
// A small WebSocket client for the local server's tests: connects over ws or wss, sends lines sealed in
// the envelope (or raw frames), and receives lines with a time-out. Single-threaded: the test's own
// thread runs its io_context while it waits, so nothing else touches it.

#include "net/Envelope.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::devserver::test {

class TestWsClient {
public:
    static constexpr std::chrono::milliseconds kWait{10000};

    // ws://127.0.0.1:port, or wss://localhost:port trusting caPem only. Throws on failure.
    TestWsClient(uint16_t port, std::string_view socketPassword, const std::string& caPem = {});
    ~TestWsClient();
    TestWsClient(const TestWsClient&) = delete;
    TestWsClient& operator=(const TestWsClient&) = delete;

    void Send(std::string_view line);
    void SendRaw(std::string_view payload);
    // The next line; none when nothing arrives in time or the connection has ended.
    std::optional<std::string> Receive(std::chrono::milliseconds timeout = kWait);
    // Lines up to and including the first whose command is `command`; empty when it does not come.
    std::vector<std::string> ReceiveThrough(std::string_view command,
                                            std::chrono::milliseconds timeout = kWait);
    // True once the server has ended the connection (waits for it up to timeout).
    bool WaitClosed(std::chrono::milliseconds timeout = kWait);

private:
    using Plain = boost::beast::websocket::stream<boost::beast::tcp_stream>;
    using Secure = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

    template <class Visit>
    void WithStream(Visit visit);
    void ReadNext();
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    void Write(std::string payload);

    net::EnvelopeKey m_key;
    boost::asio::io_context m_io;
    boost::asio::ssl::context m_tls{boost::asio::ssl::context::tls_client};
    std::unique_ptr<Plain> m_plain;
    std::unique_ptr<Secure> m_secure;
    boost::beast::flat_buffer m_buffer;
    std::deque<std::string> m_frames;
    bool m_reading = false;
    bool m_ended = false;
};

} // namespace morvik::devserver::test
