#pragma once
// MatchHandOff: the way from the menu into the match scene. After a completed search it stores the game
// server and game id in the shared state, closes the menu link and loads the match; while an earlier
// match of the player still runs it offers a rejoin with a count-down. An address that is not a usable
// host and port is refused with a notice and nothing connects.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace morvik::menu {

class MatchHandOff final : public engine::Component {
public:
    static constexpr double kFindOutSeconds = 0.5;
    static constexpr double kSceneSeconds = 0.1;
    static constexpr std::string_view kBadAddress = "آدرس سرور بازی نامعتبر است";

    static inline MatchHandOff* instance = nullptr;

    // The rejoin offer, set by the scene; either may be missing.
    engine::Handle<engine::GameObject> obj_Reconnect;
    engine::Handle<engine::ui::Text> txt_reconnectCountDown;

    bool isGameInProgress = false;
    // Seconds the offer still lasts.
    int32_t reconnectLeft = 0;

    // "FindCompleted": starts the hand-off; false when the address is refused.
    bool FoundOut(std::string ip, std::string port, std::string gameID);
    // "gameInProgress" with sec > 0: shows the offer and (re)starts its one count-down; false when the
    // address is refused.
    bool GameInProgress(std::string ip, std::string port, int32_t sec);
    // The play button: rejoins the running match when one is offered and returns true; else false, and
    // the play flow asks the server as usual.
    bool OnPlay01Button();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine HandOff(std::string ip, std::string port, std::string gameID);
    engine::Routine ReconnectCountDown(int32_t sec);
    void ShowOffer(bool shown);

    engine::RoutineHandle m_handOff;
    engine::RoutineHandle m_countDown;
};

} // namespace morvik::menu
