#pragma once
// Screen: the size of the surface the game draws on, its safe area and density, as the host reports
// them. SetResolution only records what the game asked for; the host applies it and then reports the
// new size with SetSize. Main thread only.

#include "engine/Rect.h"

#include <optional>

namespace morvik::engine {

class Screen {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullscreen = false;

        bool operator==(const Resolution&) const = default;
    };

    static int width();
    static int height();
    // The whole screen unless the host set a smaller area (notches, rounded corners).
    static Rect safeArea();
    static float dpi();

    // Host side.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);

    // Game side: a request for the host.
    static void SetResolution(int width, int height, bool fullscreen);
    static std::optional<Resolution> requestedResolution();

    // Back to the defaults (a 540x960 portrait screen at 160 dpi), for tests.
    static void Reset();
};

} // namespace morvik::engine
