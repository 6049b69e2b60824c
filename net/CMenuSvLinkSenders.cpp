/*
 * Turns calls from the menu into command lines for the menu server and hands them to the link's
 * socket. A sender names its command with a MenuSent value and lists its fields in wire order;
 * SendCommand joins them into one line and SendLine passes that line to w, or drops it when there
 * is no socket. The debug senders skip the joining and go straight to SendLine. Nothing here waits
 * for an answer or changes the link's state: replies come in through the receive routine and its
 * dispatch. Text a player may type goes through TT first, while ids, modes and codes are passed on
 * as the caller gave them.
 */
#include "net/CMenuSvLink.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "net/ProfileInfoLine.h"

#include <string>
#include <vector>

namespace morvik::net {

namespace {

// Gives plain decimal text with a minus sign where needed and no padding: 42 becomes "42" and -1
// becomes "-1". The result is a temporary string, which lives until the SendCommand call that uses
// it has returned.
std::string Decimal(int32_t value) {
    return std::to_string(value);
}

// The wire form of a bool is one digit, not "true" or "false". The view points at a string
// literal, so it stays valid after the return.
std::string_view Flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

// The fields are views, often of temporaries made in the caller's argument list by Decimal or TT.
// They are valid only during this call, so they are copied into strings here; keeping the views
// for a later send would leave them dangling. The fields carry no names on the wire, so their
// order in each sender's list is part of the protocol. The command word comes from NameOf, not
// from the name of the C++ method.
void CMenuSvLink::SendCommand(MenuSent sender, std::initializer_list<std::string_view> fields) {
    // Join takes the field separator out of every field, so a field never splits into two on the server;
    // the senders of player text clean it whole with TT first.
    SendLine(Join(NameOf(sender), std::vector<std::string>(fields.begin(), fields.end())));
}

// Both the joined commands and the raw debug lines pass through here, so this is the one place
// that has to cope with a link that has no socket.
void CMenuSvLink::SendLine(std::string_view line) {
    // w is empty when the constructor could not make the socket. The menu stays up in that case
    // and its buttons can still call senders, so the line is dropped instead of dereferencing
    // null. The caller gets no sign of it beyond the log.
    if (!w) {
        // Only the command word is logged, because the rest of the line may hold a password or a
        // token.
        engine::Log::Warning("CMenuSvLink: no socket, line dropped: " + std::string(CommandOf(line)));
        return;
    }
    w->SendString(line);
}

// ---- Senders that add or convert fields ----

void CMenuSvLink::Login(std::string_view user, std::string_view pass) {
    // Four fields in this order: user, password, device id, application id. The keep-alive does
    // not start here but in OnLogination, once a "Logination" line whose first item is "1" has
    // come in.
    SendCommand(MenuSent::Login, {TT(user), TT(pass), engine::Application::deviceUniqueIdentifier(),
                                  engine::Application::identifier()});
}

void CMenuSvLink::LoginWithID(int32_t id, std::string_view pass) {
    // The account id is a number, so it needs no TT; the other three fields match those of Login.
    SendCommand(MenuSent::LoginWithID, {Decimal(id), TT(pass), engine::Application::deviceUniqueIdentifier(),
                                        engine::Application::identifier()});
}

void CMenuSvLink::SmartLogin(std::string_view phoneoruser, std::string_view password) {
    SendCommand(MenuSent::SmartLogin,
                {TT(phoneoruser), TT(password), engine::Application::deviceUniqueIdentifier(),
                 engine::Application::identifier()});
}

// Rounding down differs from cutting off the fraction for negative coordinates: 3.7 gives "3", but
// -2.3 gives "-3", not "-2".
void CMenuSvLink::LobbyWalk(float dest_x, float dest_y) {
    // Rounded down, then clamped, so a point far outside the room still gives a valid integer.
    SendCommand(MenuSent::LobbyWalk, {IntText(dest_x), IntText(dest_y)});
}

void CMenuSvLink::SendFeedback(int32_t stars, std::string_view fb) {
    // The star count goes out as given, with no range applied here.
    SendCommand(MenuSent::SendFeedback, {Decimal(stars), TT(fb)});
}

void CMenuSvLink::ClanInfoChange(std::string_view name, bool isPublic, bool canAdd) {
    // The two flags have the same type, so swapping them would compile and silently change the
    // meaning. A public clan with canAdd false sends the name, then "1", then "0".
    SendCommand(MenuSent::ClanInfoChange, {TT(name), Flag(isPublic), Flag(canAdd)});
}

void CMenuSvLink::MakeClan(std::string_view name, bool isPublic, bool canAdd) {
    // Same field layout as ClanInfoChange, under its own command.
    SendCommand(MenuSent::MakeClan, {TT(name), Flag(isPublic), Flag(canAdd)});
}

void CMenuSvLink::BuyScroll(std::string_view itemID, int32_t method) {
    // The role id is already text and only the method is converted: BuyScroll("7", 3) sends the
    // fields "7" and "3".
    SendCommand(MenuSent::BuyScroll, {itemID, Decimal(method)});
}

void CMenuSvLink::BuyBundle(int32_t id) {
    SendCommand(MenuSent::BuyBundle, {Decimal(id)});
}

void CMenuSvLink::ExchangeGemToCoin(int32_t gem) {
    // The gem amount is sent as it is; no balance is checked or changed on this side.
    SendCommand(MenuSent::ExchangeGemToCoin, {Decimal(gem)});
}

void CMenuSvLink::ImGoingToWatchAd(int32_t isRewarding) {
    // Despite its name the parameter is a number and does not go through Flag, so a kind other
    // than 0 or 1 reaches the server unchanged.
    SendCommand(MenuSent::ImGoingToWatchAd, {Decimal(isRewarding)});
}

void CMenuSvLink::AdWatched(int32_t token) {
    // This command takes a numeric token; AdWatched1 and AdWatched2 are separate commands whose
    // tokens are text.
    SendCommand(MenuSent::AdWatched, {Decimal(token)});
}

#ifndef NDEBUG
void CMenuSvLink::sendd(std::string_view str) {
    // Bypasses SendCommand, so Join does not strip separators and the text can carry several
    // fields. The check for a missing socket in SendLine still applies.
    SendLine(str);
}

void CMenuSvLink::SendCustomMsg(std::string_view m) {
    SendLine(m);
}
#endif

// ---- Senders of text fields as the caller passes them ----

void CMenuSvLink::Ping() {
    // Does not touch i_connection: CheckConnection adds one after each call and OnPong sets it
    // back to 0. With no "Pong" at all, pings go out at about 0, 5 and 10 seconds and the loss is
    // declared at about 15. A ping sent from elsewhere would not be counted.
    SendCommand(MenuSent::Ping);
}

void CMenuSvLink::disconnect() {
    // Only sends the command. The socket stays open and shouldBeRunning stays true, so the receive
    // routine goes on until something else ends it.
    SendCommand(MenuSent::disconnect);
}

void CMenuSvLink::ClientErrorReport(std::string_view cmd, std::string_view msg, std::string_view deviceInfo) {
    // ReportFailure calls this after its limiter has admitted the report; a direct call goes out
    // unlimited. The texts do not pass through TT, so Join's removal of the separator is the only
    // cleaning done here. This member hides the namespace's ClientErrorReport inside the class,
    // which is why ReportFailure writes net::ClientErrorReport to build the texts.
    SendCommand(MenuSent::ClientErrorReport, {cmd, msg, deviceInfo});
}

void CMenuSvLink::RefreshVars() {
    SendCommand(MenuSent::RefreshVars);
}

void CMenuSvLink::GetPrivacyPolicy() {
    SendCommand(MenuSent::GetPrivacyPolicy);
}

void CMenuSvLink::UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal(std::string_view id) {
    SendCommand(MenuSent::UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal, {id});
}

void CMenuSvLink::LoginWithPhoneNumberAndPassword(std::string_view phoneNumber, std::string_view password) {
    // Unlike the other logins, this one sends no device id and no application id.
    SendCommand(MenuSent::LoginWithPhoneNumberAndPassword, {TT(phoneNumber), TT(password)});
}

void CMenuSvLink::Register(std::string_view user, std::string_view pass, std::string_view email,
                           std::string_view inv) {
    // All four values may be typed by the player, so each one is cleaned.
    SendCommand(MenuSent::Register, {TT(user), TT(pass), TT(email), TT(inv)});
}

void CMenuSvLink::FinishRegister(std::string_view user, std::string_view pass, std::string_view email) {
    SendCommand(MenuSent::FinishRegister, {TT(user), TT(pass), TT(email)});
}

void CMenuSvLink::RegisterAsGuest() {
    SendCommand(MenuSent::RegisterAsGuest);
}

void CMenuSvLink::RegisterEmail(std::string_view email) {
    SendCommand(MenuSent::RegisterEmail, {TT(email)});
}

void CMenuSvLink::ChangePassword(std::string_view oldpass, std::string_view newpass) {
    // The old password comes first; both are plain text views, so the compiler would not catch a
    // swap.
    SendCommand(MenuSent::ChangePassword, {TT(oldpass), TT(newpass)});
}

void CMenuSvLink::ResetPassword(std::string_view email) {
    SendCommand(MenuSent::ResetPassword, {TT(email)});
}

void CMenuSvLink::ChangeUsername(std::string_view user) {
    SendCommand(MenuSent::ChangeUsername, {TT(user)});
}

void CMenuSvLink::addPhoneNumber(std::string_view phoneNumber) {
    SendCommand(MenuSent::addPhoneNumber, {TT(phoneNumber)});
}

void CMenuSvLink::addPhoneNumber2(std::string_view phoneNumber, std::string_view token) {
    // A separate command from addPhoneNumber, not a repeat of it: the number is sent again, now
    // with the token.
    SendCommand(MenuSent::addPhoneNumber2, {TT(phoneNumber), TT(token)});
}

void CMenuSvLink::registerPhoneNumber(std::string_view phoneNumber) {
    SendCommand(MenuSent::registerPhoneNumber, {TT(phoneNumber)});
}

void CMenuSvLink::registerWithPhoneNumber2(std::string_view phoneNumber, std::string_view token,
                                           std::string_view userid, std::string_view moaref) {
    // userid goes through TT here, although ids in most other senders are passed on untouched.
    SendCommand(MenuSent::registerWithPhoneNumber2, {TT(phoneNumber), TT(token), TT(userid), TT(moaref)});
}

void CMenuSvLink::forgetPasswordWithPhoneNumber(std::string_view phoneNumber) {
    SendCommand(MenuSent::forgetPasswordWithPhoneNumber, {TT(phoneNumber)});
}

void CMenuSvLink::changePasswordWithPhoneNumberAndToken(std::string_view phoneNumber, std::string_view token,
                                                        std::string_view newPass) {
    // Takes the token in place of the old password that ChangePassword sends.
    SendCommand(MenuSent::changePasswordWithPhoneNumberAndToken, {TT(phoneNumber), TT(token), TT(newPass)});
}

void CMenuSvLink::CanIPlay() {
    SendCommand(MenuSent::CanIPlay);
}

void CMenuSvLink::Find(std::string_view gameMode) {
    SendCommand(MenuSent::Find, {gameMode});
}

void CMenuSvLink::FindRoom(std::string_view gameMode) {
    SendCommand(MenuSent::FindRoom, {gameMode});
}

void CMenuSvLink::CancelFinding() {
    SendCommand(MenuSent::CancelFinding);
}

void CMenuSvLink::MakeRoom() {
    SendCommand(MenuSent::MakeRoom);
}

void CMenuSvLink::LeftRoom() {
    SendCommand(MenuSent::LeftRoom);
}

void CMenuSvLink::SetRoomGameMode(std::string_view mode) {
    SendCommand(MenuSent::SetRoomGameMode, {mode});
}

void CMenuSvLink::Invite(std::string_view username) {
    SendCommand(MenuSent::Invite, {TT(username)});
}

void CMenuSvLink::AcceptInvite(std::string_view requestID) {
    // The request id is passed back exactly as the caller holds it, without TT, as in the other
    // senders that answer a request.
    SendCommand(MenuSent::AcceptInvite, {requestID});
}

void CMenuSvLink::IgnoreInvite(std::string_view requestID) {
    SendCommand(MenuSent::IgnoreInvite, {requestID});
}

void CMenuSvLink::VoteForStart() {
    SendCommand(MenuSent::VoteForStart);
}

void CMenuSvLink::SendLobbyChat(std::string_view text) {
    SendCommand(MenuSent::SendLobbyChat, {TT(text)});
}

void CMenuSvLink::UseGem(std::string_view s) {
    SendCommand(MenuSent::UseGem, {s});
}

void CMenuSvLink::ReconnectCountDownFinished() {
    SendCommand(MenuSent::ReconnectCountDownFinished);
}

void CMenuSvLink::GetFriendList() {
    SendCommand(MenuSent::GetFriendList);
}

void CMenuSvLink::SendFriendRequest(std::string_view username) {
    SendCommand(MenuSent::SendFriendRequest, {TT(username)});
}

void CMenuSvLink::FriendRequestWithID(std::string_view id) {
    // The id variant skips TT, which SendFriendRequest applies because a username is player text.
    SendCommand(MenuSent::FriendRequestWithID, {id});
}

void CMenuSvLink::UnFriend(std::string_view id) {
    SendCommand(MenuSent::UnFriend, {id});
}

void CMenuSvLink::AcceptFriend(std::string_view requestID) {
    SendCommand(MenuSent::AcceptFriend, {requestID});
}

void CMenuSvLink::IgnoreFriend(std::string_view requestID) {
    SendCommand(MenuSent::IgnoreFriend, {requestID});
}

void CMenuSvLink::GetNotificationList() {
    SendCommand(MenuSent::GetNotificationList);
}

void CMenuSvLink::GetMessageDialogs() {
    SendCommand(MenuSent::GetMessageDialogs);
}

void CMenuSvLink::GetGiftsInfo() {
    SendCommand(MenuSent::GetGiftsInfo);
}

void CMenuSvLink::AddGift(std::string_view num) {
    SendCommand(MenuSent::AddGift, {num});
}

void CMenuSvLink::AddSpecialCode(std::string_view code) {
    SendCommand(MenuSent::AddSpecialCode, {TT(code)});
}

void CMenuSvLink::ReportWithID(std::string_view id, std::string_view detail) {
    SendCommand(MenuSent::ReportWithID, {id, TT(detail)});
}

void CMenuSvLink::ReportMsg(std::string_view id, std::string_view reason, std::string_view msg) {
    // Only the message is cleaned with TT. The id and the reason are expected to be codes, so a
    // free-text reason would need TT as well.
    SendCommand(MenuSent::ReportMsg, {id, reason, TT(msg)});
}

void CMenuSvLink::GetProfileInfo(std::string_view username) {
    SendCommand(MenuSent::GetProfileInfo, {TT(username)});
}

void CMenuSvLink::GetProfileInfoWithID(std::string_view id) {
    // The options field is a fixed constant, not something the caller chooses. The match link
    // sends its own constant, under a different command.
    SendCommand(MenuSent::GetProfileInfoWithID, {id, kMenuProfileOptions});
}

void CMenuSvLink::JustRated() {
    SendCommand(MenuSent::JustRated);
}

void CMenuSvLink::ClaimInvitedFriendReward(std::string_view id) {
    SendCommand(MenuSent::ClaimInvitedFriendReward, {id});
}

void CMenuSvLink::ClanEnterButtClicked() {
    SendCommand(MenuSent::ClanEnterButtClicked);
}

void CMenuSvLink::ClanExitButtClicked() {
    SendCommand(MenuSent::ClanExitButtClicked);
}

void CMenuSvLink::ClanLobbyButtClicked() {
    SendCommand(MenuSent::ClanLobbyButtClicked);
}

void CMenuSvLink::SendClanChat(std::string_view s) {
    // Emoji messages take the same path as typed text, so the ":Emagix" marker passes through TT
    // too.
    SendCommand(MenuSent::SendClanChat, {TT(s)});
}

void CMenuSvLink::InviteToClan(std::string_view username) {
    SendCommand(MenuSent::InviteToClan, {TT(username)});
}

void CMenuSvLink::LeaveClan() {
    SendCommand(MenuSent::LeaveClan);
}

void CMenuSvLink::KickOutOfClan(std::string_view id) {
    SendCommand(MenuSent::KickOutOfClan, {id});
}

void CMenuSvLink::ClanRequestAccept(std::string_view requestID) {
    SendCommand(MenuSent::ClanRequestAccept, {requestID});
}

void CMenuSvLink::ClanRequestIgnore(std::string_view requestID) {
    SendCommand(MenuSent::ClanRequestIgnore, {requestID});
}

void CMenuSvLink::JoinClan(std::string_view id) {
    SendCommand(MenuSent::JoinClan, {id});
}

void CMenuSvLink::SearchClan(std::string_view name) {
    SendCommand(MenuSent::SearchClan, {TT(name)});
}

void CMenuSvLink::SuggestClans() {
    SendCommand(MenuSent::SuggestClans);
}

void CMenuSvLink::GetPlayersLeaderBoard(std::string_view type) {
    SendCommand(MenuSent::GetPlayersLeaderBoard, {type});
}

void CMenuSvLink::GetClansLeaderBoard() {
    SendCommand(MenuSent::GetClansLeaderBoard);
}

void CMenuSvLink::GetWeeklyRolesLeaderboard() {
    SendCommand(MenuSent::GetWeeklyRolesLeaderboard);
}

void CMenuSvLink::GetWeeklyCupsLeaderboard() {
    SendCommand(MenuSent::GetWeeklyCupsLeaderboard);
}

void CMenuSvLink::GetWeeklyClansLeaderboard() {
    SendCommand(MenuSent::GetWeeklyClansLeaderboard);
}

void CMenuSvLink::GetShop() {
    SendCommand(MenuSent::GetShop);
}

void CMenuSvLink::Purchase(std::string_view itemID, std::string_view method) {
    // Sends the request and returns; the shop's state is not touched here. The answer arrives
    // later as ordinary lines, and the receive routine handles the line after an "ItemList" in the
    // same frame so that the purchase completes at once.
    SendCommand(MenuSent::Purchase, {itemID, method});
}

void CMenuSvLink::Equip(std::string_view itemID) {
    SendCommand(MenuSent::Equip, {itemID});
}

void CMenuSvLink::UnEquip(std::string_view itemID) {
    SendCommand(MenuSent::UnEquip, {itemID});
}

void CMenuSvLink::EquipScroll(std::string_view id) {
    SendCommand(MenuSent::EquipScroll, {id});
}

void CMenuSvLink::UnEquipScroll(std::string_view id) {
    SendCommand(MenuSent::UnEquipScroll, {id});
}

void CMenuSvLink::GetShownBundles() {
    SendCommand(MenuSent::GetShownBundles);
}

void CMenuSvLink::RefreshBundles() {
    SendCommand(MenuSent::RefreshBundles);
}

void CMenuSvLink::BuyBooster(std::string_view id) {
    SendCommand(MenuSent::BuyBooster, {id});
}

void CMenuSvLink::GetWheelInfo() {
    SendCommand(MenuSent::GetWheelInfo);
}

void CMenuSvLink::RotateTheWheel() {
    SendCommand(MenuSent::RotateTheWheel);
}

void CMenuSvLink::GetDailyBonusInfo() {
    SendCommand(MenuSent::GetDailyBonusInfo);
}

void CMenuSvLink::DailyBonusClaim() {
    SendCommand(MenuSent::DailyBonusClaim);
}

void CMenuSvLink::BuyLotteryTicket(std::string_view method) {
    // The method is text here, while BuyScroll takes its method as a number.
    SendCommand(MenuSent::BuyLotteryTicket, {method});
}

void CMenuSvLink::GetLotteryInfo() {
    SendCommand(MenuSent::GetLotteryInfo);
}

void CMenuSvLink::GetLotteryWinnersInfo() {
    SendCommand(MenuSent::GetLotteryWinnersInfo);
}

void CMenuSvLink::GetLotteryShopInfo() {
    SendCommand(MenuSent::GetLotteryShopInfo);
}

void CMenuSvLink::BuyLotteryItem(std::string_view itemID) {
    SendCommand(MenuSent::BuyLotteryItem, {itemID});
}

void CMenuSvLink::AdWatched1(std::string_view token) {
    // The token is forwarded as received, with no conversion to a number, so leading zeros or
    // letters in it survive.
    SendCommand(MenuSent::AdWatched1, {token});
}

void CMenuSvLink::AdWatched2(std::string_view token) {
    SendCommand(MenuSent::AdWatched2, {token});
}

} // namespace morvik::net
