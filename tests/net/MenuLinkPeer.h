#pragma once
// MenuLinkPeer: the server side of a menu link under test. It decrypts every frame the client sends into
// its line and keeps them in order; tests answer with Send, which encrypts a line as the server would.
// OnMessage runs on the server's thread, the test reads on the main thread: one lock for the lines.

#include "net/Envelope.h"
#include "tests/support/TestWebSocketServer.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::test {

class MenuLinkPeer final : public TestWebSocketHandler {
public:
    MenuLinkPeer(TestWebSocketServer& server, std::string_view password)
        : m_server(server), m_key(net::Envelope::DeriveKey(password)) {}

    void OnOpen(ConnectionId connection) override {
        std::lock_guard guard(m_lock);
        m_connection = connection;
    }

    void OnMessage(ConnectionId, const TestWebSocketFrame& frame) override {
        std::string line;
        try {
            line = net::Envelope::DecryptString(std::string(frame.bytes.begin(), frame.bytes.end()), m_key,
                                                net::Envelope::ZeroIv());
        } catch (const net::DecodeError&) {
            line = "<undecodable>";
        }
        std::lock_guard guard(m_lock);
        m_lines.push_back(std::move(line));
    }

    // Sends one line to the newest connection, encrypted.
    void Send(std::string_view line) {
        SendRaw(net::Envelope::EncryptString(line, m_key, net::Envelope::ZeroIv()));
    }
    void SendRaw(const std::string& payload) {
        m_server.Send(connection(), std::vector<uint8_t>(payload.begin(), payload.end()));
    }

    ConnectionId connection() const {
        std::lock_guard guard(m_lock);
        return m_connection;
    }
    std::vector<std::string> Lines() const {
        std::lock_guard guard(m_lock);
        return m_lines;
    }
    size_t Count(std::string_view line) const {
        std::lock_guard guard(m_lock);
        return static_cast<size_t>(std::count(m_lines.begin(), m_lines.end(), line));
    }
    // Lines whose command (the text before the first separator) is `command`.
    size_t CountCommand(std::string_view command) const {
        std::lock_guard guard(m_lock);
        return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& l) {
            return std::string_view(l).substr(0, l.find("^*n#Vzd!5^")) == command;
        }));
    }
    size_t Size() const {
        std::lock_guard guard(m_lock);
        return m_lines.size();
    }

private:
    TestWebSocketServer& m_server;
    const net::EnvelopeKey m_key;
    mutable std::mutex m_lock;
    ConnectionId m_connection = 0;
    std::vector<std::string> m_lines;
};

} // namespace morvik::test
