/*
 * Hands out one function-local mutex, built on first use, so static initialisation order does not
 * matter.
 */
#include "engine/AudioLock.h"

namespace morvik::engine {

std::mutex& AudioLock::Mutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace morvik::engine
