/*
 * Plays table-driven animations: an operation name selects a list of steps, and each step acts on
 * one named field. Configure must run before anything plays, because it resolves the field names
 * to handles, reads the time and checks what the steps need. Start plays the row's creation steps,
 * while Method hands out callbacks that go through Run. Both end in Play, which either writes a
 * value directly or starts a tween and gives it the step's ease and delay. Steps whose field could
 * not be resolved are skipped.
 */
#include "ui/StepAnimator.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/LayoutComponentsHandler.h"
#include "ui/RectTweens.h"

#include <array>
#include <set>

namespace morvik::ui {

using engine::GameObject;
using engine::Tween;
using engine::TweenHandle;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;

namespace {

// Which steps need their field to carry a canvas group, and which may find their field missing.
struct OpRule {
    StepOp op;
    bool needsGroup;
    bool optionalField;
};

// Configure indexes this table by the op's number, so a new op needs its row in the same position.
constexpr std::array<OpRule, static_cast<size_t>(StepOp::Count)> kOpRules = {{
    {StepOp::Show, true, false},
    {StepOp::Hide, true, false},
    {StepOp::Touch, true, false},
    {StepOp::Alpha, false, false},
    {StepOp::Fade, false, false},
    {StepOp::X, false, false},
    {StepOp::Y, false, false},
    {StepOp::Move, false, false},
    {StepOp::LocalX, false, false},
    {StepOp::Size, false, false},
    {StepOp::SizeSetting, false, false},
    {StepOp::Scale, false, false},
    {StepOp::Rotate, false, false},
    {StepOp::Relayout, false, true},
    {StepOp::Order, false, false},
}};

constexpr bool RulesInOrder() {
    for (size_t i = 0; i < kOpRules.size(); ++i)
        if (static_cast<size_t>(kOpRules[i].op) != i)
            return false;
    return true;
}
static_assert(RulesInOrder(), "kOpRules rows must follow the order of StepOp");

// A canvas group takes precedence over the object's own graphic, whose red, green and blue are
// kept. With neither, nothing happens.
void SetAlpha(GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = object.GetComponent<engine::ui::Graphic>()) {
        auto colour = graphic->color();
        colour.a = alpha;
        graphic->SetColor(colour);
    }
}

} // namespace

// The callback holds a plain pointer to this animator and must not outlive it. When called, it
// looks the operation up again through Run.
std::function<void()> StepAnimator::Method(std::string_view name) {
    for (const auto& operation : m_kind.operations)
        if (operation.name == name)
            return [this, name = operation.name] { Run(name); };
    return {};
}

void StepAnimator::Configure(AnimatorSetup& setup) {
    duration = setup.Number(std::string(m_kind.timeKey).c_str(), duration);
    bool wantsSizes = false;
    // Fields that failed once; later steps pass over them, so a bad field is not reported again
    // for each step.
    std::set<std::string_view> refused;
    // Each field once, from the first step that names it; a show, hide or touch switch needs its group.
    auto take = [&](const AnimatorStep& step) {
        wantsSizes |= step.op == StepOp::SizeSetting;
        const auto& rule = kOpRules[static_cast<size_t>(step.op)];
        auto found = fields.find(step.field);
        if (refused.contains(step.field))
            return;
        if (found == fields.end()) {
            GameObject* object = setup.Field(step.field, rule.optionalField);
            if (!object) {
                refused.insert(step.field);
                return;
            }
            found = fields.emplace(std::string(step.field), engine::Handle<GameObject>(object)).first;
        }
        GameObject* object = found->second.Get();
        // Checked for each step, not only the first: a field taken by a Fade may need a group for
        // a later Show. Erasing it makes Play skip all of its steps, the Fade included.
        if (rule.needsGroup && object && !object->GetComponent<CanvasGroup>()) {
            setup.Fail("field \"" + std::string(step.field) + "\" needs a canvas group (\"group\")");
            fields.erase(found);
            refused.insert(step.field);
        }
    };
    for (const auto& operation : m_kind.operations)
        for (const auto& step : operation.steps)
            take(step);
    for (const auto& step : m_kind.onCreate)
        take(step);
    if (wantsSizes) {
        size = setup.Pairs("size");
        if (size.size() < 2)
            setup.Fail("\"size\" must list two sizes");
    }
}

