#pragma once
// WorkerPool: a few threads that run queued jobs in the order given (several at once). For file reads,
// writes and image decoding that must not hold up the main thread; a job reaches game state only by
// MainThread::Post. The destructor drops the jobs not yet begun and joins the threads once the running
// ones end. A job must not throw: it reports its own failures. Submit may be called from any thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace morvik::startup {

class WorkerPool {
public:
    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    size_t threads() const { return m_threads.size(); }

private:
    void Run();

    std::mutex m_mutex; // guards the two below
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::condition_variable m_wake;
    std::vector<std::thread> m_threads;
};

} // namespace morvik::startup
