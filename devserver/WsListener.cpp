#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/WsListener.h"

#include "devserver/LoopbackAcceptor.h"
#include "devserver/ServerTlsContext.h"
#include "devserver/WsSession.h"

#include <boost/asio/strand.hpp>

namespace morvik::devserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

WsListener::WsListener(Key, asio::io_context& io, WsEvents& events)
    : m_io(io), m_events(events), m_acceptor(io) {}

Result<std::unique_ptr<WsListener>> WsListener::Create(asio::io_context& io, uint16_t port,
                                                       const std::optional<TlsIdentity>& tls,
                                                       WsEvents& events) {
    auto listener = std::make_unique<WsListener>(Key{}, io, events);
    if (tls) {
        MORVIK_TRY(context, ServerTlsContext::Make(*tls));
        listener->m_tls = std::move(context);
    }
    MORVIK_TRY(bound, LoopbackAcceptor::Listen(listener->m_acceptor, port));
    listener->m_port = bound;
    return listener;
}

void WsListener::Start() {
    Accept();
}

void WsListener::Accept() {
    // Each connection gets a strand of its own, so the session's state stays on one line of execution
    // even if the context is ever run by more than one thread.
    m_acceptor.async_accept(asio::make_strand(m_io),
                            [this](boost::system::error_code ec, tcp::socket socket) {
                                if (ec == asio::error::operation_aborted)
                                    return;
                                if (!ec) {
                                    const ConnectionId id = m_nextId++;
                                    if (m_tls)
                                        StartWssSession(std::move(socket), *m_tls, id, m_events);
                                    else
                                        StartWsSession(std::move(socket), id, m_events);
                                }
                                Accept();
                            });
}

} // namespace morvik::devserver
