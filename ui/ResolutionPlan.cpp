#include "ui/ResolutionPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace morvik::ui {

namespace {

struct WidthBand {
    int below;
    ResolutionPlan::Size size;
};

// Screens narrower than kWideFrom get a size by their width alone and keep their safe area unfitted.
constexpr std::array kNarrowBands{
    WidthBand{576, {480, 854}},
    WidthBand{720, {576, 1024}},
};
constexpr int kWideFrom = 720;

struct QualityRow {
    std::string_view quality;
    ResolutionPlan::Size size;
};

// Wider screens by the "ScreenQuality" setting; any other value leaves the resolution alone.
constexpr std::array kQualities{
    QualityRow{"medium", {576, 1024}},
    QualityRow{"high", {720, 1280}},
};

// Aspects reached through different integer pairs (1080:1920 and 720:1280) must count as equal, and a
// height that is whole in exact arithmetic must not lose a pixel to float rounding (600x1000 at 576
// wide is 960, not 959). Both tolerances are far below any real difference between screens.
constexpr float kAspectTolerance = 1e-5f;
constexpr double kPixelTolerance = 1e-3;

} // namespace

ResolutionPlan::Choice ResolutionPlan::Choose(const Facts& facts) {
    Choice choice;
    if (facts.screenWidth <= 0 || facts.screenHeight <= 0)
        return choice;
    choice.windowaspect =
        facts.windowaspect > 0 && std::isfinite(facts.windowaspect)
            ? facts.windowaspect
            : static_cast<float>(facts.screenWidth) / static_cast<float>(facts.screenHeight);
    if (facts.screenWidth < kWideFrom) {
        for (const WidthBand& band : kNarrowBands) {
            if (facts.screenWidth < band.below) {
                choice.size = band.size;
                break;
            }
        }
        return choice;
    }
    for (const QualityRow& row : kQualities)
        if (row.quality == facts.screenQuality)
            choice.size = row.size;
    choice.fitSafeArea = true;
    return choice;
}

ResolutionPlan::Reset ResolutionPlan::ResetFor(Size size, float windowaspect) {
    Reset reset;
    reset.targetaspect = static_cast<float>(size.width) / static_cast<float>(size.height);
    if (!(windowaspect > 0) || !std::isfinite(windowaspect))
        windowaspect = reset.targetaspect;
    reset.scaleheight = windowaspect / reset.targetaspect;
    reset.screenMode = reset.scaleheight <= 1 + kAspectTolerance ? kScreenModeTall : kScreenModeWide;
    double height = std::floor(static_cast<double>(size.width) / windowaspect + kPixelTolerance);
    height = std::min(height, static_cast<double>(std::numeric_limits<int>::max()));
    reset.resolution = {size.width, static_cast<int>(height), true};
    return reset;
}

ResolutionPlan::Anchors ResolutionPlan::SafeAnchors(const engine::Rect& safeArea, int screenWidth,
                                                    int screenHeight) {
    float w = static_cast<float>(screenWidth);
    float h = static_cast<float>(screenHeight);
    return {{safeArea.x / w, safeArea.y / h},
            {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h}};
}

} // namespace morvik::ui
