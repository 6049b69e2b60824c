#include "menu/CMenuUIHandle.h"

#include "engine/Credentials.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"

#include <charconv>
#include <optional>

namespace morvik::menu {

void CMenuUIHandle::Awake() {
    ClaimSingleton(this, MenuUIHandle, "CMenuUIHandle");
}

void CMenuUIHandle::OnDestroy() {
    ReleaseSingleton(this, MenuUIHandle);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// A saved id that is not a whole number is not used: the login then goes by user name.
std::optional<int32_t> SavedId(const std::string& text) {
    int32_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

} // namespace

void CMenuUIHandle::Start() {
    SetShown(obj_connecting, true);
}

void CMenuUIHandle::HideConnecting() {
    SetShown(obj_connecting, false);
}

void CMenuUIHandle::ShowLostConnection() {
    ++lostConnectionShows;
    SetShown(obj_LostConnection, true);
}

void CMenuUIHandle::Boot() {
    ++boots;
    const std::string username = engine::Prefs::GetString("username");
    if (username.empty()) {
        // First start: the start screen asks for an account.
        HideConnecting();
        obj_start = true;
        return;
    }
    net::IpPort::username = username;
    txt_myUsername = username;
    if (isLoggedIn) {
        HideConnecting();
        return;
    }
    auto* l = link.Get();
    if (!l) {
        engine::Log::Warning("CMenuUIHandle: Boot without a menu link; no login sent");
        return;
    }
    const std::string password = engine::Credentials::Store().Get("password").value_or("");
    const std::string idText = engine::Prefs::GetString("id");
    if (auto id = SavedId(idText)) {
        _isLogginwithid = true;
        myUserID = idText;
        net::IpPort::id = *id;
        l->LoginWithID(*id, password);
    } else {
        l->Login(username, password);
    }
}

void CMenuUIHandle::FoundOut(std::string sip, std::string sport, std::string gameID) {
    net::IpPort::gameID = gameID;
    net::IpPort::ip = sip;
    net::IpPort::port = sport;
    lastFoundGame = FoundGame{std::move(sip), std::move(sport), std::move(gameID)};
}

void CMenuUIHandle::GameInProgress(std::string ip, std::string port, int32_t sec) {
    net::IpPort::ip = ip;
    net::IpPort::port = port;
    lastGameInProgress = GameInProgressOffer{std::move(ip), std::move(port), sec};
}

} // namespace morvik::menu
