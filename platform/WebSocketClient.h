#pragma once
// WebSocketClient: one ws:// or wss:// connection, run on a thread of its own, for the menu and game sockets.
// It moves whole messages as raw bytes and reports every end of the connection as an error; framing of lines,
// reconnecting and keep-alive policy belong to its users. No sub-protocols, extensions or proxies.
//
// Threads: Create, Connect, Close and the destructor are the owner's; Send may be called from any thread.
// The events run on the client's thread, so a user only hands their data over under a lock of its own. The
// events must not throw, and must not destroy the client (they may call Send and Close).

#include "platform/Result.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvik::platform {

struct WebSocketOptions {
    std::string caFile; // extra trusted CAs (PEM) on top of the system's, for wss
    std::chrono::milliseconds connectTimeout{15000}; // resolve, TCP, TLS and WebSocket handshakes together
    size_t maxMessageBytes = 16 * 1024 * 1024;       // a larger incoming message ends the connection
};

struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(std::vector<uint8_t>)> onMessage; // the payload of one text or binary message
    std::function<void(std::string)> onError;            // "Step: what happened"; raised once, the last event
};

class WebSocketClient {
    struct Runtime;
    struct CreateKey {
        explicit CreateKey() = default;
    };

public:
    // Checks the URL and options and loads the CA file; connects nothing yet.
    static Result<std::unique_ptr<WebSocketClient>> Create(std::string url, WebSocketEvents events,
                                                           WebSocketOptions options = {});
    WebSocketClient(CreateKey, std::unique_ptr<Runtime> runtime);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts the client's thread and the connection, and returns at once. Only the first call counts, and
    // none after Close.
    void Connect();
    // Queues one binary message. Messages sent before the connection opens go out once it does; after it
    // ends they are dropped.
    void Send(std::vector<uint8_t> bytes);
    // Says goodbye to the server (bounded by a short time-out) and joins the thread. No event starts once it
    // is called. Idempotent. Called from an event it only asks; the owner's Close or the destructor joins.
    void Close();
    bool IsOpen() const;

private:
    std::unique_ptr<Runtime> runtime;
};

} // namespace morvik::platform
