#pragma once
// PlayerSlot: one of the sixteen house slots of the village with its house, tomb and the three-layer
// figure of the player seated there, its facing and its poses (triggers on the figure's animator). Slots
// 4 to 11 are the back row, slots below 8 the left side. The figure walks through its three layers while
// it moves. Main thread only.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "engine/world/SpriteRenderer.h"
#include "game/PlayerItems.h"
#include "game/VillageSprites.h"

#include <array>
#include <cstdint>
#include <optional>

namespace morvik::game {

class C_GamePlayerInfo;
class Player;

class PlayerSlot final : public engine::Component {
public:
    static constexpr float kFigureScale = 0.65f;
    static constexpr float kDeathReportScale = 1.3f;
    // The walking layers in turn, a step each kStepSeconds.
    static constexpr std::array<int, 4> kWalkCycle = {0, 1, 0, 2};
    static constexpr float kStepSeconds = 0.12f;

    // The seated player; owned by CSpawn, null while the slot is free.
    Player* player = nullptr;
    engine::Handle<C_GamePlayerInfo> playerInfo;
    std::array<engine::Handle<engine::world::SpriteRenderer>, 3> character;
    // The figure's object: what faces, walks and is scaled.
    engine::Handle<engine::GameObject> figure;
    engine::Handle<engine::Animator> animator;
    int slotID = 0;
    engine::Handle<engine::world::SpriteRenderer> house, tomb;
    int32_t anim = 0;
    PlayerItems items;
    // The dead figure of the front row and of the back row.
    std::array<std::optional<engine::Sprite>, 2> spr_Dead;

    void SetupPlayer(Player& seated, int32_t charID, int32_t houseID, int32_t animID, int32_t tombID,
                     const VillageSprites& sprites);
    void ToggleDay(bool on);
    void FaceOutside();
    void FaceHome();
    void FaceTheCamera();
    void PoshtTheCamera();
    void OnDeathReport();
    bool isFront() const { return slotID < 4 || slotID > 11; }
    bool isLeft() const { return slotID < 8; }
    // Fires a pose trigger on the figure's animator.
    void Pose(std::string_view trigger);

    void ShowFigure(bool shown);
    // Which picture a layer shows now (for the figure's walk and for tests).
    const engine::Sprite* LayerSprite(size_t layer) const;

protected:
    void LateUpdate() override;

private:
    enum class Layers { Keep, Front, Back, FirstFront };
    struct Facing {
        Layers layers;
        std::optional<float> scaleX;
    };
    static constexpr size_t kSides = 4;
    static constexpr std::array<Facing, kSides> kFaceOutside = {{{Layers::Front, kFigureScale},
                                                                 {Layers::Back, kFigureScale},
                                                                 {Layers::Back, -kFigureScale},
                                                                 {Layers::Front, -kFigureScale}}};
    static constexpr std::array<Facing, kSides> kFaceHome = {{{Layers::Back, -kFigureScale},
                                                              {Layers::Front, -kFigureScale},
                                                              {Layers::Front, kFigureScale},
                                                              {Layers::Back, kFigureScale}}};
    static constexpr std::array<Facing, kSides> kFaceTheCamera = {{{Layers::Keep, -kFigureScale},
                                                                   {Layers::FirstFront, -kFigureScale},
                                                                   {Layers::FirstFront, std::nullopt},
                                                                   {Layers::Keep, std::nullopt}}};

    void Face(const std::array<Facing, kSides>& table);
    void SetLayers(const std::array<PlayerItems::Picture, 3>& pictures);
    void SetLayer(size_t layer, const PlayerItems::Picture& picture);

    std::array<PlayerItems::Picture, 3> m_layers;
    engine::Vector3 m_lastFigurePosition;
    float m_walked = 0;
};

} // namespace morvik::game
