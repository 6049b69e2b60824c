/*
 * Moves an element sideways with three tweens that are all created at once and follow one another
 * through their delays. The rest position is read once and every leg is computed from it, so
 * repeated wiggles don't drift.
 */
#include "ui/Wiggler.h"

#include "engine/Tween.h"

namespace morvik::ui {

using engine::Ease;
using engine::Handle;
using engine::ui::RectTransform;

namespace {

// One leg of the wiggle: where it goes from and to relative to startX, and when, in units of duration.
struct Leg {
    float from;
    float to;
    // Equals the summed lengths of the legs before it: 0, 1, then 1 + 1.5 = 2.5.
    float delay;
    float length;
    Ease ease;
};

// Offsets are in units of tolerance.
constexpr std::array<Leg, 3> kLegs{{
    {0, 1, 0, 1, Ease::OutCubic},
    {1, -1, 1, 1.5f, Ease::InOutCubic},
    {-1, 0, 2.5f, 5, Ease::OutBounce},
}};

} // namespace

void Wiggler::Start() {
    TakeStart();
}

void Wiggler::TakeStart() {
    // Reading x again during a wiggle would make a displaced position the new rest. Without an
    // element the flag stays false, so a later call tries again.
    if (m_startTaken)
        return;
    if (auto* element = rect.Get()) {
        startX = element->anchoredPosition().x;
        m_startTaken = true;
    }
}

void Wiggler::WiggleWiggle() {
    TakeStart();
    RectTransform* element = rect.Get();
    if (!element)
        return;
    // Legs left running or waiting would write x alongside the new ones.
    for (auto& leg : m_legs)
        leg.Kill();
    Handle<RectTransform> moved(element);
    for (size_t i = 0; i < kLegs.size(); ++i) {
        const Leg& leg = kLegs[i];
        // With startX 10 and tolerance 2, the legs run 10 to 12, 12 to 8 and 8 to 10.
        m_legs[i] = engine::Tween::Value(element->gameObject(), startX + leg.from * tolerance,
                                         startX + leg.to * tolerance, leg.length * duration,
                                         [moved](float x) {
                                             // The handle is resolved at each step because the
                                             // element may go away mid-tween; y is reread so that
                                             // vertical moves survive.
                                             if (auto* r = moved.Get())
                                                 r->SetAnchoredPosition({x, r->anchoredPosition().y});
                                         })
                        .SetEase(leg.ease)
                        .SetDelay(leg.delay * duration);
    }
}

} // namespace morvik::ui
