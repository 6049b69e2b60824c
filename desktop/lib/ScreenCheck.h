#pragma once
// ScreenCheck: what is wrong with the screen as drawn now, found without looking at pixels. It walks
// this frame's draw list (so it sees what the player sees: active, not faded out, not clipped away):
//
// - a shown text wider or taller than its rect, laid out as the renderer lays it (wrapping, best fit)
//   at its size on screen, measured by the real font;
// - a button reaching outside the screen's safe area;
// - a clickable widget (any selectable) that no point of can be hit, because raycast targets drawn
//   above it cover it all (found by raycasting a grid of points over it, as a press would), unless a
//   backdrop (a raycast target over the whole screen) is drawn above it, shutting it out on purpose;
// - an image showing an error sprite, which loaders put where a named picture failed to load.
//
// Texts have no overflow setting yet, so every text must fit. Main thread only.

#include "desktop/lib/TextMetrics.h"

#include <string>
#include <vector>

namespace morvik::desktop {

struct ScreenFinding {
    std::string path;
    std::string problem;

    bool operator==(const ScreenFinding&) const = default;
};

class ScreenCheck {
public:
    ScreenCheck() = delete;

    // Without metrics texts are not measured.
    static std::vector<ScreenFinding> Run(TextMetrics* metrics);
    // "PATH: problem; PATH: problem" on one line.
    static std::string Describe(const std::vector<ScreenFinding>& findings);
};

} // namespace morvik::desktop
