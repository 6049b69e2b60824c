#pragma once
// ScreenAnimator: the base of the screen animators, the components a UIAnimationManager's lists call.
// Each offers its public operations by name (a table of name and member function), so a layout file
// can bind them as data, and reads its settings from its node's "animator" object.

#include "engine/Component.h"
#include "ui/AnimatorSetup.h"

#include <array>
#include <functional>
#include <string_view>

namespace morvik::ui {

class ScreenAnimator : public engine::Component {
public:
    // The public operation of that name, bound to this animator; empty when there is none.
    // The name layout files give this animator ("LTMenu_Buttons").
    virtual std::string_view Name() const = 0;
    virtual std::function<void()> Method(std::string_view name) = 0;
    virtual void Configure(AnimatorSetup& setup) = 0;

    // Whether the canvas group on `object` takes touches (interactable and catching the pointer).
    static void SetTouches(engine::GameObject& object, bool on);
};

// One row of an animator's table of public operations.
template <typename T>
struct AnimatorMethod {
    std::string_view name;
    void (T::*run)();
};

template <typename T, size_t N>
std::function<void()> FindMethod(const std::array<AnimatorMethod<T>, N>& table, T& self,
                                 std::string_view name) {
    for (const auto& row : table)
        if (row.name == name)
            return [&self, run = row.run] { (self.*run)(); };
    return {};
}

} // namespace morvik::ui
