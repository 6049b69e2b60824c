/*
 * Holds the one screen size shared by the canvases, derives each canvas's scale and size from it,
 * and lists live root canvases in drawing order. Setters only mark the root rect dirty; the work
 * happens in UpdateLayout, run by the system each enabled canvas registers or by UpdateAllLayouts.
 * A resize bumps a shared generation, which each canvas compares with its own copy at its next
 * layout.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>

namespace morvik::engine::ui {

namespace {
struct ScreenState {
    Vector2 size{1080, 1920};
    // Bumped on every change so each canvas notices it once.
    uint64_t generation = 1;
};
ScreenState& Screen() {
    static ScreenState state;
    return state;
}
} // namespace

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Zero or negative sizes would break the division and logarithm in scaleFactor.
    if (resolution.x <= 0 || resolution.y <= 0 || resolution == m_referenceResolution)
        return;
    m_referenceResolution = resolution;
    MarkRootDirty();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match = Clamp01(match);
    if (match == m_match)
        return;
    m_match = match;
    MarkRootDirty();
}

float Canvas::scaleFactor() const {
    Vector2 screen = screenSize();
    if (screen.x <= 0 || screen.y <= 0)
        return 1;
    // Blending logarithms treats doubling and halving evenly. With reference 1080x1920 and screen
    // 2160x1920 the logs are 1 and 0: match 0 gives scale 2 and a 1080x960 canvas, match 0.5 gives
    // about 1.41.
    float logWidth = std::log2(screen.x / m_referenceResolution.x);
    float logHeight = std::log2(screen.y / m_referenceResolution.y);
    return std::exp2(Lerp(logWidth, logHeight, m_match));
}

Vector2 Canvas::canvasSize() const {
    return screenSize() * (1 / scaleFactor());
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Canvas::UpdateLayout() {
    // A new canvas holds 0 while the shared count starts at 1, so its first update also marks the
    // root dirty.
    if (m_screenGeneration != Screen().generation) {
        m_screenGeneration = Screen().generation;
        MarkRootDirty();
    }
    Layout::RebuildDirty(rectTransform());
}

void Canvas::MarkRootDirty() {
    if (auto* rt = gameObject().GetComponent<RectTransform>())
        Layout::MarkDirty(*rt);
}

void Canvas::SetScreenSize(Vector2 size) {
    if (size.x <= 0 || size.y <= 0 || size == Screen().size)
        return;
    Screen().size = size;
    ++Screen().generation;
}

Vector2 Canvas::screenSize() {
    return Screen().size;
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) {
    // World y runs up from the bottom edge: on a screen 1920 high, screen y 100 is world y 1820.
    // The same flip converts back.
    return {screen.x, Screen().size.y - screen.y};
}

Vector2 Canvas::WorldToScreen(Vector2 world) {
    return {world.x, Screen().size.y - world.y};
}

Rect Canvas::WorldToScreen(const Rect& world) {
    // A world rect's y is its bottom edge and a screen rect's y its top, hence the height is
    // subtracted too: y 100, height 200 on a 1920 screen becomes 1620.
    return {world.x, Screen().size.y - world.y - world.height, world.width, world.height};
}

void Canvas::CollectSorted(std::vector<Canvas*>& out) {
    out.clear();
    if (!Engine::Exists())
        return;
    auto collect = [&out](const Scene& scene) {
        for (auto& root : scene.roots()) {
            if (!root->activeSelf())
                continue;
            auto* canvas = root->GetComponent<Canvas>();
            if (canvas && canvas->isActiveAndEnabled())
                out.push_back(canvas);
        }
    };
    // Ties keep this order, so at equal sortingOrder a canvas of the surviving scene draws over
    // one of the active scene.
    collect(Engine::Current().activeScene());
    collect(Engine::Current().survivingScene());
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a frame allocates nothing).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->m_sortingOrder > out[j]->m_sortingOrder; --j)
            std::swap(out[j - 1], out[j]);
}

void Canvas::UpdateAllLayouts() {
    // Static to reuse its storage between frames; cleared at the end so no canvas pointer is kept
    // past the call.
    static std::vector<Canvas*> canvases;
    CollectSorted(canvases);
    for (Canvas* canvas : canvases)
        canvas->UpdateLayout();
    canvases.clear();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    MarkRootDirty();
    // The system captures a handle rather than this, so a canvas that has gone resolves to null
    // instead of dangling.
    m_layoutSystem = Engine::Current().AddSystem(FramePhase::Animation, [canvas = Handle<Canvas>(this)] {
        if (Canvas* live = canvas.Get(); live && live->isActiveAndEnabled())
            live->UpdateLayout();
    });
}

void Canvas::OnDisable() {
    Engine::Current().RemoveSystem(m_layoutSystem);
    m_layoutSystem = 0;
}

} // namespace morvik::engine::ui
