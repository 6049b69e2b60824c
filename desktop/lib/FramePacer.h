#pragma once
// FramePacer: holds the loop to a steady frame rate by sleeping until the next frame is due. A frame
// that ran over moves the schedule on instead of making the next ones rush to catch up.

#include <chrono>

namespace morvik::desktop {

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60);

    void Wait();

private:
    std::chrono::steady_clock::duration m_period;
    std::chrono::steady_clock::time_point m_next;
};

} // namespace morvik::desktop
