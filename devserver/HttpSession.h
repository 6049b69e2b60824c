#pragma once
// One accepted connection of the local HTTP server: reads HTTP/1.1 requests and writes what the reply
// function gives for each target, keep-alive included. The session keeps itself alive while it has work.
// Runs on the listener's io thread.

#include "devserver/HttpRoute.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <functional>
#include <string>

namespace morvik::devserver {

// Called on the io thread with the request target as sent (path and query).
using HttpReplyFor = std::function<HttpRoute(const std::string& target)>;

void StartHttpSession(boost::asio::ip::tcp::socket socket, const HttpReplyFor& replyFor);
void StartHttpsSession(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
                       const HttpReplyFor& replyFor);

} // namespace morvik::devserver
