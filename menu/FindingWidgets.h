#pragma once
// The finding screen's widgets (resources/screens/menu/finding.json) and the rejoin offer's
// (resources/screens/menu/reconnect.json), bound by path and handed to the finding screen, the lobby
// chat, the hand-off and the playground. Null where binding failed; the binder holds the reason.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace morvik::menu {

class FindingScreen;
class LobbyChat;
class MatchHandOff;
class CFind_PlaygroundHandler;

inline constexpr std::string_view kFindingScreen = "menu/finding";
inline constexpr std::string_view kReconnectScreen = "menu/reconnect";

struct AvatarWidgets {
    engine::GameObject* object = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::CanvasGroup* cg = nullptr;
    engine::ui::Text* username = nullptr;
};

struct FindingWidgets {
    static constexpr size_t kAvatars = 12;

    engine::GameObject* root = nullptr;
    std::array<engine::GameObject*, 12> obj_ON{};
    std::array<engine::GameObject*, 16> obj_lobbyGems{};
    struct Slot {
        engine::GameObject* obj = nullptr;
        engine::ui::Text* txt_username = nullptr;
        engine::ui::Image* img_logo = nullptr;
        engine::GameObject* obj_vip = nullptr;
    };
    std::array<Slot, 12> slots{};
    engine::ui::Text* txt_findingText = nullptr;
    engine::ui::Text* txt_lobbyChat = nullptr;
    engine::ui::InputField* if_lobbyChat = nullptr;
    engine::ui::Button* b_sendChat = nullptr;
    engine::ui::Button* b_lobbyButton = nullptr;
    engine::ui::Text* txt_lobbyButton = nullptr;
    // Asks to cancel the search.
    engine::ui::Button* b_back = nullptr;
    engine::ui::RectTransform* playground = nullptr;
    AvatarWidgets me;
    std::array<AvatarWidgets, kAvatars> players{};
    engine::GameObject* target = nullptr;

    // Adds the avatars' and the playground's components and hands every widget to its controller.
    void ApplyTo(FindingScreen& finding, LobbyChat& chat, CFind_PlaygroundHandler& playground) const;
};

struct ReconnectWidgets {
    engine::GameObject* obj_Reconnect = nullptr;
    engine::ui::Text* txt_reconnectCountDown = nullptr;

    void ApplyTo(MatchHandOff& handOff) const;
};

FindingWidgets BindFinding(engine::ui::LayoutBinder& binder);
ReconnectWidgets BindReconnect(engine::ui::LayoutBinder& binder);
// Build the file as the last child of `parent` and bind it; nulls when the file or a binding is bad.
FindingWidgets LoadFinding(engine::GameObject& parent);
ReconnectWidgets LoadReconnect(engine::GameObject& parent);

} // namespace morvik::menu
