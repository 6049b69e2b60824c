#pragma once
// WebSocketUrl: a ws:// or wss:// address split into what the socket needs to connect and to ask for.
// Parsing only; no name lookup.

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace morvik::platform {

struct WebSocketUrl {
    bool secure = false; // wss
    std::string host;    // a name or an address; an IPv6 literal without its brackets
    std::string port;    // decimal, the scheme's default when the address names none
    std::string path;    // the request target: path and query, at least "/"

    // The Host header value: brackets around an IPv6 literal, the port only when it is not the default.
    std::string Authority() const;

    // Any scheme but ws and wss is refused with exactly "Unsupported protocol: <scheme>".
    static Result<WebSocketUrl> Parse(std::string_view url);
};

} // namespace morvik::platform
