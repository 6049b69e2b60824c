#pragma once
// The game's main-thread queue in small: a worker posts, the test thread runs what was posted.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace morvik::test {

class PostQueue {
public:
    static constexpr std::chrono::milliseconds kWait{10'000};

    // A poster in the shape the HTTP client and the workers take.
    std::function<void(std::function<void()>)> Poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            m_ready.notify_one();
        };
    }

    // Runs posted tasks on this thread until done() holds; false when the time-out passes first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                if (!m_ready.wait_until(lock, deadline, [this] { return !m_tasks.empty(); }))
                    return done();
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
        return true;
    }

    // Runs what is queued now, and what those tasks post.
    void RunPending() {
        RunUntil([this] {
            std::lock_guard lock(m_mutex);
            return m_tasks.empty();
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
};

} // namespace morvik::test
