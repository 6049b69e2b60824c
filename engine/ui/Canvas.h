#pragma once
// Canvas: the root of a widget tree, on a root object with a RectTransform.
//
// The canvas is laid out at a reference resolution and scaled to the screen like a canvas scaler:
// the scale is 2^lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), matchWidthOrHeight),
// so 0 keeps the reference width across the screen and 1 the reference height. Its root rect is
// screen / scale in canvas units, covering the whole screen. Canvases draw in ascending sortingOrder
// (ties in scene order), so the highest is on top and is hit first.
//
// The screen size is one setting for every canvas, given by the host (window size) or by a test.
// Each live canvas runs the layout of its tree once a frame in FramePhase::Animation. Main thread only.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/ui/Geometry.h"

#include <cstdint>
#include <vector>

namespace morvik::engine::ui {

class RectTransform;

class Canvas final : public Component {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    float scaleFactor() const;
    // The root rect's size in canvas units.
    Vector2 canvasSize() const;
    RectTransform& rectTransform() const;

    // Lays out now whatever became dirty in this canvas's tree (also after a screen size change).
    void UpdateLayout();

    // Sizes of zero or less are ignored.
    static void SetScreenSize(Vector2 size);
    static void SetScreenSize(float width, float height) { SetScreenSize(Vector2{width, height}); }
    static Vector2 screenSize();
    static Vector2 ScreenToWorld(Vector2 screen);
    static Vector2 WorldToScreen(Vector2 world);
    static Rect WorldToScreen(const Rect& world);

    // Every live root canvas of the loaded scenes, back to front.
    static void CollectSorted(std::vector<Canvas*>& out);
    // Runs UpdateLayout on every live root canvas.
    static void UpdateAllLayouts();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkRootDirty();

    int m_sortingOrder = 0;
    Vector2 m_referenceResolution{1080, 1920};
    float m_match = 0;
    uint64_t m_screenGeneration = 0;
    Engine::SystemId m_layoutSystem = 0;
};

} // namespace morvik::engine::ui
