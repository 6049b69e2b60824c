#pragma once
// One accepted WebSocket connection of a local server: the TLS handshake (wss), the WebSocket
// handshake, then a read loop that hands every frame to the events, and a write queue with one write in
// flight. All its state lives on the socket's strand. The session keeps itself alive while it has work.

#include "devserver/WsConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

namespace morvik::devserver {

// OnClosed is raised only for a connection whose OnOpen was raised.
void StartWsSession(boost::asio::ip::tcp::socket socket, ConnectionId id, WsEvents& events);
void StartWssSession(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, ConnectionId id,
                     WsEvents& events);

} // namespace morvik::devserver
