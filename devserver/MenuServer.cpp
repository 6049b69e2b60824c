/*
 * Answers the commands of the menu. OnLine finds the command in kCommands and calls its handler,
 * which replies through m_sender or passes the request on: searches to m_room, party rooms to
 * m_rooms, energy to m_playFlow. The logins meet in LoggedIn, which records the user in m_users;
 * handlers that need an account ask UserOf for the id and do without an account when it is empty.
 * Energy is spent only when the waiting room reports a match through OnMatchFound. m_mutex is held
 * for short updates and not while lines are sent.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/MenuServer.h"

#include "devserver/GameModeList.h"
#include "devserver/ItemPrices.h"
#include "devserver/ListLine.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using net::Join;
using std::to_string;

// The fixed texts of the currency message after the three balances: advert reward, clan price, then
// after the energy's coin price, rating and phone-binding reward.
constexpr std::string_view kAdReward = "25";
constexpr std::string_view kClanPrice = "500";
constexpr std::string_view kRating = "1000";
constexpr std::string_view kPhoneReward = "20";

enum class PayMethod { Coins, Gems, Count };
// The position of a code is the value of its PayMethod, so both lists must keep the same order.
// Count is no method; it only gives the array its size.
constexpr std::array<std::string_view, static_cast<size_t>(PayMethod::Count)> kPayMethodCodes = {"1", "2"};

// The code "2" stands at index 1 and gives Gems; a code not in the array, such as "3", gives
// nothing, and Purchase refuses it.
std::optional<PayMethod> PayMethodOf(std::string_view code) {
    const auto* found = std::find(kPayMethodCodes.begin(), kPayMethodCodes.end(), code);
    if (found == kPayMethodCodes.end())
        return std::nullopt;
    return static_cast<PayMethod>(found - kPayMethodCodes.begin());
}

} // namespace

// Names are compared exactly, case included, which is why some begin with a small letter. The size
// is part of the type and stands here and in the header: a new row needs both raised. A size
// larger than the number of rows would leave a row with an empty name and a null handler, which an
// empty command would then call.
const std::array<MenuServer::Command, 34> MenuServer::kCommands = {{
    {"Login", &MenuServer::Login},
    {"LoginWithUserID", &MenuServer::LoginWithUserId},
    {"SmartLogin", &MenuServer::SmartLogin},
    {"Ping", &MenuServer::Ping},
    {"CanIPlay", &MenuServer::CanIPlay},
    {"Find", &MenuServer::Find},
    {"FindRoom", &MenuServer::FindRoom},
    {"CancelFinding", &MenuServer::CancelFinding},
    {"Purchase", &MenuServer::Purchase},
    {"Register", &MenuServer::Register},
    {"RegisterAsGuest", &MenuServer::RegisterAsGuest},
    {"FinishRegister", &MenuServer::FinishRegister},
    {"registerWithPhoneNumber", &MenuServer::RegisterWithPhoneNumber},
    {"registerWithPhoneNumber2", &MenuServer::RegisterWithPhoneNumber2},
    {"forgetPasswordWithPhoneNumber", &MenuServer::ForgetPasswordWithPhoneNumber},
    {"PassRecovery", &MenuServer::PassRecovery},
    {"changePasswordWithPhoneNumberAndToken", &MenuServer::ChangePasswordWithToken},
    {"ChangePassword", &MenuServer::ChangePassword},
    {"ChangeUsername", &MenuServer::ChangeUsername},
    {"RegisterEmail", &MenuServer::RegisterEmail},
    {"addPhoneNumber", &MenuServer::AddPhoneNumber},
    {"addPhoneNumber2", &MenuServer::AddPhoneNumber2},
    {"GetPrivacyPolicy", &MenuServer::GetPrivacyPolicy},
    {"UseGem", &MenuServer::UseGem},
    {"MakeRoom", &MenuServer::MakeRoom},
    {"InviteRoom", &MenuServer::InviteRoom},
    {"GetNotificationList", &MenuServer::GetNotificationList},
    {"AcceptRoomReq", &MenuServer::AcceptRoomReq},
    {"SetRoomGameMode", &MenuServer::SetRoomGameMode},
    {"LeftRoom", &MenuServer::LeftRoom},
    {"LobbyWalk", &MenuServer::LobbyWalk},
    {"LobbyChat", &MenuServer::LobbyChat},
    {"VoteForStart", &MenuServer::VoteForStart},
    {"GetFriendList", &MenuServer::GetFriendList},
}};

// Members are built in the order the class declares them, with m_room last, so it can use
// m_executor and m_settings. The parameters of those two have been moved from by then, so the
// members must be read instead. Being last also means m_room is destroyed first, while the
// m_playFlow its callback uses still exists.
MenuServer::MenuServer(LineSender& sender, AccountStore& accounts, MatchDirectory& matches,
                       boost::asio::any_io_executor executor, MenuSettings settings, ServerLog& log)
    : m_sender(sender), m_accounts(accounts), m_matches(matches), m_executor(std::move(executor)),
      m_settings(std::move(settings)), m_log(log), m_playFlow(sender, accounts), m_rooms(sender),
      m_room(sender, matches, m_executor, {m_settings.gameHost, m_settings.gamePort, m_settings.findDelay},
             log, [this](const Seeker& seeker) { OnMatchFound(seeker); }) {}

MenuServer::~MenuServer() = default;

void MenuServer::OnLine(ConnectionId from, const net::MessageLine& line) {
    const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                       [&](const Command& c) { return c.name == line.command(); });
    if (command != kCommands.end())
        (this->*command->handler)(from, line);
}

// The rooms are called outside the lock: m_mutex is not recursive, so anything they set off that
// asks UserOf would otherwise wait for itself. A connection that never logged in passes through
// here too; the erase then finds nothing.
void MenuServer::OnClosed(ConnectionId id) {
    m_rooms.Closed(id);
    {
        std::lock_guard lock(m_mutex);
        m_users.erase(id);
        m_failures.Closed(id);
    }
    m_room.Leave(id);
}

// Takes m_mutex itself, so it must not be called with the lock held. The id is returned as a copy
// and stays usable after the connection closes.
std::optional<int32_t> MenuServer::UserOf(ConnectionId id) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_users.find(id);
    return found == m_users.end() ? std::nullopt : std::optional<int32_t>(found->second);
}

void MenuServer::Login(ConnectionId from, const net::MessageLine& line) {
    const std::string& name = line.Item(1);
    const std::string& password = line.Item(2);
    // Only a name nobody has makes an account; a wrong password for an existing name goes on to
    // the normal check. If Create fails, the reason goes to the log alone and the check below
    // decides the answer.
    if (m_settings.autoCreateAccounts && !name.empty() && !password.empty() && !m_accounts.FindByName(name)) {
        if (auto made = m_accounts.Create(name, password); made)
            m_log.Write("menu: account " + to_string(made->id) + " made for a new user name");
        else
            m_log.Write("menu: " + made.error());
    }
    // Looked up again because the account may just have been made. The id is what lets Checked
    // count a failure against the account as well as the connection.
    const auto known = m_accounts.FindByName(name);
    // The password test is handed over as a function, so that Checked can refuse without running
    // it.
    LoggedIn(from, Checked(from, known ? std::optional<int32_t>(known->id) : std::nullopt,
                           [&] { return m_accounts.CheckName(name, password); }));
}

void MenuServer::LoginWithUserId(ConnectionId from, const net::MessageLine& line) {
    const int32_t id = line.Int(1);
    const std::string& password = line.Item(2);
    LoggedIn(from, Checked(from, id, [&] { return m_accounts.CheckId(id, password); }));
}

// A user name, else a phone number as stored or as typed without its leading "0".
void MenuServer::SmartLogin(ConnectionId from, const net::MessageLine& line) {
    const std::string& who = line.Item(1);
    const std::string& password = line.Item(2);
    auto known = m_accounts.FindByName(who);
    if (!known)
        known = m_accounts.FindByPhone(who);
    // The number "9123456789" has ten characters and starts with 9, so it is tried again as
    // "09123456789". This runs only after the name and the number as typed have both failed.
    if (!known && who.size() == 10 && who.starts_with('9'))
        known = m_accounts.FindByPhone("0" + who);
    if (!known) {
        // An unknown user still goes through Checked, with a test that finds nobody, so the client
        // gets the same "0" as for a wrong password.
        LoggedIn(from, Checked(from, std::nullopt, [] { return std::optional<Account>(); }));
        return;
    }
    // From here on it no longer matters whether the name or the phone number matched: the password
    // is checked by id.
    const int32_t id = known->id;
    LoggedIn(from, Checked(from, id, [&] { return m_accounts.CheckId(id, password); }));
}

// The common end of the logins. A refusal sends "0" and leaves m_users alone, so an earlier login
// on this connection stays in force.
void MenuServer::LoggedIn(ConnectionId from, const std::optional<Account>& account) {
    if (!account) {
        m_sender.Send(from, Join("Logination", {"0"}));
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // Stored before the first answer goes out, so a command sent in reply to it already finds
        // the user. A second login on the same connection replaces the first.
        m_users[from] = account->id;
    }
    m_rooms.LoggedIn(from, account->id, account->name);
    m_sender.Send(from, Join("Logination", {"1", account->name}));
    m_sender.Send(from, Join("YourUserID", {to_string(account->id)}));
    if (m_accounts.IsGuest(account->id))
        m_sender.Send(from, "IsGuest");
    if (!m_accounts.HasPhone(account->id))
        m_sender.Send(from, "phoneNumberNotSubmitted");
    // The flag is turned round: "1" asks for an address and is sent when the account has none.
    m_sender.Send(from, Join("ShowRegisterEmail", {m_accounts.HasEmail(account->id) ? "0" : "1"}));
    SendBalances(from, *account);
    m_playFlow.SendEnergy(from, account->id);
    m_sender.Send(from, GameModesLine(m_settings.artBase));
    // Has a value when the player still has a match running; the client then gets the game
    // server's address and the seconds left.
    if (const auto seconds = m_matches.SecondsLeftFor(account->id))
        m_sender.Send(from, Join("gameInProgress",
                                 {m_settings.gameHost, to_string(m_settings.gamePort), to_string(*seconds)}));
}

void MenuServer::Ping(ConnectionId from, const net::MessageLine&) {
    m_sender.Send(from, "Pong");
}

void MenuServer::CanIPlay(ConnectionId from, const net::MessageLine&) {
    // Before a login there is no energy to check.
    if (const auto userId = UserOf(from))
        m_playFlow.CanIPlay(from, *userId);
    else
        m_sender.Send(from, "YouCanPlay");
}

void MenuServer::UseGem(ConnectionId from, const net::MessageLine& line) {
    const auto userId = UserOf(from);
    // The id is tested first, so it is not read when empty. Without a login only the waiting
    // indicator ends; when m_playFlow refuses, nothing more is sent from here.
    if (!userId || !m_playFlow.UseGem(from, *userId, line.Item(1))) {
        if (!userId)
            m_sender.Send(from, "HideWaiting");
        return;
    }
    // Read after the gem was used, so that the balances sent are the new ones.
    if (const auto account = m_accounts.Find(*userId))
        SendBalances(from, *account);
    m_sender.Send(from, "HideWaiting");
}

void MenuServer::Find(ConnectionId from, const net::MessageLine&) {
    const auto userId = UserOf(from);
    if (!userId) {
        m_log.Write("menu #" + to_string(from) + ": search before login, not answered");
        return;
    }
    const auto account = m_accounts.Find(*userId);
    // Joins as a party of one, even if the player sits in a party room; FindRoom is the one that
    // takes the others along. If the account isn't found, its id serves as the name, 42 as "42".
    m_room.Join({{from, *userId, account ? account->name : to_string(*userId), WornSkin(*userId)}});
}

// The first equipped item whose id starts with S decides: "S12" gives 12. A bare "S" is skipped,
// and with no such item the result is 0.
int32_t MenuServer::WornSkin(int32_t userId) {
    for (const OwnedItem& item : m_accounts.Items(userId))
        if (item.equipped && item.id.size() > 1 && item.id[0] == 'S')
            return net::ParseInt(std::string_view(item.id).substr(1));
    return 0;
}

// The whole party room joins one search, so its members land in one match.
void MenuServer::FindRoom(ConnectionId from, const net::MessageLine&) {
    std::vector<ConnectionId> members = m_rooms.MemberConnections(from);
    // No members means the player is in no party room and searches alone.
    if (members.empty())
        members.push_back(from);
    std::vector<Seeker> seekers;
    for (const ConnectionId member : members) {
        const auto userId = UserOf(member);
        if (!userId) {
            m_log.Write("menu #" + to_string(member) + ": search before login, not answered");
            // A member without a login is left out and the others still search together.
            continue;
        }
        const auto account = m_accounts.Find(*userId);
        seekers.push_back({member, *userId, account ? account->name : to_string(*userId), WornSkin(*userId)});
    }
    if (!seekers.empty())
        m_room.Join(seekers);
}

void MenuServer::CancelFinding(ConnectionId from, const net::MessageLine&) {
    // The same call OnClosed makes for a connection that is gone.
    m_room.Leave(from);
}

void MenuServer::MakeRoom(ConnectionId from, const net::MessageLine&) {
    // This and the other party room handlers check no login; m_rooms was told in LoggedIn who is
    // on the connection.
    m_rooms.MakeRoom(from);
}

void MenuServer::GetFriendList(ConnectionId from, const net::MessageLine&) {
    m_rooms.Friends(from);
}

void MenuServer::InviteRoom(ConnectionId from, const net::MessageLine& line) {
    m_rooms.Invite(from, line.Item(1));
}

void MenuServer::GetNotificationList(ConnectionId from, const net::MessageLine&) {
    m_rooms.Notifications(from);
}

void MenuServer::AcceptRoomReq(ConnectionId from, const net::MessageLine& line) {
    m_rooms.Accept(from, line.Item(1));
}

void MenuServer::SetRoomGameMode(ConnectionId from, const net::MessageLine& line) {
    m_rooms.SetMode(from, line.Item(1));
}

void MenuServer::LeftRoom(ConnectionId from, const net::MessageLine&) {
    m_rooms.Leave(from);
}

void MenuServer::LobbyWalk(ConnectionId from, const net::MessageLine& line) {
    // Mind the names: m_room is the waiting room of the search, m_rooms holds the party rooms. The
    // lobby commands pass the whole line on and leave its items to the waiting room.
    m_room.Walk(from, line);
}

void MenuServer::LobbyChat(ConnectionId from, const net::MessageLine& line) {
    m_room.Chat(from, line);
}

void MenuServer::VoteForStart(ConnectionId from, const net::MessageLine& line) {
    m_room.Vote(from, line);
}

// A match costs its energy when the player is sent to it.
void MenuServer::OnMatchFound(const Seeker& seeker) {
    // Spent first, so that the energy sent next is what remains. Find and FindRoom spend nothing
    // themselves.
    m_playFlow.SpendForMatch(seeker.userId);
    m_playFlow.SendEnergy(seeker.connection, seeker.userId);
}

// A refused purchase (unknown item or method, owned already, balance short) changes nothing and only
// ends the client's waiting indicator; the client checks the balance before it asks.
void MenuServer::Purchase(ConnectionId from, const net::MessageLine& line) {
    const std::string& itemId = line.Item(1);
    const auto method = PayMethodOf(line.Item(2));
    const auto userId = UserOf(from);
    const ItemPrice* price = ItemPrices::Find(itemId);
    // All three are tested before any is dereferenced: price is null for an item that is not in
    // the price list.
    if (!userId || !price || !method) {
        m_sender.Send(from, "HideWaiting");
        return;
    }
    // Only the chosen currency is charged, the other is 0: an item at 300 coins or 20 gems, paid
    // with "2", costs 0 coins and 20 gems.
    const int64_t coins = *method == PayMethod::Coins ? price->coins : 0;
    const int64_t gems = *method == PayMethod::Gems ? price->gems : 0;
    const auto outcome = m_accounts.Buy(*userId, itemId, coins, gems);
    // Fetched after Buy, so the account holds the balances left after paying.
    const auto account = m_accounts.Find(*userId);
    // No outcome at all and an outcome other than Bought get the same answer; the log line doesn't
    // tell them apart.
    if (!outcome || *outcome != PurchaseOutcome::Bought || !account) {
        m_log.Write("menu #" + to_string(from) + ": purchase of " + itemId + " refused");
        m_sender.Send(from, "HideWaiting");
        return;
    }
    SendItemList(from, *userId);
    m_sender.Send(from, Join("PurchaseDone", {itemId}));
    SendBalances(from, *account);
    m_sender.Send(from, "HideWaiting");
}

// Sends the values of the account it is given, so the caller must have read it after the last
// change.
void MenuServer::SendBalances(ConnectionId to, const Account& account) {
    m_sender.Send(to, Join("Kuzishers", {to_string(account.coins), to_string(account.gems),
                                         to_string(account.trophies), std::string(kAdReward),
                                         std::string(kClanPrice), to_string(m_playFlow.coinPrice()),
                                         std::string(kRating), std::string(kPhoneReward)}));
}

void MenuServer::SendItemList(ConnectionId to, int32_t userId) {
    const std::vector<OwnedItem> owned = m_accounts.Items(userId);
    std::vector<ListLine::Record> records;
    // Runs over the price list, not over what the player owns, so unowned items are listed too.
    for (const ItemPrice& price : ItemPrices::All()) {
        const auto mine = std::find_if(owned.begin(), owned.end(),
                                       [&](const OwnedItem& item) { return item.id == price.id; });
        // "0" is not owned, "1" owned, "2" owned and equipped. The test for end() must come first,
        // as mine can't be read without a match.
        const std::string_view state = mine == owned.end() ? "0" : mine->equipped ? "2" : "1";
        records.push_back({std::string(price.id), std::string(state), to_string(price.coins),
                           to_string(price.gems), to_string(price.level)});
    }
    m_sender.Send(to, ListLine::Make("ItemList", records));
}

} // namespace morvik::devserver
