#pragma once
// MatchSceneSeams: what the game link asks of the match scene, done on the scene's own objects (the
// lost-connection panel, the start-with-bots button, the cloud, the judgement boards, the user id text,
// the night-target animator). The match managers' routines (phases, the stand, checks, the dead
// players' view, adverts) are not in this scene yet: those calls are logged and change nothing until
// the managers take them over.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "net/CSvLink.h"
#include "net/GameLinkSeams.h"

namespace morvik::scenes {

class MatchSceneSeams final : public net::GameLinkSeams {
public:
    engine::Handle<net::CSvLink> link;
    engine::Handle<engine::GameObject> obj_LostConnection;
    engine::Handle<engine::GameObject> obj_startWithBots;
    engine::Handle<engine::GameObject> obj_Cloud;
    engine::Handle<engine::GameObject> judgeRes;
    engine::Handle<engine::GameObject> judgeStats;
    engine::Handle<engine::ui::Text> myUserID;
    engine::Handle<engine::Animator> an_nightTarget;

    bool IsLostConnectionShown() const override;
    void ShowLostConnection() override;
    void HideStartWithBots() override;
    void CloudHanlde(bool show) override;
    void BackToMenu() override;
    void SetMyUserID(std::string_view id) override;
    void OnOffChecks(const std::vector<int32_t>& id, const std::vector<int32_t>& isOn) override;
    void ResetNightTarget() override;
    void TwoTargetNight() override;
    void WhatIsDeadMayNeverDie() override;
    void SetSusID(int32_t id) override;
    void HandlePhase(int32_t phase, bool mode) override;
    void InitialzieAdService() override;
    void HideJudgementBoards() override;
    void BlackOut(std::string_view mode) override;
};

} // namespace morvik::scenes
