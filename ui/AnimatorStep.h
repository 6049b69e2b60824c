#pragma once
// AnimatorStep: one step of a screen animator's operation, as data: what to do to which of its fields,
// to what value, over how much of its tween time d and after what delay. The table of the menu's
// animators (MenuAnimatorKinds.h) is written with the helpers below:
//   Show("main"), Y("bg", -22).E(Ease::OutSine), Hide("list").T(0.5f), X("statsR", -379).After(1.0f / 6)

#include "engine/Easing.h"

#include <string_view>

namespace morvik::ui {

enum class StepOp {
    Show,        // fade the canvas group to 1, taking touches at once
    Hide,        // fade it to 0, no longer taking touches at once
    Touch,       // a = 1 takes touches, a = 0 stops, at once
    Alpha,       // the group's or graphic's opacity to a at once
    Fade,        // the group's or graphic's opacity to a over the time
    X,           // anchored x to a
    Y,           // anchored y to a
    Move,        // anchored position to (a, b)
    LocalX,      // local x to a
    Size,        // size to a x b
    SizeSetting, // size to entry a of the animator's "size" list
    Scale,       // uniform scale to a
    Rotate,      // z rotation to a degrees
    Relayout,    // switch a layout components handler on and at once off again (when the field is set)
    Order,       // place among its siblings at index a, at once
    Count
};

struct AnimatorStep {
    StepOp op = StepOp::Show;
    std::string_view field;
    float a = 0;
    float b = 0;
    float time = 1;  // times d
    float delay = 0; // times d
    float delaySeconds = 0;
    engine::Ease ease = engine::Ease::Linear;

    constexpr AnimatorStep T(float factor) const {
        AnimatorStep s = *this;
        s.time = factor;
        return s;
    }
    constexpr AnimatorStep After(float factor) const {
        AnimatorStep s = *this;
        s.delay = factor;
        return s;
    }
    constexpr AnimatorStep AfterSeconds(float seconds) const {
        AnimatorStep s = *this;
        s.delaySeconds = seconds;
        return s;
    }
    constexpr AnimatorStep E(engine::Ease e) const {
        AnimatorStep s = *this;
        s.ease = e;
        return s;
    }
};

namespace steps {

constexpr AnimatorStep Show(std::string_view f) {
    return {StepOp::Show, f, 1};
}
constexpr AnimatorStep Hide(std::string_view f) {
    return {StepOp::Hide, f, 0};
}
constexpr AnimatorStep Touch(std::string_view f, bool on) {
    return {StepOp::Touch, f, on ? 1.0f : 0.0f};
}
constexpr AnimatorStep Alpha(std::string_view f, float a) {
    return {StepOp::Alpha, f, a};
}
constexpr AnimatorStep Fade(std::string_view f, float a) {
    return {StepOp::Fade, f, a};
}
constexpr AnimatorStep X(std::string_view f, float v) {
    return {StepOp::X, f, v};
}
constexpr AnimatorStep Y(std::string_view f, float v) {
    return {StepOp::Y, f, v};
}
constexpr AnimatorStep Move(std::string_view f, float x, float y) {
    return {StepOp::Move, f, x, y};
}
constexpr AnimatorStep LocalX(std::string_view f, float v) {
    return {StepOp::LocalX, f, v};
}
constexpr AnimatorStep Size(std::string_view f, float w, float h) {
    return {StepOp::Size, f, w, h};
}
constexpr AnimatorStep SizeSetting(std::string_view f, int entry) {
    return {StepOp::SizeSetting, f, static_cast<float>(entry)};
}
constexpr AnimatorStep Scale(std::string_view f, float s) {
    return {StepOp::Scale, f, s};
}
constexpr AnimatorStep Rotate(std::string_view f, float degrees) {
    return {StepOp::Rotate, f, degrees};
}
constexpr AnimatorStep Relayout(std::string_view f) {
    return {StepOp::Relayout, f};
}
constexpr AnimatorStep Order(std::string_view f, int index) {
    return {StepOp::Order, f, static_cast<float>(index)};
}

} // namespace steps

} // namespace morvik::ui
