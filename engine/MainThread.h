#pragma once
// The main-thread queue: the only way a worker thread reaches game state (apart from the sockets'
// own locked queues). Post from any thread; the frame loop drains the queue once per frame.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace morvik::engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next drain.
    static void Drain();
    static bool IsMainThread();
    // The thread that calls this becomes the main thread (the engine does it when it starts).
    static void Adopt();
    static size_t Pending();

private:
    struct State {
        std::mutex lock;
        std::vector<std::function<void()>> queue;
        std::thread::id mainId;
    };
    static State& state();
};

} // namespace morvik::engine
