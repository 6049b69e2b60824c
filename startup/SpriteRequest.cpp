/*
 * Completes a request at most once, storing done and the sprite before the callback runs, so that
 * it sees the finished state.
 */
#include "startup/SpriteRequest.h"

namespace morvik::startup {

void SpriteRequest::State::Complete(SharedSprite result) {
    if (done)
        return;
    done = true;
    sprite = std::move(result);
    if (auto callback = std::exchange(onDone, nullptr))
        callback(sprite);
}

const SharedSprite& SpriteRequest::sprite() const {
    static const SharedSprite none;
    return m_state ? m_state->sprite : none;
}

} // namespace morvik::startup
