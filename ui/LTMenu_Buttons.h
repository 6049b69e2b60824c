#pragma once
// LTMenu_Buttons: the menu's main buttons. Open lets the group take touches and fades it in, then grows
// each button to full size (out-back) and fades it in, row after row (kOpenDelays); Close shrinks every
// button to closeScale and fades it out at once, then fades the group out. When the fade of `ekip` ends,
// the manager on this object hears OnOpened or OnClosed. Tweens are fire and forget: Open then Close at
// once runs both sets, and each callback once.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "ui/ScreenAnimator.h"

#include <array>
#include <string_view>

namespace morvik::ui {

class UIAnimationManager;

class LTMenu_Buttons final : public ScreenAnimator {
public:
    using Rect = engine::Handle<engine::GameObject>;

    // The button rects, in field order.
    Rect l0, r0, l1, r1, l2, r2, l3, r3, play, shop, notif, ekip, offGem;
    Rect cg;
    float eachDuration = 0.25f;
    engine::Vector3 closeScale{0.5f, 0.5f, 1};

    // A rect's start delay on opening, in units of eachDuration.
    struct OpenDelay {
        Rect LTMenu_Buttons::*rect;
        float delay;
    };
    static const std::array<OpenDelay, 13> kOpenDelays;
    static const std::array<Rect LTMenu_Buttons::*, 13> kCloseOrder;
    static const std::array<std::pair<std::string_view, Rect LTMenu_Buttons::*>, 14> kFields;

    void Open();
    void Close();

    std::string_view Name() const override { return "LTMenu_Buttons"; }
    std::function<void()> Method(std::string_view name) override;
    void Configure(AnimatorSetup& setup) override;

private:
    // The manager that hears the ends; the one on this object.
    UIAnimationManager* Manager() const;
    void Ended(bool opened);
};

} // namespace morvik::ui
