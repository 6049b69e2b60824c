#pragma once
// CameraResolution: the per-scene screen set-up, run once when the component starts: it asks the host
// for a render resolution that suits the screen and the "ScreenQuality" setting, records whether the
// screen is tall or wide in the shared state, and fits the safe-area panel to the screen's safe area.
// The arithmetic is ResolutionPlan's; this component reads the engine's screen and settings and applies
// the outcome. On the desktop the screen is the window. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace morvik::ui {

class CameraResolution final : public engine::Component {
public:
    static constexpr std::string_view kQualityKey = "ScreenQuality";
    static constexpr std::string_view kDefaultQuality = "high";

    // Set by the scene: the panel fitted to the safe area.
    engine::Handle<engine::ui::RectTransform> _safeArea;

    // "DERAZ" (tall) or "PAHN" (wide).
    std::string screenMode;
    float windowaspect = 0;
    float targetaspect = 0;
    float scaleheight = 0;

    // Asks for a render resolution w wide with the screen's own aspect; w:h decides the screen mode.
    void ResetResolution(int w, int h);
    // Anchors the safe-area panel to the given screen rectangle (pixels, y up from the bottom).
    void AssigneSafeArea(float x, float y, float width, float height);

protected:
    void Start() override;
};

} // namespace morvik::ui
