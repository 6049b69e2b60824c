#pragma once
// One accepted WebSocket connection as the servers above it see it, and the events it raises.
// Events come on the io thread; Send and Drop may be called from any thread.

#include <cstdint>
#include <memory>
#include <string>

namespace morvik::devserver {

using ConnectionId = uint64_t;

class WsConnection {
public:
    virtual ~WsConnection() = default;
    virtual ConnectionId Id() const = 0;
    // Queues one binary frame; frames go out in the order queued. Ignored once the connection has ended.
    virtual void Send(std::string payload) = 0;
    // Closes the socket without a closing handshake, as a crashed or unplugged server would.
    virtual void Drop() = 0;
};

class WsEvents {
public:
    virtual ~WsEvents() = default;
    // The WebSocket handshake is done. The events hold no ownership: keep a weak_ptr at most.
    virtual void OnOpen(const std::shared_ptr<WsConnection>& connection) = 0;
    // The payload of one message, text or binary, as received.
    virtual void OnFrame(WsConnection& connection, std::string payload) = 0;
    // The connection has ended (closed by the peer, dropped, or failed); reason names the step.
    virtual void OnClosed(ConnectionId id, const std::string& reason) = 0;
};

} // namespace morvik::devserver
