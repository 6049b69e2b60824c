#pragma once
// TestWebSocketHandler: what a TestWebSocketServer does with the messages of its open connections. The echo
// of the plain test server is one; the local game and menu servers bring their own. Called on the server's
// thread, one call at a time; it answers through TestWebSocketServer::Send.

#include <cstdint>
#include <vector>

namespace morvik::test {

// Numbers connections in the order the server accepted them, from 1; never reused.
using ConnectionId = uint64_t;

struct TestWebSocketFrame {
    std::vector<uint8_t> bytes;
    bool binary = true; // else a text frame

    bool operator==(const TestWebSocketFrame&) const = default;
};

class TestWebSocketHandler {
public:
    virtual ~TestWebSocketHandler() = default;

    // The WebSocket handshake of this connection is done.
    virtual void OnOpen(ConnectionId) {}
    virtual void OnMessage(ConnectionId connection, const TestWebSocketFrame& frame) = 0;
};

} // namespace morvik::test
