#pragma once
// The network side of a loopback HTTP(S) server: one io thread, an acceptor on 127.0.0.1 at a free port,
// and a TestHttpSession per connection. What is answered comes from the reply function, called on the
// io thread.

#include "platform/Result.h"
#include "tests/support/TestHttpSession.h"
#include "tests/support/TestTlsIdentity.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

namespace morvik::test {

class TestHttpListener {
public:
    // With a TLS identity the listener speaks https, else plain http.
    static Result<std::unique_ptr<TestHttpListener>> Create(HttpReplyFor replyFor,
                                                            const std::optional<TestTlsIdentity>& tls);
    ~TestHttpListener(); // stops the io thread; open connections are closed
    TestHttpListener(const TestHttpListener&) = delete;
    TestHttpListener& operator=(const TestHttpListener&) = delete;

    uint16_t Port() const { return m_port; }
    bool Tls() const { return m_tls.has_value(); }

private:
    struct Key {}; // only Create builds one

public:
    TestHttpListener(Key, HttpReplyFor replyFor);

private:
    void Accept();

    // Sessions hold references to the reply function and the TLS context, so both outlive m_io.
    HttpReplyFor m_replyFor;
    std::optional<boost::asio::ssl::context> m_tls;
    boost::asio::io_context m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace morvik::test
