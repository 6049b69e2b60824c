#pragma once
// CFind_Player: one avatar of the playground, in the skin its player wears, with the name and up to
// kMaxMedals medals. It fades in when set up and out when it vanishes, and walks to interface points at
// uiSpeed units a second, facing its way and stepping through the frames 0, 1, 0, 2 at fps a second.
// Interface points are offsets from the playground's bottom-left corner (the avatar is anchored there).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::menu {

class CFind_Player final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr size_t kMaxMedals = 5;
    static constexpr std::array<int, 4> kWalkFrames = {0, 1, 0, 2};
    // Closer than this the avatar is there already.
    static constexpr float kArrived = 1e-5f;

    float uiSpeed = 80;
    float fps = 8;
    float fadeSpeed = 0.5f;

    // Set by the scene; each may be missing.
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::CanvasGroup> cg;
    engine::Handle<engine::ui::Text> username;
    // The depth for an interface y, from the playground.
    std::function<float(float)> depthOf;

    // The player's user id (the engine's id() names the component).
    int32_t userId = 0;
    bool isWalking = false;
    bool isRight = true;
    bool firstSetup = false;
    engine::Vector2 currentDest{};
    // The frame index shown now and the depth of the avatar's y.
    int frame = 0;
    float depth = 0;
    std::array<const engine::Sprite*, 3> spr_front{};
    std::array<const engine::Sprite*, 3> spr_back{};
    bool showsBack = false;
    // The medal records shown (JSON texts), at most kMaxMedals.
    std::vector<std::string> currentMedals;

    // Nothing when set up already.
    void Setup(std::string_view name, int32_t user, int32_t skin, engine::Vector2 pos,
               std::string_view medalsJson);
    void MoveTo(engine::Vector2 dest);
    void Vanish();
    // A tap on the avatar asks for its player's profile.
    void RequestProfile();
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    engine::Vector2 uiPos() const { return m_uiPos; }
    float alpha() const;

private:
    void JumpTo(engine::Vector2 pos);
    void ShowFrame(int index);
    void HandleMedals(std::string_view medalsJson);
    void ChangeAlpha(float target);
    engine::Routine UIMove(engine::Vector2 dest);
    engine::Routine Animate();
    engine::Routine Fade(float target);

    engine::Vector2 m_uiPos{};
    engine::RoutineHandle m_move, m_anim, m_fade;
};

} // namespace morvik::menu
