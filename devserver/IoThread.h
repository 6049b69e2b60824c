#pragma once
// One Asio io_context run by one thread of its own, kept running while idle. The listeners, sessions and
// timers that use it must be destroyed before it (after Stop, nothing they queued runs any more).

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <optional>
#include <thread>

namespace morvik::devserver {

class IoThread {
public:
    IoThread() = default;
    ~IoThread(); // Stop()
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& Context() { return m_io; }
    void Start(); // once
    // Stops the loop and joins the thread; handlers still queued are dropped when the context goes.
    void Stop();

private:
    boost::asio::io_context m_io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_work;
    std::thread m_thread;
};

} // namespace morvik::devserver
