// The rows of the game link's table for effects: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::effect {

// Held back by the link during the replay.
void OnJailed(CSvLink&, const MessageLine&) {
    auto& gm = GM();
    gm.isJailed = true;
    gm.PlayFx("jail");
}
void OnCurseFX(CSvLink&, const MessageLine&) {
    GM().PlayFx("ghost");
}
void OnCameraFxBlood(CSvLink&, const MessageLine&) {
    // Seeded once per thread on first use and then kept, so successive hits continue one sequence.
    // The distribution includes both ends and yields 1, 2 or 3.
    static thread_local std::mt19937 random{std::random_device{}()};
    auto& gm = GM();
    gm.ShowBlood(std::uniform_int_distribution<int32_t>(1, 3)(random));
    gm.PlayFx("kill");
}
void OnCameraFxHeal(CSvLink&, const MessageLine&) {
    auto& gm = GM();
    // The sound plays even when there is no camera to animate.
    if (auto* camera = gm.an_camera.Get())
        camera->SetTrigger("heal");
    gm.PlayFx("heal");
}
void OnCameraFxPoisonStart(CSvLink&, const MessageLine&) {
    // OnCameraFxPoisonStop clears this flag, and so does OnDIED in game/DeathRows.cpp.
    GM().Drunk2Fx = true;
}
void OnCameraFxPoisonStop(CSvLink&, const MessageLine&) {
    GM().Drunk2Fx = false;
}
void OnCameraFxGlitch2Start(CSvLink&, const MessageLine&) {
    GM().Glitch = true;
}
void OnCameraFxGlitch2Stop(CSvLink&, const MessageLine&) {
    GM().Glitch = false;
}
void OnJesterSoundFx(CSvLink&, const MessageLine&) {
    auto& gm = GM();
    gm.PlayFx("jester");
    // A separate flag from Glitch, so OnCameraFxGlitch2Stop does not clear it.
    gm.Glitch2Fx = true;
}

} // namespace morvik::game::rows::effect
