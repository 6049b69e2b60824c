/*
 * Moves the match camera between its states, replacing a move still under way and telling the
 * dragger where the camera now rests.
 */
#include "game/GameCameraAnimator.h"

#include "game/GameCameraDragger.h"
#include "game/Interpolate.h"
#include "game/MatchSingleton.h"

namespace morvik::game {

void GameCameraAnimator::Awake() {
    ClaimMatchSingleton(this, instance, "GameCameraAnimator");
    // Takes over the configured size and position too; the field's initialiser sets just the id.
    _currentState = normalState;
}

void GameCameraAnimator::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

void GameCameraAnimator::ChangeCameraState(const CameraState& state) {
    // A later drag release returns to these values, so they must follow the state.
    if (auto* d = dragger.Get()) {
        d->defaultPosition = state.camPos;
        d->defaultSize = state.camSize;
    }
    _currentState = state;
    if (m_change)
        StopRoutine(m_change);
    m_change = StartRoutine(IEChange(state));
}

// The state is taken by value: the routine outlives the call, and the caller's object may not.
engine::Routine GameCameraAnimator::IEChange(CameraState state) {
    auto* camera = cam.Get();
    if (!camera)
        co_return;
    const float fromSize = camera->orthographicSize;
    const engine::Vector3 fromPos = camera->position;
    const std::function<void(float)> step = [this, state, fromSize, fromPos](float t) {
        if (auto* c = cam.Get()) {
            c->orthographicSize = Between(fromSize, state.camSize, t);
            c->position = Between(fromPos, state.camPos, t);
        }
    };
    co_await Interpolate(transitionDuration, step);
    // Forgets the finished routine so the next change does not try to stop it.
    m_change = {};
}

} // namespace morvik::game