void StepAnimator::Start() {
    Play(m_kind.onCreate);
}

bool StepAnimator::Run(std::string_view name) {
    for (const auto& operation : m_kind.operations)
        if (operation.name == name) {
            Play(operation.steps);
            return true;
        }
    return false;
}

// Starts all steps in one go, in table order. No step waits for the one before, so a sequence
// comes from the delays alone.
void StepAnimator::Play(const std::vector<AnimatorStep>& steps) {
    for (const auto& step : steps)
        Play(step);
}

void StepAnimator::Play(const AnimatorStep& step) {
    auto found = fields.find(step.field);
    GameObject* object = found == fields.end() ? nullptr : found->second.Get();
    if (!object)
        return;
    // With duration 0.3, a step of time 0.5, delay 1 and delaySeconds 0.1 waits 0.4 seconds and
    // then runs for 0.15.
    const float seconds = step.time * duration;
    const float delay = step.delay * duration + step.delaySeconds;
    // Steps at no time with no delay are written at once; the tweens would wait a frame.
    const bool atOnce = seconds <= 0 && delay <= 0;
    TweenHandle tween;
    switch (step.op) {
    case StepOp::Show:
    case StepOp::Hide:
        // Touches switch right away, even when the fade below is delayed.
        SetTouches(*object, step.op == StepOp::Show);
        [[fallthrough]];
    case StepOp::Fade:
        if (atOnce)
            SetAlpha(*object, step.a);
        else
            tween = Tween::Fade(*object, step.a, seconds);
        break;
    case StepOp::Touch:
        SetTouches(*object, step.a != 0);
        break;
    case StepOp::Alpha:
        SetAlpha(*object, step.a);
        break;
    case StepOp::X:
    case StepOp::Y:
        tween = RectTweens::Anchored(*object, step.op == StepOp::X ? RectAxis::X : RectAxis::Y, step.a,
                                     atOnce ? 0 : seconds);
        break;
    case StepOp::Move:
        tween = RectTweens::Anchored(*object, RectAxis::X, step.a, atOnce ? 0 : seconds);
        // A move is two tweens, but the shared code at the end sees only the second, so the x
        // tween gets its ease and delay here.
        if (tween.IsActive())
            tween.SetEase(step.ease).SetDelay(delay);
        tween = RectTweens::Anchored(*object, RectAxis::Y, step.b, atOnce ? 0 : seconds);
        break;
    case StepOp::LocalX:
        tween = RectTweens::LocalX(*object, step.a, atOnce ? 0 : seconds);
        break;
    case StepOp::Size:
        tween = RectTweens::Size(*object, {step.a, step.b}, atOnce ? 0 : seconds);
        break;
    case StepOp::SizeSetting:
        // Here step.a is an index: 1 picks the second size, and an index past the list changes
        // nothing.
        if (auto entry = static_cast<size_t>(step.a); entry < size.size())
            tween = RectTweens::Size(*object, size[entry], atOnce ? 0 : seconds);
        break;
    case StepOp::Scale:
        if (auto* rect = object->GetComponent<RectTransform>(); rect && atOnce)
            rect->SetLocalScale({step.a, step.a});
        else
            tween = Tween::Scale(*object, step.a, seconds);
        break;
    case StepOp::Rotate:
        if (auto* rect = object->GetComponent<RectTransform>(); rect && atOnce)
            rect->SetRotation(step.a);
        else
            tween = Tween::Rotate(*object, step.a, seconds);
        break;
    case StepOp::Relayout:
        if (auto* layout = object->GetComponent<LayoutComponentsHandler>()) {
            layout->SetEnable(true);
            layout->SetEnable(false);
        }
        break;
    case StepOp::Order:
        // Moving one sibling can shift the others, so the order of such steps in a list matters.
        object->SetSiblingIndex(static_cast<size_t>(step.a));
        break;
    case StepOp::Count:
        break;
    }
    // Steps that wrote their value directly leave the handle empty and skip this. Touch, Alpha,
    // Relayout and Order therefore act at once, whatever delay they carry.
    if (tween.IsActive())
        tween.SetEase(step.ease).SetDelay(delay);
}

} // namespace morvik::ui
