#pragma once
// What one connection sent a local server: every decoded line in order, the count of frames that did not
// decode, and whether the connection has ended. Kept after the connection ends. Written on the io
// thread; read and waited on from any thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::devserver {

class ConnectionLog {
public:
    using Lines = std::vector<std::string>;

    void Add(std::string line);
    void AddUndecodable();
    void MarkClosed();

    Lines All() const;
    // Whole lines whose command (item 0) is command.
    Lines With(std::string_view command) const;
    size_t Undecodable() const;
    bool Closed() const;

    // Waits until done(lines) holds, checked at once and after every change; false on time-out.
    bool WaitFor(const std::function<bool(const Lines&)>& done, std::chrono::milliseconds timeout) const;
    // Waits until command has arrived `times` times in all.
    bool WaitForCommand(std::string_view command, std::chrono::milliseconds timeout, size_t times = 1) const;
    bool WaitForClosed(std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Lines m_lines;
    size_t m_undecodable = 0;
    bool m_closed = false;
};

} // namespace morvik::devserver
