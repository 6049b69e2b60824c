#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/LoopbackAcceptor.h"

#include <boost/asio/ip/address_v4.hpp>

#include <string>

namespace morvik::devserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

Result<uint16_t> LoopbackAcceptor::Listen(tcp::acceptor& acceptor, uint16_t port) {
    const tcp::endpoint endpoint{asio::ip::address_v4::loopback(), port};
    boost::system::error_code ec;
    if (acceptor.open(endpoint.protocol(), ec); !ec)
        // A fixed port can be taken again at once after a restart, while old connections linger.
        if (acceptor.set_option(asio::socket_base::reuse_address(true), ec); !ec)
            if (acceptor.bind(endpoint, ec); !ec)
                acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        return MakeError("LoopbackAcceptor: listen on 127.0.0.1:" + std::to_string(port) + ": " +
                         ec.message());
    const tcp::endpoint bound = acceptor.local_endpoint(ec);
    if (ec)
        return MakeError("LoopbackAcceptor: local address: " + ec.message());
    return bound.port();
}

} // namespace morvik::devserver
