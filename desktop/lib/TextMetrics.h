#pragma once
// TextMetrics: how wide a text is and how far apart its lines are at a font size. The real one is the
// font (FontLibrary); layout tests use a fixed-width stand-in.

#include <string_view>

namespace morvik::desktop {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Pixels of one line of shaped text, no tags, no line breaks.
    virtual float Width(std::string_view utf8, int fontSize) = 0;
    // Pixels from one line's top to the next one's.
    virtual float LineHeight(int fontSize) = 0;
};

} // namespace morvik::desktop
