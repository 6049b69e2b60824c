/*
 * Takes the player from the menu to the match scene by one of two ways. FoundOut starts a timed
 * exit for a newly found match, while GameInProgress offers a rejoin with a count-down that
 * OnPlay01Button accepts. Both check the address first and leave it in IpPort, then close the menu
 * link before the match loads. The running routines are held in m_handOff and m_countDown, which
 * guard against a second exit and let an offer be stopped.
 */
#include "menu/MatchHandOff.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FindingScreen.h"
#include "menu/GameServerAddress.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "net/SceneIndex.h"

#include <utility>

namespace morvik::menu {

using net::IpPort;

void MatchHandOff::Awake() {
    ClaimSingleton(this, instance, "MatchHandOff");
}

void MatchHandOff::OnDestroy() {
    ReleaseSingleton(this, instance);
}

namespace {

CMenuUIHandle* Shell() {
    return CMenuUIHandle::MenuUIHandle;
}

// Besides answering, a refusal logs a warning and shows the player a notice, so callers just
// return.
bool AddressUsable(const std::string& ip, const std::string& port) {
    if (GameServerAddress::Parse(ip, port))
        return true;
    engine::Log::Warning("MatchHandOff: the server named an unusable game server address; not connecting");
    if (auto* shell = Shell())
        shell->SetBoard00(std::string(MatchHandOff::kBadAddress));
    return false;
}

// The flag keeps the link's closing from showing the lost-connection panel over the loading match.
void CloseMenuLink() {
    if (auto* shell = Shell()) {
        shell->isLoadingGameScene = true;
        if (auto* link = shell->link.Get())
            link->disconnect();
    }
}

void LoadMatch() {
    IpPort::currentScene = static_cast<int32_t>(net::SceneIndex::Match);
    engine::SceneManager::LoadSceneAsync(static_cast<int>(net::SceneIndex::Match));
}

} // namespace

// True means the address was accepted, also for a repeated message that starts nothing new.
bool MatchHandOff::FoundOut(std::string ip, std::string port, std::string gameID) {
    if (!AddressUsable(ip, port))
        return false;
    // One hand-off per menu scene: a repeated message changes nothing on the way out.
    if (!m_handOff)
        m_handOff = StartRoutine(HandOff(std::move(ip), std::move(port), std::move(gameID)));
    return true;
}

// The texts are taken by value because the routine outlives the call that started it.
engine::Routine MatchHandOff::HandOff(std::string ip, std::string port, std::string gameID) {
    if (auto* shell = Shell())
        shell->Waiting(true);
    // Lets the search animation finish; a missing finding screen counts as finished, or the wait
    // would never end.
    co_await engine::WaitUntil{[] {
        auto* finding = FindingScreen::instance;
        return !finding || !finding->isFindingAnimationPlaying;
    }};
    IpPort::gameID = std::move(gameID);
    // Set before the next wait, so the lobby button already ignores presses while the screen plays
    // its way out.
    if (auto* shell = Shell())
        shell->isLoadingGameScene = true;
    co_await engine::WaitSeconds{kFindOutSeconds};
    // Looked up again, since the screen may have gone during the waits.
    if (auto* finding = FindingScreen::instance)
        finding->FindOut();
    IpPort::port = std::move(port);
    IpPort::ip = std::move(ip);
    CloseMenuLink();
    co_await engine::WaitSeconds{kSceneSeconds};
    LoadMatch();
}

bool MatchHandOff::GameInProgress(std::string ip, std::string port, int32_t sec) {
    // The time is tested first, so a message with no seconds left is refused without the
    // bad-address notice.
    if (sec <= 0 || !AddressUsable(ip, port))
        return false;
    IpPort::ip = std::move(ip);
    IpPort::port = std::move(port);
    isGameInProgress = true;
    ShowOffer(true);
    // A newer offer replaces the running count-down.
    StopRoutine(std::exchange(m_countDown, {}));
    m_countDown = StartRoutine(ReconnectCountDown(sec));
    return true;
}

engine::Routine MatchHandOff::ReconnectCountDown(int32_t sec) {
    reconnectLeft = sec;
    while (reconnectLeft > 0) {
        co_await engine::WaitSeconds{1};
        // Lowered before it is shown: with 3 seconds the label is set to 2, 1 and 0, one second
        // apart, and then the offer hides.
        --reconnectLeft;
        if (auto* text = txt_reconnectCountDown.Get())
            text->SetText(CMenuUIHandle::MS(reconnectLeft));
    }
    ShowOffer(false);
    // From here the play button no longer rejoins, though the link is told a second later. A new
    // offer in that second still stops this routine, as m_countDown holds it until then.
    isGameInProgress = false;
    co_await engine::WaitSeconds{1};
    // Emptied before the link is told, so a count-down started during that call would keep its
    // handle.
    m_countDown = {};
    if (auto* shell = Shell(); shell && shell->link.Get())
        shell->link->ReconnectCountDownFinished();
}

void MatchHandOff::ShowOffer(bool shown) {
    if (auto* offer = obj_Reconnect.Get())
        offer->SetActive(shown);
}

bool MatchHandOff::OnPlay01Button() {
    // False means no offer stands and nothing was changed, so the caller can treat the press as an
    // ordinary one.
    if (!isGameInProgress)
        return false;
    // Stopped first, or the count-down would run on during loading and report itself finished. The
    // address needs no writing here, since GameInProgress stored it with the offer.
    StopRoutine(std::exchange(m_countDown, {}));
    isGameInProgress = false;
    IpPort::isReconnecting = true;
    if (auto* shell = Shell())
        shell->Waiting(true);
    CloseMenuLink();
    LoadMatch();
    return true;
}

} // namespace morvik::menu
