/*
 * Feeds WebSocketUrl::Parse two tables, one of URLs to accept with the parts expected of them, and
 * one of URLs to refuse with the exact message expected. Rows share no state, so a case is added
 * by adding a row. Both loops trace the row's URL, as a failure would otherwise name only a line
 * of the loop.
 */
#include "platform/WebSocketUrl.h"

#include <gtest/gtest.h>

namespace morvik::platform {
namespace {

// host goes without the IPv6 brackets, authority keeps them. Authority names the port only when it
// is not the scheme's default: wss on 443 gives "host", wss on 8443 gives "Example.org:8443".
struct GoodUrl {
    const char* url;
    bool secure;
    const char* host;
    const char* port;
    const char* path;
    const char* authority;
};

constexpr GoodUrl kGoodUrls[] = {
    {"ws://example.org", false, "example.org", "80", "/", "example.org"},
    {"wss://example.org", true, "example.org", "443", "/", "example.org"},
    {"WSS://Example.org:8443/game/ws?room=7#top", true, "Example.org", "8443", "/game/ws?room=7",
     "Example.org:8443"},
    {"ws://127.0.0.1:9001?x=1", false, "127.0.0.1", "9001", "/?x=1", "127.0.0.1:9001"},
    {"ws://[::1]:9001/", false, "::1", "9001", "/", "[::1]:9001"},
    {"wss://[::1]", true, "::1", "443", "/", "[::1]"},
    {"ws://host:/p", false, "host", "80", "/p", "host"},
    {"wss://host:443/", true, "host", "443", "/", "host"},
};

TEST(WebSocketUrl, SplitsWhatTheSocketNeeds) {
    for (const auto& row : kGoodUrls) {
        SCOPED_TRACE(row.url);
        auto url = WebSocketUrl::Parse(row.url);
        // ASSERT, because the lines below read through url, which holds no value after a refusal.
        ASSERT_TRUE(url) << url.error();
        EXPECT_EQ(url->secure, row.secure);
        EXPECT_EQ(url->host, row.host);
        EXPECT_EQ(url->port, row.port);
        EXPECT_EQ(url->path, row.path);
        EXPECT_EQ(url->Authority(), row.authority);
    }
}

struct BadUrl {
    const char* url;
    const char* error;
};

// A port's spelling counts as well as its value: 000080 would be 80, yet is refused. The line
// break in the last row would otherwise end the handshake's request line early and begin a header.
constexpr BadUrl kBadUrls[] = {
    {"http://x", "Unsupported protocol: http"},
    {"https://x/ws", "Unsupported protocol: https"},
    {"ftp:x", "Unsupported protocol: ftp"},
    {"example.org/ws", "WebSocket: URL has no scheme"},
    {"", "WebSocket: URL has no scheme"},
    {"ws:example.org", "WebSocket: URL has no host"},
    {"ws://", "WebSocket: URL has no host"},
    {"ws://:80/", "WebSocket: URL has no host"},
    {"ws://user:pw@host/", "WebSocket: user names in URLs are not supported"},
    {"ws://[::1/", "WebSocket: unterminated IPv6 address in URL"},
    {"ws://[]/", "WebSocket: bad IPv6 address in URL"},
    {"ws://[::1]x/", "WebSocket: bad port in URL"},
    {"ws://host:0/", "WebSocket: bad port in URL"},
    {"ws://host:65536/", "WebSocket: bad port in URL"},
    {"ws://host:12a/", "WebSocket: bad port in URL"},
    {"ws://host:000080/", "WebSocket: bad port in URL"},
    {"ws://ho st/", "WebSocket: bad host name in URL"},
    {"ws://host/a b", "WebSocket: bad character in URL path"},
    {"ws://host/a\r\nX: y", "WebSocket: bad character in URL path"},
};

TEST(WebSocketUrl, RefusesWhatItCannotConnectTo) {
    for (const auto& row : kBadUrls) {
        SCOPED_TRACE(row.url);
        auto url = WebSocketUrl::Parse(row.url);
        ASSERT_FALSE(url);
        EXPECT_EQ(url.error(), row.error);
    }
}

} // namespace
} // namespace morvik::platform
