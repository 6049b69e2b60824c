#pragma once
// GameCameraDragger: while the camera rests in its normal state, a press on the touch surface zooms in
// towards the touched point and the camera follows the finger inside clamped ranges; the release zooms
// out and returns the camera to its default place. Zoomed in, the name tag of the house area the view is
// in fades in. It sits on the touch surface widget, whose pointer events it takes. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/world/WorldCamera.h"

#include <optional>
#include <vector>

namespace morvik::game {

class C_GamePlayerInfo;
class GameCameraAnimator;

class GameCameraDragger final : public engine::Component,
                                public engine::ui::IPointerDownHandler,
                                public engine::ui::IBeginDragHandler,
                                public engine::ui::IDragHandler,
                                public engine::ui::IPointerUpHandler {
public:
    enum State { Resting = 0, Dragging = 1, ZoomedIn = 2 };

    std::vector<engine::Handle<C_GamePlayerInfo>> playerInfos;
    float zoomSpeed = 1;
    float moveSpeed = 1;
    engine::Handle<engine::world::WorldCamera> cam;
    float defaultSize = 5;
    float targetSize = 1.9f;
    engine::Vector3 defaultPosition;
    engine::Handle<GameCameraAnimator> animator;
    float camPosZ = -10;
    float xOffset = 1;
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    // (upper, lower) each.
    engine::Vector2 verticalRange, horizontalRange;
    float targetYOffset = 0;
    int state = Resting;
    engine::Vector3 targetPosition;
    std::optional<int> activeCollider;

    // Screen points (top-left origin, y down).
    void BeginDrag(engine::Vector2 screenPoint);
    void Drag(engine::Vector2 screenPoint);
    void EndDrag();
    void Triggered(bool fadeIn, int slot);

    // Where the follow routine heads: the target inside the ranges.
    engine::Vector3 ClampedTarget() const;

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

protected:
    void Start() override;

private:
    bool InNormalState() const;
    engine::Vector3 TouchToWorld(engine::Vector2 screenPoint) const;
    void FadeTag(int slot, bool in) const;
    engine::Routine MoveCamera();
    engine::Routine ZoomIn();
    engine::Routine ZoomOut();
    engine::Routine MoveCameraBack();

    bool m_dragging = false;
    engine::RoutineHandle m_follow, m_zoom, m_back;
};

} // namespace morvik::game
