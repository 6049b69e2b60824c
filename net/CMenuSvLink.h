#pragma once
// CMenuSvLink: the menu scene's link to the menu server. It lives and dies with the menu scene and holds
// one encrypted socket. Its receive routine registers the link, connects, hands over to the menu shell's
// login step, then takes one received message a frame; its senders compose every line the client sends
// to the menu server. A connection with no decodable line within 20 s is given up (lost-connection
// panel); after a successful login a keep-alive pings every 5 s and declares the connection lost after
// three pings without a "Pong". Error reports are limited to a few a second. Nothing reconnects by
// itself: a new menu scene makes a new link.
// Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "net/MenuLinkSeams.h"
#include "net/MenuSent.h"
#include "net/MessageLine.h"
#include "net/ReportLimiter.h"
#include "net/WebSocket.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::net {

struct FailureInfo;

class CMenuSvLink final : public engine::Component {
public:
    static constexpr int32_t kMaxUnansweredPings = 3;
    static constexpr double kPingIntervalSeconds = 5.0;

    // The link of the current menu scene; cleared when that link is destroyed.
    static inline CMenuSvLink* MenuSvLink = nullptr;

    // Makes the socket for IpPort::MenuIP with the link password. A menu address the socket refuses (not
    // ws or wss) leaves `w` empty; the link then fails like a connect that failed.
    CMenuSvLink();
    ~CMenuSvLink() override;

    // Set by the scene builder: what the link calls in the scene above it.
    engine::Handle<MenuLinkSeams> seams;

    std::unique_ptr<WebSocket> w;
    const std::string SPL{morvik::net::SPL};
    const std::string SPLL{morvik::net::SPLL};
    bool shouldBeRunning = true;
    bool isConnected = false;
    int32_t i_connection = 0;
    bool isShopV2 = false;

    // ---- Link and system ----
    void Ping();
    void disconnect();
    void ClientErrorReport(std::string_view cmd, std::string_view msg, std::string_view deviceInfo);
    void RefreshVars();
    void GetPrivacyPolicy();
    void UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal(std::string_view id);
#ifndef NDEBUG
    // Developer tools: send any text as the whole line, separators and all. They exist only in builds
    // without NDEBUG (Debug), so no release build can put an arbitrary line on the wire.
    void sendd(std::string_view str);
    void SendCustomMsg(std::string_view m);
#endif

    // ---- Account ----
    // The three logins add the device's unique id and the application's id.
    void Login(std::string_view user, std::string_view pass);
    void LoginWithID(int32_t id, std::string_view pass);
    void SmartLogin(std::string_view phoneoruser, std::string_view password);
    void LoginWithPhoneNumberAndPassword(std::string_view phoneNumber, std::string_view password);
    void Register(std::string_view user, std::string_view pass, std::string_view email, std::string_view inv);
    void FinishRegister(std::string_view user, std::string_view pass, std::string_view email);
    void RegisterAsGuest();
    void RegisterEmail(std::string_view email);
    void ChangePassword(std::string_view oldpass, std::string_view newpass);
    // An e-mail address or a phone number.
    void ResetPassword(std::string_view email);
    void ChangeUsername(std::string_view user);
    void addPhoneNumber(std::string_view phoneNumber);
    void addPhoneNumber2(std::string_view phoneNumber, std::string_view token);
    void registerPhoneNumber(std::string_view phoneNumber);
    void registerWithPhoneNumber2(std::string_view phoneNumber, std::string_view token,
                                  std::string_view userid, std::string_view moaref);
    void forgetPasswordWithPhoneNumber(std::string_view phoneNumber);
    void changePasswordWithPhoneNumberAndToken(std::string_view phoneNumber, std::string_view token,
                                               std::string_view newPass);

    // ---- Play flow, rooms and the waiting room ----
    void CanIPlay();
    void Find(std::string_view gameMode);
    void FindRoom(std::string_view gameMode);
    void CancelFinding();
    void MakeRoom();
    void LeftRoom();
    void SetRoomGameMode(std::string_view mode);
    void Invite(std::string_view username);
    void AcceptInvite(std::string_view requestID);
    void IgnoreInvite(std::string_view requestID);
    void VoteForStart();
    void SendLobbyChat(std::string_view text);
    // "1" pays gems for playing, "3" buys energy with gems.
    void UseGem(std::string_view s);
    void ReconnectCountDownFinished();
    // Each coordinate rounded down to a whole number, clamped to the 32-bit range.
    void LobbyWalk(float dest_x, float dest_y);

