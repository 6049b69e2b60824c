/*
 * Carries out requests on the match scene: it shows or hides objects, forwards calls to the
 * managers, passes message lines to the dispatch and leaves for the menu. Scene objects are
 * reached through handles tested at each use, so a request whose target is gone is dropped.
 * Requests that go through Manager also log a warning then; the others are silent.
 */
#include "scenes/MatchSceneSeams.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/EndPanel.h"
#include "net/IpPort.h"
#include "net/SceneIndex.h"

#include <string>
#include <utility>

namespace morvik::scenes {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

} // namespace

// Looks the component up afresh at each call. A missing object and a missing component end the
// same way, with one warning naming the call and a null result, so callers need a single test.
template <typename T>
T* MatchSceneSeams::Manager(std::string_view call) const {
    auto* object = managers.Get();
    T* manager = object ? object->GetComponent<T>() : nullptr;
    if (!manager)
        engine::Log::Warning("Match: " + std::string(call) + " has no match manager in this scene");
    return manager;
}

namespace {

// Takes null because Manager may return it, having already logged the warning.
void OnScreen(game::CUIHandler* screen, const char* call) {
    if (screen)
        screen->Call(call);
}

} // namespace

void MatchSceneSeams::Dispatch(net::CSvLink& link, const net::MessageLine& line) {
    if (auto* d = dispatch.Get())
        d->Dispatch(link, line);
}

bool MatchSceneSeams::IsLostConnectionShown() const {
    // A panel that no longer exists counts as not shown.
    auto* panel = obj_LostConnection.Get();
    return panel && panel->activeSelf();
}

void MatchSceneSeams::ShowLostConnection() {
    SetShown(obj_LostConnection, true);
}

void MatchSceneSeams::ShowStartWithBots() {
    SetShown(obj_startWithBots, true);
}
void MatchSceneSeams::HideStartWithBots() {
    SetShown(obj_startWithBots, false);
}

void MatchSceneSeams::CloudHanlde(bool show) {
    SetShown(obj_Cloud, show);
}

void MatchSceneSeams::BackToMenu() {
    // Exchange sets the flag and returns its old value, so once leaving has begun a further call
    // stops here. The flag is set before the disconnect, so a call back into this method from
    // there cannot load the menu twice.
    if (std::exchange(m_leaving, true))
        return;
    game::SaveMusicSwitch(game::kMusicSetting);
    if (auto* l = link.Get())
        l->disconnect();
    // The recorded scene index changes before the load is requested, so code run by the load
    // already reads the menu's.
    net::IpPort::currentScene = static_cast<int32_t>(net::SceneIndex::Menu);
    engine::SceneManager::LoadScene(static_cast<int>(net::SceneIndex::Menu));
}

void MatchSceneSeams::SetMyUserID(std::string_view id) {
    if (auto* text = myUserID.Get())
        text->SetText(std::string(id));
    // The label and the screen's copy are updated independently; either may be missing without
    // stopping the other.
    if (auto* screen = game::CUIHandler::UIHandler)
        screen->myUserID = std::string(id);
}

void MatchSceneSeams::OnOffChecks(const std::vector<int32_t>& id, const std::vector<int32_t>& isOn) {
    auto* s = Manager<game::CUIHandler>("OnOffChecks");
    if (!s)
        return;
    // Both lists are stored before the call, so code it runs that reads the fields finds the new
    // values.
    s->checkIds = id;
    s->checkOn = isOn;
    s->OnOffChecks(id, isOn);
}

void MatchSceneSeams::ResetNightTarget() {
    if (auto* animator = an_nightTarget.Get()) {
        animator->SetTrigger("0");
        animator->ResetTrigger("0");
    }
}

void MatchSceneSeams::TwoTargetNight() {
    if (auto* s = Manager<game::CUIHandler>("TwoTargetNight"))
        s->TwoTargetNight();
}

void MatchSceneSeams::WhatIsDeadMayNeverDie() {
    OnScreen(Manager<game::CUIHandler>("WhatIsDeadMayNeverDie"), "WhatIsDeadMayNeverDie");
}

void MatchSceneSeams::SendUnsentTexts() {
    if (auto* screen = game::CUIHandler::UIHandler)
        screen->SendUnsentTexts();
}

void MatchSceneSeams::SetSusID(int32_t id) {
    // The warning names the field being set, susID, not this method.
    if (auto* gm = Manager<game::CGameManager>("susID"))
        gm->susID = id;
}

void MatchSceneSeams::HandlePhase(int32_t phase, bool mode) {
    if (auto* gm = Manager<game::CGameManager>("HandlePhase"))
        gm->HandlePhase(phase, mode);
}

void MatchSceneSeams::InitialzieAdService() {
    if (auto* gm = Manager<game::CGameManager>("InitialzieAdService"))
        gm->InitialzieAdService();
}

void MatchSceneSeams::HideJudgementBoards() {
    SetShown(judgeRes, false);
    SetShown(judgeStats, false);
}

void MatchSceneSeams::BlackOut(std::string_view mode) {
    // CSpawn is looked up on the same managers object as the others, so it must be attached there
    // for this to work.
    if (auto* s = Manager<game::CSpawn>("BlackOut"))
        s->BlackOut(std::string(mode));
}

} // namespace morvik::scenes
