#pragma once
// The local menu server's waiting room: searches that start while a room is open join it, so players
// searching at the same time wait together and land in the same match. The room shows its players and
// a few bots ("LobbyUserList"), relays walks ("LobbyCharWalk") and chat ("LobbyNewChat") to everyone in
// it, counts votes to start early ("StartVoteButtText"), and when the wait is over or enough humans
// voted sends every player "FindCompleted" with one game id.
//
// Joining takes several seekers at once, so a party room can enter one search together. Called on the
// io thread, whose executor also runs the room's timer.

#include "devserver/LineHandler.h"
#include "devserver/MatchDirectory.h"
#include "devserver/ServerLog.h"
#include "net/MessageLine.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morvik::devserver {

struct Seeker {
    ConnectionId connection = 0;
    int32_t userId = 0;
    std::string name;
    // The skin item number the player wears.
    int32_t skin = 0;
};

struct WaitingRoomSettings {
    std::string gameHost = "127.0.0.1";
    uint16_t gamePort = 0;
    // How long a room waits for more players; zero completes each search at once.
    std::chrono::milliseconds wait{0};
    // The playground's size in interface units: walks are kept inside it.
    int32_t width = 680;
    int32_t height = 380;
};

class WaitingRoom {
public:
    static constexpr size_t kMaxPlayers = 12;
    static constexpr size_t kBots = 3;

    // Called for each player sent to a match, after its "FindCompleted" and outside the room's lock.
    using FoundHandler = std::function<void(const Seeker&)>;

    WaitingRoom(LineSender& sender, MatchDirectory& matches, boost::asio::any_io_executor executor,
                WaitingRoomSettings settings, ServerLog& log, FoundHandler found = {});
    ~WaitingRoom();

    void Join(const std::vector<Seeker>& seekers);
    // The search is called off or the connection ended.
    void Leave(ConnectionId connection);
    void Walk(ConnectionId from, const net::MessageLine& line);
    void Chat(ConnectionId from, const net::MessageLine& line);
    void Vote(ConnectionId from, const net::MessageLine& line);

    // Test hook: connections waiting now.
    size_t Waiting() const;

private:
    struct Member {
        Seeker seeker;
        int32_t x = 0, y = 0;
        bool voted = false;
        bool bot = false;
    };
    struct Room;
    struct Outbox {
        std::vector<std::pair<ConnectionId, std::string>> lines;
        std::vector<Seeker> found;
    };

    // With m_mutex held; what to send goes to the outbox, sent once the lock is let go.
    Room& OpenRoom(Outbox& out);
    Member* MemberOf(ConnectionId connection);
    void SendRoster(const Room& room, Outbox& out) const;
    void SendVotes(const Room& room, Outbox& out) const;
    void Complete(std::shared_ptr<Room> room, Outbox& out);
    void Flush(Outbox& out);
    void OnTimer(const std::shared_ptr<Room>& room);

    LineSender& m_sender;
    MatchDirectory& m_matches;
    boost::asio::any_io_executor m_executor;
    const WaitingRoomSettings m_settings;
    ServerLog& m_log;

    mutable std::mutex m_mutex; // guards the room
    std::shared_ptr<Room> m_room;
    int32_t m_nextBot = 0;
    const FoundHandler m_found;
};

} // namespace morvik::devserver
