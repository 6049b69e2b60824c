#pragma once
// The local menu server's party rooms: a player makes a room and hosts it, invites another connected
// account (who sees the invitation in the notification list and accepts it by its request id), picks the
// room's mode, which every guest is told, and leaves; the room's members get the member list after each
// change, and when the host leaves the next member hosts. The friend list is every other connected
// account, so any of them can be invited. Any thread; one lock.

#include "devserver/LineHandler.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::devserver {

class PartyRooms {
public:
    static constexpr int32_t kLobbyInvitation = 1;

    explicit PartyRooms(LineSender& sender);

    void LoggedIn(ConnectionId connection, int32_t user, std::string name);
    void Closed(ConnectionId connection);

    void MakeRoom(ConnectionId from);
    void Invite(ConnectionId from, std::string_view name);
    void Notifications(ConnectionId from);
    void Accept(ConnectionId from, std::string_view requestID);
    void SetMode(ConnectionId from, std::string_view mode);
    void Leave(ConnectionId from);
    // Every other connected account stands for a friend here, online (status 1), by name.
    void Friends(ConnectionId from);
    // The room's members' names, host first; empty when the connection is in no room.
    std::vector<std::string> MembersOf(ConnectionId connection);
    // The connections of the room's members; empty when the connection is in no room.
    std::vector<ConnectionId> MemberConnections(ConnectionId connection);

private:
    struct Room {
        std::vector<ConnectionId> members; // the host first
        std::string mode;
    };
    struct Invitation {
        int32_t id;
        int32_t room;
        ConnectionId to;
        std::string from;
    };
    struct Lines {
        std::vector<std::pair<ConnectionId, std::string>> lines;
    };

    // Under m_mutex.
    std::optional<int32_t> RoomOf(ConnectionId connection) const;
    void LeaveLocked(ConnectionId connection, Lines& out);
    void RoomInfo(int32_t room, Lines& out) const;
    void Flush(const Lines& out);

    LineSender& m_sender;
    std::mutex m_mutex;
    std::map<ConnectionId, std::string> m_names;
    std::map<ConnectionId, int32_t> m_users;
    std::map<int32_t, Room> m_rooms;
    std::vector<Invitation> m_invitations;
    int32_t m_nextRoom = 1;
    int32_t m_nextInvitation = 1;
};

} // namespace morvik::devserver