    // ---- Friends, invitations, messages, gifts and profiles ----
    void GetFriendList();
    void SendFriendRequest(std::string_view username);
    void FriendRequestWithID(std::string_view id);
    void UnFriend(std::string_view id);
    void AcceptFriend(std::string_view requestID);
    void IgnoreFriend(std::string_view requestID);
    void GetNotificationList();
    void GetMessageDialogs();
    void GetGiftsInfo();
    // "1" or "2": which of the two social channels the player opened.
    void AddGift(std::string_view num);
    void AddSpecialCode(std::string_view code);
    void ReportWithID(std::string_view id, std::string_view detail);
    void ReportMsg(std::string_view id, std::string_view reason, std::string_view msg);
    void GetProfileInfo(std::string_view username);
    // Without the profile's options.
    void GetProfileInfoWithID(std::string_view id);
    void JustRated();
    void SendFeedback(int32_t stars, std::string_view fb);
    void ClaimInvitedFriendReward(std::string_view id);

    // ---- Clans ----
    void ClanEnterButtClicked();
    void ClanExitButtClicked();
    void ClanLobbyButtClicked();
    // Chat text, or ":Emagix" followed by the emoji number.
    void SendClanChat(std::string_view s);
    void ClanInfoChange(std::string_view name, bool isPublic, bool canAdd);
    void InviteToClan(std::string_view username);
    void LeaveClan();
    void KickOutOfClan(std::string_view id);
    void ClanRequestAccept(std::string_view requestID);
    void ClanRequestIgnore(std::string_view requestID);
    void JoinClan(std::string_view id);
    void SearchClan(std::string_view name);
    void SuggestClans();
    void MakeClan(std::string_view name, bool isPublic, bool canAdd);

    // ---- Leaderboards ----
    // "trophy" or "elo".
    void GetPlayersLeaderBoard(std::string_view type);
    void GetClansLeaderBoard();
    void GetWeeklyRolesLeaderboard();
    void GetWeeklyCupsLeaderboard();
    void GetWeeklyClansLeaderboard();

    // ---- Shop and items ----
    void GetShop();
    // method: the payment code "1" (coins) or "2" (gems).
    void Purchase(std::string_view itemID, std::string_view method);
    void Equip(std::string_view itemID);
    void UnEquip(std::string_view itemID);
    // itemID: a role id; method: 1 coins, 2 gems, 3 a blank scroll.
    void BuyScroll(std::string_view itemID, int32_t method);
    void EquipScroll(std::string_view id);
    void UnEquipScroll(std::string_view id);
    void GetShownBundles();
    void RefreshBundles();
    void BuyBundle(int32_t id);
    void BuyBooster(std::string_view id);
    void ExchangeGemToCoin(int32_t gem);

    // ---- Rewards and adverts ----
    void GetWheelInfo();
    void RotateTheWheel();
    void GetDailyBonusInfo();
    void DailyBonusClaim();
    void BuyLotteryTicket(std::string_view method);
    void GetLotteryInfo();
    void GetLotteryWinnersInfo();
    void GetLotteryShopInfo();
    void BuyLotteryItem(std::string_view itemID);
    // isRewarding: the advert request kind.
    void ImGoingToWatchAd(int32_t isRewarding);
    void AdWatched(int32_t token);
    void AdWatched1(std::string_view token);
    void AdWatched2(std::string_view token);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ReceiveRoutine();
    engine::Routine CheckConnection();

    // Stores this link in MenuSvLink unless another live link holds it; then this one destroys itself.
    bool RegisterLink();
    // Takes and handles one message. Returns true when the next one belongs to the same frame.
    bool ReceiveOne();
    void HandleLine(const MessageLine& line);
    // The link's own handlers; each returns whether the line goes on to the dispatch table.
    bool OnPong(const MessageLine& line);
    bool OnLogination(const MessageLine& line);
    void StartKeepAlive();
    // The connecting cloud hidden and the lost-connection panel shown, unless the match scene is loading.
    void GiveUpLink();
    // Shows the lost-connection panel, once per link.
    void DeclareLost();
    void ReportFailure(const FailureInfo& failure);
    std::optional<std::string> SocketError() const;

    void SendCommand(MenuSent sender, std::initializer_list<std::string_view> fields = {});
    void SendLine(std::string_view line);

    std::string m_lastLine;
    std::string m_socketCreateError;
    bool m_keepAliveRunning = false;
    bool m_lossDeclared = false;
    // A line has decoded on this connection.
    bool m_answered = false;
    engine::RoutineHandle m_firstAnswer;
    ReportLimiter m_reports;
};

} // namespace morvik::net
