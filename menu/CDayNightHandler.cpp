/*
 * Chooses between two sets of three menu pictures by a single day flag: Start reads it once from
 * net::IpPort::isDay, and a later change needs another call of Show.
 */
#include "menu/CDayNightHandler.h"

#include "menu/MenuSingleton.h"
#include "net/IpPort.h"
#include "ui/ShowPicture.h"

namespace morvik::menu {

namespace {

void ShowSprite(engine::ui::Image* image, const engine::Sprite* sprite) {
    if (image)
        ui::ShowPicture(*image, sprite);
}

} // namespace

void CDayNightHandler::Awake() {
    ClaimSingleton(this, DayNightHandler, "CDayNightHandler");
}

void CDayNightHandler::OnDestroy() {
    ReleaseSingleton(this, DayNightHandler);
}

void CDayNightHandler::Start() {
    Show(net::IpPort::isDay);
}

void CDayNightHandler::Show(bool isDay) {
    // Day takes index 0 and night index 1; ShowSprite skips a missing image, so the others still
    // change.
    ShowSprite(sr_MainBG.Get(), spr_BGs[isDay ? 0 : 1]);
    ShowSprite(mot_XToClan.Get(), isDay ? spr_DayToClan : spr_NightToClan);
    ShowSprite(mot_XToFind.Get(), isDay ? spr_DayToFind : spr_NightToFind);
}

} // namespace morvik::menu
