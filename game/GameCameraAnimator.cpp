#include "game/GameCameraAnimator.h"

#include "engine/Time.h"
#include "game/GameCameraDragger.h"
#include "game/MatchSingleton.h"

#include <algorithm>

namespace morvik::game {

void GameCameraAnimator::Awake() {
    ClaimMatchSingleton(this, instance, "GameCameraAnimator");
    _currentState = normalState;
}

void GameCameraAnimator::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

void GameCameraAnimator::ChangeCameraState(const CameraState& state) {
    if (auto* d = dragger.Get()) {
        d->defaultPosition = state.camPos;
        d->defaultSize = state.camSize;
    }
    _currentState = state;
    if (m_change)
        StopRoutine(m_change);
    m_change = StartRoutine(IEChange(state));
}

engine::Routine GameCameraAnimator::IEChange(CameraState state) {
    auto* camera = cam.Get();
    if (!camera)
        co_return;
    const float fromSize = camera->orthographicSize;
    const engine::Vector3 fromPos = camera->position;
    float elapsed = 0;
    while (elapsed < transitionDuration) {
        const float t = std::clamp(elapsed / transitionDuration, 0.0f, 1.0f);
        if (auto* c = cam.Get()) {
            c->orthographicSize = fromSize + (state.camSize - fromSize) * t;
            c->position = engine::Vector3::LerpUnclamped(fromPos, state.camPos, t);
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (auto* c = cam.Get()) {
        c->orthographicSize = state.camSize;
        c->position = state.camPos;
    }
    m_change = {};
}

} // namespace morvik::game
