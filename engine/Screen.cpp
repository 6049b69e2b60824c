/*
 * Keeps one record of the drawing surface, built on first use and shared by the static calls. The
 * host's setters write the size, safe area and density that the getters return. A resolution
 * request has a field of its own, so asking for one leaves width() and height() unchanged until
 * SetSize runs.
 */
#include "engine/Screen.h"

namespace morvik::engine {

namespace {

// The desktop window's default portrait size.
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kDefaultDpi = 160.0f;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::optional<Rect> safeArea;
    float dpi = kDefaultDpi;
    std::optional<Screen::Resolution> requested;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

Rect Screen::safeArea() {
    auto& state = State();
    // The fallback is built on each call, so it follows SetSize: after SetSize(800, 600) an unset
    // area reads as 0, 0, 800, 600.
    return state.safeArea.value_or(
        Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)});
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    State().requested = Resolution{width, height, fullscreen};
}

std::optional<Screen::Resolution> Screen::requestedResolution() {
    return State().requested;
}

void Screen::Reset() {
    // Also drops the safe area and the recorded request, since both optionals start empty.
    State() = ScreenState{};
}

} // namespace morvik::engine
