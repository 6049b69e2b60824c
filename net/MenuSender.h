/*
 * Turns a sender into the command text of its line through a constant table indexed by the enum's
 * own value. MenuCommand takes an enumerator, uses its value as the row number and returns that
 * row's command. This holds only while the enum and the table have the same order and length, so
 * MenuSendersInOrder walks the table and a static_assert stops the build when a row is left out or
 * misplaced. A new sender therefore takes two edits, an enumerator and a row at the same position.
 */
#pragma once
// The commands the menu link sends: one row per sender method of CMenuSvLink, naming the method and the
// command its line starts with. Several senders are named apart from their command ("ResetPassword" sends
// "PassRecovery"); the table keeps that mapping in one place for the senders and their tests.
// The raw senders, which send any text as the whole line, have no command and no row.

#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::net {

// The values run from 0 without gaps, and none may be set by hand, because each is a row number in
// kMenuSenders: Ping is 0, Login is 6 and CanIPlay is 23. The groups are only for reading and
// leave no gap in the numbering. An enumerator can move if its row moves with it, since the
// command text does not depend on the number.
enum class MenuSender {
    // Link and system
    Ping,
    // The command is "DCME", so a search for the method's name does not lead to the text on the
    // line.
    disconnect,
    ClientErrorReport,
    RefreshVars,
    GetPrivacyPolicy,
    UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal,
    // Account
    Login,
    // The command is "LoginWithUserID", and that is the spelling kCredentialCommands in
    // MessageLine.cpp holds. The list there is made of commands, not method names; if the two
    // texts drift apart, IsCredentialCommand no longer recognises this line as one to log by name
    // only.
    LoginWithID,
    SmartLogin,
    LoginWithPhoneNumberAndPassword,
    Register,
    // Also in kCredentialCommands, like Login, SmartLogin and Register above. A change to the
    // command text of such a row has to be made in that list too, as nothing at compile time ties
    // the two together.
    FinishRegister,
    RegisterAsGuest,
    RegisterEmail,
    ChangePassword,
    ResetPassword,
    ChangeUsername,
    addPhoneNumber,
    // A command of its own, not a variant of addPhoneNumber: IsCredentialCommand compares whole
    // texts, so its entry "addPhoneNumber2" does not match "addPhoneNumber".
    addPhoneNumber2,
    // The command is "registerWithPhoneNumber", one word longer than the method. The next sender's
    // command is the same text with a "2" added, so the two can be told apart only by comparing
    // the whole command.
    registerPhoneNumber,
    registerWithPhoneNumber2,
    forgetPasswordWithPhoneNumber,
    // The small first letter belongs to the command. The comparison in IsCredentialCommand is
    // case-sensitive, so the row and the entry there must agree in case as well.
    changePasswordWithPhoneNumberAndToken,
    // Play flow, rooms and the waiting room
    CanIPlay,
    Find,
    FindRoom,
    CancelFinding,
    MakeRoom,
    LeftRoom,
    SetRoomGameMode,
    // The command is "InviteRoom"; the clan invitation has its own sender and command,
    // InviteToClan.
    Invite,
    // The command is "AcceptRoomReq", which shares no word with the method but "Accept".
    AcceptInvite,
    // The command is "IgnoreRoomReq", the counterpart of "AcceptRoomReq".
    IgnoreInvite,
    VoteForStart,
    // The command is "LobbyChat", without the "Send" that SendClanChat keeps in its command.
    SendLobbyChat,
    UseGem,
    ReconnectCountDownFinished,
    LobbyWalk,
    // Friends, invitations, messages, gifts and profiles
    GetFriendList,
    // The command is "FriendRequest", which is also how the commands of FriendRequestWithID,
    // AcceptFriend and IgnoreFriend begin. A reader that tested only the start of a line would
    // confuse the four; CommandOf cuts at the first separator and so gives the whole command.
    SendFriendRequest,
    FriendRequestWithID,
    UnFriend,
    // The command is "FriendRequestAccept", with the verb at the end, as in ClanRequestAccept.
    AcceptFriend,
    // The command is "FriendRequestIgnore".
    IgnoreFriend,
    GetNotificationList,
    GetMessageDialogs,
    GetGiftsInfo,
    AddGift,
    AddSpecialCode,
    ReportWithID,
    ReportMsg,
    GetProfileInfo,
    // The command is "GetProfileInfoJson", not the method's name; GetProfileInfo is a separate
    // command.
    GetProfileInfoWithID,
    JustRated,
    SendFeedback,
    ClaimInvitedFriendReward,
    // Clans
    ClanEnterButtClicked,
    ClanExitButtClicked,
    ClanLobbyButtClicked,
    SendClanChat,
    ClanInfoChange,
    InviteToClan,
    LeaveClan,
    KickOutOfClan,
    ClanRequestAccept,
    ClanRequestIgnore,
    JoinClan,
    SearchClan,
    SuggestClans,
    MakeClan,
    // Leaderboards
    GetPlayersLeaderBoard,
    GetClansLeaderBoard,
    GetWeeklyRolesLeaderboard,
    GetWeeklyCupsLeaderboard,
    GetWeeklyClansLeaderboard,
    // Shop and items
    GetShop,
    Purchase,
    Equip,
    UnEquip,
    BuyScroll,
    EquipScroll,
    UnEquipScroll,
    GetShownBundles,
    RefreshBundles,
    BuyBundle,
    BuyBooster,
    ExchangeGemToCoin,
    // Rewards and adverts
    GetWheelInfo,
    RotateTheWheel,
    GetDailyBonusInfo,
    DailyBonusClaim,
    BuyLotteryTicket,
    GetLotteryInfo,
    GetLotteryWinnersInfo,
    GetLotteryShopInfo,
    BuyLotteryItem,
    ImGoingToWatchAd,
    AdWatched,
    // The command is "AdWatched11", with the digit doubled, so it cannot be derived from the
    // method's name.
    AdWatched1,
    // The command is "AdWatched22", formed in the same way.
    AdWatched2,
    // Not a sender. It must stay last, because it gives the table its size, and it must not be
    // passed to MenuCommand, as there is no row at that index.
    Count
};

