#pragma once
// SlidingText: a marquee. A text at least as wide as its box slides across it from fully out on the
// left to fully out on the right, jumps back and slides again, until isSliding is cleared; a narrower
// text stays where its layout put it. The owner sets the text, then runs StartSlide as a routine (its
// own or this component's). The slide is a tween of the text's local x, on scaled game time.
// Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/TweenHandle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace morvik::ui {

class SlidingText final : public engine::Component {
public:
    // Set by the scene.
    float speed = 45.85f;
    engine::Handle<engine::ui::RectTransform> rect;
    engine::Handle<engine::ui::RectTransform> textRect;
    engine::Handle<engine::ui::LayoutGroup> layoutGroup;

    float maxWidth = 0;
    float textWidth = 0;
    // Seconds of one pass across the box.
    float duration = 0;
    // Clear it to stop after the current pass.
    bool isSliding = false;
    // A pass is running.
    bool isActive = false;

    // Lays the text and the box out over four frames, measures them, and starts sliding when the text
    // does not fit. Safe to run from another component: it resolves this one again after every wait.
    engine::Routine StartSlide();
    // One pass; it schedules the next at its end while isSliding holds. A new pass replaces one running.
    void Slide();

protected:
    void Start() override;

private:
    float span() const { return textWidth + maxWidth; }

    engine::TweenHandle m_pass;
};

} // namespace morvik::ui
