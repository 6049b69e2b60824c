#pragma once
// TweenHandle: the id of a running tween, resolved on every call, so it is safe to keep across frames. Its
// setters configure the tween and return the handle for chaining:
//   Tween::Fade(panel, 0, 0.3f).SetEase(Ease::OutQuad).SetDelay(1).OnComplete([] { ... });
// Once the tween has finished or been killed, every call does nothing. Main thread only.

#include "engine/Easing.h"

#include <cstdint>
#include <functional>

namespace morvik::engine {

using TweenId = uint64_t;

enum class LoopType { Restart, PingPong, Count };

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : m_id(id) {}

    TweenId id() const { return m_id; }
    bool IsActive() const;

    TweenHandle SetEase(Ease ease) const;
    // Seconds before the tween starts; its start value is read when the delay is over.
    TweenHandle SetDelay(float seconds) const;
    // Plays `count` times in all; -1 repeats until killed. PingPong plays every second time backwards.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs on real time, unaffected by Time::SetTimeScale (pause menus).
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
    // Called once after the last value is written; never for a killed tween or one whose target died.
    TweenHandle OnComplete(std::function<void()> callback) const;

    // Stops the tween where it is, without its completion callback. False when it was no longer running.
    bool Kill() const;

private:
    TweenId m_id = 0;
};

} // namespace morvik::engine
