#pragma once
// The end of the match's widgets (resources/screens/match/end.json): the end panel, the results panel
// and the exit box, bound by path and wired to EndPanel and CTheEndHandler. Null where binding failed;
// the binder holds the reason.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace morvik::game {

class CTheEndHandler;
class EndPanel;

inline constexpr std::string_view kEndScreen = "match/end";

struct EndWidgets {
    engine::GameObject* endPanel = nullptr;
    engine::GameObject* obj_GOExits = nullptr;
    engine::ui::Text* txt_Winner = nullptr;
    engine::ui::Text* txt_Winner2 = nullptr;
    engine::ui::Text* txt_Winner_continune = nullptr;
    engine::ui::Text* txt_eTrophy = nullptr;
    engine::ui::Text* txt_eCoin = nullptr;
    engine::GameObject* ptc_wonCoins = nullptr;
    engine::GameObject* ptc_wonTrohpies = nullptr;
    engine::ui::RowPool PL_rows;
    engine::ui::Image* sr_gameEndMask = nullptr;
    engine::ui::Button* butt_exit = nullptr;

    engine::ui::Button* Results = nullptr;
    engine::ui::Text* winner = nullptr;
    engine::ui::Text* cupsEarned = nullptr;
    engine::ui::Text* coinsEarned = nullptr;
    engine::ui::Text* energyEarned = nullptr;
    engine::ui::Text* roleScore = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Image* xpBar = nullptr;
    engine::ui::Image* xpBarEarned = nullptr;
    engine::ui::Text* boosterText = nullptr;

    engine::GameObject* MsgBox = nullptr;
    engine::ui::Text* txt_msgBoxTitle = nullptr;
    engine::ui::Text* txt_msgBoxSecondTitle = nullptr;
    engine::ui::Button* butt_yes = nullptr;
    engine::ui::Button* butt_no = nullptr;

    void ApplyTo(EndPanel& panel, CTheEndHandler& results) const;
};

EndWidgets BindEnd(engine::ui::LayoutBinder& binder);

// Builds the end screen under `parent` and hands its widgets to the two panels.
void LoadEnd(engine::GameObject& parent, EndPanel& panel, CTheEndHandler& results);

} // namespace morvik::game
