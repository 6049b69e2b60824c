/*
 * Combines group settings by walking from an object up to its root, and refreshes the selectables
 * below when interactability may have changed. Nothing is cached: each Effective query walks
 * again. The walk finds groups through the widget parts that OnEnable and OnDisable bind and
 * unbind, so a disabled group has no effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cmath>

namespace morvik::engine::ui {

namespace {
// Visits the nearest group first. A group that ignores its parents is still counted itself, then
// ends the walk; objects without a RectTransform or a group are passed over.
template <typename Fn>
void ForEachGroupUp(const GameObject& object, Fn&& fn) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        auto* rect = at->GetComponent<RectTransform>();
        const CanvasGroup* group = rect ? rect->parts().group : nullptr;
        if (!group)
            continue;
        fn(*group);
        if (group->ignoreParentGroups())
            return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // NaN becomes 0, as it would otherwise spread through the alpha product of the whole subtree.
    m_alpha = std::isnan(alpha) ? 0.0f : Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == m_interactable)
        return;
    m_interactable = interactable;
    InteractabilityChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == m_ignoreParentGroups)
        return;
    m_ignoreParentGroups = ignore;
    InteractabilityChanged();
}

void CanvasGroup::Awake() {
    RectTransform::Of(gameObject());
}

void CanvasGroup::OnEnable() {
    // Bound before the notification, so a walk started from it already includes this group.
    RectTransform::BindPart<CanvasGroup>(*this, &WidgetParts::group, true);
    InteractabilityChanged();
}

void CanvasGroup::OnDisable() {
    RectTransform::BindPart<CanvasGroup>(*this, &WidgetParts::group, false);
    InteractabilityChanged();
}

void CanvasGroup::InteractabilityChanged() {
    // Selectables show their state by tint; they learn of a change above them only from here.
    for (Selectable* selectable : gameObject().GetComponentsInChildren<Selectable>())
        selectable->ApplyTint();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // A group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if the inner one ignores its
    // parents.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable(); });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

} // namespace morvik::engine::ui
