/*
 * Keeps party rooms, pending invitations and the names of logged-in connections in memory, and
 * turns requests into message lines. Methods that change a room take m_mutex, alter the maps and
 * collect the resulting lines, then release the lock before Flush sends them. The mutex is not
 * recursive, so the helpers that run under it (RoomOf, RoomInfo, LeaveLocked) must not lock it
 * themselves. A connection sits in at most one room, which is why MakeRoom and Accept go through
 * LeaveLocked before they place it.
 */
#include "devserver/PartyRooms.h"

#include "devserver/ListLine.h"
#include "net/MessageLine.h"

#include <algorithm>
#include <charconv>

namespace morvik::devserver {

using net::Join;
using std::to_string;

namespace {

// Every account here wears the first avatar of the served item list and none is a VIP.
constexpr std::string_view kAvatar = "L3";
constexpr std::string_view kHostState = "1";
constexpr std::string_view kReadyState = "0";
constexpr std::string_view kOnline = "1";

} // namespace

PartyRooms::PartyRooms(LineSender& sender) : m_sender(sender) {}

void PartyRooms::LoggedIn(ConnectionId connection, int32_t user, std::string name) {
    std::lock_guard lock(m_mutex);
    m_names[connection] = std::move(name);
    m_users[connection] = user;
}

void PartyRooms::Closed(ConnectionId connection) {
    Lines out;
    {
        std::lock_guard lock(m_mutex);
        LeaveLocked(connection, out);
        m_names.erase(connection);
        m_users.erase(connection);
        // Invitations this connection sent stay listed: each holds its own copy of the sender's
        // name, and Accept checks that the room still exists.
        std::erase_if(m_invitations, [&](const Invitation& i) { return i.to == connection; });
    }
    Flush(out);
}

std::optional<int32_t> PartyRooms::RoomOf(ConnectionId connection) const {
    for (const auto& [id, room] : m_rooms)
        if (std::find(room.members.begin(), room.members.end(), connection) != room.members.end())
            return id;
    return std::nullopt;
}

void PartyRooms::RoomInfo(int32_t id, Lines& out) const {
    // at() throws for an unknown id, so callers must pass a room that is in the map.
    const Room& room = m_rooms.at(id);
    std::vector<ListLine::Record> records;
    for (size_t i = 0; i < room.members.size(); ++i) {
        const auto name = m_names.find(room.members[i]);
        records.push_back({name == m_names.end() ? std::string() : name->second, std::string(kAvatar),
                           std::string(i == 0 ? kHostState : kReadyState), "0"});
    }
    const std::string line = ListLine::Make("RoomInfo", records);
    for (ConnectionId member : room.members)
        out.lines.emplace_back(member, line);
}

void PartyRooms::Flush(const Lines& out) {
    for (const auto& [to, line] : out.lines)
        m_sender.Send(to, line);
}

void PartyRooms::MakeRoom(ConnectionId from) {
    Lines out;
    {
        std::lock_guard lock(m_mutex);
        if (!m_names.contains(from))
            return;
        LeaveLocked(from, out);
        // Ids count up from 1 and are not reused when a room goes, so an old invitation can't lead
        // into a newer room.
        const int32_t id = m_nextRoom++;
        m_rooms[id] = Room{{from}, ""};
        RoomInfo(id, out);
        out.lines.emplace_back(from, "YoureHost");
    }
    Flush(out);
}

void PartyRooms::Invite(ConnectionId from, std::string_view name) {
    Lines out;
    {
        std::lock_guard lock(m_mutex);
        const auto room = RoomOf(from);
        const auto to =
            std::find_if(m_names.begin(), m_names.end(), [&](const auto& n) { return n.second == name; });
        // A missing room, an unknown name or the inviter's own name adds no invitation; the
        // inviter gets HideWaiting either way.
        if (room && to != m_names.end() && to->first != from) {
            m_invitations.push_back({m_nextInvitation++, *room, to->first, m_names[from]});
            out.lines.emplace_back(to->first, "Notify");
        }
        out.lines.emplace_back(from, "HideWaiting");
    }
    Flush(out);
}

void PartyRooms::Notifications(ConnectionId from) {
    std::vector<ListLine::Record> records;
    {
        std::lock_guard lock(m_mutex);
        for (const Invitation& i : m_invitations)
            if (i.to == from)
                records.push_back({to_string(i.id), to_string(kLobbyInvitation), i.from});
    }
    // An empty list is still sent, as the command with one empty field. Listing leaves the
    // invitations in place; Accept and Closed remove them.
    m_sender.Send(from,
                  records.empty() ? Join("Notifications", {""}) : ListLine::Make("Notifications", records));
    m_sender.Send(from, "HideWaiting");
}

void PartyRooms::Accept(ConnectionId from, std::string_view requestID) {
    int32_t id = 0;
    // Text that isn't a number, or one too big for int32_t, leaves id at 0, which matches no
    // invitation because ids start at 1. Parsing stops at the first non-digit, so "7x" is read as
    // 7.
    std::from_chars(requestID.data(), requestID.data() + requestID.size(), id);
    Lines out;
    {
        std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_invitations.begin(), m_invitations.end(),
                                        [&](const Invitation& i) { return i.id == id && i.to == from; });
        if (found == m_invitations.end())
            return;
        // Copied out before the erase, which invalidates found. The invitation is used up even
        // when its room is gone.
        const int32_t room = found->room;
        m_invitations.erase(found);
        if (!m_rooms.contains(room))
            return;
        LeaveLocked(from, out);
        // Joining at the back keeps the host in front. The mode then goes to the newcomer alone,
        // since the other members have been told it already.
        m_rooms[room].members.push_back(from);
        RoomInfo(room, out);
        if (!m_rooms[room].mode.empty())
            out.lines.emplace_back(from, Join("RoomGameModes", {m_rooms[room].mode}));
    }
    Flush(out);
}

