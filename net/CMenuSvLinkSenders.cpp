#include "net/CMenuSvLink.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <string>
#include <vector>

namespace morvik::net {

namespace {

std::string Decimal(int32_t value) {
    return std::to_string(value);
}

std::string_view Flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

void CMenuSvLink::SendCommand(MenuSender sender, std::initializer_list<std::string_view> fields) {
    // Join cleans every field of both separators, so a field can never split into two on the server.
    SendLine(Join(MenuCommand(sender), std::vector<std::string>(fields.begin(), fields.end())));
}

void CMenuSvLink::SendLine(std::string_view line) {
    if (!w) {
        engine::Log::Warning("CMenuSvLink: no socket, line dropped: " + std::string(CommandOf(line)));
        return;
    }
    w->SendString(line);
}

// ---- Senders that add or convert fields ----

void CMenuSvLink::Login(std::string_view user, std::string_view pass) {
    SendCommand(MenuSender::Login, {user, pass, engine::Application::deviceUniqueIdentifier(),
                                    engine::Application::identifier()});
}

void CMenuSvLink::LoginWithID(int32_t id, std::string_view pass) {
    SendCommand(MenuSender::LoginWithID, {Decimal(id), pass, engine::Application::deviceUniqueIdentifier(),
                                          engine::Application::identifier()});
}

void CMenuSvLink::SmartLogin(std::string_view phoneoruser, std::string_view password) {
    SendCommand(MenuSender::SmartLogin, {phoneoruser, password, engine::Application::deviceUniqueIdentifier(),
                                         engine::Application::identifier()});
}

void CMenuSvLink::LobbyWalk(float dest_x, float dest_y) {
    // Rounded down, then clamped, so a point far outside the room still gives a valid integer.
    SendCommand(MenuSender::LobbyWalk, {IntText(dest_x), IntText(dest_y)});
}

void CMenuSvLink::SendFeedback(int32_t stars, std::string_view fb) {
    SendCommand(MenuSender::SendFeedback, {Decimal(stars), fb});
}

void CMenuSvLink::ClanInfoChange(std::string_view name, bool isPublic, bool canAdd) {
    SendCommand(MenuSender::ClanInfoChange, {name, Flag(isPublic), Flag(canAdd)});
}

void CMenuSvLink::MakeClan(std::string_view name, bool isPublic, bool canAdd) {
    SendCommand(MenuSender::MakeClan, {name, Flag(isPublic), Flag(canAdd)});
}

void CMenuSvLink::BuyScroll(std::string_view itemID, int32_t method) {
    SendCommand(MenuSender::BuyScroll, {itemID, Decimal(method)});
}

void CMenuSvLink::BuyBundle(int32_t id) {
    SendCommand(MenuSender::BuyBundle, {Decimal(id)});
}

void CMenuSvLink::ExchangeGemToCoin(int32_t gem) {
    SendCommand(MenuSender::ExchangeGemToCoin, {Decimal(gem)});
}

void CMenuSvLink::ImGoingToWatchAd(int32_t isRewarding) {
    SendCommand(MenuSender::ImGoingToWatchAd, {Decimal(isRewarding)});
}

void CMenuSvLink::AdWatched(int32_t token) {
    SendCommand(MenuSender::AdWatched, {Decimal(token)});
}

#ifndef NDEBUG
void CMenuSvLink::sendd(std::string_view str) {
    SendLine(str);
}

void CMenuSvLink::SendCustomMsg(std::string_view m) {
    SendLine(m);
}
#endif

// ---- Senders of text fields as the caller passes them ----

void CMenuSvLink::Ping() {
    SendCommand(MenuSender::Ping);
}

void CMenuSvLink::disconnect() {
    SendCommand(MenuSender::disconnect);
}

void CMenuSvLink::ClientErrorReport(std::string_view cmd, std::string_view msg, std::string_view deviceInfo) {
    SendCommand(MenuSender::ClientErrorReport, {cmd, msg, deviceInfo});
}

void CMenuSvLink::RefreshVars() {
    SendCommand(MenuSender::RefreshVars);
}

void CMenuSvLink::GetPrivacyPolicy() {
    SendCommand(MenuSender::GetPrivacyPolicy);
}

void CMenuSvLink::UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal(std::string_view id) {
    SendCommand(MenuSender::UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal, {id});
}

void CMenuSvLink::LoginWithPhoneNumberAndPassword(std::string_view phoneNumber, std::string_view password) {
    SendCommand(MenuSender::LoginWithPhoneNumberAndPassword, {phoneNumber, password});
}

void CMenuSvLink::Register(std::string_view user, std::string_view pass, std::string_view email,
                           std::string_view inv) {
    SendCommand(MenuSender::Register, {user, pass, email, inv});
}

void CMenuSvLink::FinishRegister(std::string_view user, std::string_view pass, std::string_view email) {
    SendCommand(MenuSender::FinishRegister, {user, pass, email});
}

void CMenuSvLink::RegisterAsGuest() {
    SendCommand(MenuSender::RegisterAsGuest);
}

void CMenuSvLink::RegisterEmail(std::string_view email) {
    SendCommand(MenuSender::RegisterEmail, {email});
}

void CMenuSvLink::ChangePassword(std::string_view oldpass, std::string_view newpass) {
    SendCommand(MenuSender::ChangePassword, {oldpass, newpass});
}

void CMenuSvLink::ResetPassword(std::string_view email) {
    SendCommand(MenuSender::ResetPassword, {email});
}

void CMenuSvLink::ChangeUsername(std::string_view user) {
    SendCommand(MenuSender::ChangeUsername, {user});
}

void CMenuSvLink::addPhoneNumber(std::string_view phoneNumber) {
    SendCommand(MenuSender::addPhoneNumber, {phoneNumber});
}

void CMenuSvLink::addPhoneNumber2(std::string_view phoneNumber, std::string_view token) {
    SendCommand(MenuSender::addPhoneNumber2, {phoneNumber, token});
}

void CMenuSvLink::registerPhoneNumber(std::string_view phoneNumber) {
    SendCommand(MenuSender::registerPhoneNumber, {phoneNumber});
}

void CMenuSvLink::registerWithPhoneNumber2(std::string_view phoneNumber, std::string_view token,
                                           std::string_view userid, std::string_view moaref) {
    SendCommand(MenuSender::registerWithPhoneNumber2, {phoneNumber, token, userid, moaref});
}

void CMenuSvLink::forgetPasswordWithPhoneNumber(std::string_view phoneNumber) {
    SendCommand(MenuSender::forgetPasswordWithPhoneNumber, {phoneNumber});
}

void CMenuSvLink::changePasswordWithPhoneNumberAndToken(std::string_view phoneNumber, std::string_view token,
                                                        std::string_view newPass) {
    SendCommand(MenuSender::changePasswordWithPhoneNumberAndToken, {phoneNumber, token, newPass});
}

void CMenuSvLink::CanIPlay() {
    SendCommand(MenuSender::CanIPlay);
}

void CMenuSvLink::Find(std::string_view gameMode) {
    SendCommand(MenuSender::Find, {gameMode});
}

void CMenuSvLink::FindRoom(std::string_view gameMode) {
    SendCommand(MenuSender::FindRoom, {gameMode});
}

void CMenuSvLink::CancelFinding() {
    SendCommand(MenuSender::CancelFinding);
}

void CMenuSvLink::MakeRoom() {
    SendCommand(MenuSender::MakeRoom);
}

void CMenuSvLink::LeftRoom() {
    SendCommand(MenuSender::LeftRoom);
}

void CMenuSvLink::SetRoomGameMode(std::string_view mode) {
    SendCommand(MenuSender::SetRoomGameMode, {mode});
}

void CMenuSvLink::Invite(std::string_view username) {
    SendCommand(MenuSender::Invite, {username});
}

void CMenuSvLink::AcceptInvite(std::string_view requestID) {
    SendCommand(MenuSender::AcceptInvite, {requestID});
}

void CMenuSvLink::IgnoreInvite(std::string_view requestID) {
    SendCommand(MenuSender::IgnoreInvite, {requestID});
}

void CMenuSvLink::VoteForStart() {
    SendCommand(MenuSender::VoteForStart);
}

void CMenuSvLink::SendLobbyChat(std::string_view text) {
    SendCommand(MenuSender::SendLobbyChat, {text});
}

void CMenuSvLink::UseGem(std::string_view s) {
    SendCommand(MenuSender::UseGem, {s});
}

void CMenuSvLink::ReconnectCountDownFinished() {
    SendCommand(MenuSender::ReconnectCountDownFinished);
}

void CMenuSvLink::GetFriendList() {
    SendCommand(MenuSender::GetFriendList);
}

void CMenuSvLink::SendFriendRequest(std::string_view username) {
    SendCommand(MenuSender::SendFriendRequest, {username});
}

void CMenuSvLink::FriendRequestWithID(std::string_view id) {
    SendCommand(MenuSender::FriendRequestWithID, {id});
}

void CMenuSvLink::UnFriend(std::string_view id) {
    SendCommand(MenuSender::UnFriend, {id});
}

void CMenuSvLink::AcceptFriend(std::string_view requestID) {
    SendCommand(MenuSender::AcceptFriend, {requestID});
}

void CMenuSvLink::IgnoreFriend(std::string_view requestID) {
    SendCommand(MenuSender::IgnoreFriend, {requestID});
}

void CMenuSvLink::GetNotificationList() {
    SendCommand(MenuSender::GetNotificationList);
}

void CMenuSvLink::GetMessageDialogs() {
    SendCommand(MenuSender::GetMessageDialogs);
}

void CMenuSvLink::GetGiftsInfo() {
    SendCommand(MenuSender::GetGiftsInfo);
}

void CMenuSvLink::AddGift(std::string_view num) {
    SendCommand(MenuSender::AddGift, {num});
}

void CMenuSvLink::AddSpecialCode(std::string_view code) {
    SendCommand(MenuSender::AddSpecialCode, {code});
}

void CMenuSvLink::ReportWithID(std::string_view id, std::string_view detail) {
    SendCommand(MenuSender::ReportWithID, {id, detail});
}

void CMenuSvLink::ReportMsg(std::string_view id, std::string_view reason, std::string_view msg) {
    SendCommand(MenuSender::ReportMsg, {id, reason, msg});
}

void CMenuSvLink::GetProfileInfo(std::string_view username) {
    SendCommand(MenuSender::GetProfileInfo, {username});
}

void CMenuSvLink::GetProfileInfoWithID(std::string_view id, std::string_view optionsEnabled) {
    SendCommand(MenuSender::GetProfileInfoWithID, {id, optionsEnabled});
}

void CMenuSvLink::JustRated() {
    SendCommand(MenuSender::JustRated);
}

void CMenuSvLink::ClaimInvitedFriendReward(std::string_view id) {
    SendCommand(MenuSender::ClaimInvitedFriendReward, {id});
}

void CMenuSvLink::ClanEnterButtClicked() {
    SendCommand(MenuSender::ClanEnterButtClicked);
}

void CMenuSvLink::ClanExitButtClicked() {
    SendCommand(MenuSender::ClanExitButtClicked);
}

void CMenuSvLink::ClanLobbyButtClicked() {
    SendCommand(MenuSender::ClanLobbyButtClicked);
}

void CMenuSvLink::SendClanChat(std::string_view s) {
    SendCommand(MenuSender::SendClanChat, {s});
}

void CMenuSvLink::InviteToClan(std::string_view username) {
    SendCommand(MenuSender::InviteToClan, {username});
}

void CMenuSvLink::LeaveClan() {
    SendCommand(MenuSender::LeaveClan);
}

void CMenuSvLink::KickOutOfClan(std::string_view id) {
    SendCommand(MenuSender::KickOutOfClan, {id});
}

void CMenuSvLink::ClanRequestAccept(std::string_view requestID) {
    SendCommand(MenuSender::ClanRequestAccept, {requestID});
}

void CMenuSvLink::ClanRequestIgnore(std::string_view requestID) {
    SendCommand(MenuSender::ClanRequestIgnore, {requestID});
}

void CMenuSvLink::JoinClan(std::string_view id) {
    SendCommand(MenuSender::JoinClan, {id});
}

void CMenuSvLink::SearchClan(std::string_view name) {
    SendCommand(MenuSender::SearchClan, {name});
}

void CMenuSvLink::SuggestClans() {
    SendCommand(MenuSender::SuggestClans);
}

void CMenuSvLink::GetPlayersLeaderBoard(std::string_view type) {
    SendCommand(MenuSender::GetPlayersLeaderBoard, {type});
}

void CMenuSvLink::GetClansLeaderBoard() {
    SendCommand(MenuSender::GetClansLeaderBoard);
}

void CMenuSvLink::GetWeeklyRolesLeaderboard() {
    SendCommand(MenuSender::GetWeeklyRolesLeaderboard);
}

void CMenuSvLink::GetWeeklyCupsLeaderboard() {
    SendCommand(MenuSender::GetWeeklyCupsLeaderboard);
}

void CMenuSvLink::GetWeeklyClansLeaderboard() {
    SendCommand(MenuSender::GetWeeklyClansLeaderboard);
}

void CMenuSvLink::GetShop() {
    SendCommand(MenuSender::GetShop);
}

void CMenuSvLink::Purchase(std::string_view itemID, std::string_view method) {
    SendCommand(MenuSender::Purchase, {itemID, method});
}

void CMenuSvLink::Equip(std::string_view itemID) {
    SendCommand(MenuSender::Equip, {itemID});
}

void CMenuSvLink::UnEquip(std::string_view itemID) {
    SendCommand(MenuSender::UnEquip, {itemID});
}

void CMenuSvLink::EquipScroll(std::string_view id) {
    SendCommand(MenuSender::EquipScroll, {id});
}

void CMenuSvLink::UnEquipScroll(std::string_view id) {
    SendCommand(MenuSender::UnEquipScroll, {id});
}

void CMenuSvLink::GetShownBundles() {
    SendCommand(MenuSender::GetShownBundles);
}

void CMenuSvLink::RefreshBundles() {
    SendCommand(MenuSender::RefreshBundles);
}

void CMenuSvLink::BuyBooster(std::string_view id) {
    SendCommand(MenuSender::BuyBooster, {id});
}

void CMenuSvLink::GetWheelInfo() {
    SendCommand(MenuSender::GetWheelInfo);
}

void CMenuSvLink::RotateTheWheel() {
    SendCommand(MenuSender::RotateTheWheel);
}

void CMenuSvLink::GetDailyBonusInfo() {
    SendCommand(MenuSender::GetDailyBonusInfo);
}

void CMenuSvLink::DailyBonusClaim() {
    SendCommand(MenuSender::DailyBonusClaim);
}

void CMenuSvLink::BuyLotteryTicket(std::string_view method) {
    SendCommand(MenuSender::BuyLotteryTicket, {method});
}

void CMenuSvLink::GetLotteryInfo() {
    SendCommand(MenuSender::GetLotteryInfo);
}

void CMenuSvLink::GetLotteryWinnersInfo() {
    SendCommand(MenuSender::GetLotteryWinnersInfo);
}

void CMenuSvLink::GetLotteryShopInfo() {
    SendCommand(MenuSender::GetLotteryShopInfo);
}

void CMenuSvLink::BuyLotteryItem(std::string_view itemID) {
    SendCommand(MenuSender::BuyLotteryItem, {itemID});
}

void CMenuSvLink::AdWatched1(std::string_view token) {
    SendCommand(MenuSender::AdWatched1, {token});
}

void CMenuSvLink::AdWatched2(std::string_view token) {
    SendCommand(MenuSender::AdWatched2, {token});
}

} // namespace morvik::net
