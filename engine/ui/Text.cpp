/*
 * Holds a string with its font settings and derives two cached results from them: the shown text
 * and the preferred size. Each cache remembers the generation it was built with and is rebuilt on
 * the next read when that no longer matches. Changed resets both caches of one text, while a new
 * shaper or measurer raises a shared counter that makes them stale in every text.
 */
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace morvik::engine::ui {

namespace {
struct Hooks {
    Text::Shaper shaper;
    Text::Measurer measurer;
    // Shown texts made with another shaper, sizes from another measurer, are stale; 0 is never current.
    uint64_t shaperGeneration = 1;
    uint64_t measurerGeneration = 1;
};
Hooks& TextHooks() {
    // Created on first use, so a hook can be set at any point of start-up.
    static Hooks hooks;
    return hooks;
}
} // namespace

void Text::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    Changed();
}

const std::string& Text::shownText() const {
    Hooks& hooks = TextHooks();
    // Returns m_text itself when no shaping applies, which leaves the cache untouched.
    if (!m_rtl || !hooks.shaper)
        return m_text;
    if (m_shownGeneration != hooks.shaperGeneration) {
        m_shown = hooks.shaper(m_text);
        m_shownGeneration = hooks.shaperGeneration;
    }
    return m_shown;
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    Changed();
}

// Keeps 1 <= min <= max, so (20, 10) becomes 20 to 20. The range plays no part in PreferredSize,
// so the caches stay valid.
void Text::SetBestFitRange(int minSize, int maxSize) {
    m_minSize = std::max(1, minSize);
    m_maxSize = std::max(m_minSize, maxSize);
}

void Text::SetRichText(bool richText) {
    if (richText == m_richText)
        return;
    m_richText = richText;
    Changed();
}

void Text::SetRtl(bool rtl) {
    if (rtl == m_rtl)
        return;
    m_rtl = rtl;
    Changed();
}

void Text::Changed() {
    m_shownGeneration = 0;
    m_preferredGeneration = 0;
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        Layout::MarkDirty(*rect);
}

Vector2 Text::PreferredSize() const {
    Hooks& hooks = TextHooks();
    // A new measurer or a new shaper (which changes what is shown) both make the size stale.
    uint64_t key = hooks.measurerGeneration | (hooks.shaperGeneration << 32);
    if (m_preferredGeneration != key) {
        m_preferred = hooks.measurer ? hooks.measurer(shownText(), m_fontSize, m_richText)
                                     : EstimateSize(shownText(), m_fontSize, m_richText);
        m_preferredGeneration = key;
    }
    return m_preferred;
}

void Text::FillCommand(DrawCommand& command) const {
    command.kind = DrawKind::Text;
    command.text =
        TextDraw{shownText(), m_fontSize, m_alignment, m_bestFit, m_minSize, m_maxSize, m_richText};
}

// No text is visited here; each one notices the new count when it is next read.
void Text::SetShaper(Shaper shaper) {
    TextHooks().shaper = std::move(shaper);
    ++TextHooks().shaperGeneration;
}

void Text::SetMeasurer(Measurer measurer) {
    TextHooks().measurer = std::move(measurer);
    ++TextHooks().measurerGeneration;
}

// Counts characters on the longest line. "ab\ncde" at size 20 has 3 characters and 2 lines, giving
// 30 by 48; an empty string still counts as one line, giving 0 by 24.
Vector2 Text::EstimateSize(std::string_view shown, int fontSize, bool richText) {
    size_t longest = 0;
    size_t lines = 1;
    size_t current = 0;
    bool inTag = false;
    for (char byte : shown) {
        // Continuation bytes are part of the character before; an estimate need not decode.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80)
            continue;
        if (richText && byte == '<')
            inTag = true;
        if (byte == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if (!inTag) {
            ++current;
        }
        // Closed only after the counting step, so the '>' itself is left out as well.
        if (richText && byte == '>')
            inTag = false;
    }
    // The last line has no line break after it, so it is compared here.
    longest = std::max(longest, current);
    float em = static_cast<float>(fontSize);
    return {static_cast<float>(longest) * em * 0.5f, static_cast<float>(lines) * em * 1.2f};
}

} // namespace morvik::engine::ui