void PartyRooms::SetMode(ConnectionId from, std::string_view mode) {
    Lines out;
    {
        std::lock_guard lock(m_mutex);
        const auto room = RoomOf(from);
        // Only the host picks the mode.
        if (!room || m_rooms[*room].members.front() != from)
            return;
        m_rooms[*room].mode = std::string(mode);
        for (ConnectionId member : m_rooms[*room].members)
            out.lines.emplace_back(member, Join("RoomGameModes", {std::string(mode)}));
    }
    Flush(out);
}

void PartyRooms::Leave(ConnectionId from) {
    Lines out;
    {
        std::lock_guard lock(m_mutex);
        LeaveLocked(from, out);
    }
    Flush(out);
}

void PartyRooms::Friends(ConnectionId from) {
    std::vector<ListLine::Record> records;
    {
        std::lock_guard lock(m_mutex);
        if (!m_names.contains(from))
            return;
        // LoggedIn fills and Closed erases m_names and m_users together, so the operator[] lookup
        // below finds an entry and adds none.
        for (const auto& [connection, name] : m_names)
            if (connection != from)
                records.push_back(
                    {name, std::string(kAvatar), std::string(kOnline), to_string(m_users[connection]), "0"});
    }
    m_sender.Send(from, records.empty() ? Join("Friends", {""}) : ListLine::Make("Friends", records));
    m_sender.Send(from, "HideWaiting");
}

void PartyRooms::LeaveLocked(ConnectionId connection, Lines& out) {
    const auto id = RoomOf(connection);
    if (!id)
        return;
    Room& room = m_rooms[*id];
    // Read before the erase, while the leaver can still be in front. With members {4, 7, 9}, 4
    // leaving gives {7, 9}: both get the new list and 7 alone gets YoureHost. The leaver gets no
    // line from here.
    const bool wasHost = room.members.front() == connection;
    std::erase(room.members, connection);
    if (room.members.empty()) {
        // The room goes with its last member. The reference room dangles after this, so nothing
        // may touch it.
        m_rooms.erase(*id);
        return;
    }
    RoomInfo(*id, out);
    if (wasHost)
        out.lines.emplace_back(room.members.front(), "YoureHost");
}

std::vector<ConnectionId> PartyRooms::MemberConnections(ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    const auto id = RoomOf(connection);
    return id ? m_rooms[*id].members : std::vector<ConnectionId>{};
}

std::vector<std::string> PartyRooms::MembersOf(ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    if (const auto id = RoomOf(connection))
        for (ConnectionId member : m_rooms[*id].members)
            names.push_back(m_names[member]);
    return names;
}

} // namespace morvik::devserver
