/*
 * Runs the seats of one match: all begin as bots, and users take them over one by one. Join deals
 * a user a seat and, once enough are in, Start enters the first phase; later commands come through
 * Act, which finds their method in kCommands. Deliver both sends a line and records it in the
 * user's history, which Rejoin replays to a new connection. The entry points lock m_mutex, while
 * helpers such as Deliver, HumanOf and InfoList take no lock and count on their caller holding it.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"

#include "devserver/ListLine.h"
#include "devserver/match/Bot.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using std::to_string;

// One name per seat, by seat index; a user who takes the seat replaces the name with their own.
constexpr std::array<std::string_view, MatchSettings::kSeats> kBotNames = {
    "آرش", "بهار", "کاوه", "نگار", "سهراب", "مهتاب", "بابک", "شیرین", "رستم", "پریسا", "داریوش", "ترانه",
};
constexpr int32_t kMaps = 11; // map ids 0 to 10 (11 needs overlay pictures)
// Characters, houses and tombs 0 and 1: the looks both the content catalogue and every client's built-in
// catalogue hold.
constexpr int32_t kLooks = 2;
constexpr int32_t kAnimations = 4; // idle animations numbered 0 to 3

} // namespace

// The array size must equal the number of rows: spare entries would have an empty name and a null
// action. Commands that are handled alike share one method.
const std::array<Match::Command, 23> Match::kCommands = {{
    {"SetName", &Match::SetName},
    {"SetNightTarget", &Match::SetNightTarget},
    {"SetSecondNightTarget", &Match::SetSecondNightTarget},
    {"SetDayTarget", &Match::SetDayTarget},
    {"SetGuessedRoleID", &Match::SetGuessedRoleID},
    {"Vote", &Match::Vote},
    {"Judge", &Match::Judge},
    {"RevealMayor", &Match::RevealMayor},
    {"SetLastWill", &Match::SetLastWill},
    {"SetDeathNote", &Match::SetDeathNote},
    {"StartWithBots", &Match::StartWithBots},
    {"Msg", &Match::Msg},
    {"Whisper", &Match::Whisper},
    {"Voice", &Match::Voice},
    {"SetUserID", &Match::Accepted},
    {"DCME", &Match::Accepted},
    {"ClientErrorReport", &Match::Accepted},
    {"Report", &Match::LogReport},
    {"ReportWithID", &Match::LogReport},
    {"ReportByClientID", &Match::LogReport},
    {"ReportMsg", &Match::LogReport},
    {"GetProfileInfoJson", &Match::ProfileById},
    {"GetProfileInfo", &Match::ProfileByName},
}};

Match::Match(std::string gameId, const MatchSettings& settings, boost::asio::any_io_executor executor,
             LineSender& sender, AccountStore* accounts, ServerLog& log, uint32_t seed,
             std::shared_ptr<const std::string> botVoice)
    : m_gameId(std::move(gameId)), m_settings(settings), m_sender(sender), m_accounts(accounts), m_log(log),
      m_botVoice(std::move(botVoice)), m_random(seed), m_clock(executor, settings.secondLength) {
    // All draws come from m_random in a fixed order, so one seed gives the same roles, looks and
    // map. Adding or moving a draw changes what a given seed deals.
    std::vector<int32_t> roles(RoleRules::Deal().begin(), RoleRules::Deal().end());
    std::shuffle(roles.begin(), roles.end(), m_random);
    std::uniform_int_distribution<int32_t> look(0, kLooks - 1);
    std::uniform_int_distribution<int32_t> animation(0, kAnimations - 1);
    for (size_t i = 0; i < m_seats.size(); ++i) {
        Seat& seat = m_seats[i];
        // Player ids start at 1, so seat 0 is player 1; SeatOf does the reverse.
        seat.playerId = static_cast<int32_t>(i + 1);
        seat.name = std::string(kBotNames[i]);
        seat.character = look(m_random);
        seat.house = look(m_random);
        seat.animation = animation(m_random);
        seat.tomb = look(m_random);
        // The modulo starts the roles over if there are fewer of them than seats. Join reads
        // seat.role without a null check, so each dealt id must be one that Find knows.
        seat.role = RoleRules::Find(roles[i % roles.size()]);
    }
    m_map = std::uniform_int_distribution<int32_t>(0, kMaps - 1)(m_random);
}

Match::~Match() = default;

// A user can also join a running match, taking over a living bot's seat and role. Returns false,
// with nothing sent, if no such seat is left or the match has ended. A userId of 0 marks a bot, so
// no user may have it.
bool Match::Join(int32_t userId, const std::string& name, ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    std::vector<size_t> free;
    for (size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].userId == 0 && m_seats[i].alive)
            free.push_back(i);
    if (free.empty() || m_ended)
        return false;
    // The draw picks from the free list, not from all seats: with seats 2, 5 and 9 free, a draw of
    // 1 gives seat 5.
    const size_t seatIndex = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(m_random)];
    Seat& seat = m_seats[seatIndex];
    seat.userId = userId;
    seat.name = name;
    Human& human = m_humans.emplace_back(Human{userId, seatIndex, {}, connection});

    // Sent directly to stay out of the history, because Rejoin sends this line itself before the
    // replay.
    m_sender.Send(connection, "Connected2Game");
    // Those who joined earlier and wait for the start learn the new name.
    if (!m_started)
        for (Human& other : m_humans)
            if (other.userId != userId)
                Deliver(other, InfoList());
    // The loop above skipped the newcomer, who gets the list here whether or not the match has
    // started.
    Deliver(human, InfoList());
    Deliver(human, net::Join("YourID", {to_string(seat.playerId)}));
    Deliver(human, net::Join("Role", {to_string(seat.role->id)}));
    if (seat.role->deathNote)
        Deliver(human, "HasDeathnote");
    // No overlay pictures: the map as built into the client.
    Deliver(human, net::Join("SelectedMap", {to_string(m_map), "{}"}));
    SendVoiceParameters(human);
    Deliver(human, net::Join("CurrentBooster", {"1"}));
    if (seat.role->team == Team::Mafia) {
        std::vector<ListLine::Record> mafia;
        // Dead members and the user's own seat are listed too.
        for (const Seat& other : m_seats)
            if (other.role->team == Team::Mafia)
                mafia.push_back({to_string(other.playerId), to_string(other.role->id)});
        Deliver(human, ListLine::Make("MafList", mafia));
    }
    if (!m_started) {
        // With seats at 3, the first two users get the bot button and the third starts the match.
        // A setting of 0 or less counts as 1. Starting comes last, so the user has the seat and
        // role lines before anything the first phase sends.
        if (static_cast<int32_t>(m_humans.size()) >= std::max(m_settings.seats, 1))
            Start();
        else
            Deliver(human, "ShowAddBotButt");
    }
    return true;
}

void Match::Start() {
    m_started = true;
    Enter(Phase::kName);
}

bool Match::Rejoin(int32_t userId, ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    Human* human = HumanOf(userId);
    if (!human)
        return false;
    // The old connection is simply replaced, so a later Detach for it matches nobody and leaves
    // the new one in place.
    human->connection = connection;
    m_sender.Send(connection, "Connected2Game");
    // These markers and the replayed lines bypass Deliver, which would append to the history while
    // the loop walks it.
    m_sender.Send(connection, net::Join("SendingStoredMsgs", {"1"}));
    for (const std::string& line : human->history)
        m_sender.Send(connection, line);
    m_sender.Send(connection, net::Join("SendingStoredMsgs", {"0"}));
    return true;
}

// The user keeps the seat, and Deliver goes on recording lines for a later Rejoin.
void Match::Detach(ConnectionId connection) {
    std::lock_guard lock(m_mutex);
    for (Human& human : m_humans)
        if (human.connection == connection)
            human.connection.reset();
}

// The text returned for an unseated user or an unknown command is the reason for refusal;
// otherwise the result is the action's own.
std::string Match::Act(int32_t userId, const net::MessageLine& line) {
    std::lock_guard lock(m_mutex);
    Human* human = HumanOf(userId);
    if (!human)
        return "not seated";
    const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                       [&](const Command& c) { return c.name == line.command(); });
    if (command == kCommands.end())
        return "unknown command";
    // The action runs with m_mutex held and gets the sender's own seat, looked up from the user id
    // and not from the line.
    return (this->*command->action)(m_seats[human->seat], line);
}

bool Match::Seats(int32_t userId) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_humans.begin(), m_humans.end(), [&](const Human& h) { return h.userId == userId; });
}

bool Match::Running() const {
    std::lock_guard lock(m_mutex);
    return m_started && !m_ended;
}

bool Match::Decided() const {
    std::lock_guard lock(m_mutex);
    return m_result.has_value();
}

bool Match::Ended() const {
    std::lock_guard lock(m_mutex);
    return m_ended;
}

// Returns 0 when the match is not running and at least 1 when it is, so the two can be told apart.
int32_t Match::SecondsLeft() const {
    std::lock_guard lock(m_mutex);
    if (!m_started || m_ended)
        return 0;
    int32_t day = 0;
    // The name, role and end phases are left out of the daily sum. With daily phases of 30 and 40
    // seconds and 5 for each change, a day is 80; two days left, 12 seconds to the phase end and
    // an end phase of 20 give 12 + 160 + 20 = 192.
    for (const PhaseLength& length : m_settings.lengths)
        day += length.phase == Phase::kName || length.phase == Phase::kRole || length.phase == Phase::kEnd
                   ? 0
                   : length.seconds + m_settings.changingSeconds;
    const int32_t days = std::max(m_settings.maxDays - m_day, 0);
    return std::max(1, m_clock.SecondsToPhaseEnd() + days * day + m_settings.SecondsOf(Phase::kEnd));
}

void Match::Deliver(Human& human, std::string line) {
    if (human.connection)
        m_sender.Send(*human.connection, line);
    // Recorded even with no connection, so a user who is away misses nothing on rejoining. The
    // move must follow the send, which still reads the line.
    human.history.push_back(std::move(line));
}

void Match::Broadcast(const std::string& line) {
    for (Human& human : m_humans)
        Deliver(human, line);
}

void Match::SendTo(size_t seat, const std::string& line) {
    // A bot's seat has no Human, so the line goes nowhere.
    if (Human* human = HumanAt(seat))
        Deliver(*human, line);
}

void Match::SendWhere(const std::string& line, const std::function<bool(size_t seat)>& hears) {
    // The predicate is asked about users' seats only, and gets the seat index, not the player id.
    for (Human& human : m_humans)
        if (hears(human.seat))
            Deliver(human, line);
}

Match::Human* Match::HumanOf(int32_t userId) {
    const auto found =
        std::find_if(m_humans.begin(), m_humans.end(), [&](const Human& h) { return h.userId == userId; });
    return found == m_humans.end() ? nullptr : &*found;
}

Match::Human* Match::HumanAt(size_t seat) {
    const auto found =
        std::find_if(m_humans.begin(), m_humans.end(), [&](const Human& h) { return h.seat == seat; });
    return found == m_humans.end() ? nullptr : &*found;
}

std::optional<size_t> Match::SeatOf(int32_t playerId) const {
    // The test for ids below 1 comes before the cast, which would turn a negative id into a huge
    // number. A dead player's id is still accepted.
    if (playerId < 1 || static_cast<size_t>(playerId) > m_seats.size())
        return std::nullopt;
    return static_cast<size_t>(playerId - 1);
}

std::string Match::ChecksLine(std::string_view command, std::optional<size_t> chosen) const {
    std::vector<ListLine::Record> checks;
    // With seat 2 chosen, player 3 gets "1" and the others "0"; with nothing chosen, all get "0".
    for (size_t i = 0; i < m_seats.size(); ++i)
        checks.push_back({to_string(m_seats[i].playerId), chosen == i ? "1" : "0"});
    return ListLine::Make(command, checks);
}

std::string Match::InfoList() const {
    std::vector<ListLine::Record> records;
    for (const Seat& seat : m_seats)
        records.push_back({to_string(seat.playerId), seat.name, to_string(seat.character),
                           to_string(seat.house), to_string(seat.animation), to_string(seat.tomb)});
    return ListLine::Make("InfoList", records);
}

std::vector<BotView> Match::Views() const {
    std::vector<BotView> views;
    // The views are in seat order and include the dead, so an index into them is a seat index.
    for (const Seat& seat : m_seats)
        views.push_back({seat.role, seat.alive});
    return views;
}

std::vector<int32_t> Match::VoteWeights() const {
    std::vector<int32_t> weights;
    for (const Seat& seat : m_seats)
        weights.push_back(!seat.alive ? 0 : seat.revealedMayor ? RoleRules::kMayorVotes : 1);
    return weights;
}

} // namespace morvik::devserver
