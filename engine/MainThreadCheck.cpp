#include "engine/MainThreadCheck.h"

#include "engine/MainThread.h"

#include <cstdio>
#include <cstdlib>

namespace morvik::engine {

#ifndef NDEBUG
void AssertMainThread(const char* what) {
    if (MainThread::IsMainThread())
        return;
    // Not through Log: the log is the main thread's too.
    std::fprintf(
        stderr,
        "%s called off the main thread: the engine's tree is changed only on the thread that created the "
        "Engine. Hand the change to the main thread with MainThread::Post(...).\n",
        what);
    std::fflush(stderr);
    std::abort();
}
#endif

} // namespace morvik::engine
