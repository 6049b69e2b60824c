#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"

#include "devserver/ListLine.h"
#include "net/MessageLine.h"

#include <algorithm>
#include <numeric>

namespace morvik::devserver {

namespace {

using std::to_string;

// What every player is told at the end: level, experience, total experience, role score.
constexpr std::array<std::string_view, 4> kEndData = {"3", "40", "300", "15"};

} // namespace

Match::Match(std::string gameId, const MatchScript& script, boost::asio::any_io_executor executor,
             LineSender& sender, AccountStore* accounts, uint32_t seed)
    : m_gameId(std::move(gameId)), m_script(script), m_sender(sender), m_accounts(accounts), m_random(seed),
      m_timer(executor) {
    std::array<CastRole, MatchCast::kSeats> roles = MatchCast::kRoles;
    std::shuffle(roles.begin(), roles.end(), m_random);
    std::uniform_int_distribution<int32_t> look(0, MatchCast::kLooks - 1);
    std::uniform_int_distribution<int32_t> animation(0, MatchCast::kAnimations - 1);
    for (size_t i = 0; i < m_seats.size(); ++i)
        m_seats[i] = Seat{static_cast<int32_t>(i + 1),
                          std::string(MatchCast::kBotNames[i]),
                          look(m_random),
                          look(m_random),
                          animation(m_random),
                          look(m_random),
                          roles[i]};
    m_map = std::uniform_int_distribution<int32_t>(0, MatchCast::kMaps - 1)(m_random);
}

Match::~Match() {
    m_timer.cancel();
}

bool Match::Join(int32_t userId, const std::string& name, ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    std::vector<size_t> free;
    for (size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].userId == 0)
            free.push_back(i);
    if (free.empty())
        return false;
    const size_t seatIndex = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(m_random)];
    Seat& seat = m_seats[seatIndex];
    seat.userId = userId;
    seat.name = name;
    Human& human = m_humans.emplace_back(Human{userId, seatIndex, {}, connection});

    m_sender.Send(connection, "Connected2Game");
    Deliver(human, InfoList());
    Deliver(human, net::Join("YourID", {to_string(seat.playerId)}));
    Deliver(human, net::Join("Role", {to_string(seat.role.id)}));
    // No overlay pictures: the map as built into the client.
    Deliver(human, net::Join("SelectedMap", {to_string(m_map), "{}"}));
    if (!m_started) {
        m_started = true;
        m_startedAt = std::chrono::steady_clock::now();
        Announce(0);
    }
    return true;
}

bool Match::Rejoin(int32_t userId, ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    Human* human = HumanOf(userId);
    if (!human)
        return false;
    human->connection = connection;
    m_sender.Send(connection, "Connected2Game");
    m_sender.Send(connection, net::Join("SendingStoredMsgs", {"1"}));
    for (const std::string& line : human->history)
        m_sender.Send(connection, line);
    m_sender.Send(connection, net::Join("SendingStoredMsgs", {"0"}));
    return true;
}

void Match::Detach(ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    for (Human& human : m_humans)
        if (human.connection == connection)
            human.connection.reset();
}

bool Match::Seats(int32_t userId) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_humans.begin(), m_humans.end(), [&](const Human& h) { return h.userId == userId; });
}

bool Match::Running() const {
    std::lock_guard lock(m_mutex);
    return m_started && !m_ended;
}

bool Match::Ended() const {
    std::lock_guard lock(m_mutex);
    return m_ended;
}

int32_t Match::SecondsLeft() const {
    std::lock_guard lock(m_mutex);
    if (!m_started || m_ended)
        return 0;
    const int64_t total = std::accumulate(
        m_script.steps.begin(), m_script.steps.end(), int64_t{0},
        [](int64_t sum, const PhaseStep& step) { return sum + step.changingSeconds + step.seconds; });
    const auto second = std::max(m_script.secondLength, std::chrono::milliseconds(1));
    const int64_t elapsed = (std::chrono::steady_clock::now() - m_startedAt) / second;
    return static_cast<int32_t>(std::clamp<int64_t>(total - elapsed, 1, INT32_MAX));
}

void Match::Deliver(Human& human, std::string line) {
    if (human.connection)
        m_sender.Send(*human.connection, line);
    human.history.push_back(std::move(line));
}

void Match::Broadcast(const std::string& line) {
    for (Human& human : m_humans)
        Deliver(human, line);
}

void Match::Announce(size_t step) {
    if (step >= m_script.steps.size()) {
        if (!m_endSent)
            SendEnd();
        // The end panel has had the end phase's time: the players go back to the menu.
        Broadcast("ExitGame");
        m_ended = true;
        return;
    }
    const PhaseStep& phase = m_script.steps[step];
    Broadcast(net::Join("PhaseChanging", {to_string(phase.phase), to_string(phase.changingSeconds)}));
    After(phase.changingSeconds, &Match::Begin, step);
}

void Match::Begin(size_t step) {
    const PhaseStep& phase = m_script.steps[step];
    Broadcast(net::Join("PhaseChanged", {to_string(phase.phase), to_string(phase.seconds)}));
    if (phase.phase == MatchScript::kEndPhase && !m_endSent)
        SendEnd();
    After(phase.seconds, &Match::Announce, step + 1);
}

void Match::After(int32_t seconds, void (Match::*next)(size_t), size_t step) {
    m_timer.expires_after(m_script.secondLength * std::max(seconds, 0));
    m_timer.async_wait([this, next, step](const boost::system::error_code& ec) {
        // A cancelled wait comes back only while the match is being destroyed: touch nothing.
        if (ec)
            return;
        std::lock_guard lock(m_mutex);
        (this->*next)(step);
    });
}

void Match::SendEnd() {
    m_endSent = true;
    Broadcast(
        net::Join("GameFinished", {std::string(MatchCast::kWinner), std::string(MatchCast::kWinnerColour)}));
    std::vector<ListLine::Record> records;
    for (const Seat& seat : m_seats)
        records.push_back({to_string(seat.playerId), seat.name, seat.name, to_string(seat.role.id), "0",
                           to_string(seat.userId), "0",
                           seat.role.team == MatchCast::kWinningTeam ? "1" : "0"});
    Broadcast(ListLine::Make("LastInfo", records));
    for (Human& human : m_humans) {
        // The server owns balances: the reward is credited before it is announced; the client only shows it.
        if (m_accounts)
            (void)m_accounts->Credit(human.userId, MatchCast::kBonusCoins, 0);
        Deliver(human,
                net::Join("Bonus", {to_string(MatchCast::kBonusTrophies), to_string(MatchCast::kBonusCoins),
                                    to_string(MatchCast::kBonusEnergy)}));
        Deliver(human, net::Join("EndData", {std::string(kEndData[0]), std::string(kEndData[1]),
                                             std::string(kEndData[2]), std::string(kEndData[3])}));
    }
}

Match::Human* Match::HumanOf(int32_t userId) {
    const auto found =
        std::find_if(m_humans.begin(), m_humans.end(), [&](const Human& h) { return h.userId == userId; });
    return found == m_humans.end() ? nullptr : &*found;
}

std::string Match::InfoList() const {
    std::vector<ListLine::Record> records;
    for (const Seat& seat : m_seats)
        records.push_back({to_string(seat.playerId), seat.name, to_string(seat.character),
                           to_string(seat.house), to_string(seat.animation), to_string(seat.tomb)});
    return ListLine::Make("InfoList", records);
}

} // namespace morvik::devserver
