#pragma once
// The envelope side of a local WebSocket server: every frame is opened with the socket password's key,
// logged in its connection's log and handed to the protocol handler; every line sent is sealed the same
// way. A frame that does not decode is logged and dropped, the connection kept; a line whose handling
// throws is logged and dropped. Also the test hooks: connection logs, scripted answers, silence, drops.
//
// The WsEvents side runs on the io thread; every other method may be called from any thread.

#include "devserver/ConnectionLog.h"
#include "devserver/LineHandler.h"
#include "devserver/LineScript.h"
#include "devserver/ServerLog.h"
#include "devserver/WsConnection.h"
#include "net/Envelope.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::devserver {

class LineServer final : public WsEvents, public LineSender {
public:
    // name labels the log lines ("menu", "game").
    LineServer(std::string name, std::string_view socketPassword, ServerLog& log);
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;

    // Before the listener starts accepting; lines that arrive while none is set are logged only.
    void SetHandler(LineHandler* handler);

    void OnOpen(const std::shared_ptr<WsConnection>& connection) override;
    void OnFrame(WsConnection& connection, std::string payload) override;
    void OnClosed(ConnectionId id, const std::string& reason) override;

    void Send(ConnectionId to, std::string_view line) override;

    // Test hooks.
    std::vector<ConnectionId> Connections() const; // in accept order, ended ones included
    bool WaitForConnections(size_t count, std::chrono::milliseconds timeout) const;
    // The log of a connection, or null for an id never seen.
    std::shared_ptr<const ConnectionLog> Log(ConnectionId id) const;
    LineScript& Script() { return m_script; }
    // A silent server keeps its sockets and reads and logs every line, but sends nothing.
    void SetSilent(bool silent) { m_silent = silent; }
    void Drop(ConnectionId id);
    bool IsOpen(ConnectionId id) const;

private:
    struct Peer {
        std::weak_ptr<WsConnection> connection; // the session owns itself
        std::shared_ptr<ConnectionLog> log;
    };

    void Handle(ConnectionId from, const std::string& line);
    void Dispatch(ConnectionId from, const net::MessageLine& line);
    std::shared_ptr<WsConnection> Open(ConnectionId id) const;

    const std::string m_name;
    const net::EnvelopeKey m_key;
    ServerLog& m_log;
    LineScript m_script;
    std::atomic<bool> m_silent{false};
    std::atomic<LineHandler*> m_handler{nullptr};

    mutable std::mutex m_mutex; // guards m_peers
    mutable std::condition_variable m_peersGrew;
    std::map<ConnectionId, Peer> m_peers;
};

} // namespace morvik::devserver
