#pragma once
// GameCameraAnimator: the match camera's named states (the whole village, the judgement stand, each of
// the sixteen houses) and the linear move between them. The camera is always in exactly one state; the
// normal state (id 1) is current when it starts. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "engine/world/WorldCamera.h"

#include <array>
#include <cstdint>

namespace morvik::game {

class GameCameraDragger;

class GameCameraAnimator final : public engine::Component {
public:
    static inline GameCameraAnimator* instance = nullptr;
    static constexpr int32_t kNormalStateId = 1;
    static constexpr size_t kSlots = 16;

    struct CameraState {
        int32_t id = 0;
        float camSize = 5;
        engine::Vector3 camPos{0, 0, -10};
    };

    engine::Handle<engine::world::WorldCamera> cam;
    engine::Handle<GameCameraDragger> dragger;
    float transitionDuration = 1;
    CameraState normalState{kNormalStateId};
    CameraState lynchState;
    std::array<CameraState, kSlots> playerFocus{};

    void ChangeCameraState(const CameraState& state);
    const CameraState& currentState() const { return _currentState; }
    bool InNormalState() const { return _currentState.id == normalState.id; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IEChange(CameraState state);

    CameraState _currentState{kNormalStateId};
    engine::RoutineHandle m_change;
};

} // namespace morvik::game
