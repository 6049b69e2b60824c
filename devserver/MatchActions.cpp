/*
 * Carries out what a seated player asks for in the game itself: name, targets, guess, vote,
 * judgement, wills and reports. A handler returns an empty string when the command is taken,
 * otherwise the refusal as text, and where a command has conditions they are tested before any
 * game state changes. Targets arrive as player ids and become seat indices through TargetSeat.
 * CastNightTarget and CastVote test nothing themselves, so a caller must have checked phase, life
 * and target first.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"
#include "devserver/ServerLog.h"

#include "platform/Utf.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using std::to_string;

// Counted in UTF-16 units, not UTF-8 bytes: a Persian letter is one unit though two bytes, and
// most emoji are two units.
constexpr size_t kMaxNameLength = 16;  // text units
constexpr size_t kMaxWillLength = 400; // text units, for wills and death notes

// Defence, judgement and the last word do not count as day here, so in those phases neither a
// mayor's reveal nor a prisoner's choice is taken.
bool IsDay(int32_t phase) {
    return phase == Phase::kTalk || phase == Phase::kVoting;
}

} // namespace

// An item that is no number and an id that no seat holds both give nullopt, so callers refuse the
// two alike and never see the LineError.
std::optional<size_t> Match::TargetSeat(const net::MessageLine& line, size_t item) const {
    int32_t playerId = 0;
    try {
        playerId = line.Int(item);
    } catch (const net::LineError&) {
        return std::nullopt;
    }
    return SeatOf(playerId);
}

std::string Match::SetName(Seat& seat, const net::MessageLine& line) {
    if (m_phase != Phase::kName)
        return "names are chosen in the name phase only";
    const std::string name = net::TT(line.Item(1));
    const size_t length = platform::Utf16Length(name);
    const size_t self = IndexOf(seat);
    if (length == 0 || length > kMaxNameLength) {
        SendTo(self, net::Join("SetNameLog", {"نام باید بین ۱ تا ۱۶ حرف باشد."}));
        return "a name of " + to_string(length) + " text units";
    }
    // Bots' names count as taken too. The player's own seat is left out, so sending the present
    // name again succeeds.
    if (std::any_of(m_seats.begin(), m_seats.end(),
                    [&](const Seat& s) { return &s != &seat && s.name == name; })) {
        SendTo(self, net::Join("SetNameLog", {"این نام گرفته شده است."}));
        return "a name already taken";
    }
    seat.name = name;
    m_namesChanged = true;
    SendTo(self, net::Join("SetNameLog", {"نام شما: " + name}));
    return {};
}

// An empty choice equals no seat, so a first target is set: 4 gives 4, then 7 replaces it, and 7
// again leaves none. The line sent back shows the choice as it now stands.
void Match::CastNightTarget(size_t seat, size_t target) {
    Seat& s = m_seats[seat];
    // The same target again withdraws the choice.
    if (s.nightTarget == target)
        s.nightTarget.reset();
    else
        s.nightTarget = target;
    SendTo(seat, ChecksLine("Checks1", s.nightTarget));
}

std::string Match::SetNightTarget(Seat& seat, const net::MessageLine& line) {
    const size_t self = IndexOf(seat);
    const auto target = TargetSeat(line, 1);
    if (!target)
        return "a target that is not seated";
    if (m_phase != Phase::kNight)
        return "a night target out of the night";
    if (!ValidNightTarget(self, *target))
        return "a night target the role may not take";
    CastNightTarget(self, *target);
    return {};
}

// Refuses whatever it is sent; the seat test only decides which refusal is returned.
std::string Match::SetSecondNightTarget(Seat&, const net::MessageLine& line) {
    if (!TargetSeat(line, 1))
        return "a target that is not seated";
    return "no role of this match has a second target";
}

std::string Match::SetDayTarget(Seat& seat, const net::MessageLine& line) {
    const size_t self = IndexOf(seat);
    const auto target = TargetSeat(line, 1);
    if (!target)
        return "a target that is not seated";
    if (!IsDay(m_phase) || !seat.alive || seat.role->action != NightAction::Jail)
        return "a day target out of the day or by a role without one";
    if (*target == self || !m_seats[*target].alive)
        return "a prisoner who cannot be jailed";
    // Toggles like the night target: naming the chosen prisoner again frees them, naming another
    // replaces them. Target is known to hold a seat here, so two empty values cannot match.
    seat.dayTarget = seat.dayTarget == target ? std::nullopt : target;
    SendTo(self, ChecksLine("Checks2", seat.dayTarget));
    return {};
}

// Int is not guarded here, so an item that is no number leaves as a LineError instead of a refusal
// text. A later guess replaces the earlier one; there is no withdrawal.
std::string Match::SetGuessedRoleID(Seat& seat, const net::MessageLine& line) {
    const int32_t role = line.Int(1);
    if (m_phase != Phase::kNight || !seat.alive || seat.role->action != NightAction::Guess)
        return "a guess out of the night or by a role that does not guess";
    if (!RoleRules::Find(role))
        return "a guess of a role not in play";
    seat.guessedRole = role;
    return {};
}

// Everyone is told who voted for whom, with "-1" in place of the target when the vote was
// withdrawn, and then all the counts anew. The weights are handed over at each count and not
// stored with a vote, so a changed weight also applies to votes cast before it.
void Match::CastVote(size_t voter, size_t target) {
    const VoteCounter::Change change = m_votes.Vote(voter, target);
    Broadcast(net::Join("VoteMSG", {m_seats[voter].name,
                                    change == VoteCounter::Change::Withdrawn ? "-1" : m_seats[target].name}));
    std::vector<std::string> counts;
    for (const int32_t count : m_votes.Counts(VoteWeights()))
        counts.push_back(to_string(count));
    Broadcast(net::Join("VoteCount", counts));
}

std::string Match::Vote(Seat& seat, const net::MessageLine& line) {
    const size_t self = IndexOf(seat);
    const auto target = TargetSeat(line, 1);
    if (!target)
        return "a target that is not seated";
    if (m_phase != Phase::kVoting)
        return "a vote out of the voting phase";
    if (!seat.alive || *target == self || !m_seats[*target].alive)
        return "a vote by or for a player who cannot take it";
    CastVote(self, *target);
    return {};
}

std::string Match::Judge(Seat& seat, const net::MessageLine& line) {
    const std::string& vote = line.Item(1);
    if (vote != "0" && vote != "1")
        return "a judgement that is neither 0 nor 1";
    // m_accused must be tested before it is dereferenced. The accused is recognised by the seat's
    // address, which works because seat refers into m_seats.
    if (m_phase != Phase::kJudgement || !seat.alive || !m_accused || &m_seats[*m_accused] == &seat)
        return "a judgement out of the judgement phase or by the accused";
    // Overwrites an earlier answer, so the last one counts; a seat that has not answered stays
    // empty, which differs from "0".
    seat.guilty = vote == "1";
    return {};
}

std::string Match::RevealMayor(Seat& seat, const net::MessageLine&) {
    if (seat.role->id != RoleRules::kMayor || !seat.alive || seat.revealedMayor || !IsDay(m_phase))
        return "a reveal by a player who is not a hidden living mayor by day";
    seat.revealedMayor = true;
    SendTo(IndexOf(seat), "MayorRevealed");
    Broadcast(net::Join("ServerMSG", {seat.name + " شهردار است و رای او سه رای حساب می شود."}));
    return {};
}

// Taken in any phase while the player lives. The whole text is replaced, so an empty one erases
// the will.
std::string Match::SetLastWill(Seat& seat, const net::MessageLine& line) {
    const std::string will = net::TT(line.Item(1));
    if (!seat.alive)
        return "a will after death";
    if (platform::Utf16Length(will) > kMaxWillLength)
        return "a will too long";
    seat.will = will;
    return {};
}

std::string Match::SetDeathNote(Seat& seat, const net::MessageLine& line) {
    const std::string note = net::TT(line.Item(1));
    if (!seat.alive || !seat.role->deathNote)
        return "a death note by a player who holds none";
    if (platform::Utf16Length(note) > kMaxWillLength)
        return "a death note too long";
    seat.deathNote = note;
    return {};
}

std::string Match::StartWithBots(Seat&, const net::MessageLine&) {
    if (m_started)
        return "the match has started already";
    Start();
    return {};
}

std::string Match::Accepted(Seat&, const net::MessageLine&) {
    return {};
}

std::string Match::LogReport(Seat& seat, const net::MessageLine& line) {
    // The first item is the command itself; it is skipped because Join puts it in front again.
    const auto& items = line.items();
    const std::vector<std::string> fields(items.begin() + 1, items.end());
    m_log.Write("game: match " + m_gameId + ": report by user " + to_string(seat.userId) + ": " +
                ServerLog::LineText(net::Join(line.command(), fields)));
    return {};
}

} // namespace morvik::devserver
