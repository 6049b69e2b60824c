#pragma once
// The network side of a loopback HTTP(S) server: one io thread, an acceptor on 127.0.0.1, and an
// HttpSession per connection. What is answered comes from the reply function, called on the io thread.
// Create binds (so the port is known before anything is answered); Start begins answering.

#include "devserver/HttpSession.h"
#include "devserver/IoThread.h"
#include "devserver/TlsIdentity.h"
#include "platform/Result.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace morvik::devserver {

class HttpListener {
public:
    // Port 0 picks a free one. With a TLS identity the listener speaks https, else plain http.
    static Result<std::unique_ptr<HttpListener>> Create(uint16_t port, const std::optional<TlsIdentity>& tls);
    ~HttpListener(); // stops the io thread; open connections are closed
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Once, from the thread that created the listener.
    void Start(HttpReplyFor replyFor);

    uint16_t Port() const { return m_port; }
    bool Tls() const { return m_tls != nullptr; }

private:
    struct Key {}; // only Create builds one

public:
    explicit HttpListener(Key);

private:
    void Accept();

    // Sessions hold references to the reply function and the TLS context, so both outlive the io thread.
    HttpReplyFor m_replyFor;
    std::unique_ptr<boost::asio::ssl::context> m_tls;
    IoThread m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    uint16_t m_port = 0;
};

} // namespace morvik::devserver
