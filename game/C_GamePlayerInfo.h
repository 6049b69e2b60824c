#pragma once
// C_GamePlayerInfo: the name tag above a house slot: the player's name and number, and after a death the
// report and the role. It stands on the canvas over the point of the world it follows (`worldAnchor`,
// seen through the world camera) and is faded in and out by the camera's trigger areas. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace morvik::game {

class C_GamePlayerInfo final : public engine::Component {
public:
    static constexpr float kDeathDrop = 30;

    int slotID = 0;
    std::string gameID;
    engine::Handle<engine::ui::RectTransform> paretnTransform;
    engine::Handle<engine::ui::Text> name, number, report, role;
    engine::Handle<engine::ui::CanvasGroup> cg;
    float duration = 0.2f;
    bool isActive = false;
    // The world point the tag stands over.
    engine::Vector3 worldAnchor;

    // Shows the slot id until a player sits there.
    void Init(int slot);
    void Setup(const std::string& playerName, const std::string& numberText);
    void OnDeath(const std::string& reportText, const std::string& roleText);
    void Fade(bool in);

protected:
    void LateUpdate() override;

private:
    engine::Routine FadeTo(float alpha);

    engine::RoutineHandle m_fade;
};

} // namespace morvik::game
