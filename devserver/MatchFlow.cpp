/*
 * Moves a match from phase to phase and applies what each phase decided. Enter announces a phase
 * and, after the changing time, Begin starts it; Begin sets one timer at half time for BotsTurn
 * and one at the end for Finish, which picks the next phase and goes back to Enter. The timer
 * callbacks take m_mutex, and the methods themselves do not, so new timer code has to lock in the
 * same way. m_accused lasts from the vote to the victory check, m_prisoner from nightfall to the
 * morning report.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"

#include "devserver/ListLine.h"
#include "devserver/match/Bot.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using std::to_string;

constexpr std::string_view kNull = "null";
constexpr std::string_view kNightFalls = "شب شد. مراقب خودتان باشید.";

std::string OrNull(const std::string& text) {
    return text.empty() ? std::string(kNull) : text;
}

} // namespace

// m_phase keeps the old phase during the changing seconds; it moves on only when the timer calls
// Begin.
void Match::Enter(int32_t phase) {
    Broadcast(net::Join("PhaseChanging", {to_string(phase), to_string(m_settings.changingSeconds)}));
    m_clock.AtPhaseEnd(m_settings.changingSeconds, [this, phase] {
        std::lock_guard lock(m_mutex);
        Begin(phase);
    });
}

void Match::Begin(int32_t phase) {
    m_phase = phase;
    // The voice count is per phase, so it is cleared before the switch below lets a bot speak.
    for (Seat& seat : m_seats)
        seat.voices = 0;
    const int32_t seconds = m_settings.SecondsOf(phase);
    Broadcast(net::Join("PhaseChanged", {to_string(phase), to_string(seconds)}));
    switch (phase) {
    case Phase::kRole:
        if (m_namesChanged)
            Broadcast(InfoList());
        break;
    case Phase::kName:
        if (m_settings.botVoiceAtStart && m_botVoice) {
            // User id 0 marks a bot's seat. The first living one speaks; with none, the phase
            // starts without a voice.
            const auto bot = std::find_if(m_seats.begin(), m_seats.end(),
                                          [](const Seat& seat) { return seat.userId == 0 && seat.alive; });
            if (bot != m_seats.end())
                SpeakVoice(static_cast<size_t>(bot - m_seats.begin()), *m_botVoice, 1);
        }
        break;
    case Phase::kNight:
        BeginNight();
        break;
    case Phase::kVoting:
        // Cleared when a vote opens, not when it closes, as CloseVoting still has to read the
        // votes.
        m_votes.Clear();
        break;
    case Phase::kDefence:
        break;
    case Phase::kJudgement:
        // Without this, a seat that stays silent would be counted with its verdict from an earlier
        // trial.
        for (Seat& seat : m_seats)
            seat.guilty.reset();
        break;
    case Phase::kExecution:
        Execute();
        break;
    case Phase::kDeparted:
        ReportNight();
        break;
    case Phase::kEnd:
        SendEnd();
        break;
    default:
        break;
    }
    // Set after the switch, so the bots meet a phase already prepared. The division drops the
    // rest: in a phase of 15 seconds they act after 7.
    m_clock.AtBotsTurn(seconds / 2, [this, phase] {
        std::lock_guard lock(m_mutex);
        BotsTurn(phase);
    });
    m_clock.AtPhaseEnd(seconds, [this, phase] {
        std::lock_guard lock(m_mutex);
        Finish(phase);
    });
}

// Chooses the successor of the phase that ran out. On day 1 talk leads straight to night; later it
// leads to voting, and only a guilty verdict passes through last word and execution before night.
void Match::Finish(int32_t phase) {
    switch (phase) {
    case Phase::kName:
        return Enter(Phase::kRole);
    case Phase::kRole:
        return Enter(Phase::kTalk);
    case Phase::kTalk:
        return Enter(m_day == 1 ? Phase::kNight : Phase::kVoting);
    case Phase::kVoting:
        return CloseVoting();
    case Phase::kDefence:
        return Enter(Phase::kJudgement);
    case Phase::kJudgement:
        return CloseJudgement();
    case Phase::kLastWord:
        return Enter(Phase::kExecution);
    case Phase::kExecution:
        // The Jester test is worked out before the call, because CheckVictory clears m_accused.
        // When the match is won, CheckVictory has already entered the end phase, so night must not
        // be entered as well.
        if (!CheckVictory(m_accused && m_seats[*m_accused].role->id == RoleRules::kJester))
            Enter(Phase::kNight);
        return;
    case Phase::kNight:
        // Only stores the outcome in m_night; the deaths take effect in ReportNight, when the
        // departed phase begins.
        ResolveNight();
        return Enter(Phase::kDeparted);
    case Phase::kDeparted:
        if (!CheckVictory(false)) {
            // The day advances after the victory check, so an execution and the night after it are
            // checked against maxDays with the same day number.
            ++m_day;
            Enter(Phase::kTalk);
        }
        return;
    case Phase::kEnd:
        // The end panel has had the end phase's time: the players go back to the menu.
        Broadcast("ExitGame");
        m_ended = true;
        m_clock.Cancel();
        m_log.Write("game: match " + m_gameId + " ended");
        return;
    default:
        return;
    }
}

void Match::BotsTurn(int32_t phase) {
    const std::vector<BotView> views = Views();
    // Bots follow the lead of bots only, so what a player votes does not steer them.
    std::vector<int32_t> botWeights = VoteWeights();
    // With weights 1, 1, 1 and a player in seat 0, the bots see 0, 1, 1. CloseVoting asks for the
    // weights again, so that player's vote still counts towards the accused.
    for (const Human& human : m_humans)
        botWeights[human.seat] = 0;
    for (size_t i = 0; i < m_seats.size(); ++i) {
        Seat& seat = m_seats[i];
        if (seat.userId != 0 || !seat.alive)
            continue;
        // The bot object lives for one turn only; whatever must last is written to the seat or to
        // m_votes.
        Bot bot(i, m_random);
        if (const auto line = bot.ChatLine(phase))
            Say(i, std::string(*line));
        if ((phase == Phase::kTalk || phase == Phase::kVoting) && m_botVoice && bot.SendsVoice())
            SpeakVoice(i, *m_botVoice, 1);
        switch (phase) {
        case Phase::kTalk:
            if (seat.role->id == RoleRules::kMayor && !seat.revealedMayor && m_day > 1 && bot.RevealsMayor())
                (void)RevealMayor(seat, net::MessageLine("RevealMayor"));
            // Only a wish so far: BeginNight turns it into m_prisoner if jailer and target are
            // both still alive.
            if (seat.role->action == NightAction::Jail)
                seat.dayTarget = bot.Prisoner(views);
            break;
        case Phase::kVoting:
            // The leader is asked for again at each bot, and a bot that already holds this vote
            // does not cast it a second time.
            if (const auto target = bot.Vote(views, m_votes.Leader(botWeights));
                target && target != m_votes.VoteOf(i))
                CastVote(i, *target);
            break;
        case Phase::kJudgement:
            if (m_accused && *m_accused != i)
                seat.guilty = bot.Guilty(views, *m_accused);
            break;
        case Phase::kNight:
            // Leaves the switch, not the loop, so the seats after the prisoner still get their
            // turn.
            if (m_prisoner == i)
                break;
            if (const auto target = bot.NightTarget(views, m_prisoner);
                target && ValidNightTarget(i, *target)) {
                seat.nightTarget = target;
                if (seat.role->action == NightAction::Guess)
                    seat.guessedRole = bot.GuessedRole();
            }
            break;
        default:
            break;
        }
    }
}

// The outer loop runs over the role ids, so rank goes before seat number: if the first id sits in
// seat 3 and the second in seat 0, seat 3 is returned.
std::optional<size_t> Match::FirstMafia(const std::function<bool(size_t seat)>& fits) const {
    for (const int32_t id : RoleRules::MafiaLeaders())
        for (size_t i = 0; i < m_seats.size(); ++i)
            if (m_seats[i].alive && m_seats[i].role->id == id && fits(i))
                return i;
    return std::nullopt;
}

std::optional<size_t> Match::MafiaLeader() const {
    return FirstMafia([](size_t) { return true; });
}

bool Match::ValidNightTarget(size_t seat, size_t target) const {
    const Seat& s = m_seats[seat];
    // The range test comes first, since the tests after it index m_seats with target. The acting
    // seat is indexed unchecked and must be valid.
    if (target >= m_seats.size() || !m_seats[target].alive || !s.alive || m_prisoner == seat)
        return false;
    switch (s.role->action) {
    case NightAction::None:
        return false;
    case NightAction::Jail:
        return m_prisoner == target;
    case NightAction::Heal:
        return true;
    case NightAction::Kill:
    case NightAction::Spy:
        // Only mafia against mafia is barred; a killer of another team may choose a mafia seat.
        return target != seat && !(s.role->team == Team::Mafia && m_seats[target].role->team == Team::Mafia);
    case NightAction::Protect:
    case NightAction::Check:
    case NightAction::Guess:
        return target != seat;
    }
    return false;
}

void Match::SendTargets(size_t seat) {
    if (!HumanAt(seat) || !m_seats[seat].alive)
        return;
    std::vector<ListLine::Record> records;
    // Each seat gets a record, dead ones too, marked "0" if it can't be chosen. A prisoner gets
    // "0" throughout.
    for (size_t target = 0; target < m_seats.size(); ++target)
        records.push_back({to_string(m_seats[target].playerId), ValidNightTarget(seat, target) ? "1" : "0"});
    SendTo(seat, ListLine::Make("PossibleTargets", records));
}

void Match::BeginNight() {
    m_night = {};
    m_prisoner.reset();
    for (size_t i = 0; i < m_seats.size(); ++i) {
        Seat& seat = m_seats[i];
        seat.nightTarget.reset();
        seat.guessedRole = -1;
        // The choice was made by day and its target may have been executed since, so it is tested
        // again.
        if (seat.alive && seat.role->action == NightAction::Jail && seat.dayTarget &&
            m_seats[*seat.dayTarget].alive)
            m_prisoner = seat.dayTarget;
        seat.dayTarget.reset();
    }
    // The spy takes over the kill once the killers are gone.
    if (const auto leader = MafiaLeader();
        leader && m_seats[*leader].role->id == RoleRules::kSpy && !m_promoted) {
        m_promoted = true;
        SendTo(*leader, "Promote2Mafioso");
    }
    if (m_prisoner)
        SendTo(*m_prisoner, "Jailed");
    Broadcast(net::Join("ServerMSG", {std::string(kNightFalls)}));
    // Comes last, because ValidNightTarget reads the m_prisoner found above.
    for (size_t i = 0; i < m_seats.size(); ++i)
        SendTargets(i);
}

void Match::ResolveNight() {
    NightPlan plan;
    plan.prisoner = m_prisoner;
    plan.mafiaLeader = MafiaLeader();
    // A leader who chose nobody leaves the kill to the first killer of the mafia who did.
    if (plan.mafiaLeader && !m_seats[*plan.mafiaLeader].nightTarget)
        plan.mafiaLeader = FirstMafia([&](size_t i) {
                               return m_seats[i].role->action == NightAction::Kill &&
                                      m_seats[i].nightTarget && m_prisoner != i;
                           }).value_or(*plan.mafiaLeader);
    std::vector<std::string> names;
    // Dead seats are included, so that an index in the plan and in names is the seat number.
    for (const Seat& seat : m_seats) {
        plan.seats.push_back({seat.role, seat.alive, seat.nightTarget, seat.guessedRole, seat.deathNote});
        names.push_back(seat.name);
    }
    m_night = NightResolver::Resolve(plan, names);
}

void Match::ReportNight() {
    for (const NightNotice& notice : m_night.notices)
        SendTo(notice.seat, net::Join("ServerMSG", {notice.text}));
    for (const size_t healed : m_night.healed)
        SendTo(healed, "CameraFxHeal");
    std::vector<ListLine::Record> records;
    for (const NightDeath& death : m_night.deaths) {
        const Seat& seat = m_seats[death.seat];
        records.push_back({to_string(seat.playerId), to_string(seat.role->id), OrNull(seat.will),
                           OrNull(death.deathNote), NightResolver::KillerCode(death.killers)});
    }
    // Sent even when nobody died, then with no records, and before the dead are told.
    Broadcast(ListLine::Make("LastNightDeadInfo", records));
    for (const NightDeath& death : m_night.deaths) {
        SendTo(death.seat, "CameraFxBlood");
        Die(death.seat);
    }
    m_prisoner.reset();
}

// The seat stays in m_seats, so seat numbers held elsewhere remain valid.
void Match::Die(size_t seat) {
    m_seats[seat].alive = false;
    SendTo(seat, "DIED");
    m_log.Write("game: match " + m_gameId + ": " + m_seats[seat].name + " died");
}

void Match::CloseVoting() {
    m_accused = m_votes.Accused(VoteWeights());
    Broadcast("Hide");
    if (!m_accused)
        return Enter(Phase::kNight);
    Broadcast(net::Join("BringForJudgment", {to_string(m_seats[*m_accused].playerId)}));
    Enter(Phase::kDefence);
}

void Match::CloseJudgement() {
    int32_t innocent = 0;
    int32_t guilty = 0;
    for (size_t i = 0; i < m_seats.size(); ++i) {
        const Seat& seat = m_seats[i];
        if (!seat.alive || m_accused == i)
            continue;
        // "2" is no verdict, "1" guilty, "0" innocent.
        const std::string_view code = !seat.guilty ? "2" : *seat.guilty ? "1" : "0";
        Broadcast(net::Join("JudgeMSG", {seat.name, std::string(code)}));
        const int32_t weight = seat.revealedMayor ? RoleRules::kMayorVotes : 1;
        if (seat.guilty)
            (*seat.guilty ? guilty : innocent) += weight;
    }
    Broadcast(net::Join("JudgmentResult", {to_string(innocent), to_string(guilty)}));
    // A tie spares the accused: 2 against 2 with one silent seat leads to night. On a guilty
    // verdict m_accused is kept for Execute.
    if (guilty > innocent)
        return Enter(Phase::kLastWord);
    m_accused.reset();
    Enter(Phase::kNight);
}

void Match::Execute() {
    if (!m_accused)
        return;
    const size_t accused = *m_accused;
    Seat& seat = m_seats[accused];
    Broadcast(
        net::Join("LynchedInfo", {to_string(seat.playerId), seat.name, to_string(seat.role->id), seat.will}));
    if (seat.role->id == RoleRules::kJester)
        Broadcast("JesterSoundFx");
    Die(accused);
}

// Clears m_accused whatever the result. When it returns true the end phase has been entered, and
// the caller must not enter another.
bool Match::CheckVictory(bool lynchedJester) {
    std::vector<VictorySeat> seats;
    for (const Seat& seat : m_seats)
        seats.push_back({seat.role, seat.alive});
    m_result = Victory::Check(seats, lynchedJester, m_day >= m_settings.maxDays);
    m_accused.reset();
    if (!m_result)
        return false;
    m_log.Write("game: match " + m_gameId + " won by " + std::string(m_result->winner));
    Enter(Phase::kEnd);
    return true;
}

} // namespace morvik::devserver
