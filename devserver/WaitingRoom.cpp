/*
 * Gathers searching players and a few bots into one shared room, then sends the humans to a single
 * match when the timer fires, the votes suffice or no wait is set. Calls that change the room edit
 * it under m_mutex, collect replies in a local Outbox and send them through Flush after unlocking.
 * The ways to finish meet in Complete, which detaches the room so that the next search opens a new
 * one. Bots are members with connection 0, so code that sends lines or counts votes must skip
 * them.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/WaitingRoom.h"

#include "devserver/ListLine.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace morvik::devserver {

namespace {

using std::to_string;

constexpr std::array<std::string_view, 4> kBotNames = {"آرش", "نگار", "سهراب", "مهسا"};
constexpr int32_t kFirstBotId = 1'000'000;
constexpr std::string_view kDefaultLogo = "85";
constexpr std::string_view kNoMedals = "[]";
constexpr std::string_view kFindingText = "در حال پیدا کردن بازیکن";
constexpr std::string_view kVoteText = "شروع زودتر";
// Where newcomers stand: inside the playground, with room above each avatar for its name.
constexpr int32_t kSideMargin = 60;
constexpr int32_t kFootMargin = 50;
constexpr int32_t kNameRoom = 120;

// The k-th member's spot, spread over the playground so that avatars and their names do not pile up.
std::pair<int32_t, int32_t> Spot(size_t k, const WaitingRoomSettings& settings) {
    // With the default 680 by 380, across is 560 and up is 210: member 0 stands at (60, 50),
    // member 1 at (271, 187), and member 3 wraps round to (133, 251). The max with 1 avoids a
    // remainder by zero in a tiny playground.
    const auto index = static_cast<int32_t>(k);
    const int32_t across = std::max(1, settings.width - 2 * kSideMargin);
    const int32_t up = std::max(1, settings.height - kFootMargin - kNameRoom);
    return {kSideMargin + index * 211 % across, kFootMargin + index * 137 % up};
}

// Clamps while still 64 bits wide, so a parsed 5000000000 with a high of 680 gives 680 instead of
// wrapping when narrowed. low must not exceed high, as std::clamp requires.
int32_t ClampedInt(std::string_view text, int32_t low, int32_t high) {
    const int64_t value = net::ParseInt64(text);
    return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

} // namespace

// Held by shared_ptr so that a timer callback can find out through a weak_ptr whether its room
// still exists. done marks a completed room, which makes a second trigger harmless.
struct WaitingRoom::Room {
    std::vector<Member> members;
    std::unique_ptr<boost::asio::steady_timer> timer;
    bool done = false;

    size_t Humans() const {
        return static_cast<size_t>(
            std::count_if(members.begin(), members.end(), [](auto& m) { return !m.bot; }));
    }
    size_t Votes() const {
        return static_cast<size_t>(
            std::count_if(members.begin(), members.end(), [](auto& m) { return !m.bot && m.voted; }));
    }
    // More than half the humans.
    size_t Needed() const { return Humans() / 2 + 1; }
};

WaitingRoom::WaitingRoom(LineSender& sender, MatchDirectory& matches, boost::asio::any_io_executor executor,
                         WaitingRoomSettings settings, ServerLog& log, FoundHandler found)
    : m_sender(sender), m_matches(matches), m_executor(std::move(executor)), m_settings(std::move(settings)),
      m_log(log), m_found(std::move(found)) {}

WaitingRoom::~WaitingRoom() = default;

WaitingRoom::Room& WaitingRoom::OpenRoom(Outbox&) {
    if (m_room)
        return *m_room;
    m_room = std::make_shared<Room>();
    // Bots go in first and take spots 0 to 2. m_nextBot runs on across rooms: the first room gets
    // ids 1000000 to 1000002, the next starts at 1000003 with the fourth name.
    for (size_t i = 0; i < kBots; ++i) {
        const int32_t n = m_nextBot++;
        Member bot;
        bot.seeker = {0, kFirstBotId + n, std::string(kBotNames[static_cast<size_t>(n) % kBotNames.size()])};
        bot.bot = true;
        std::tie(bot.x, bot.y) = Spot(m_room->members.size(), m_settings);
        m_room->members.push_back(std::move(bot));
    }
    // The wait runs from the moment the room opens; later joins do not extend it. With no wait
    // there is no timer, and Join completes the room itself.
    if (m_settings.wait.count() > 0) {
        m_room->timer = std::make_unique<boost::asio::steady_timer>(m_executor, m_settings.wait);
        // The room owns the timer, so a shared_ptr here would make the room keep itself alive. An
        // expiry already queued when the room is dropped finds nothing to lock and does nothing.
        m_room->timer->async_wait(
            [this, room = std::weak_ptr<Room>(m_room)](const boost::system::error_code& ec) {
                // Cancelled: the room completed early and its timer went with it.
                if (ec)
                    return;
                if (auto live = room.lock())
                    OnTimer(live);
            });
    }
    return *m_room;
}

void WaitingRoom::Join(const std::vector<Seeker>& seekers) {
    Outbox out;
    {
        std::lock_guard lock(m_mutex);
        Room& room = OpenRoom(out);
        for (const Seeker& seeker : seekers) {
            // The limit of 12 includes the 3 bots, which leaves places for 9 humans.
            if (room.members.size() >= kMaxPlayers) {
                m_log.Write("menu: waiting room full; user " + to_string(seeker.userId) +
                            " gets a room of their own");
                break;
            }
            Member member;
            member.seeker = seeker;
            std::tie(member.x, member.y) = Spot(room.members.size(), m_settings);
            room.members.push_back(std::move(member));
            out.lines.emplace_back(seeker.connection, "finding");
            out.lines.emplace_back(seeker.connection, net::Join("FindingText", {std::string(kFindingText)}));
            // The search answers the play request: the client's waiting indicator ends here.
            out.lines.emplace_back(seeker.connection, "HideWaiting");
        }
        SendRoster(room, out);
        SendVotes(room, out);
        // Complete resets m_room and may free the room, so the room reference must not be used
        // after this.
        if (m_settings.wait.count() <= 0)
            Complete(m_room, out);
    }
    Flush(out);
}

void WaitingRoom::Leave(ConnectionId connection) {
    Outbox out;
    {
        std::lock_guard lock(m_mutex);
        if (!m_room)
            return;
        auto& members = m_room->members;
        const auto removed = std::erase_if(
            members, [&](const Member& m) { return !m.bot && m.seeker.connection == connection; });
        if (removed == 0)
            return;
        // Bots alone do not keep a room open. Dropping it destroys the timer and so cancels the
        // wait; the next search gets a new room with a full wait.
        if (m_room->Humans() == 0) {
            m_room.reset();
            return;
        }
        SendRoster(*m_room, out);
        SendVotes(*m_room, out);
    }
    Flush(out);
}

// The result points into the members vector, so it holds only under the lock and until members are
// added or removed. Null means the connection is not waiting here.
WaitingRoom::Member* WaitingRoom::MemberOf(ConnectionId connection) {
    if (!m_room)
        return nullptr;
    for (auto& member : m_room->members)
        if (!member.bot && member.seeker.connection == connection)
            return &member;
    return nullptr;
}

void WaitingRoom::Walk(ConnectionId from, const net::MessageLine& line) {
    Outbox out;
    {
        std::lock_guard lock(m_mutex);
        Member* walker = MemberOf(from);
        if (!walker)
            return;
        // Kept inside the playground, whatever the client sent.
        walker->x = ClampedInt(line.Item(1), 0, m_settings.width);
        walker->y = ClampedInt(line.Item(2), 0, m_settings.height);
        const std::string relay = net::Join(
            "LobbyCharWalk", {to_string(walker->seeker.userId), to_string(walker->x), to_string(walker->y)});
        // The walker gets no echo, while a chat line goes back to its speaker too.
        for (const auto& member : m_room->members)
            if (!member.bot && member.seeker.connection != from)
                out.lines.emplace_back(member.seeker.connection, relay);
    }
    Flush(out);
}

void WaitingRoom::Chat(ConnectionId from, const net::MessageLine& line) {
    const std::string text = net::TT(line.Item(1));
    if (text.empty())
        return;
    Outbox out;
    {
        std::lock_guard lock(m_mutex);
        const Member* speaker = MemberOf(from);
        if (!speaker)
            return;
        const std::string relay = net::Join("LobbyNewChat", {speaker->seeker.name + ": " + text});
        for (const auto& member : m_room->members)
            if (!member.bot)
                out.lines.emplace_back(member.seeker.connection, relay);
    }
    Flush(out);
}

void WaitingRoom::Vote(ConnectionId from, const net::MessageLine&) {
    Outbox out;
    {
        std::lock_guard lock(m_mutex);
        Member* voter = MemberOf(from);
        if (!voter)
            return;
        // A second vote from the same player takes the first one back.
        voter->voted = !voter->voted;
        SendVotes(*m_room, out);
        // Two humans need 2 votes, three need 2, four need 3; a lone human's vote is enough.
        // Complete may free the room, so voter must not be used afterwards.
        if (m_room->Votes() >= m_room->Needed())
            Complete(m_room, out);
    }
    Flush(out);
}

size_t WaitingRoom::Waiting() const {
    std::lock_guard lock(m_mutex);
    return m_room ? m_room->Humans() : 0;
}

// Bots appear in the list and the count but receive nothing: a lone human is told 4.
void WaitingRoom::SendRoster(const Room& room, Outbox& out) const {
    std::vector<ListLine::Record> records;
    for (const auto& m : room.members)
        records.push_back({std::string(kDefaultLogo), m.seeker.name, to_string(m.seeker.userId), "0",
                           to_string(m.seeker.skin), to_string(m.x), to_string(m.y), std::string(kNoMedals)});
    const std::string roster = ListLine::Make("LobbyUserList", records);
    const std::string count = net::Join("FoundUsersCount", {to_string(room.members.size())});
    for (const auto& m : room.members) {
        if (m.bot)
            continue;
        out.lines.emplace_back(m.seeker.connection, count);
        out.lines.emplace_back(m.seeker.connection, roster);
    }
}

void WaitingRoom::SendVotes(const Room& room, Outbox& out) const {
    // Brackets written the other way round, as in every stored text: the client draws them unmirrored.
    const std::string text =
        std::string(kVoteText) + " )" + to_string(room.Votes()) + "/" + to_string(room.Needed()) + "(";
    const std::string line = net::Join("StartVoteButtText", {text});
    for (const auto& m : room.members)
        if (!m.bot)
            out.lines.emplace_back(m.seeker.connection, line);
}

// room is taken by value because callers pass m_room itself, and resetting m_room below must not
// free the room while it is still read. The match directory and the log are called with m_mutex
// held, so neither may call back into this class.
void WaitingRoom::Complete(std::shared_ptr<Room> room, Outbox& out) {
    if (!room || room->done)
        return;
    room->done = true;
    // A late timer can bring a room that Leave has already dropped; a newer room in m_room must
    // then stay.
    if (m_room == room)
        m_room.reset();
    const auto first =
        std::find_if(room->members.begin(), room->members.end(), [](auto& m) { return !m.bot; });
    if (first == room->members.end())
        return;
    // One match for the whole room.
    const std::string gameId = m_matches.NewMatch(first->seeker.userId);
    const std::string line =
        net::Join("FindCompleted", {m_settings.gameHost, to_string(m_settings.gamePort), gameId});
    for (const auto& m : room->members)
        if (!m.bot) {
            out.lines.emplace_back(m.seeker.connection, line);
            out.found.push_back(m.seeker);
        }
    m_log.Write("menu: waiting room of " + to_string(room->Humans()) + " sent to match " + gameId);
    // The timer may be the one running this; it is let go with the room.
    if (room->timer)
        room->timer->cancel();
}

void WaitingRoom::OnTimer(const std::shared_ptr<Room>& room) {
    Outbox out;
    {
        std::lock_guard lock(m_mutex);
        Complete(room, out);
    }
    Flush(out);
}

// Must run without m_mutex, which is not recursive, so that the sender or the found handler can
// call back into this class. All lines go out, in the order collected, before the first found
// call.
void WaitingRoom::Flush(Outbox& out) {
    for (const auto& [to, line] : out.lines)
        m_sender.Send(to, line);
    if (m_found)
        for (const Seeker& seeker : out.found)
            m_found(seeker);
}

} // namespace morvik::devserver
