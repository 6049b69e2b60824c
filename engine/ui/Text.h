#pragma once
// Text: a string drawn in its rect. The text is kept in logical order, as the game sets it; what is
// shown (shownText) is the same unless the text is right-to-left and a shaper is set, in which case it
// is the shaper's output (contextual forms, visual order) that the renderer draws left to right. The
// host sets the shaper once at start-up (the right-to-left shaper lives in platform/).
//
// With richText the renderer reads colour tags in the shown text. With bestFit the renderer picks the
// largest size between minSize and maxSize that fits the rect. The preferred size, used by layout, comes
// from a measurer the host may set (the real font); the default estimates from the font size.

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace morvik::engine::ui {

class Text final : public Graphic {
public:
    using Shaper = std::function<std::string(std::string_view logical)>;
    // The unwrapped size of a shown text at a font size.
    using Measurer = std::function<Vector2(std::string_view shown, int fontSize, bool richText)>;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    // The text as drawn. Valid until the text, its direction or the shaper changes.
    const std::string& shownText() const;

    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    Alignment alignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    bool bestFit() const { return m_bestFit; }
    void SetBestFit(bool bestFit) { m_bestFit = bestFit; }
    int minSize() const { return m_minSize; }
    int maxSize() const { return m_maxSize; }
    void SetBestFitRange(int minSize, int maxSize);
    bool richText() const { return m_richText; }
    void SetRichText(bool richText);
    bool rtl() const { return m_rtl; }
    void SetRtl(bool rtl);
    // Whether the text may run past its rect (screen checks flag the texts that do without leave).
    bool allowOverflow() const { return m_allowOverflow; }
    void SetAllowOverflow(bool allow) { m_allowOverflow = allow; }

    Vector2 PreferredSize() const override;
    void FillCommand(DrawCommand& command) const override;

    static void SetShaper(Shaper shaper);
    static void SetMeasurer(Measurer measurer);
    // About half an em per character and 1.2 em per line, tags not counted when rich.
    static Vector2 EstimateSize(std::string_view shown, int fontSize, bool richText);

private:
    void Changed();

    std::string m_text;
    int m_fontSize = 14;
    Alignment m_alignment = Alignment::UpperLeft;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;
    bool m_richText = true;
    bool m_rtl = false;
    bool m_allowOverflow = false;

    mutable std::string m_shown;
    mutable uint64_t m_shownGeneration = 0;
    mutable Vector2 m_preferred{};
    mutable uint64_t m_preferredGeneration = 0;
};

} // namespace morvik::engine::ui
