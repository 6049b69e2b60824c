#pragma once

namespace morvik::engine {

// A rectangle in screen pixels: x to the right and y up from the screen's bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
};

} // namespace morvik::engine
