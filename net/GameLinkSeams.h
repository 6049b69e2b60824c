#pragma once
// GameLinkSeams: what the game link and its dispatch table ask of the match scene: the match screen,
// the game manager and the spawner. Both call only these for the screen; the scene puts one component
// implementing them next to the link, which holds it. Main thread only.

#include "engine/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace morvik::net {

class CSvLink;
class MessageLine;

class GameLinkSeams : public engine::Component {
public:
    // ---- The dispatch table ----
    // Every received command the link does not handle itself. A failure it throws is caught by the
    // receive loop and reported. By then the link has noted the last phase and both check lists in
    // run() (ReplayGate::Note) and has held back what the replay holds back whole; the handlers of
    // "PossibleTargets2", "JudgmentResult" and "LastNightDeadInfo" read isStoredMsg for the part they
    // hold back themselves.
    virtual void Dispatch(CSvLink& link, const MessageLine& line) = 0;

    // ---- The match screen (CUIHandler) ----
    // The lost-connection panel obj_LostConnection.
    virtual bool IsLostConnectionShown() const = 0;
    virtual void ShowLostConnection() = 0;
    // The start-with-bots button obj_startWithBots.
    virtual void ShowStartWithBots() = 0;
    virtual void HideStartWithBots() = 0;
    virtual void CloudHanlde(bool show) = 0;
    // Sends "DCME" and loads the menu scene.
    virtual void BackToMenu() = 0;
    // The text myUserID.
    virtual void SetMyUserID(std::string_view id) = 0;
    virtual void OnOffChecks(const std::vector<int32_t>& id, const std::vector<int32_t>& isOn) = 0;
    // The trigger "0" of the night-target animator an_nightTarget, set and reset at once.
    virtual void ResetNightTarget() = 0;
    virtual void TwoTargetNight() = 0;
    virtual void WhatIsDeadMayNeverDie() = 0;
    // A session has begun: the own will and death note closed while there was none go out now.
    virtual void SendUnsentTexts() = 0;

    // ---- The game manager (CGameManager) ----
    virtual void SetSusID(int32_t id) = 0;
    // Starts the routine HandlePhase(phase, mode).
    virtual void HandlePhase(int32_t phase, bool mode) = 0;
    virtual void InitialzieAdService() = 0;
    // Hides the judgement result board judgeRes and the judgement statistics judgeStats.
    virtual void HideJudgementBoards() = 0;

    // ---- The spawner (CSpawn) ----
    // Starts the routine BlackOut(mode).
    virtual void BlackOut(std::string_view mode) = 0;
};

} // namespace morvik::net
