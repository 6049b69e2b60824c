#pragma once
// Opens an acceptor on 127.0.0.1: the local servers never listen on any other address.

#include "platform/Result.h"

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>

namespace morvik::devserver {

class LoopbackAcceptor {
public:
    // Binds to 127.0.0.1:port (0 picks a free port) and listens; returns the bound port.
    static Result<uint16_t> Listen(boost::asio::ip::tcp::acceptor& acceptor, uint16_t port);
};

} // namespace morvik::devserver
