/*
 * Plays the opening and closing of the main buttons from tables of member pointers, so a single
 * loop serves them all. Configure fills the handles by field name, Open and Close walk their own
 * tables and start the tweens, and the end of one chosen fade goes through Ended to the manager on
 * the same object. Nothing waits or is stored between calls.
 */
#include "ui/LTMenu_Buttons.h"

#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIAnimationManager.h"

namespace morvik::ui {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::ui::CanvasGroup;
using B = LTMenu_Buttons;

// Delays are multiplied by eachDuration: at 0.25 s, play starts at 2.0 * 0.25 = 0.5 s and ends at
// 0.75 s. ekip starts at about 0.34 s and ends at about 0.59 s, so OnOpened is heard while play is
// still growing.
const std::array<B::OpenDelay, 13> B::kOpenDelays = {{
    {&B::l0, 0},
    {&B::r0, 0},
    {&B::l1, 0.5f},
    {&B::r1, 0.5f},
    {&B::l2, 1.0f},
    {&B::r2, 1.0f},
    {&B::l3, 1.5f},
    {&B::offGem, 1.5f},
    {&B::r3, 1.5f},
    {&B::play, 2.0f},
    {&B::shop, 1.125f},
    {&B::notif, 1.25f},
    {&B::ekip, 1.375f},
}};

// Closing has no delays, so the order here does not stagger the buttons.
const std::array<B::Rect B::*, 13> B::kCloseOrder = {&B::l0,   &B::r0,    &B::l1,  &B::r1,     &B::l2,
                                                     &B::r2,   &B::l3,    &B::r3,  &B::offGem, &B::play,
                                                     &B::shop, &B::notif, &B::ekip};

const std::array<std::pair<std::string_view, B::Rect B::*>, 14> B::kFields = {{
    {"l0", &B::l0},
    {"r0", &B::r0},
    {"l1", &B::l1},
    {"r1", &B::r1},
    {"l2", &B::l2},
    {"r2", &B::r2},
    {"l3", &B::l3},
    {"r3", &B::r3},
    {"play", &B::play},
    {"shop", &B::shop},
    {"notif", &B::notif},
    {"ekip", &B::ekip},
    {"offGem", &B::offGem},
    {"cg", &B::cg},
}};

namespace {

constexpr std::array<AnimatorMethod<LTMenu_Buttons>, 2> kMethods = {{
    {"Open", &LTMenu_Buttons::Open},
    {"Close", &LTMenu_Buttons::Close},
}};

} // namespace

std::function<void()> LTMenu_Buttons::Method(std::string_view name) {
    return FindMethod(kMethods, *this, name);
}

void LTMenu_Buttons::Configure(AnimatorSetup& setup) {
    eachDuration = setup.Number("eachDuration", eachDuration);
    closeScale = setup.Vector("closeScale", closeScale);
    // A field that was not found leaves an empty handle, which Open and Close skip.
    for (const auto& [name, field] : kFields)
        this->*field = Rect(setup.Field(name));
    if (auto* group = cg.Get(); group && !group->GetComponent<CanvasGroup>())
        setup.Fail("field \"cg\" needs a canvas group (\"group\")");
}

UIAnimationManager* LTMenu_Buttons::Manager() const {
    return gameObject().GetComponent<UIAnimationManager>();
}

void LTMenu_Buttons::Ended(bool opened) {
    if (auto* manager = Manager())
        opened ? manager->OnOpened() : manager->OnClosed();
}

void LTMenu_Buttons::Open() {
    const float e = eachDuration;
    if (auto* group = cg.Get()) {
        SetTouches(*group, true);
        Tween::Fade(*group, 1, e);
    }
    // The callback holds a handle instead of this, because the component may be gone by the time
    // the fade ends.
    engine::Handle<LTMenu_Buttons> self(this);
    for (const auto& [field, delay] : kOpenDelays) {
        GameObject* rect = (this->*field).Get();
        if (!rect)
            continue;
        Tween::Scale(*rect, 1, e).SetEase(Ease::OutBack).SetDelay(delay * e);
        auto fade = Tween::Fade(*rect, 1, e).SetDelay(delay * e);
        // The end is tied to this one fade; when ekip is not set, the manager hears neither
        // OnOpened nor OnClosed.
        if (field == &B::ekip)
            fade.OnComplete([self] {
                if (auto* s = self.Get())
                    s->Ended(true);
            });
    }
}

void LTMenu_Buttons::Close() {
    const float e = eachDuration;
    // Touches stop before the fades start, so a button cannot be pressed while it is disappearing.
    if (auto* group = cg.Get())
        SetTouches(*group, false);
    engine::Handle<LTMenu_Buttons> self(this);
    for (auto field : kCloseOrder) {
        GameObject* rect = (this->*field).Get();
        if (!rect)
            continue;
        Tween::Scale(*rect, closeScale, e);
        auto fade = Tween::Fade(*rect, 0, e);
        if (field == &B::ekip)
            fade.OnComplete([self] {
                if (auto* s = self.Get())
                    s->Ended(false);
            });
    }
    // This fade has no delay either: it runs alongside the buttons' own fades and lasts as long.
    if (auto* group = cg.Get())
        Tween::Fade(*group, 0, e);
}

} // namespace morvik::ui
