#pragma once
// FindingScreen: the search screen. Its found-player markers, the waiting-room list of players (place
// markers and player slots with name, logo and VIP badge), the search text and the vote-to-start
// button. Names come from other players and are shown as plain text.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morvik::menu {

struct LobbyUsers;

struct LobbySlot {
    engine::Handle<engine::GameObject> obj;
    engine::Handle<engine::ui::Text> txt_username;
    engine::Handle<engine::ui::Image> img_logo;
    engine::Handle<engine::GameObject> obj_vip;
};

class FindingScreen final : public engine::Component {
public:
    static constexpr size_t kMarkers = 12;
    static constexpr size_t kPlaces = 16;
    static constexpr size_t kSlots = 12;
    // The logo item number that stands for "no logo chosen".
    static constexpr int32_t kDefaultLogo = 85;
    static constexpr engine::Color kVotedTint{0.7f, 0.7f, 0.7f, 1};

    static inline FindingScreen* instance = nullptr;

    // Set by the scene; each may be missing.
    engine::Handle<engine::GameObject> root;
    std::array<engine::Handle<engine::GameObject>, kMarkers> obj_ON;
    std::array<engine::Handle<engine::GameObject>, kPlaces> obj_lobbyGems;
    std::array<LobbySlot, kSlots> slots;
    engine::Handle<engine::ui::Text> txt_findingText;
    engine::Handle<engine::ui::Text> txt_lobbyButton;
    engine::Handle<engine::ui::Image> img_lobbyButton;

    // Markers lit.
    int32_t i_found = 0;
    bool isLobbyVoted = false;
    // The search animation plays: the roster and the hand-off wait for it.
    bool isFindingAnimationPlaying = false;
    int32_t findOuts = 0;

    // The search screen shows (with an empty chat and no vote) or hides.
    void Open();
    void Close();
    // The markers 0 to n-1 lit, the rest dark (n clamped to 0..12).
    void PlayerFound(int32_t n);
    void SetUpLobbyUsers(const LobbyUsers& users);
    void SetFindingText(std::string text);
    void SetLobbyButton(std::string text);
    // The vote button: ignored once the match loads; else toggles the vote and sends it.
    void OnLobbyButton();
    // The search screen plays its way out.
    void FindOut() { ++findOuts; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
