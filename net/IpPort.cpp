/*
 * Builds the game server's address from the shared static fields, puts those fields back to their
 * starting values, and runs the one start-up step, which first drops the stored login when
 * resetpass is set.
 */
#include "net/IpPort.h"

#include "engine/Credentials.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"

namespace morvik::net {

std::string IpPort::url() {
    return "ws://" + ip + ":" + port;
}

void IpPort::ResetAll() {
    resetpass = debug = isReconnecting = isDay = isOutDated = isOldKey = false;
    ip.clear();
    port.clear();
    gameID.clear();
    username.clear();
    error.clear();
    screenMode.clear();
    RoleGuides.clear();
    fsokfgbr.clear();
    id = evntID = adService = currentScene = market = 0;
    MenuIP = "ws://127.0.0.1:1";
    windowaspect = 0;
}

// Runs after the loading controller's start step, which has copied resetpass and market already.
void IpPort::Start() {
    engine::Log::SetEnabled(false);
    if (resetpass) {
        engine::Prefs::DeleteKey("username");
        engine::Prefs::DeleteKey("id");
        (void)engine::Credentials::Store().Delete("password");
    }
    // Without this the component's object would go away with the loading scene.
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    // The casts keep the fraction: 1080 by 1920 gives 0.5625.
    windowaspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    RoleGuides.clear();
}

} // namespace morvik::net
