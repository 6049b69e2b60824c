#pragma once
// The play screen (resources/screens/menu/play.json): the chosen mode's title, description and logo,
// the tabs, the role chips' template, the party room's member rows, host and guest panels, the invite
// list and the play, leave and back buttons.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "ui/UIAnimationManager.h"

#include <string_view>

namespace morvik::menu {

class CMenuUIHandle;
class MenuScreens;
class PlayPartyHandler;

inline constexpr std::string_view kPlayScreen = "menu/play";

struct PlayScreenWidgets {
    morvik::ui::UIAnimationManager* manager = nullptr;
    engine::GameObject* main = nullptr;
    engine::ui::Text* txt_title = nullptr;
    engine::ui::Text* txt_description = nullptr;
    engine::ui::Image* img_logo = nullptr;
    engine::ui::Button* butt_back = nullptr;
    engine::ui::Button* tab_description = nullptr;
    engine::ui::Button* tab_roles = nullptr;
    engine::ui::Button* tab_party = nullptr;
    engine::ui::RowPool chips;
    engine::ui::RowPool members;
    engine::GameObject* host = nullptr;
    engine::GameObject* guest = nullptr;
    engine::ui::Button* butt_invite = nullptr;
    engine::ui::Button* butt_mode = nullptr;
    engine::ui::Button* butt_leave = nullptr;
    engine::ui::RowPool friends;
    engine::GameObject* txt_noFriend = nullptr;
    engine::ui::Button* butt_friendBack = nullptr;
    engine::ui::Button* butt_play = nullptr;

    // Registers the screen as "play", gives the party handler its parts and wires the buttons.
    void ApplyTo(CMenuUIHandle& shell, MenuScreens& screens, PlayPartyHandler& party) const;
};

PlayScreenWidgets BindPlayScreen(engine::ui::LayoutBinder& binder);
PlayScreenWidgets LoadPlayScreen(engine::GameObject& parent);

} // namespace morvik::menu
