/*
 * Registers callbacks through the engine's static setters: Text gets the shaper and the measurer,
 * InputField the caret locator. The last two share one FontLibrary by reference and use it as
 * their TextMetrics. Remove clears all three by setting null.
 */
#include "desktop/lib/TextHooks.h"

#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/TextCaret.h"
#include "desktop/lib/TextLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/RtlShaper.h"

namespace morvik::desktop {

// Needs no fonts, so it can be installed without the measurer.
void TextHooks::InstallShaper() {
    engine::ui::Text::SetShaper([](std::string_view logical) { return platform::RtlShaper::Shape(logical); });
}

void TextHooks::InstallMeasurer(FontLibrary& fonts) {
    engine::ui::Text::SetMeasurer([&fonts](std::string_view shown, int fontSize, bool richText) {
        return TextLayout::Measure(shown, fontSize, richText, fonts);
    });
    engine::ui::InputField::SetCaretLocator(
        [&fonts](const engine::ui::DrawCommand& text, engine::ui::Vector2 screenPoint) {
            return TextCaret::Locate(text, screenPoint, fonts);
        });
}

void TextHooks::Remove() {
    engine::ui::Text::SetShaper(nullptr);
    engine::ui::Text::SetMeasurer(nullptr);
    engine::ui::InputField::SetCaretLocator(nullptr);
}

} // namespace morvik::desktop
