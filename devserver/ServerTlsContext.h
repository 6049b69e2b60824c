#pragma once
// The TLS server side shared by the https and wss listeners: TLS 1.2 or later with the given identity.

#include "devserver/TlsIdentity.h"
#include "platform/Result.h"

#include <boost/asio/ssl/context.hpp>

#include <memory>

namespace morvik::devserver {

class ServerTlsContext {
public:
    static Result<std::unique_ptr<boost::asio::ssl::context>> Make(const TlsIdentity& identity);
};

} // namespace morvik::devserver
