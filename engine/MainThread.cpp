/*
 * Hands work from other threads to the main thread: Post appends under a lock, and Drain runs the
 * batch on the thread that calls it.
 */
#include "engine/MainThread.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace morvik::engine {

MainThread::State& MainThread::state() {
    static State s;
    return s;
}

void MainThread::Post(std::function<void()> work) {
    auto& s = state();
    std::lock_guard guard(s.lock);
    s.queue.push_back(std::move(work));
}

size_t MainThread::Pending() {
    auto& s = state();
    std::lock_guard guard(s.lock);
    return s.queue.size();
}

void MainThread::Drain() {
    auto& s = state();
    // The batch is taken under the lock but run outside it, so work may call Post itself without
    // deadlocking on the non-recursive mutex.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(s.lock);
        batch.swap(s.queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread: posted work failed: ") + e.what());
        }
    }
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == state().mainId;
}

void MainThread::Adopt() {
    auto& s = state();
    std::lock_guard guard(s.lock);
    s.mainId = std::this_thread::get_id();
}

} // namespace morvik::engine
