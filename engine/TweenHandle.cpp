/*
 * Looks the tween up by id in the runner on each call and edits its entry in place. A setter that
 * finds no live entry changes nothing and still returns the handle, so a chain can go on after the
 * tween has ended.
 */
#include "engine/TweenHandle.h"

#include "engine/TweenRunner.h"

namespace morvik::engine {

namespace {

template <typename F>
void With(TweenId id, F&& change) {
    if (auto* entry = TweenRunner::Instance().Find(id))
        change(*entry);
}

} // namespace

bool TweenHandle::IsActive() const {
    return TweenRunner::Instance().Find(m_id) != nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    With(m_id, [&](TweenRunner::Entry& e) { e.ease = ease; });
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    With(m_id, [&](TweenRunner::Entry& e) {
        // Advance serves the delay before anything else, so a delay set on a started tween would
        // freeze it midway.
        if (!e.started)
            e.delay = seconds > 0 ? seconds : 0;
    });
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    With(m_id, [&](TweenRunner::Entry& e) {
        // Zero plays once, and any negative count becomes -1, which the runner's `loops >= 0`
        // tests read as endless.
        e.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        e.loopType = type;
    });
    return *this;
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    With(m_id, [&](TweenRunner::Entry& e) { e.ignoreTimeScale = ignore; });
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    With(m_id, [&](TweenRunner::Entry& e) { e.onComplete = std::move(callback); });
    return *this;
}

bool TweenHandle::Kill() const {
    return TweenRunner::Instance().Kill(m_id);
}

} // namespace morvik::engine
