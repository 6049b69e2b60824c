#pragma once
// AudioLock: the one lock between the main thread's audio state and the thread that mixes it.
//
// A real device (SDL) calls the mixer from its own audio thread. Everything that thread reads is
// written by the main thread under this lock: the voices of playing sources, the sample data of clips,
// the clip registry, mixer group volumes and the master volume. The mixer holds the lock for one block
// of output (a few milliseconds of audio); main-thread calls hold it only to copy a few fields, so the
// audio thread never waits long. Main-thread code that only reads what the main thread itself writes
// needs no lock. Never call back into audio code while holding it.

#include <mutex>

namespace morvik::engine {

class AudioLock {
public:
    static std::mutex& Mutex();
};

} // namespace morvik::engine
