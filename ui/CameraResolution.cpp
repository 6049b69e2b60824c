/*
 * Start gathers the screen's size, its safe area and the stored quality, lets ResolutionPlan
 * choose, and applies the outcome in two optional steps: a new resolution, then the safe-area
 * anchors. The screen mode is shared through IpPort: a mode already there is taken over at start,
 * and each accepted reset writes it back.
 */
#include "ui/CameraResolution.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "net/IpPort.h"
#include "ui/ResolutionPlan.h"

namespace morvik::ui {

using engine::Screen;
using net::IpPort;

void CameraResolution::Start() {
    if (!IpPort::screenMode.empty())
        screenMode = IpPort::screenMode;
    // The default is stored, not just used, so later readers of the key find a value; a quality
    // already set is kept.
    if (!engine::Prefs::HasKey(kQualityKey))
        engine::Prefs::SetString(kQualityKey, kDefaultQuality);
    std::string quality = engine::Prefs::GetString(kQualityKey);

    engine::Rect safe = Screen::safeArea();
    ResolutionPlan::Choice choice =
        ResolutionPlan::Choose({Screen::width(), Screen::height(), safe, IpPort::windowaspect, quality});
    if (choice.windowaspect <= 0) {
        engine::Log::Warning("CameraResolution: the screen has no size yet; resolution left as it is");
        return;
    }
    // Must be set before ResetResolution, which works out the new size from this field.
    windowaspect = choice.windowaspect;
    if (choice.size)
        ResetResolution(choice.size->width, choice.size->height);
    if (choice.fitSafeArea)
        AssigneSafeArea(safe.x, safe.y, safe.width, safe.height);
}

void CameraResolution::ResetResolution(int w, int h) {
    if (w <= 0 || h <= 0)
        return;
    ResolutionPlan::Reset reset = ResolutionPlan::ResetFor({w, h}, windowaspect);
    targetaspect = reset.targetaspect;
    scaleheight = reset.scaleheight;
    screenMode = reset.screenMode;
    IpPort::screenMode = reset.screenMode;
    Screen::SetResolution(reset.resolution.width, reset.resolution.height, reset.resolution.fullscreen);
    // NOTE: the engine draws every canvas over the whole screen; there is no camera viewport to reset.
}

void CameraResolution::AssigneSafeArea(float x, float y, float width, float height) {
    engine::ui::RectTransform* panel = _safeArea.Get();
    if (!panel || Screen::width() <= 0 || Screen::height() <= 0)
        return;
    ResolutionPlan::Anchors anchors =
        ResolutionPlan::SafeAnchors({x, y, width, height}, Screen::width(), Screen::height());
    // With no offset and no size delta the panel covers exactly what its anchors span, so whatever
    // the scene had set there cannot shift it off the safe area.
    panel->SetAnchoredPosition({0, 0});
    panel->SetSizeDelta({0, 0});
    panel->SetAnchors(anchors.min, anchors.max);
}

} // namespace morvik::ui
