/*
 * Takes a frame from decryption through the connection's log and the scripted answers to the
 * protocol handler, and encrypts what goes back. OnFrame, Handle and Dispatch are the way in; Send
 * is the way out, for scripted and handler lines alike. The peer table is shared between the io
 * thread and other callers, and its mutex is held just for lookups and inserts, so handlers and
 * sends run without it. Entries outlive their connections, which keeps the logs readable after a
 * connection ends.
 */
#include "devserver/LineServer.h"

#include <exception>

namespace morvik::devserver {

LineServer::LineServer(std::string name, std::string_view socketPassword, ServerLog& log)
    : m_name(std::move(name)), m_key(net::Envelope::DeriveKey(socketPassword)), m_log(log) {}

void LineServer::SetHandler(LineHandler* handler) {
    m_handler = handler;
}

void LineServer::OnOpen(const std::shared_ptr<WsConnection>& connection) {
    {
        std::lock_guard lock(m_mutex);
        m_peers[connection->Id()] = Peer{connection, std::make_shared<ConnectionLog>()};
        // Several waiters may be waiting for different counts, so all of them are woken to check
        // their own.
        m_peersGrew.notify_all();
    }
    m_log.Write(m_name + " #" + std::to_string(connection->Id()) + ": connected");
}

void LineServer::OnFrame(WsConnection& connection, std::string payload) {
    const ConnectionId id = connection.Id();
    std::shared_ptr<ConnectionLog> log;
    {
        std::lock_guard lock(m_mutex);
        if (const auto found = m_peers.find(id); found != m_peers.end())
            log = found->second.log;
    }
    // A connection that never went through OnOpen has no log, and its frames are dropped.
    if (!log)
        return;
    std::string line;
    try {
        line = net::Envelope::DecryptString(payload, m_key, net::Envelope::ZeroIv());
    } catch (const net::DecodeError& error) {
        log->AddUndecodable();
        m_log.Write(m_name + " #" + std::to_string(id) + ": frame of " + std::to_string(payload.size()) +
                    " bytes does not decode: " + error.what());
        return;
    }
    // Taken before the line shows in the log, so a test that waits for the line and then lifts the
    // silence knows this line stays unanswered.
    const bool silent = m_silent;
    log->Add(line);
    m_log.Write(m_name + " #" + std::to_string(id) + " received: " + ServerLog::LineText(line));
    if (!silent)
        Handle(id, line);
}

void LineServer::OnClosed(ConnectionId id, const std::string& reason) {
    std::shared_ptr<ConnectionLog> log;
    {
        std::lock_guard lock(m_mutex);
        if (const auto found = m_peers.find(id); found != m_peers.end())
            log = found->second.log;
    }
    // Marked closed before the handler hears of it, so IsOpen is already false when the handler's
    // OnClosed runs. The peer entry stays in the table.
    if (log)
        log->MarkClosed();
    m_log.Write(m_name + " #" + std::to_string(id) + ": ended (" + reason + ")");
    if (LineHandler* handler = m_handler)
        handler->OnClosed(id);
}

void LineServer::Handle(ConnectionId from, const std::string& line) {
    const net::MessageLine message(line);
    // Taken once per arrival and before the dispatch, so a script changed while this line is
    // handled applies from the next arrival.
    const auto scripted = m_script.Take(message.command());
    if (scripted && scripted->mode != ScriptMode::After)
        for (const auto& answer : scripted->lines)
            Send(from, answer);
    // In Instead mode the handler never sees the line, so its state does not change either.
    if (!scripted || scripted->mode != ScriptMode::Instead)
        Dispatch(from, message);
    if (scripted && scripted->mode == ScriptMode::After)
        for (const auto& answer : scripted->lines)
            Send(from, answer);
}

// Outside input never stops the server: whatever one line makes the handler throw is logged and the
// line is dropped.
void LineServer::Dispatch(ConnectionId from, const net::MessageLine& line) {
    // The atomic pointer is read once, so the null check and the call use the same handler.
    LineHandler* handler = m_handler;
    if (!handler)
        return;
    const std::string where = m_name + " #" + std::to_string(from) + ": ";
    try {
        handler->OnLine(from, line);
    } catch (const net::LineError& error) {
        m_log.Write(where + "malformed " + line.command() + ": " + error.what());
    } catch (const std::exception& error) {
        m_log.Write(where + "failed on " + line.command() + ": " + error.what());
    } catch (...) {
        m_log.Write(where + "failed on " + line.command());
    }
}

// Null both for an unknown id and for a session already destroyed. The returned shared_ptr keeps
// the session alive after the lock is released.
std::shared_ptr<WsConnection> LineServer::Open(ConnectionId id) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_peers.find(id);
    return found == m_peers.end() ? nullptr : found->second.connection.lock();
}

void LineServer::Send(ConnectionId to, std::string_view line) {
    // Checked here as well as in OnFrame, so lines that answer no incoming one, such as those sent
    // from a timer, are held back too. They are dropped, not queued for later.
    if (m_silent)
        return;
    if (const auto connection = Open(to))
        connection->Send(net::Envelope::EncryptString(line, m_key, net::Envelope::ZeroIv()));
}

std::vector<ConnectionId> LineServer::Connections() const {
    std::lock_guard lock(m_mutex);
    std::vector<ConnectionId> ids;
    for (const auto& [id, peer] : m_peers)
        ids.push_back(id);
    return ids;
}

// Ended connections count as well, so waiting for a first client's reconnect means waiting for 2.
// Returns at once if the count is already reached, and false if the timeout passes first.
bool LineServer::WaitForConnections(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_peersGrew.wait_for(lock, timeout, [&] { return m_peers.size() >= count; });
}

std::shared_ptr<const ConnectionLog> LineServer::Log(ConnectionId id) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_peers.find(id);
    return found == m_peers.end() ? nullptr : found->second.log;
}

void LineServer::Drop(ConnectionId id) {
    if (const auto connection = Open(id))
        connection->Drop();
}

// Decided by the log, not the weak pointer, since the session object may outlive its closing by a
// moment. An unknown id counts as not open.
bool LineServer::IsOpen(ConnectionId id) const {
    const auto log = Log(id);
    return log && !log->Closed();
}

} // namespace morvik::devserver
