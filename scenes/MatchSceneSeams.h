#pragma once
// MatchSceneSeams: what the game link and its dispatch ask of the match scene, done on the scene's own
// objects: the lost-connection panel, the start-with-bots button, the cloud, the judgement boards, the
// user id text, the night-target animator, and the match managers (the game manager's phases and
// suspect, the spawner's black-out, the match screen's checks, night and dead players' view).

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "game/CGameManager.h"
#include "game/CSpawn.h"
#include "game/CUIHandler.h"
#include "game/GameDispatch.h"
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
    // The object holding the match managers (the game manager, the match screen, the spawner).
    engine::Handle<engine::GameObject> managers;
    engine::Handle<game::GameDispatch> dispatch;

    void Dispatch(net::CSvLink& link, const net::MessageLine& line) override;
    bool IsLostConnectionShown() const override;
    void ShowLostConnection() override;
    void ShowStartWithBots() override;
    void HideStartWithBots() override;
    void CloudHanlde(bool show) override;
    void BackToMenu() override;
    void SetMyUserID(std::string_view id) override;
    void OnOffChecks(const std::vector<int32_t>& id, const std::vector<int32_t>& isOn) override;
    void ResetNightTarget() override;
    void TwoTargetNight() override;
    void WhatIsDeadMayNeverDie() override;
    void SendUnsentTexts() override;
    void SetSusID(int32_t id) override;
    void HandlePhase(int32_t phase, bool mode) override;
    void InitialzieAdService() override;
    void HideJudgementBoards() override;
    void BlackOut(std::string_view mode) override;

private:
    // The scene is left once, whichever of the exit, the server or an advert asks first.
    bool m_leaving = false;
    // The manager on `managers`; null (and said so) when the scene has none.
    template <typename T>
    T* Manager(std::string_view call) const;
};

} // namespace morvik::scenes
