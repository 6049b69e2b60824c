/*
 * Collects a connection's lines, a count of undecodable messages and a closed flag, and lets other
 * threads wait for them. One mutex guards all three, and each change wakes every waiter, which
 * then tests its own condition again.
 */
#include "devserver/ConnectionLog.h"

#include "net/MessageLine.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

// Takes the lines as an argument and does not lock, so it can run inside a wait that already holds
// the mutex.
size_t CountCommand(const ConnectionLog::Lines& lines, std::string_view command) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return net::CommandOf(line) == command;
    }));
}

} // namespace

void ConnectionLog::Add(std::string line) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
    m_changed.notify_all();
}

void ConnectionLog::AddUndecodable() {
    std::lock_guard lock(m_mutex);
    ++m_undecodable;
    m_changed.notify_all();
}

void ConnectionLog::MarkClosed() {
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

ConnectionLog::Lines ConnectionLog::All() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

ConnectionLog::Lines ConnectionLog::With(std::string_view command) const {
    std::lock_guard lock(m_mutex);
    Lines found;
    std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return net::CommandOf(line) == command; });
    return found;
}

size_t ConnectionLog::Undecodable() const {
    std::lock_guard lock(m_mutex);
    return m_undecodable;
}

bool ConnectionLog::Closed() const {
    std::lock_guard lock(m_mutex);
    return m_closed;
}

// Tests the lines already present before it sleeps, and returns false if the condition still fails
// at the timeout. The callback runs with the mutex held, so it must not call this log's methods.
bool ConnectionLog::WaitFor(const std::function<bool(const Lines&)>& done,
                            std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return done(m_lines); });
}

bool ConnectionLog::WaitForCommand(std::string_view command, std::chrono::milliseconds timeout,
                                   size_t times) const {
    return WaitFor([&](const Lines& lines) { return CountCommand(lines, command) >= times; }, timeout);
}

// Returns at once if the connection was marked closed earlier, since the flag is never reset here.
bool ConnectionLog::WaitForClosed(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_closed; });
}

} // namespace morvik::devserver
