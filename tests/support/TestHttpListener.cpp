/*
 * Opens a loopback acceptor and hands each accepted socket to an HTTP or HTTPS session, all on one
 * io thread. Create does the steps that can fail and returns their message as an error, then
 * queues the first accept and starts the thread, so its caller gets a listener that is already
 * serving.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "tests/support/TestHttpListener.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address_v4.hpp>

namespace morvik::test {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

TestHttpListener::TestHttpListener(Key, HttpReplyFor replyFor)
    : m_replyFor(std::move(replyFor)), m_acceptor(m_io) {}

Result<std::unique_ptr<TestHttpListener>>
TestHttpListener::Create(HttpReplyFor replyFor, const std::optional<TestTlsIdentity>& tls) {
    auto listener = std::make_unique<TestHttpListener>(Key{}, std::move(replyFor));
    boost::system::error_code ec;
    if (tls) {
        auto& context = listener->m_tls.emplace(asio::ssl::context::tls_server);
        context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                            asio::ssl::context::no_tlsv1_1);
        context.use_certificate_chain(asio::buffer(tls->certPem), ec);
        if (ec)
            return MakeError("TestHttpListener: certificate: " + ec.message());
        context.use_private_key(asio::buffer(tls->keyPem), asio::ssl::context::pem, ec);
        if (ec)
            return MakeError("TestHttpListener: private key: " + ec.message());
    }
    // Port 0 lets the system choose a free port, which local_endpoint() reports after bind.
    const tcp::endpoint endpoint{asio::ip::address_v4::loopback(), 0};
    auto& acceptor = listener->m_acceptor;
    if (acceptor.open(endpoint.protocol(), ec); !ec)
        if (acceptor.bind(endpoint, ec); !ec)
            acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        return MakeError("TestHttpListener: listen on 127.0.0.1: " + ec.message());
    listener->m_port = acceptor.local_endpoint().port();
    // An accept must be pending before the thread starts, because run() returns at once when the
    // io_context has no work.
    listener->Accept();
    listener->m_thread = std::thread([io = &listener->m_io] { io->run(); });
    return listener;
}

TestHttpListener::~TestHttpListener() {
    // stop() makes run() return without waiting for open sessions. The join comes before the
    // members used by the io thread are destroyed; after a failed Create there is no thread to
    // join.
    m_io.stop();
    if (m_thread.joinable())
        m_thread.join();
}

void TestHttpListener::Accept() {
    m_acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        if (ec)
            return;
        if (m_tls)
            StartHttpsSession(std::move(socket), *m_tls, m_replyFor);
        else
            StartHttpSession(std::move(socket), m_replyFor);
        Accept();
    });
}

} // namespace morvik::test
