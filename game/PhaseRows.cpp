// The rows of the game link's table for phases, map and start: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

#include <optional>

namespace morvik::game::rows::phase {

void OnPhaseChanged(CSvLink& link, const MessageLine& line) {
    if (line.Item(1) == kIgnoredPhaseText)
        return;
    const int32_t phase = line.Int(1);
    auto& gm = GM();
    auto& ui = UI();
    auto& run = link.run();
    run.lastPhase = phase;
    if (run.isReconnecting) {
        run.isReconnecting = false;
        if (phase > 2) {
            if (auto* s = Screen(link)) {
                if (phase != kPhaseNight)
                    s->WhatIsDeadMayNeverDie();
                s->CloudHanlde(false);
            }
            gm.startSomeShit(phase);
        }
        ui.obj_Starting = false;
    }
    ui.GPhase = phase;
    // Read only now: a bad duration leaves the rejoin and the phase above done.
    const int32_t duration = line.Int(2);
    gm.currentPhaseDuration = duration;
    gm.HandlePhase(phase, true);
    if (phase > 2)
        ui.HandleCountDown(phase, duration);
    else if (phase == 1)
        ui.SNCT(duration);
}

void OnPhaseChanging(CSvLink& link, const MessageLine& line) {
    const int32_t phase = line.Int(1);
    auto& run = link.run();
    run.lastPhase = phase;
    if (run.isReconnecting && (phase == kPhaseLastWord || phase == kPhaseIgnoredWhileRejoining))
        return;
    const int32_t time = line.Int(2);
    auto& gm = GM();
    gm.changingTime = time;
    gm.HandlePhase(phase, false);
}

void OnStartingCountDown(CSvLink&, const MessageLine& line) {
    UI().SCCT = line.Item(1);
}
void OnShowAddBotButt(CSvLink& link, const MessageLine&) {
    if (auto* s = Screen(link))
        s->ShowStartWithBots();
}
void OnSelectedMap(CSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    // The overlays' JSON is optional: a map without overlays comes with the id alone.
    std::optional<std::string> json;
    if (line.size() > 2 && !line.Item(2).empty())
        json = line.Item(2);
    Map().PrepareMap(id, std::move(json));
}
void OndayEvent(CSvLink&, const MessageLine&) {
    Map().CueDayEvent();
}

} // namespace morvik::game::rows::phase
