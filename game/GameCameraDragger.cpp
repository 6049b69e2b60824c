/*
 * Runs the press, drag and release of the match camera through four routines. A press starts
 * ZoomIn and MoveCamera, which keeps closing in on targetPosition while Drag updates it; the
 * release swaps them for ZoomOut and MoveCameraBack. One handle each for zoom, follow and return
 * lets a new gesture stop the routine it replaces, so that two do not write the same camera value.
 * The state value decides whether a name tag may fade in.
 */
#include "game/GameCameraDragger.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "game/C_GamePlayerInfo.h"
#include "game/GameCameraAnimator.h"
#include "game/Interpolate.h"

#include <algorithm>
#include <cmath>

namespace morvik::game {

using engine::Vector2;
using engine::Vector3;

void GameCameraDragger::Start() {
    auto* camera = cam.Get();
    if (!camera)
        return;
    const float aspect = camera->aspect();
    defaultSize = camera->orthographicSize;
    camPosZ = camera->position.z;
    defaultPosition = {0, 0, camPosZ};
    // The ranges keep the zoomed view inside the default one, widened sideways by xOffset. With
    // size 5, aspect 0.5, offset 1 and target size 1.9, x stays within 3.5 - 0.95 = 2.55 either
    // side of 0 and y within 3.1.
    xMax = defaultSize * aspect + xOffset;
    xMin = -(defaultSize * aspect) - xOffset;
    yMax = defaultSize;
    yMin = -defaultSize;
    verticalRange = {yMax - targetSize, yMin + targetSize};
    horizontalRange = {xMax - targetSize * aspect, xMin + targetSize * aspect};
}

bool GameCameraDragger::InNormalState() const {
    auto* a = animator.Get();
    return a && a->InNormalState();
}

Vector3 GameCameraDragger::TouchToWorld(Vector2 screenPoint) const {
    auto* camera = cam.Get();
    Vector2 world = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    return {world.x, world.y + targetYOffset, camPosZ};
}

Vector3 GameCameraDragger::ClampedTarget() const {
    auto range = [](float value, Vector2 upperLower) {
        // std::clamp needs its lower bound first, while the pairs are stored upper first.
        return std::clamp(value, std::min(upperLower.x, upperLower.y), std::max(upperLower.x, upperLower.y));
    };
    return {range(targetPosition.x, horizontalRange), range(targetPosition.y, verticalRange), camPosZ};
}

void GameCameraDragger::BeginDrag(Vector2 screenPoint) {
    if (!InNormalState())
        return;
    m_dragging = true;
    if (m_zoom)
        StopRoutine(m_zoom);
    m_zoom = StartRoutine(ZoomIn());
    targetPosition = TouchToWorld(screenPoint);
    if (!m_follow)
        m_follow = StartRoutine(MoveCamera());
    // The return move would otherwise pull the camera's position against MoveCamera.
    if (m_back)
        StopRoutine(m_back);
    m_back = {};
    state = Dragging;
}

void GameCameraDragger::Drag(Vector2 screenPoint) {
    if (!m_dragging)
        return;
    // Screen y grows downwards, so the target lies a quarter of the screen below the finger: 270
    // on a height of 1080.
    const float quarter = std::floor(engine::ui::Canvas::screenSize().y / 4);
    targetPosition = TouchToWorld({screenPoint.x, screenPoint.y + quarter});
}

void GameCameraDragger::EndDrag() {
    // MoveCamera may already have ended the drag, in which case the later pointer release does
    // nothing.
    if (!m_dragging)
        return;
    m_dragging = false;
    if (m_zoom)
        StopRoutine(m_zoom);
    m_zoom = StartRoutine(ZoomOut());
    if (m_follow)
        StopRoutine(m_follow);
    m_follow = {};
    m_back = StartRoutine(MoveCameraBack());
    state = Dragging;
}

void GameCameraDragger::FadeTag(int slot, bool in) const {
    if (slot >= 0 && static_cast<size_t>(slot) < playerInfos.size())
        if (auto* info = playerInfos[static_cast<size_t>(slot)].Get())
            info->Fade(in);
}

void GameCameraDragger::Triggered(bool fadeIn, int slot) {
    if (fadeIn) {
        activeCollider = slot;
        // Before the zoom has finished the slot is just remembered, and ZoomIn fades its tag in at
        // the end.
        if (state == ZoomedIn)
            FadeTag(slot, true);
    } else {
        activeCollider.reset();
        FadeTag(slot, false);
    }
}

engine::Routine GameCameraDragger::MoveCamera() {
    while (true) {
        co_await engine::NextFrame{};
        if (!InNormalState()) {
            // Cleared first, so that EndDrag does not stop the very routine that is calling it.
            m_follow = {};
            EndDrag();
            co_return;
        }
        if (auto* camera = cam.Get()) {
            // The share of the remaining distance covered this frame: at speed 1 and 0.02 seconds,
            // 2 percent. LerpUnclamped sets no limit itself, so without the cap a long frame would
            // overshoot the target.
            const float factor = std::min(1.0f, moveSpeed * engine::Time::deltaTime());
            camera->position = Vector3::LerpUnclamped(camera->position, ClampedTarget(), factor);
        }
    }
}

engine::Routine GameCameraDragger::ZoomIn() {
    const float from = defaultSize;
    const std::function<void(float)> step = [this, from](float t) {
        if (auto* camera = cam.Get())
            camera->orthographicSize = Between(from, targetSize, t);
    };
    co_await Interpolate(zoomSpeed, step);
    state = ZoomedIn;
    if (activeCollider)
        FadeTag(*activeCollider, true);
    m_zoom = {};
}

engine::Routine GameCameraDragger::ZoomOut() {
    auto* camera = cam.Get();
    // Starts from the current size, so a release halfway through zooming in does not make the view
    // jump.
    const float from = camera ? camera->orthographicSize : defaultSize;
    const std::function<void(float)> step = [this, from](float t) {
        if (auto* c = cam.Get())
            c->orthographicSize = Between(from, defaultSize, t);
    };
    co_await Interpolate(zoomSpeed, step);
    state = Resting;
    m_zoom = {};
}

engine::Routine GameCameraDragger::MoveCameraBack() {
    auto* camera = cam.Get();
    const Vector3 from = camera ? camera->position : defaultPosition;
    const std::function<void(float)> step = [this, from](float t) {
        if (auto* c = cam.Get())
            c->position = Between(from, defaultPosition, t);
    };
    co_await Interpolate(zoomSpeed, step);
    m_back = {};
}

void GameCameraDragger::OnPointerDown(engine::ui::PointerEventData& event) {
    BeginDrag(event.screenPosition);
}

void GameCameraDragger::OnDrag(engine::ui::PointerEventData& event) {
    Drag(event.screenPosition);
}

void GameCameraDragger::OnPointerUp(engine::ui::PointerEventData&) {
    EndDrag();
}

} // namespace morvik::game
