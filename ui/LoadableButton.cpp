/*
 * Moves a button between its resting look and a square spinner with three tweens, one each for the
 * box size, the spinner's alpha and the label's alpha. Start and Loading both go through SetUp, so
 * the resting size is known before the first change whichever runs first. Each change kills the
 * tweens of the one before and starts from the values now on screen, so a reversal carries on
 * without a jump.
 */
#include "ui/LoadableButton.h"

#include "engine/Tween.h"

namespace morvik::ui {

using engine::Handle;
using engine::ui::Axis;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::Vector2;

namespace {

// Seconds: the box moves quickly, and whatever appears fades in more slowly than what goes.
constexpr float kBoxSeconds = 0.15f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.15f;

} // namespace

void LoadableButton::Start() {
    SetUp();
}

void LoadableButton::SetUp() {
    // Loading may come before Start. Without this flag the later Start would record a half-shrunk
    // box as the resting size and hide a spinner already fading in.
    if (m_setUp)
        return;
    m_setUp = true;
    if (auto* box = rect.Get())
        size = box->rect().size();
    if (auto* spinner = loading.Get())
        spinner->SetAlpha(0);
}

void LoadableButton::KillTweens() {
    for (auto& tween : m_tweens)
        tween.Kill();
}

void LoadableButton::Loading(bool on) {
    SetUp();
    if (on == state)
        return;
    state = on;
    // A reversal must not race the tweens of the change it reverses (a spinner fading in after the
    // request has already come back).
    KillTweens();
    if (auto* button = butt.Get())
        button->SetInteractable(!on);

    engine::GameObject& owner = gameObject();
    if (auto* box = rect.Get()) {
        Vector2 from = box->rect().size();
        // The target comes from the resting size, not from the current box: at rest 300 by 80,
        // loading aims for 80 by 80 and undoing it for 300 by 80, even from halfway.
        Vector2 to = on ? Vector2{size.y, size.y} : size;
        Handle<RectTransform> target(box);
        m_tweens[0] = engine::Tween::Value(owner, 0, 1, kBoxSeconds, [target, from, to](float t) {
            if (auto* r = target.Get()) {
                r->SetSizeWithCurrentAnchors(Axis::Horizontal, engine::ui::Lerp(from.x, to.x, t));
                r->SetSizeWithCurrentAnchors(Axis::Vertical, engine::ui::Lerp(from.y, to.y, t));
            }
        });
    }
    if (auto* spinner = loading.Get()) {
        Handle<CanvasGroup> target(spinner);
        m_tweens[1] = engine::Tween::Value(owner, spinner->alpha(), on ? 1.0f : 0.0f,
                                           on ? kFadeInSeconds : kFadeOutSeconds, [target](float alpha) {
                                               if (auto* group = target.Get())
                                                   group->SetAlpha(alpha);
                                           });
    }
    if (auto* label = text.Get()) {
        Handle<Text> target(label);
        m_tweens[2] = engine::Tween::Value(owner, label->color().a, on ? 0.0f : 1.0f,
                                           on ? kFadeOutSeconds : kFadeInSeconds, [target](float alpha) {
                                               if (auto* t = target.Get()) {
                                                   // Reads the color again on each tick and changes
                                                   // alpha alone, so a new tint set meanwhile survives.
                                                   engine::ui::Color color = t->color();
                                                   color.a = alpha;
                                                   t->SetColor(color);
                                               }
                                           });
    }
}

} // namespace morvik::ui
