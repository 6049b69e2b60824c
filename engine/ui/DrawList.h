#pragma once
// DrawList: one frame of the widget tree as flat drawing commands, back to front. The host's
// renderer draws it; tests read it. Rects and points are in screen space (top-left origin, y down).
//
// Every command carries the alpha of the CanvasGroups above it; the renderer multiplies it into the
// command's colour. PushClip narrows drawing to its rect (already intersected with the clip outside
// it) until the matching PopClip. Commands wholly outside the current clip are left out.
//
// Text views and sprite pointers stay valid until the widget tree next changes; draw the list in the
// frame it was built.

#include "engine/ui/Alignment.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace morvik::engine::ui {

enum class DrawKind { Rect, Image, Text, PushClip, PopClip, Count };

struct ImageDraw {
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Mirrored across the rect's vertical (flipX) or horizontal (flipY) middle; world sprites only.
    bool flipX = false;
    bool flipY = false;
};

struct TextDraw {
    std::string_view text;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool richText = true;
};

// The caret and selection of the focused input field a Text command shows. Indices count code points
// of the text component's logical text (`logical`, Text::text()); the host maps them onto the shown
// text, which is shaped when `rightToLeft`. The caret blinks on the unscaled clock, shown for the
// first half of each period, and a period starts again at every edit or caret move.
struct CaretDraw {
    static constexpr float kBlinkPeriod = 1.0f;
    static constexpr float kBlinkShown = 0.5f;

    bool active = false;
    std::string_view logical;
    bool rightToLeft = false;
    size_t caret = 0;
    size_t selectionFrom = 0;
    size_t selectionTo = 0;
    // Seconds into the blink period.
    float blinkPhase = 0;

    bool caretShown() const { return blinkPhase < kBlinkShown; }
    bool hasSelection() const { return selectionFrom < selectionTo; }
};

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    // The GameObject that made the command.
    uint64_t objectId = 0;
    // The widget's rect, scaled but not rotated; draw it turned by `rotation` degrees about `pivot`
    // (counter-clockwise as seen on screen). Both on screen.
    Rect rect{};
    float rotation = 0;
    Vector2 pivot{};
    Color color{};
    float alpha = 1;
    ImageDraw image{};
    TextDraw text{};
    CaretDraw caret{};
};

class DrawList {
public:
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    size_t size() const { return m_commands.size(); }
    // Keeps the storage, so a steady frame allocates nothing.
    void Clear() { m_commands.clear(); }
    DrawCommand& Add(DrawKind kind) {
        m_commands.emplace_back();
        m_commands.back().kind = kind;
        return m_commands.back();
    }

    // The first command of a kind made by an object; nullptr when none.
    const DrawCommand* Find(uint64_t objectId, DrawKind kind) const {
        for (auto& command : m_commands)
            if (command.objectId == objectId && command.kind == kind)
                return &command;
        return nullptr;
    }

private:
    std::vector<DrawCommand> m_commands;
};

} // namespace morvik::engine::ui
