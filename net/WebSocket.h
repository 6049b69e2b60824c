#pragma once
// WebSocket: one connection to a server, wrapped in the encrypted envelope. One per connection attempt,
// owned by the link that made it, never reused after a failure.
//
// The platform client raises its events on its own thread; they only append to m_Messages or set
// m_IsConnected / m_Error under m_Lock, held for that operation alone. Everything else, decoding
// included, runs on the main thread.

#include "engine/Routine.h"
#include "net/Envelope.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::platform {
class WebSocketClient;
}

namespace morvik::net {

class WebSocket {
public:
    // Throws std::invalid_argument("Unsupported protocol: <scheme>") for schemes other than ws and wss.
    WebSocket(std::string url, std::string_view password);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    // Starts the asynchronous connect, then ends once the connection is open or an error was reported,
    // checking once a frame. The platform client gives up after its own connect time-out.
    engine::Routine Connect();
    // Logs the line (a credential command by its name only), encrypts it, sends one binary frame.
    void SendString(std::string_view line);
    void Send(std::vector<uint8_t> bytes);
    // The oldest message's line, or none when the queue is empty. A message that does not decode
    // raises DecodeError and is consumed all the same.
    std::optional<std::string> RecvString();
    std::optional<std::vector<uint8_t>> Recv();
    void Close();

    std::optional<std::string> error() const;
    bool isConnected() const;
    size_t queuedMessages() const;

    static std::string EncryptString(std::string_view text, const EnvelopeKey& key, const EnvelopeIv& iv) {
        return Envelope::EncryptString(text, key, iv);
    }
    static std::string DecryptString(std::string_view cipherText, const EnvelopeKey& key,
                                     const EnvelopeIv& iv) {
        return Envelope::DecryptString(cipherText, key, iv);
    }

    const std::string mUrl;
    const EnvelopeIv iv;
    const EnvelopeKey key;

private:
    mutable std::mutex m_Lock;
    std::deque<std::vector<uint8_t>> m_Messages;
    bool m_IsConnected = false;
    std::optional<std::string> m_Error;
    // Declared last: destroyed first, joining its thread before the state its events write goes.
    std::unique_ptr<platform::WebSocketClient> m_Socket;
};

} // namespace morvik::net
