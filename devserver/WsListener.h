#pragma once
// Accepts WebSocket connections (ws, or wss with a TLS identity) on 127.0.0.1 and starts a WsSession
// for each, numbering them from 1 in accept order. Runs on the io_context it is given, which must outlive
// it and be stopped before it goes; the events must outlive the io_context's handlers.

#include "devserver/TlsIdentity.h"
#include "devserver/WsConnection.h"
#include "platform/Result.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace morvik::devserver {

class WsListener {
public:
    // Binds at once, so the port is known; port 0 picks a free one. Accepting begins with Start.
    static Result<std::unique_ptr<WsListener>> Create(boost::asio::io_context& io, uint16_t port,
                                                      const std::optional<TlsIdentity>& tls,
                                                      WsEvents& events);
    WsListener(const WsListener&) = delete;
    WsListener& operator=(const WsListener&) = delete;

    void Start(); // once, before the io_context runs or from its thread
    uint16_t Port() const { return m_port; }
    bool Tls() const { return m_tls != nullptr; }

private:
    struct Key {}; // only Create builds one

public:
    WsListener(Key, boost::asio::io_context& io, WsEvents& events);

private:
    void Accept();

    boost::asio::io_context& m_io;
    WsEvents& m_events;
    std::unique_ptr<boost::asio::ssl::context> m_tls;
    boost::asio::ip::tcp::acceptor m_acceptor;
    uint16_t m_port = 0;
    ConnectionId m_nextId = 1;
};

} // namespace morvik::devserver
