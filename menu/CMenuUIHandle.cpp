#include "menu/CMenuUIHandle.h"

#include "menu/MenuSingleton.h"
#include "net/IpPort.h"

namespace morvik::menu {

void CMenuUIHandle::Awake() {
    ClaimSingleton(this, MenuUIHandle, "CMenuUIHandle");
}

void CMenuUIHandle::OnDestroy() {
    ReleaseSingleton(this, MenuUIHandle);
}

void CMenuUIHandle::FoundOut(std::string sip, std::string sport, std::string gameID) {
    net::IpPort::gameID = gameID;
    net::IpPort::ip = sip;
    net::IpPort::port = sport;
    foundGames.push_back({std::move(sip), std::move(sport), std::move(gameID)});
}

void CMenuUIHandle::GameInProgress(std::string ip, std::string port, int32_t sec) {
    net::IpPort::ip = ip;
    net::IpPort::port = port;
    gameInProgress.push_back({std::move(ip), std::move(port), sec});
}

} // namespace morvik::menu
