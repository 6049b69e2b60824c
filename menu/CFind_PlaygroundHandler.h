#pragma once
// CFind_PlaygroundHandler: the waiting room where the found players walk about. It keeps a pool of
// avatars: each roster takes avatars from the pool for newcomers and gives back those whose players
// left; a tap on the ground walks the player's own avatar there and tells the server, which relays the
// others' walks. Positions are interface points of the playground (see CFind_Player), kept inside it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "menu/CFind_Player.h"
#include "menu/CFind_TargetImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct PlaygroundPlayer {
    std::string username;
    int32_t id = 0;
    int32_t charID = 0;
    std::pair<int32_t, int32_t> pos;
    std::string medalsJson;
};

class CFind_PlaygroundHandler final : public engine::Component {
public:
    static inline CFind_PlaygroundHandler* instance = nullptr;

    // Set by the scene; each may be missing.
    engine::Handle<CFind_Player> me;
    std::vector<engine::Handle<CFind_Player>> players;
    engine::Handle<engine::ui::RectTransform> rect;
    engine::Handle<CFind_TargetImage> target;
    // Interface y range and the depth range it maps onto.
    std::array<float, 2> minMaxY{0, 1};
    std::array<float, 2> minMaxZ{0, 1};

    std::vector<engine::Handle<CFind_Player>> availablePlayers;
    std::vector<engine::Handle<CFind_Player>> existingPlayers;
    engine::Vector2 _dest{};
    int32_t myID = 0;
    bool hasSetup = false;

    // Once per playground: every avatar goes into the pool.
    void Setup();
    void SetupPlayers(std::vector<PlaygroundPlayer> list);
    void MoveClientTo(int32_t id, std::pair<float, float> dest);
    void VanishAll();
    void OnPointerClick(engine::ui::PointerEventData& event);
    // The player's own walk to an interface point.
    void WalkTo(engine::Vector2 point);
    float GetZByY(float y) const;
    // The point kept inside the playground.
    engine::Vector2 Clamp(engine::Vector2 point) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RosterUpdate(std::vector<PlaygroundPlayer> list);
    CFind_Player* Existing(int32_t id) const;

    engine::RoutineHandle m_roster;
};

} // namespace morvik::menu