// Both texts are views of string literals, which live as long as the program, so a row or a
// command taken from it can be kept without copying.
struct MenuSenderRow {
    MenuSender sender;
    std::string_view method;
    std::string_view command;
};

// The size comes from Count and not from the rows. One row too many does not compile. One too few
// leaves a zeroed row at the end, whose sender reads as 0, the value of Ping, and the order check
// below refuses it.
inline constexpr std::array<MenuSenderRow, static_cast<size_t>(MenuSender::Count)> kMenuSenders = {{
    {MenuSender::Ping, "Ping", "Ping"},
    {MenuSender::disconnect, "disconnect", "DCME"},
    {MenuSender::ClientErrorReport, "ClientErrorReport", "ClientErrorReport"},
    {MenuSender::RefreshVars, "RefreshVars", "RefreshVars"},
    {MenuSender::GetPrivacyPolicy, "GetPrivacyPolicy", "GetPrivacyPolicy"},
    {MenuSender::UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal,
     "UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal",
     "UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal"},

    {MenuSender::Login, "Login", "Login"},
    {MenuSender::LoginWithID, "LoginWithID", "LoginWithUserID"},
    {MenuSender::SmartLogin, "SmartLogin", "SmartLogin"},
    {MenuSender::LoginWithPhoneNumberAndPassword, "LoginWithPhoneNumberAndPassword",
     "LoginWithPhoneNumberAndPassword"},
    {MenuSender::Register, "Register", "Register"},
    {MenuSender::FinishRegister, "FinishRegister", "FinishRegister"},
    {MenuSender::RegisterAsGuest, "RegisterAsGuest", "RegisterAsGuest"},
    {MenuSender::RegisterEmail, "RegisterEmail", "RegisterEmail"},
    {MenuSender::ChangePassword, "ChangePassword", "ChangePassword"},
    {MenuSender::ResetPassword, "ResetPassword", "PassRecovery"},
    {MenuSender::ChangeUsername, "ChangeUsername", "ChangeUsername"},
    {MenuSender::addPhoneNumber, "addPhoneNumber", "addPhoneNumber"},
    {MenuSender::addPhoneNumber2, "addPhoneNumber2", "addPhoneNumber2"},
    {MenuSender::registerPhoneNumber, "registerPhoneNumber", "registerWithPhoneNumber"},
    {MenuSender::registerWithPhoneNumber2, "registerWithPhoneNumber2", "registerWithPhoneNumber2"},
    {MenuSender::forgetPasswordWithPhoneNumber, "forgetPasswordWithPhoneNumber",
     "forgetPasswordWithPhoneNumber"},
    {MenuSender::changePasswordWithPhoneNumberAndToken, "changePasswordWithPhoneNumberAndToken",
     "changePasswordWithPhoneNumberAndToken"},

    {MenuSender::CanIPlay, "CanIPlay", "CanIPlay"},
    {MenuSender::Find, "Find", "Find"},
    {MenuSender::FindRoom, "FindRoom", "FindRoom"},
    {MenuSender::CancelFinding, "CancelFinding", "CancelFinding"},
    {MenuSender::MakeRoom, "MakeRoom", "MakeRoom"},
    {MenuSender::LeftRoom, "LeftRoom", "LeftRoom"},
    {MenuSender::SetRoomGameMode, "SetRoomGameMode", "SetRoomGameMode"},
    {MenuSender::Invite, "Invite", "InviteRoom"},
    {MenuSender::AcceptInvite, "AcceptInvite", "AcceptRoomReq"},
    {MenuSender::IgnoreInvite, "IgnoreInvite", "IgnoreRoomReq"},
    {MenuSender::VoteForStart, "VoteForStart", "VoteForStart"},
    {MenuSender::SendLobbyChat, "SendLobbyChat", "LobbyChat"},
    {MenuSender::UseGem, "UseGem", "UseGem"},
    {MenuSender::ReconnectCountDownFinished, "ReconnectCountDownFinished", "ReconnectCountDownFinished"},
    {MenuSender::LobbyWalk, "LobbyWalk", "LobbyWalk"},

    {MenuSender::GetFriendList, "GetFriendList", "GetFriendList"},
    {MenuSender::SendFriendRequest, "SendFriendRequest", "FriendRequest"},
    {MenuSender::FriendRequestWithID, "FriendRequestWithID", "FriendRequestWithID"},
    {MenuSender::UnFriend, "UnFriend", "UnFriend"},
    {MenuSender::AcceptFriend, "AcceptFriend", "FriendRequestAccept"},
    {MenuSender::IgnoreFriend, "IgnoreFriend", "FriendRequestIgnore"},
    {MenuSender::GetNotificationList, "GetNotificationList", "GetNotificationList"},
    {MenuSender::GetMessageDialogs, "GetMessageDialogs", "GetMessageDialogs"},
    {MenuSender::GetGiftsInfo, "GetGiftsInfo", "GetGiftsInfo"},
    {MenuSender::AddGift, "AddGift", "AddGift"},
    {MenuSender::AddSpecialCode, "AddSpecialCode", "AddSpecialCode"},
    {MenuSender::ReportWithID, "ReportWithID", "ReportWithID"},
    {MenuSender::ReportMsg, "ReportMsg", "ReportMsg"},
    {MenuSender::GetProfileInfo, "GetProfileInfo", "GetProfileInfo"},
    {MenuSender::GetProfileInfoWithID, "GetProfileInfoWithID", "GetProfileInfoJson"},
    {MenuSender::JustRated, "JustRated", "JustRated"},
    {MenuSender::SendFeedback, "SendFeedback", "SendFeedback"},
    {MenuSender::ClaimInvitedFriendReward, "ClaimInvitedFriendReward", "ClaimInvitedFriendReward"},

    {MenuSender::ClanEnterButtClicked, "ClanEnterButtClicked", "ClanEnterButtClicked"},
    {MenuSender::ClanExitButtClicked, "ClanExitButtClicked", "ClanExitButtClicked"},
    {MenuSender::ClanLobbyButtClicked, "ClanLobbyButtClicked", "ClanLobbyButtClicked"},
    {MenuSender::SendClanChat, "SendClanChat", "SendClanChat"},
    {MenuSender::ClanInfoChange, "ClanInfoChange", "ClanInfoChange"},
    {MenuSender::InviteToClan, "InviteToClan", "InviteToClan"},
    {MenuSender::LeaveClan, "LeaveClan", "LeaveClan"},
    {MenuSender::KickOutOfClan, "KickOutOfClan", "KickOutOfClan"},
    {MenuSender::ClanRequestAccept, "ClanRequestAccept", "ClanRequestAccept"},
    {MenuSender::ClanRequestIgnore, "ClanRequestIgnore", "ClanRequestIgnore"},
    {MenuSender::JoinClan, "JoinClan", "JoinClan"},
    {MenuSender::SearchClan, "SearchClan", "SearchClan"},
    {MenuSender::SuggestClans, "SuggestClans", "SuggestClans"},
    {MenuSender::MakeClan, "MakeClan", "MakeClan"},

    {MenuSender::GetPlayersLeaderBoard, "GetPlayersLeaderBoard", "GetPlayersLeaderBoard"},
    {MenuSender::GetClansLeaderBoard, "GetClansLeaderBoard", "GetClansLeaderBoard"},
    {MenuSender::GetWeeklyRolesLeaderboard, "GetWeeklyRolesLeaderboard", "GetWeeklyRolesLeaderboard"},
    {MenuSender::GetWeeklyCupsLeaderboard, "GetWeeklyCupsLeaderboard", "GetWeeklyCupsLeaderboard"},
    {MenuSender::GetWeeklyClansLeaderboard, "GetWeeklyClansLeaderboard", "GetWeeklyClansLeaderboard"},

    {MenuSender::GetShop, "GetShop", "ShopInfo"},
    {MenuSender::Purchase, "Purchase", "Purchase"},
    {MenuSender::Equip, "Equip", "Equip"},
    {MenuSender::UnEquip, "UnEquip", "UnEquip"},
    {MenuSender::BuyScroll, "BuyScroll", "BuyScroll"},
    {MenuSender::EquipScroll, "EquipScroll", "EquipScroll"},
    {MenuSender::UnEquipScroll, "UnEquipScroll", "UnEquipScroll"},
    {MenuSender::GetShownBundles, "GetShownBundles", "GetShownBundles"},
    {MenuSender::RefreshBundles, "RefreshBundles", "RefreshBundles"},
    {MenuSender::BuyBundle, "BuyBundle", "BuyBundle"},
    {MenuSender::BuyBooster, "BuyBooster", "BuyBooster"},
    {MenuSender::ExchangeGemToCoin, "ExchangeGemToCoin", "ExchangeGemToCoin"},

    {MenuSender::GetWheelInfo, "GetWheelInfo", "GetWheelInfo"},
    {MenuSender::RotateTheWheel, "RotateTheWheel", "RotateTheWheel"},
    {MenuSender::GetDailyBonusInfo, "GetDailyBonusInfo", "GetDailyBonusInfo"},
    {MenuSender::DailyBonusClaim, "DailyBonusClaim", "DailyBonusClaim"},
    {MenuSender::BuyLotteryTicket, "BuyLotteryTicket", "BuyLotteryTicket"},
    {MenuSender::GetLotteryInfo, "GetLotteryInfo", "GetLotteryInfo"},
    {MenuSender::GetLotteryWinnersInfo, "GetLotteryWinnersInfo", "GetLotteryWinnersInfo"},
    {MenuSender::GetLotteryShopInfo, "GetLotteryShopInfo", "GetLotteryShopInfo"},
    {MenuSender::BuyLotteryItem, "BuyLotteryItem", "BuyLotteryItem"},
    {MenuSender::ImGoingToWatchAd, "ImGoingToWatchAd", "ImGoingToWatchAd"},
    {MenuSender::AdWatched, "AdWatched", "AdWatched"},
    {MenuSender::AdWatched1, "AdWatched1", "AdWatched11"},
    {MenuSender::AdWatched2, "AdWatched2", "AdWatched22"},
}};

// Every row sits at its sender's index, so lookup is by index.
constexpr bool MenuSendersInOrder() {
    // Compares each row's sender with its position. If the row of ResetPassword, number 15, were
    // left out, ChangeUsername with value 16 would sit at index 15 and the result would be false.
    for (size_t i = 0; i < kMenuSenders.size(); ++i)
        if (static_cast<size_t>(kMenuSenders[i].sender) != i)
            return false;
    return true;
}
static_assert(MenuSendersInOrder(), "kMenuSenders rows must follow the MenuSender order");

// Reads the row directly, without a search or a range check, relying on the order proved above.
// For GetShop it returns "ShopInfo".
constexpr std::string_view MenuCommand(MenuSender sender) {
    return kMenuSenders[static_cast<size_t>(sender)].command;
}

} // namespace morvik::net
