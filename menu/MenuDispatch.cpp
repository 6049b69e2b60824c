#include "menu/MenuDispatch.h"

#include "engine/CommandTable.h"
#include "engine/Credentials.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "menu/BundlesCurrencySwitchability.h"
#include "menu/CAdHandler.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CClanChatManager.h"
#include "menu/CClanHandler.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CLeaderBoardHandler.h"
#include "menu/CLotteryHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/CNotificationsManager.h"
#include "menu/CShopV2Handler.h"
#include "menu/CWheelHandler.h"
#include "menu/DailyRewardHandler.h"
#include "menu/InvitedFriendsList.h"
#include "menu/MenuSingleton.h"
#include "menu/PlayPartyHandler.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "net/ProfileInfoLine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace morvik::menu {

namespace {

using net::CMenuSvLink;
using net::MessageLine;
using net::ParseInt;
using net::Record;

CMenuUIHandle& Menu() {
    return Require(CMenuUIHandle::MenuUIHandle, "CMenuUIHandle");
}
CShopV2Handler& Shop() {
    return Require(CShopV2Handler::ShopHandler, "CShopV2Handler");
}
CClanHandler& Clan() {
    return Require(CClanHandler::ClanHandler, "CClanHandler");
}
CClanChatManager& ClanChat() {
    return Require(CClanChatManager::ClanChatManager, "CClanChatManager");
}
PlayPartyHandler& Party() {
    return Require(PlayPartyHandler::instance, "PlayPartyHandler");
}
CFind_PlaygroundHandler& Playground() {
    return Require(CFind_PlaygroundHandler::instance, "CFind_PlaygroundHandler");
}
StartMenuHandler& StartMenu() {
    return Require(StartMenuHandler::instance, "StartMenuHandler");
}
CLeaderBoardHandler& LeaderBoard() {
    return Require(CLeaderBoardHandler::instance, "CLeaderBoardHandler");
}
CLotteryHandler& Lottery() {
    return Require(CLotteryHandler::lottery, "CLotteryHandler");
}
CWheelHandler& Wheel() {
    return Require(CWheelHandler::WheelHandler, "CWheelHandler");
}
DailyRewardHandler& DailyReward() {
    return Require(DailyRewardHandler::instance, "DailyRewardHandler");
}
CAdHandler& Ads() {
    return Require(CAdHandler::AdHandler, "CAdHandler");
}
CAddPhoneNumberPanel& PhonePanel() {
    return Require(CAddPhoneNumberPanel::instance, "CAddPhoneNumberPanel");
}

bool Registering() {
    return MenuDispatch::IsRegistrationInProgress();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The user name the other screens show: the shell's, the shop's and the clan chat's copies.
void SetUserName(const std::string& name) {
    Menu().myusername = name;
    if (auto* shop = CShopV2Handler::ShopHandler)
        shop->myUsername = name;
    if (auto* chat = CClanChatManager::ClanChatManager)
        chat->myUsername = name;
}

// ---- Link, login and account ----

void OnLogination(CMenuSvLink&, const MessageLine& line) {
    const auto& result = line.Item(1);
    if (result == "1") {
        if (Registering())
            return;
        auto& menu = Menu();
        const bool firstLogin = engine::Prefs::GetString("username").empty();
        const std::string* name = firstLogin ? &line.Item(2) : nullptr;
        menu.isLoggedIn = true;
        // The keep-alive is the link's own, started before this handler.
        if (name) {
            menu.obj_start = false;
            engine::Prefs::SetString("username", *name);
        }
        engine::Prefs::SetInt("hasEverLogged", 1);
        SetUserName(Lower(engine::Prefs::GetString("username")));
        menu.Boot();
    } else if (result == "0") {
        Menu().LoginFailed();
    }
}

void OnYourUserID(CMenuSvLink&, const MessageLine& line) {
    const auto& text = line.Item(1);
    // Parsed before anything is saved: an id that is not a number must not reach the settings.
    int32_t id = ParseInt(text);
    auto& menu = Menu();
    engine::Prefs::SetString("id", text);
    menu.myUserID = text;
    net::IpPort::id = id;
}

void OnNewUserName(CMenuSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    auto& menu = Menu();
    engine::Prefs::SetString("username", name);
    SetUserName(name);
    menu.txt_myUsername = name;
}

void OnNewPassword(CMenuSvLink&, const MessageLine& line) {
    const auto& password = line.Item(1);
    auto& menu = Menu();
    if (auto stored = engine::Credentials::Store().Set("password", password); !stored)
        throw std::runtime_error("Menu: the new password was not stored: " + stored.error());
    menu.OnWannaChangePassword(0);
}

void OnNewEmail(CMenuSvLink&, const MessageLine&) {
    Menu().OnWannaSetEmail(0);
}

void OnIsGuest(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    menu.isGuest = true;
    menu.obj_isGuest = true;
    menu.obj_setEmail = false;
    menu.obj_changeUsername = false;
    menu.obj_changePassword = false;
}

void OnShowRegisterEmail(CMenuSvLink&, const MessageLine& line) {
    auto& menu = Menu();
    if (line.Item(1) != "1")
        menu.obj_setEmail = false;
    else if (!menu.isGuest)
        menu.obj_setEmail = true;
}

void OnRegisteredAsGuest(CMenuSvLink&, const MessageLine& line) {
    Menu().OnRegistrationDoneAsGuest(line.Item(1), line.Item(2));
}

void OnRegistrationDone(CMenuSvLink&, const MessageLine&) {
    Menu().OnRegistrationDone();
}

void OnRegistrationComplete(CMenuSvLink&, const MessageLine& line) {
    const auto& user = line.Item(1);
    const auto& pass = line.Item(2);
    if (StartMenu().isStartFinishRegister)
        StartMenu().B2RegisterationFinished(user, pass);
    else
        Menu().OnRegistrationFinished(user, pass);
}

void OnregisterationDone2(CMenuSvLink&, const MessageLine& line) {
    StartMenu().B2Registered(line.Item(1), line.Item(2), line.Item(3));
}

void OncodeSentRegister(CMenuSvLink&, const MessageLine& line) {
    StartMenu().B1CodeSentRegister(line.Item(1), line.Item(2));
}

void OncodeSentForget(CMenuSvLink&, const MessageLine&) {
    StartMenu().Navigate("C_3");
}

void OnpasswordReset(CMenuSvLink&, const MessageLine& line) {
    const auto& pass = line.Item(1);
    const auto& userID = line.Item(2);
    if (userID == "-1") {
        Menu().SetBoard00("کد ارسالی را اشتباه وارد کرده اید!");
        return;
    }
    StartMenu().C3PassResetCompelete(pass, userID, line.Item(3));
}

void OncodeSentAdd(CMenuSvLink&, const MessageLine&) {
    PhonePanel().OnTokenSent();
}

void OnphoneNumberAdded(CMenuSvLink&, const MessageLine&) {
    PhonePanel().OnPhoneNumberAdded();
}

void OnphoneNumberNotSubmitted(CMenuSvLink&, const MessageLine&) {
    auto& panel = PhonePanel();
    panel.settingButton = true;
    panel.rewardButton = true;
}

void OnphoneNumberAddText(CMenuSvLink&, const MessageLine& line) {
    Menu().phoneNumberAddText = line.Item(1);
}

void OnAddPhoneNumberMenuText(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_addPhoneText = line.Item(1);
}

// ---- Menu shell ----

void OnNotify(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    menu.SetBoard00("اعلان جدید دارید.");
    menu.obj_NewNotif = true;
}

void OnServerNotify(CMenuSvLink&, const MessageLine& line) {
    Menu().SetBoard00(line.Item(1));
}

void OnHideWaiting(CMenuSvLink&, const MessageLine&) {
    Menu().Waiting(false);
}

void OnKuzishers(CMenuSvLink&, const MessageLine& line) {
    if (Registering())
        return;
    int32_t coins = line.Int(1), gems = line.Int(2), trophies = line.Int(3), elo = line.Int(7);
    const auto& adReward = line.Item(4);
    const auto& clanPrice = line.Item(5);
    const auto& gemForEnergy = line.Item(6);
    const auto& phoneReward = line.Item(8);
    auto& menu = Menu();
    menu.coins = coins;
    menu.gems = gems;
    menu.trophies = trophies;
    menu.myelo = elo;
    menu.SetKuzishers();
    menu.txt_adReward = adReward;
    menu.txt_adReward2 = adReward;
    menu.txt_clanPrice = clanPrice;
    menu.txt_gemForEnergy = gemForEnergy;
    menu.txt_addPhoneReward = phoneReward;
    menu.txt_addPhoneReward2 = phoneReward + " عدد الماس";
}

void OnShowRateUs(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    if (!menu.isMenuVirgin)
        menu.obj_RateUs = true;
}

void OnPrivacyPolicy(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_privacyPolicy = line.Item(1);
}

void OnNews(CMenuSvLink&, const MessageLine& line) {
    auto& menu = Menu();
    menu.SetNews(line.Item(1));
    menu.isNewsing = true;
}

void OnYouCanPlay(CMenuSvLink&, const MessageLine&) {
    Menu().OnButtons("modeselection");
}

void Onfinding(CMenuSvLink&, const MessageLine&) {
    Menu().OnButtons("finding");
}

// ---- Play flow, rooms and the waiting room ----

void OnYouCantPlay(CMenuSvLink&, const MessageLine& line) {
    Menu().ICantPlay(line.Item(1), line.Item(2));
}

void OnEnergyShits(CMenuSvLink&, const MessageLine& line) {
    if (Registering())
        return;
    const auto& energy = line.Item(1);
    int32_t cont = line.Int(2);
    int32_t secs = line.Int(3);
    Menu().HandlerEnergyBar(energy, secs, cont);
}

void OnFoundUsersCount(CMenuSvLink&, const MessageLine& line) {
    Menu().PlayerFound(line.Int(1));
}

void OnFindCompleted(CMenuSvLink&, const MessageLine& line) {
    const auto& host = line.Item(1);
    const auto& port = line.Item(2);
    std::string gameID = line.size() == 4 ? line.Item(3) : std::string(net::NoGameId);
    Menu().FoundOut(host, port, gameID);
}

void OngameInProgress(CMenuSvLink&, const MessageLine& line) {
    const auto& ip = line.Item(1);
    const auto& port = line.Item(2);
    int32_t sec = line.Int(3);
    if (sec > 0)
        Menu().GameInProgress(ip, port, sec);
}

void OnRaqseNur(CMenuSvLink&, const MessageLine&) {
    Menu().ActivateFindX();
}

void OnFindingText(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_findingText = line.Item(1);
}

void OnStartVoteButtText(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_lobbyButton = line.Item(1);
}

void OnLobbyNewChat(CMenuSvLink&, const MessageLine& line) {
    Menu().AddLobbyChat(line.Item(1));
}

void OnLobbyUserList(CMenuSvLink&, const MessageLine& line) {
    LobbyUsers users;
    std::vector<PlaygroundPlayer> players;
    for (const auto& r : line.Records()) {
        users.logoIDs.push_back(r.Int(0));
        users.usernames.push_back(r.Value(1));
        users.ids.push_back(r.Int(2));
        users.vip.push_back(r.Int(3));
        players.push_back({r.Value(1), r.Int(2), r.Int(4), {r.Int(5), r.Int(6)}, r.Value(7)});
    }
    auto& menu = Menu();
    auto& playground = Playground();
    menu.SetUpLobbyUsers(std::move(users));
    playground.SetupPlayers(std::move(players));
}

void OnLobbyCharWalk(CMenuSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    float x = line.Float(2), y = line.Float(3);
    Playground().MoveClientTo(id, {x, y});
}

void OnRewardedAdNotAvailable(CMenuSvLink&, const MessageLine& line) {
    Menu().RewardedAdCoolDown(net::ParseInt64(line.Item(1)));
}

void OnGameModes(CMenuSvLink&, const MessageLine& line) {
    Party().RecieveGameModes(line.Item(1));
}

void OnRoomGameModes(CMenuSvLink&, const MessageLine& line) {
    Party().SetupParty("", line.Item(1));
}

void OnRoomInfo(CMenuSvLink&, const MessageLine& line) {
    std::vector<PartyMember> members;
    for (const auto& r : line.Records())
        members.push_back({r.Value(0), net::NumberAfterFirst(r.Value(1)), r.Int(2), r.Int(3)});
    auto& menu = Menu();
    auto& party = Party();
    if (!menu.isLobby) {
        menu.isLobby = true;
        menu.OnButtons("notifi_back");
        menu.OnButtons("playinvited");
    }
    party.PlayerJoined(static_cast<int32_t>(members.size()), std::move(members));
}

void OnYoureHost(CMenuSvLink&, const MessageLine&) {
    Party().HostToggle(true);
}

// ---- Friends, notifications, messages, profiles and clan lists ----

void OnFriends(CMenuSvLink&, const MessageLine& line) {
    std::vector<FriendItem> all;
    for (const auto& r : line.Records()) {
        const auto& avatar = r.Value(1);
        int32_t logo = avatar == "85" ? 85 : net::NumberAfterFirst(avatar);
        all.push_back({r.Value(0), r.Int(2), logo, r.Int(3), r.Int(4)});
    }
    const bool none = line.Item(1).empty();
    auto& menu = Menu();
    if (none)
        menu.AddFriendItem({});
    if (menu.addingfriend) {
        std::vector<FriendItem> taken;
        for (auto& f : all)
            if (f.status != 0 && f.status != 2) {
                menu.HasNoFriend(false, "LOBBY");
                taken.push_back(f);
            }
        if (none)
            menu.HasNoFriend(true, "LOBBY");
        menu.AddFriendItem2(std::move(taken));
    } else if (auto* clan = CClanHandler::ClanHandler; clan && clan->isInClan) {
        if (none) {
            menu.HasNoFriend(true, "CLAN");
            menu.HasNoFriend(true, "MAIN");
        }
        menu.HasNoFriend(false, "CLAN");
        menu.AddClanInviteFriendItem(std::move(all));
    } else {
        if (none) {
            menu.HasNoFriend(true, "CLAN");
            menu.HasNoFriend(true, "MAIN");
        }
        menu.AddFriendItem(std::move(all));
    }
}

void OnNotifications(CMenuSvLink&, const MessageLine& line) {
    std::vector<NotifiItem> items;
    for (const auto& r : line.Records())
        items.push_back({r.Value(2), r.Int(1), r.Int(0)});
    auto& menu = Menu();
    if (!items.empty())
        menu.obj_noNotif = false;
    if (line.Item(1).empty()) {
        menu.obj_noNotif = true;
        menu.obj_NewNotif = false;
    }
    menu.AddNotifiItem(static_cast<int32_t>(items.size()), std::move(items));
}

void OnMessageDialogs(CMenuSvLink&, const MessageLine& line) {
    std::vector<MessageDialog> dialogs;
    for (size_t i = 1; i < line.size(); ++i)
        if (nlohmann::json::accept(line.items()[i]))
            dialogs.push_back({line.items()[i]});
    Menu().AddNotifiSystemItem(std::move(dialogs));
}

void OnMessageDialog(CMenuSvLink&, const MessageLine& line) {
    Menu().OpenMessageDialog({line.Item(1)});
}

void OnGiftsInfo(CMenuSvLink&, const MessageLine& line) {
    Menu().SetupGiftInfo({line.Item(1), line.Item(2), line.Item(3), line.Item(4)});
}

void OnProfileInfo(CMenuSvLink&, const MessageLine& line) {
    Menu().SetUpProfile(net::ReadProfileInfo(line));
}

void OnProfileJson(CMenuSvLink&, const MessageLine& line) {
    Menu().SetupPorfile(line.Item(1));
}

void OnClansList(CMenuSvLink&, const MessageLine& line) {
    std::vector<ClanListEntry> clans;
    for (const auto& r : line.Records())
        clans.push_back({r.Int(0), r.Value(1), r.Value(2), r.Value(3)});
    Menu().SetupClanList(std::move(clans));
}

void OnClanBeenMade(CMenuSvLink&, const MessageLine&) {
    Menu().OnClanCreation();
}

void OnJoinedClan(CMenuSvLink&, const MessageLine&) {
    Menu().OnClanCreation();
}

void OnClanAvailable(CMenuSvLink&, const MessageLine& line) {
    Menu().hasClan = line.Item(1) != "0";
}

void OnInvitedFriendsData(CMenuSvLink&, const MessageLine& line) {
    Require(InvitedFriendsList::instance, "InvitedFriendsList").SetupList(line.Item(1));
}

void OnShowFriendInvitationPanel(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    if (!menu.isChooseVirgin)
        menu.invitedFriendsPanelOpen = true;
}

void OnScheduledNotifications(CMenuSvLink&, const MessageLine& line) {
    Require(CNotificationsManager::instance, "CNotificationsManager").SetNotifications(line.Item(1));
}

// ---- Clan room and clan chat ----

void OnClanInfo(CMenuSvLink&, const MessageLine& line) {
    Clan().SetUpClanInfo({line.Item(1), line.Int(2), line.Int(3), line.Int(4)});
}

void OnClanPlayersList(CMenuSvLink&, const MessageLine& line) {
    if (!Menu().hasClan)
        return;
    std::vector<ClanMember> members;
    for (const auto& r : line.Records())
        members.push_back({r.Value(1), r.Int(2), r.Int(3), r.Value(0) == "1" ? 1 : 0, r.Int(4), r.Value(5)});
    Clan().SetClanMembers(std::move(members));
}

void OnYoureClanHost(CMenuSvLink&, const MessageLine&) {
    Clan().ShitImClanHost();
}

void OnClanLobbyText(CMenuSvLink&, const MessageLine& line) {
    Clan().SetTheText(line.Item(1));
}

void OnClanLobbyButtText(CMenuSvLink&, const MessageLine& line) {
    Clan().SetTheButtText(line.Item(1));
}

void OnCloseClan(CMenuSvLink&, const MessageLine&) {
    Clan().CloseCLan();
}

void OnPlayersInLobbyCount(CMenuSvLink&, const MessageLine& line) {
    const auto& count = line.Item(1);
    // Stored mirrored: shown right to left as the count in brackets.
    Clan().txt_LobbyCount = count == "0" ? std::string() : ")" + count + "(";
}

void OnNewClanChat(CMenuSvLink&, const MessageLine& line) {
    if (line.Item(1).empty())
        return;
    struct Parsed {
        bool server;
        std::string msg, username, date;
        int32_t logo;
    };
    std::vector<Parsed> parsed;
    for (const auto& r : line.Records()) {
        bool server = r.Value(0) == "-2";
        const auto& date = r.Value(3);
        parsed.push_back({server, r.Value(2), r.Value(0), date, server ? 0 : r.Int(1)});
    }
    auto& chat = ClanChat();
    for (auto& p : parsed)
        if (p.server)
            chat.AddServerMsg(p.msg);
        else
            chat.AddChatMsg(p.msg, p.username, p.logo, p.date, "");
}

// ---- Leaderboards ----

void OnCupLB(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupWeeklyCupLeaderBoard(line.Item(1));
}

void OnRoleLB(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupWeeklyRoleLeaderBoard(line.Item(1));
}

void OnClansLB(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupWeeklyEkipCupLeaderBoard(line.Item(1));
}

void OnSelfWeeklyCups(CMenuSvLink&, const MessageLine& line) {
    LeaderBoard().SetupMyWeeklyCups(line.Item(1), line.Item(2));
}

void OnPlayersLeaderBoard(CMenuSvLink&, const MessageLine& line) {
    TotalLeaderBoard board{line.Item(1), {}, line.Item(3), line.Item(2)};
    const auto& items = line.items();
    for (size_t i = 1; i < items.size(); ++i) {
        const auto& item = items[i];
        if (item.empty() || item == items[1] || item == items[2] || item == items[3])
            continue;
        Record r(net::Split(item, net::SPLL));
        bool elo = board.type == "elo";
        board.rows.push_back({r.Value(0), r.Value(1), r.Value(2), r.Value(3), r.Value(elo ? 5 : 4),
                              r.Value(9), r.Value(10), r.Value(11), r.Value(8) == "1"});
    }
    if (board.type == "trophy")
        LeaderBoard().SetupTotalCupsLeaderBoard(std::move(board));
    else if (board.type == "elo")
        LeaderBoard().SetupTotalEloLeaderBoard(std::move(board));
}

// ---- Shop, items and offers ----

void OnItemList(CMenuSvLink&, const MessageLine& line) {
    std::vector<ShopV2Product> products;
    for (const auto& r : line.Records())
        products.push_back({r.Value(0), r.Value(1), r.Value(2), r.Value(3), r.Value(4), {}});
    Shop().SetProducts(std::move(products));
}

void OnScrollShopInfo(CMenuSvLink&, const MessageLine& line) {
    Record prices(net::Split(line.Item(1), net::SPLL));
    (void)prices.Int(0);
    (void)prices.Int(1);
    int32_t blank = prices.Int(2);
    std::vector<ShopV2Product> scrolls;
    const auto& items = line.items();
    for (size_t i = 2; i < items.size(); ++i) {
        if (items[i].empty() || items[i] == line.command())
            continue;
        Record r(net::Split(items[i], net::SPLL));
        (void)r.Int(0);
        (void)r.Int(1);
        (void)r.Int(2);
        (void)r.Value(3);
        scrolls.push_back({r.Value(0), r.Value(2), prices.Value(1), prices.Value(0), "0", r.Value(1)});
    }
    Shop().SetScrolls(std::move(scrolls), blank);
}

void OnPurchaseDone(CMenuSvLink&, const MessageLine& line) {
    const auto& id = line.Item(1);
    if (id == "X")
        Shop().ScrollShopReload(line.Item(2));
    else
        Shop().ActivateItem(id);
}

void OnLevelXP(CMenuSvLink&, const MessageLine& line) {
    Shop().SetLevel(line.Int(1), line.Int(2), line.Int(3));
}

void OnMyMedals(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupMedalContainer(line.Item(1));
}

void OnGemPrice(CMenuSvLink&, const MessageLine& line) {
    // Four lists read by index: filled apart and swapped in only once every record has parsed.
    std::vector<int32_t> amounts, prices;
    std::vector<std::string> skus, off;
    for (const auto& r : line.Records()) {
        amounts.push_back(r.Int(0));
        prices.push_back(r.Int(1));
        skus.push_back(r.Value(2));
        off.push_back(r.Value(3));
    }
    Shop().SetGemPacks(std::move(amounts), std::move(prices), std::move(skus), std::move(off));
}

void OnSpecialOffers(CMenuSvLink&, const MessageLine& line) {
    std::vector<CoinShopEntry> entries;
    for (const auto& r : line.Records())
        entries.push_back({r.Value(4), r.Value(1), r.Value(3), r.Value(5)});
    auto& shop = Shop();
    for (auto& e : entries)
        shop.SetupCoinShop(std::move(e));
}

void OnShowSpecialOffers(CMenuSvLink&, const MessageLine& line) {
    std::vector<SpecialOffer> offers;
    for (const auto& r : line.Records())
        offers.push_back({r.Int(0), r.Int(1)});
    auto& shop = Shop();
    shop.ActivateSpecialOffers();
    if (offers.size() == 1)
        shop.ShowSingleSpecialOffers(offers.front());
    else if (offers.size() >= 2)
        shop.ShowDoubleSpecialOffers(std::move(offers));
}

void OnSpecialOffersPopup(CMenuSvLink&, const MessageLine&) {
    Shop().ShowSpecialOffersPopup();
}

void OnPlayerHasGemOff(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupGemOffsInMenu(line.Int(1));
}

void OnVIPOffers(CMenuSvLink&, const MessageLine& line) {
    std::vector<VIPPackage> packs;
    for (const auto& r : line.Records())
        packs.push_back({r.Int(0), r.Value(1), r.Value(2), r.Value(3), r.Value(4), r.Value(5)});
    auto& shop = Shop();
    shop.ResetVIPPacks();
    for (auto& p : packs)
        shop.SetVIPPackages(std::move(p));
}

void OnYoureVIP(CMenuSvLink&, const MessageLine& line) {
    Shop().ShitImVIP(line.Int(1));
}

void OnShowVIPPopup(CMenuSvLink&, const MessageLine&) {
    Shop().ShowVipPopUp();
}

void OnShownBundles(CMenuSvLink&, const MessageLine& line) {
    std::vector<WeeklyBundle> bundles;
    for (const auto& r : line.Records())
        bundles.push_back({r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4)});
    auto& shop = Shop();
    shop.SetWeeklyBundles(std::move(bundles));
    shop.SetupBundleShop();
}

void OnShowBundle(CMenuSvLink&, const MessageLine& line) {
    Shop().ShowMenuBundle(line.Item(1), line.Item(2));
}

void OnisBundlesInTomans(CMenuSvLink&, const MessageLine& line) {
    Shop().isBundleByTomans = line.Item(1) == "1";
}

void OnBundlesCurrencySwitchabilty(CMenuSvLink&, const MessageLine& line) {
    bool enable = line.Item(1) == "1";
    Require(BundlesCurrencySwitchability::instance, "BundlesCurrencySwitchability")
        .SwitchSwitchabilty(enable);
}

void OnBoosterData(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupBoosterShop(line.Item(1));
}

void OnCurrentBooster(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupCurrentBooster(line.Int(1), line.Item(2));
}

// ---- Rewards and adverts ----

void OnWheelItems(CMenuSvLink&, const MessageLine& line) {
    std::vector<WheelSlot> slots;
    for (const auto& r : line.Records())
        slots.push_back({r.Value(0), r.Int(1)});
    Wheel().SetUpWheel(std::move(slots));
}

void OnWheelNextFree(CMenuSvLink&, const MessageLine& line) {
    Wheel().StartWheelTimer(line.Int(1));
}

void OnWheelType(CMenuSvLink&, const MessageLine& line) {
    bool free = line.Item(1) == "1";
    Wheel().SetWheelMode(free, line.Int(2));
}

void OnWheelWonItem(CMenuSvLink&, const MessageLine& line) {
    if (line.Item(1).empty())
        return;
    Wheel().Rotate({line.Int(1), line.Item(2), line.Item(3), line.Int(4)});
}

void OnLotteryInfo(CMenuSvLink&, const MessageLine& line) {
    int32_t coin = line.Int(1), gem = line.Int(2), tickets = line.Int(3), winners = line.Int(4),
            sec = line.Int(5), week = line.Int(6);
    bool available = line.Item(7) == "1";
    int32_t tillAvailable = line.Int(8);
    auto& lottery = Lottery();
    lottery.coinPrice = coin;
    lottery.gemPrice = gem;
    lottery.ticketCount = tickets;
    lottery.winnerCount = winners;
    lottery.sec = sec;
    lottery.weekIndex = week;
    lottery.secTillAvailable = tillAvailable;
    lottery.isInfoReady = true;
    lottery.OnInfoReady(available);
}

void OnLotteryWinnersInfo(CMenuSvLink&, const MessageLine& line) {
    std::vector<CLotteryWinner> winners;
    for (const auto& r : line.Records())
        winners.push_back({r.Value(0), r.Value(1), r.Value(2), r.Value(3), r.Value(4)});
    auto& lottery = Lottery();
    lottery.winners = std::move(winners);
    lottery.SetupWinnersList();
}

void OnLotteryWonTickets(CMenuSvLink&, const MessageLine& line) {
    Lottery().SetWonTickets(line.Item(1));
}

void OnLotteryShopInfo(CMenuSvLink&, const MessageLine& line) {
    std::vector<std::string> prizes;
    for (size_t i = 1; i < line.size(); ++i)
        if (!line.items()[i].empty())
            prizes.push_back(line.items()[i]);
    auto& lottery = Lottery();
    lottery.shopItems = std::move(prizes);
    lottery.SetupShop();
}

void OnDailyBonusInfo(CMenuSvLink&, const MessageLine& line) {
    if (Registering())
        return;
    DailyReward().SetupRewards(line.Item(1));
}

void OnShowDailyBonusPopUp(CMenuSvLink&, const MessageLine&) {
    DailyReward().Open();
}

void OnDailyBonusClaimed(CMenuSvLink&, const MessageLine&) {
    DailyReward().ClaimAnimation();
}

void OnAdToken(CMenuSvLink&, const MessageLine& line) {
    Ads().ShowVideo(line.Int(1));
}

void OnRewardedAdAvailable(CMenuSvLink&, const MessageLine&) {
    Ads().PrepareVideo();
}

// ---- Accepted without effect ----

void OnGemUsed(CMenuSvLink&, const MessageLine&) {}

void OnAdService(CMenuSvLink&, const MessageLine&) {}

void OnSponsers(CMenuSvLink&, const MessageLine& line) {
    for (const auto& r : line.Records()) {
        (void)r.Value(1);
        (void)r.Int(2);
    }
}

struct Row {
    MenuReceived command;
    MenuDispatch::Handler handler;
};

// One row per command of the list, each to its handler On<command>.
constexpr std::array<Row, kMenuReceivedCount> kTable = {{
#define MORVIK_MENU_RECEIVED(name) {MenuReceived::name, &On##name},
#include "menu/MenuReceivedList.h"
#undef MORVIK_MENU_RECEIVED
}};

static_assert(engine::RowsInOrder(kTable), "one row per command, in the command order");

} // namespace

std::optional<MenuReceived> MenuDispatch::Find(std::string_view command) {
    return engine::FindCommand<MenuReceived>(kMenuReceivedNames, command);
}

bool MenuDispatch::Dispatch(net::CMenuSvLink& link, const net::MessageLine& line) {
    auto command = Find(line.command());
    if (!command)
        return false;
    auto index = static_cast<size_t>(*command);
    kTable[index].handler(link, line);
    ++m_handled[index];
    return true;
}

bool MenuDispatch::IsRegistrationInProgress() {
    auto* start = StartMenuHandler::instance;
    return start && !start->destroyed() && start->registrationInProgress;
}

void MenuDispatch::Awake() {
    ClaimSingleton(this, instance, "MenuDispatch");
}

void MenuDispatch::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
