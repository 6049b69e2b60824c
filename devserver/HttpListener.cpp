/*
 * Accepts loopback connections one after another and turns each into an HTTPS or plain HTTP
 * session, depending on whether a TLS context exists. Create settles the context and the bound
 * port; Start then stores the reply function and queues the first accept before the io thread
 * begins to run it.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/HttpListener.h"

#include "devserver/LoopbackAcceptor.h"
#include "devserver/ServerTlsContext.h"

namespace morvik::devserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

HttpListener::HttpListener(Key) : m_acceptor(m_io.Context()) {}

Result<std::unique_ptr<HttpListener>> HttpListener::Create(uint16_t port,
                                                           const std::optional<TlsIdentity>& tls) {
    auto listener = std::make_unique<HttpListener>(Key{});
    if (tls) {
        MORVIK_TRY(context, ServerTlsContext::Make(*tls));
        listener->m_tls = std::move(context);
    }
    MORVIK_TRY(bound, LoopbackAcceptor::Listen(listener->m_acceptor, port));
    listener->m_port = bound;
    return listener;
}

// Joining the thread first means no handler is running while the members, among them the reply
// function the sessions refer to, are destroyed.
HttpListener::~HttpListener() {
    m_io.Stop();
}

void HttpListener::Start(HttpReplyFor replyFor) {
    m_replyFor = std::move(replyFor);
    Accept();
    m_io.Start();
}

void HttpListener::Accept() {
    m_acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        // An aborted accept ends the chain; any other outcome queues the next one.
        if (ec == asio::error::operation_aborted)
            return;
        if (!ec) {
            if (m_tls)
                StartHttpsSession(std::move(socket), *m_tls, m_replyFor);
            else
                StartHttpSession(std::move(socket), m_replyFor);
        }
        // A failed accept (out of descriptors, a reset before accept) leaves the listener listening.
        Accept();
    });
}

} // namespace morvik::devserver
