#pragma once
// The local menu server's protocol: the three logins, keep-alive, the play check, matchmaking that
// hands out the local game server, and purchases paid from the balances kept in the account store.
// "ClientErrorReport", "DCME" and every command not in its table are logged by the line server and not
// answered.
//
// Lines arrive on the io thread, whose executor also runs the search timers; UserOf may be called from
// any thread.

#include "devserver/AccountStore.h"
#include "devserver/FailureLimit.h"
#include "devserver/LineHandler.h"
#include "devserver/MatchDirectory.h"
#include "devserver/PartyRooms.h"
#include "devserver/PlayFlow.h"
#include "devserver/ServerLog.h"
#include "devserver/TextCodes.h"
#include "devserver/WaitingRoom.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace morvik::devserver {

struct MenuSettings {
    std::string gameHost = "127.0.0.1";
    uint16_t gamePort = 0;
    // "Login" with an unknown user name makes the account, so that play needs no registration.
    bool autoCreateAccounts = true;
    // Between "finding" and "FindCompleted", so the client's search screen can show.
    std::chrono::milliseconds findDelay{0};
    // Where the game modes' pictures are served (ending in "/"); empty: none.
    std::string artBase;
};

class MenuServer final : public LineHandler {
public:
    MenuServer(LineSender& sender, AccountStore& accounts, MatchDirectory& matches,
               boost::asio::any_io_executor executor, MenuSettings settings, ServerLog& log);
    ~MenuServer() override;

    void OnLine(ConnectionId from, const net::MessageLine& line) override;
    void OnClosed(ConnectionId id) override;

    // The names of the party room's members on a connection, host first.
    std::vector<std::string> RoomMembersOf(ConnectionId id) { return m_rooms.MembersOf(id); }
    // The user id logged in on a connection.
    std::optional<int32_t> UserOf(ConnectionId id) const;
    // Test hook: players in the waiting room now.
    size_t Searching() const { return m_room.Waiting(); }

private:
    using Handler = void (MenuServer::*)(ConnectionId, const net::MessageLine&);
    struct Command {
        std::string_view name;
        Handler handler;
    };
    static const std::array<Command, 34> kCommands;

    void Login(ConnectionId from, const net::MessageLine& line);
    void LoginWithUserId(ConnectionId from, const net::MessageLine& line);
    void SmartLogin(ConnectionId from, const net::MessageLine& line);
    void Ping(ConnectionId from, const net::MessageLine& line);
    void CanIPlay(ConnectionId from, const net::MessageLine& line);
    void Find(ConnectionId from, const net::MessageLine& line);
    // The search of a whole party room, or of one player outside a room.
    void FindRoom(ConnectionId from, const net::MessageLine& line);
    void CancelFinding(ConnectionId from, const net::MessageLine& line);
    void Purchase(ConnectionId from, const net::MessageLine& line);
    void UseGem(ConnectionId from, const net::MessageLine& line);
    void MakeRoom(ConnectionId from, const net::MessageLine& line);
    void InviteRoom(ConnectionId from, const net::MessageLine& line);
    void GetFriendList(ConnectionId from, const net::MessageLine& line);
    void GetNotificationList(ConnectionId from, const net::MessageLine& line);
    void AcceptRoomReq(ConnectionId from, const net::MessageLine& line);
    void SetRoomGameMode(ConnectionId from, const net::MessageLine& line);
    void LeftRoom(ConnectionId from, const net::MessageLine& line);
    void LobbyWalk(ConnectionId from, const net::MessageLine& line);
    void LobbyChat(ConnectionId from, const net::MessageLine& line);
    void VoteForStart(ConnectionId from, const net::MessageLine& line);
    void OnMatchFound(const Seeker& seeker);

    void LoggedIn(ConnectionId from, const std::optional<Account>& account);

    // ---- Registration, recovery and account changes (AccountCommands.cpp) ----
    void Register(ConnectionId from, const net::MessageLine& line);
    void RegisterAsGuest(ConnectionId from, const net::MessageLine& line);
    void FinishRegister(ConnectionId from, const net::MessageLine& line);
    void RegisterWithPhoneNumber(ConnectionId from, const net::MessageLine& line);
    void RegisterWithPhoneNumber2(ConnectionId from, const net::MessageLine& line);
    void ForgetPasswordWithPhoneNumber(ConnectionId from, const net::MessageLine& line);
    void PassRecovery(ConnectionId from, const net::MessageLine& line);
    void ChangePasswordWithToken(ConnectionId from, const net::MessageLine& line);
    void ChangePassword(ConnectionId from, const net::MessageLine& line);
    void ChangeUsername(ConnectionId from, const net::MessageLine& line);
    void RegisterEmail(ConnectionId from, const net::MessageLine& line);
    void AddPhoneNumber(ConnectionId from, const net::MessageLine& line);
    void AddPhoneNumber2(ConnectionId from, const net::MessageLine& line);
    void GetPrivacyPolicy(ConnectionId from, const net::MessageLine& line);
    // The account when the password is right and neither it nor the connection has failed too often;
    // a wrong password counts against both.
    std::optional<Account> Checked(ConnectionId from, std::optional<int32_t> account,
                                   const std::function<std::optional<Account>()>& check);
    // A code for `key`, written to the log instead of being sent to `to`.
    void SendCode(const std::string& key, std::string_view to);
    // The code typed for `key`; a wrong one counts against the connection.
    bool CodeRight(ConnectionId from, const std::string& key, std::string_view code);
    // A refused request only ends the client's waiting.
    void Refuse(ConnectionId from, std::string_view why);
    std::string NewGuestName();
    void SendBalances(ConnectionId to, const Account& account);
    void SendItemList(ConnectionId to, int32_t userId);
    int32_t WornSkin(int32_t userId);

    LineSender& m_sender;
    AccountStore& m_accounts;
    MatchDirectory& m_matches;
    boost::asio::any_io_executor m_executor;
    const MenuSettings m_settings;
    ServerLog& m_log;
    TextCodes m_codes;
    FailureLimit m_failures;
    PlayFlow m_playFlow;
    PartyRooms m_rooms;

    mutable std::mutex m_mutex; // guards the one below
    std::map<ConnectionId, int32_t> m_users;
    WaitingRoom m_room;
};

} // namespace morvik::devserver
