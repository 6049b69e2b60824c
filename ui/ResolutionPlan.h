#pragma once
// ResolutionPlan: the arithmetic of the per-scene screen set-up (CameraResolution), kept apart from
// the component so it can be checked against any screen: which render size a screen gets, the tall or
// wide screen mode that follows from it, and the safe area as anchors. Pure: it reads no engine state.

#include "engine/Rect.h"
#include "engine/Screen.h"
#include "engine/ui/Geometry.h"

#include <optional>
#include <string_view>

namespace morvik::ui {

inline constexpr std::string_view kScreenModeTall = "DERAZ";
inline constexpr std::string_view kScreenModeWide = "PAHN";

class ResolutionPlan {
public:
    struct Size {
        int width = 0;
        int height = 0;
        constexpr bool operator==(const Size&) const = default;
    };

    // What the set-up starts from.
    struct Facts {
        int screenWidth = 0;
        int screenHeight = 0;
        engine::Rect safeArea;
        // The aspect measured when the shared state started; 0 means measure this screen.
        float windowaspect = 0;
        // The "ScreenQuality" setting.
        std::string_view screenQuality;
    };

    // What the set-up does: pass a size on (or leave the resolution as it is), fit the safe area or not.
    struct Choice {
        float windowaspect = 0;
        std::optional<Size> size;
        bool fitSafeArea = false;
    };

    // The outcome of passing a size on.
    struct Reset {
        float targetaspect = 0;
        float scaleheight = 0;
        std::string_view screenMode;
        engine::Screen::Resolution resolution;
    };

    struct Anchors {
        engine::ui::Vector2 min;
        engine::ui::Vector2 max;
        constexpr bool operator==(const Anchors&) const = default;
    };

    // Nothing is chosen for a screen without a size (a minimised window).
    static Choice Choose(const Facts& facts);
    // The render size keeps the screen's own aspect: the width is the chosen one, the height follows
    // from windowaspect; the chosen height only decides the screen mode.
    static Reset ResetFor(Size size, float windowaspect);
    static Anchors SafeAnchors(const engine::Rect& safeArea, int screenWidth, int screenHeight);
};

} // namespace morvik::ui
