/*
 * Wait sleeps until the due time, which moves on by one period a frame, or restarts from now after
 * a late one.
 */
#include "desktop/lib/FramePacer.h"

#include <SDL.h>

namespace morvik::desktop {

FramePacer::FramePacer(double framesPerSecond)
    : m_period(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / framesPerSecond))),
      m_next(std::chrono::steady_clock::now() + m_period) {}

void FramePacer::Wait() {
    auto now = std::chrono::steady_clock::now();
    if (now < m_next) {
        // Rounds down to whole milliseconds; the fraction does not add up, because m_next moves by
        // the full period.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(m_next - now);
        if (wait.count() > 0)
            SDL_Delay(static_cast<Uint32>(wait.count()));
        m_next += m_period;
    } else {
        m_next = now + m_period;
    }
}

} // namespace morvik::desktop
