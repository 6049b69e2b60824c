#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Geometry.h"

#include <cmath>

namespace morvik::engine::ui {

namespace {
template <typename Fn>
void ForEachGroupUp(const GameObject& object, Fn&& fn) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        auto* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled())
            continue;
        fn(*group);
        if (group->ignoreParentGroups())
            return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::isnan(alpha) ? 0.0f : Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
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
