#include "scenes/MatchSceneSeams.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "net/IpPort.h"
#include "net/SceneIndex.h"

#include <string>

namespace morvik::scenes {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// Until the match managers exist, their part of the link's work is only written down.
void NotYetBuilt(std::string_view call) {
    engine::Log::Debug("Match: " + std::string(call) + " has no match manager yet");
}

} // namespace

bool MatchSceneSeams::IsLostConnectionShown() const {
    auto* panel = obj_LostConnection.Get();
    return panel && panel->activeSelf();
}

void MatchSceneSeams::ShowLostConnection() {
    SetShown(obj_LostConnection, true);
}

void MatchSceneSeams::HideStartWithBots() {
    SetShown(obj_startWithBots, false);
}

void MatchSceneSeams::CloudHanlde(bool show) {
    SetShown(obj_Cloud, show);
}

void MatchSceneSeams::BackToMenu() {
    if (auto* l = link.Get())
        l->disconnect();
    net::IpPort::currentScene = static_cast<int32_t>(net::SceneIndex::Menu);
    engine::SceneManager::LoadScene(static_cast<int>(net::SceneIndex::Menu));
}

void MatchSceneSeams::SetMyUserID(std::string_view id) {
    if (auto* text = myUserID.Get())
        text->SetText(std::string(id));
}

void MatchSceneSeams::OnOffChecks(const std::vector<int32_t>&, const std::vector<int32_t>&) {
    NotYetBuilt("OnOffChecks");
}

void MatchSceneSeams::ResetNightTarget() {
    if (auto* animator = an_nightTarget.Get()) {
        animator->SetTrigger("0");
        animator->ResetTrigger("0");
    }
}

void MatchSceneSeams::TwoTargetNight() {
    NotYetBuilt("TwoTargetNight");
}

void MatchSceneSeams::WhatIsDeadMayNeverDie() {
    NotYetBuilt("WhatIsDeadMayNeverDie");
}

void MatchSceneSeams::SetSusID(int32_t) {
    NotYetBuilt("susID");
}

void MatchSceneSeams::HandlePhase(int32_t, bool) {
    NotYetBuilt("HandlePhase");
}

void MatchSceneSeams::InitialzieAdService() {
    NotYetBuilt("InitialzieAdService");
}

void MatchSceneSeams::HideJudgementBoards() {
    SetShown(judgeRes, false);
    SetShown(judgeStats, false);
}

void MatchSceneSeams::BlackOut(std::string_view) {
    NotYetBuilt("BlackOut");
}

} // namespace morvik::scenes
