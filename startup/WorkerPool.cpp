/*
 * Submit queues a job under the mutex and wakes one thread; each thread loops in Run, taking the
 * front job until m_stopping is set.
 */
#include "startup/WorkerPool.h"

namespace morvik::startup {

WorkerPool::WorkerPool(size_t threads) {
    m_threads.reserve(threads);
    for (size_t i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            // The condition is checked before sleeping and after each wake, so a notice sent while
            // no thread waited loses no job.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Run without the lock, so other threads can take jobs meanwhile and a job may itself call
        // Submit.
        job();
    }
}

} // namespace morvik::startup
