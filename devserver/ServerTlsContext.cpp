/*
 * Builds the OpenSSL context for a TLS listener from PEM text held in memory, and returns an error
 * naming the part that failed to load.
 */
#include "devserver/ServerTlsContext.h"

#include <boost/asio/buffer.hpp>

namespace morvik::devserver {

namespace asio = boost::asio;

Result<std::unique_ptr<asio::ssl::context>> ServerTlsContext::Make(const TlsIdentity& identity) {
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                         asio::ssl::context::no_tlsv1_1);
    boost::system::error_code ec;
    context->use_certificate_chain(asio::buffer(identity.certPem), ec);
    if (ec)
        return MakeError("ServerTlsContext: certificate: " + ec.message());
    // The chain is loaded first, own certificate before any issuers; OpenSSL then checks the key
    // against it, so a mismatched pair fails here.
    context->use_private_key(asio::buffer(identity.keyPem), asio::ssl::context::pem, ec);
    if (ec)
        return MakeError("ServerTlsContext: private key: " + ec.message());
    return context;
}

} // namespace morvik::devserver
