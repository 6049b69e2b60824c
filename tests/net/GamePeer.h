#pragma once
// GamePeer: the game server's side of a TestWebSocketServer for tests of the game link. It decrypts every
// frame the link sends and answers as the test scripted it. Runs on the server's thread; everything it
// keeps is locked.

#include "net/Envelope.h"
#include "net/MessageLine.h"
#include "tests/support/TestWebSocketServer.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::test {

class GamePeer final : public TestWebSocketHandler {
public:
    GamePeer(TestWebSocketServer& server, std::string_view password)
        : m_server(server), m_key(net::Envelope::DeriveKey(password)) {}

    // ---- Script, set before the link connects ----
    // Lines sent to every connection as soon as it opens.
    void SendOnOpen(std::vector<std::string> lines) {
        std::lock_guard lock(m_mutex);
        m_onOpen = std::move(lines);
    }
    // Lines sent back whenever a line of this command arrives.
    void AnswerTo(std::string command, std::vector<std::string> lines) {
        std::lock_guard lock(m_mutex);
        m_answers[std::move(command)] = std::move(lines);
    }
    // The first `connections` connections are cut, without a word, when a line of this command arrives.
    void DropOn(std::string command, size_t connections) {
        std::lock_guard lock(m_mutex);
        m_dropCommand = std::move(command);
        m_dropConnections = connections;
    }

    // ---- Acting ----
    void Send(ConnectionId connection, std::string_view line) {
        auto cipher = net::Envelope::EncryptString(line, m_key, net::Envelope::ZeroIv());
        m_server.Send(connection, {cipher.begin(), cipher.end()});
    }
    void SendRaw(ConnectionId connection, std::string_view bytes) {
        m_server.Send(connection, {bytes.begin(), bytes.end()});
    }

    // ---- What the link sent ----
    // Decrypted lines of one connection, in order; "?" for a frame that does not decrypt.
    std::vector<std::string> Lines(ConnectionId connection) const {
        std::lock_guard lock(m_mutex);
        auto found = m_lines.find(connection);
        return found == m_lines.end() ? std::vector<std::string>{} : found->second;
    }
    // Every connection's lines, oldest connection first.
    std::vector<std::string> AllLines() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> all;
        for (const auto& [id, lines] : m_lines)
            all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }

    void OnOpen(ConnectionId connection) override {
        std::vector<std::string> lines;
        {
            std::lock_guard lock(m_mutex);
            m_lines[connection];
            lines = m_onOpen;
        }
        for (const auto& line : lines)
            Send(connection, line);
    }

    void OnMessage(ConnectionId connection, const TestWebSocketFrame& frame) override {
        std::string line;
        try {
            line = net::Envelope::DecryptString(std::string(frame.bytes.begin(), frame.bytes.end()), m_key,
                                                net::Envelope::ZeroIv());
        } catch (const net::DecodeError&) {
            line = "?";
        }
        std::vector<std::string> answer;
        bool drop = false;
        {
            std::lock_guard lock(m_mutex);
            m_lines[connection].push_back(line);
            const std::string command(net::CommandOf(line));
            drop = command == m_dropCommand && connection <= m_dropConnections;
            if (auto found = m_answers.find(command); found != m_answers.end())
                answer = found->second;
        }
        if (drop) {
            m_server.Drop(connection);
            return;
        }
        for (const auto& reply : answer)
            Send(connection, reply);
    }

private:
    TestWebSocketServer& m_server;
    const net::EnvelopeKey m_key;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_onOpen;
    std::map<std::string, std::vector<std::string>> m_answers;
    std::string m_dropCommand;
    size_t m_dropConnections = 0;
    std::map<ConnectionId, std::vector<std::string>> m_lines;
};

// A line made by hand, so expectations do not go through the code under test.
inline std::string Line(std::initializer_list<std::string_view> items) {
    std::string line;
    bool first = true;
    for (auto item : items) {
        if (!first)
            line += "^*n#Vzd!5^";
        line += item;
        first = false;
    }
    return line;
}

} // namespace morvik::test
