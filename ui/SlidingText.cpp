/*
 * Measures a text against its box once layout has settled and, if the text doesn't fit, repeats a
 * tween across the box. StartSlide sets the widths, duration and flags that Slide reads, so it
 * must come first. Each finished tween calls Slide again, which ends the loop once isSliding is
 * false.
 */
#include "ui/SlidingText.h"

#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "ui/LocalPosition.h"

namespace morvik::ui {

using engine::Handle;
using engine::ui::RectTransform;

void SlidingText::Start() {
    if (auto* box = rect.Get())
        maxWidth = box->rect().width;
}

engine::Routine SlidingText::StartSlide() {
    Handle<SlidingText> self(this);
    if (auto* text = textRect.Get())
        engine::ui::Layout::ForceRebuild(*text);
    if (auto* box = rect.Get())
        engine::ui::Layout::ForceRebuild(*box);
    co_await engine::NextFrame{};
    if (!self)
        co_return;
    if (auto* box = rect.Get())
        engine::ui::Layout::ForceRebuild(*box);
    // Switching the group off and on again makes it place the freshly sized text once more.
    co_await engine::NextFrame{};
    if (!self)
        co_return;
    if (auto* group = layoutGroup.Get())
        group->SetEnabled(false);
    co_await engine::NextFrame{};
    if (!self)
        co_return;
    if (auto* group = layoutGroup.Get())
        group->SetEnabled(true);
    co_await engine::NextFrame{};
    if (!self)
        co_return;

    RectTransform* box = rect.Get();
    RectTransform* text = textRect.Get();
    if (!box || !text)
        co_return;
    maxWidth = box->rect().width;
    textWidth = text->rect().width;
    // Equal widths still slide. A speed of zero or less stops here, before it is used as a
    // divisor.
    if (textWidth < maxWidth || speed <= 0)
        co_return;
    // Text 300 and box 200 at speed 50 give 5 seconds for a span of 500, so the text covers 100
    // units a second, from x -250 to 250.
    duration = span() * 0.5f / speed;
    isSliding = true;
    isActive = true;
    Slide();
}

void SlidingText::Slide() {
    m_pass.Kill();
    RectTransform* text = textRect.Get();
    if (!isSliding || !text) {
        isActive = false;
        return;
    }
    float from = -span() / 2;
    float to = span() / 2;
    LocalPosition::SetX(*text, from);
    // The callbacks hold handles, since the text or this component may be gone before the tween
    // ends.
    Handle<RectTransform> moved(text);
    Handle<SlidingText> self(this);
    m_pass = engine::Tween::Value(text->gameObject(), from, to, duration, [moved](float x) {
                 if (auto* r = moved.Get())
                     LocalPosition::SetX(*r, x);
             }).OnComplete([self, moved, from] {
        if (auto* r = moved.Get())
            LocalPosition::SetX(*r, from);
        if (auto* sliding = self.Get())
            sliding->Slide();
    });
}

} // namespace morvik::ui
