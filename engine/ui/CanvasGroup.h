#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for a whole subtree. Each setting combines
// with the groups above (alpha multiplies, the flags must all be on), up to a group that ignores its
// parents. A subtree that does not block raycasts is transparent to the pointer: the press goes to
// whatever lies beneath. A non-interactable subtree still catches the pointer but its selectables
// do not react.

#include "engine/Component.h"

namespace morvik::engine {
class GameObject;
}

namespace morvik::engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    // Selectables below update their tint at once.
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The combined settings at an object, from the live groups on it and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InteractabilityChanged();

    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace morvik::engine::ui
