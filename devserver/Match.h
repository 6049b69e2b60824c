#pragma once
// One match of the local game server: twelve seats, bots in all but the players' seats, the roles of
// RoleRules dealt at random, and the phases run as a state machine: name, role reveal, talk, (from the
// second day) voting, defence, judgement, last word and execution, night and the morning report, until a
// team wins; then the end phase with the results and "ExitGame". Per player every line sent to them is
// kept, so that a rejoining player is sent the whole match again between "SendingStoredMsgs" "1" and "0".
//
// Its clock runs on the given executor, whose one thread must also be the one that calls Join, Rejoin,
// Detach and Act; the queries may come from any thread (one lock per match). The sender, the accounts
// and the log must outlive the match, and the executor must be stopped before the match is destroyed.

#include "devserver/AccountStore.h"
#include "devserver/LineHandler.h"
#include "devserver/ServerLog.h"
#include "devserver/match/MatchClock.h"
#include "devserver/match/MatchSettings.h"
#include "devserver/match/NightResolver.h"
#include "devserver/match/RoleRules.h"
#include "devserver/match/Victory.h"
#include "devserver/match/VoteCounter.h"
#include "net/MessageLine.h"

#include <boost/asio/any_io_executor.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace morvik::devserver {

class Bot;
struct BotView;

class Match {
public:
    Match(std::string gameId, const MatchSettings& settings, boost::asio::any_io_executor executor,
          LineSender& sender, AccountStore* accounts, ServerLog& log, uint32_t seed,
          std::shared_ptr<const std::string> botVoice);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    const std::string& GameId() const { return m_gameId; }

    // Seats a new player in a bot's seat and sends them the join sequence; the match starts when as many
    // players as the settings' seats have joined. False when every seat holds a player already.
    bool Join(int32_t userId, const std::string& name, ConnectionId connection);
    // Sends a seated player everything so far again and makes connection theirs; false if not seated.
    bool Rejoin(int32_t userId, ConnectionId connection);
    void Detach(ConnectionId connection);
    // A seated player's command; the refusal when it is refused (empty when taken).
    std::string Act(int32_t userId, const net::MessageLine& line);

    bool Seats(int32_t userId) const;
    bool Running() const; // started and not ended
    bool Decided() const; // a winner or a draw is known
    bool Ended() const;
    int32_t SecondsLeft() const; // at least 1 while running

private:
    struct Seat {
        int32_t playerId;
        std::string name;
        int32_t character, house, animation, tomb;
        const RoleRule* role;
        int32_t userId = 0; // 0: a bot
        bool alive = true;
        std::string will, deathNote;
        std::optional<size_t> nightTarget;
        int32_t guessedRole = -1;
        std::optional<size_t> dayTarget; // the interrogator's prisoner for the coming night
        std::optional<bool> guilty;      // this judgement's vote
        bool revealedMayor = false;
        int32_t voices = 0; // voice messages this phase
    };
    struct Human {
        int32_t userId;
        size_t seat;
        std::vector<std::string> history; // every line sent to them, "Connected2Game" aside
        std::optional<ConnectionId> connection;
    };
    using Action = std::string (Match::*)(Seat&, const net::MessageLine&);
    struct Command {
        std::string_view name;
        Action action;
    };
    static const std::array<Command, 23> kCommands;

    // All below run with m_mutex held. Match.cpp: seats and delivery.
    void Deliver(Human& human, std::string line);
    void Broadcast(const std::string& line);
    void SendTo(size_t seat, const std::string& line);
    void SendWhere(const std::string& line, const std::function<bool(size_t seat)>& hears);
    Human* HumanOf(int32_t userId);
    Human* HumanAt(size_t seat);
    std::optional<size_t> SeatOf(int32_t playerId) const;
    size_t IndexOf(const Seat& seat) const { return static_cast<size_t>(&seat - m_seats.data()); }
    // "Checks1" or "Checks2": every seat's player id, on for the one chosen.
    std::string ChecksLine(std::string_view command, std::optional<size_t> chosen) const;
    std::string InfoList() const;
    std::vector<BotView> Views() const;
    std::vector<int32_t> VoteWeights() const;
    void Start();

    // MatchFlow.cpp: the phases.
    void Enter(int32_t phase);
    void Begin(int32_t phase);
    void Finish(int32_t phase);
    void BotsTurn(int32_t phase);
    void BeginNight();
    void ResolveNight();
    void ReportNight();
    void CloseVoting();
    void CloseJudgement();
    void Execute();
    // Ends the match when a team has won; false when it goes on.
    bool CheckVictory(bool lynchedJester);
    std::optional<size_t> MafiaLeader() const;
    // The first living mafia seat in the leaders' order that fits.
    std::optional<size_t> FirstMafia(const std::function<bool(size_t seat)>& fits) const;
    void SendTargets(size_t seat);
    bool ValidNightTarget(size_t seat, size_t target) const;
    void Die(size_t seat);

    // MatchEnd.cpp: the results.
    void SendEnd();

    // MatchActions.cpp: the players' commands.
    std::string SetName(Seat& seat, const net::MessageLine& line);
    std::string SetNightTarget(Seat& seat, const net::MessageLine& line);
    std::string SetSecondNightTarget(Seat& seat, const net::MessageLine& line);
    std::string SetDayTarget(Seat& seat, const net::MessageLine& line);
    std::string SetGuessedRoleID(Seat& seat, const net::MessageLine& line);
    std::string Vote(Seat& seat, const net::MessageLine& line);
    std::string Judge(Seat& seat, const net::MessageLine& line);
    std::string RevealMayor(Seat& seat, const net::MessageLine& line);
    std::string SetLastWill(Seat& seat, const net::MessageLine& line);
    std::string SetDeathNote(Seat& seat, const net::MessageLine& line);
    std::string StartWithBots(Seat& seat, const net::MessageLine& line);
    std::string Accepted(Seat& seat, const net::MessageLine& line);
    // A report goes to the server's log with its sender, for the moderators.
    std::string LogReport(Seat& seat, const net::MessageLine& line);
    void CastVote(size_t voter, size_t target);
    void CastNightTarget(size_t seat, size_t target);
    std::optional<size_t> TargetSeat(const net::MessageLine& line, size_t item) const;

    // MatchChat.cpp: chat and voice.
    std::string Msg(Seat& seat, const net::MessageLine& line);
    std::string Whisper(Seat& seat, const net::MessageLine& line);
    std::string Voice(Seat& seat, const net::MessageLine& line);
    void Say(size_t seat, const std::string& text);
    void SpeakVoice(size_t seat, const std::string& clip, int32_t seconds);
    // The living by day, the mafia among themselves at night, the dead among themselves.
    bool MaySpeak(size_t seat) const;
    bool Hears(size_t listener, size_t speaker) const;
    void SendVoiceParameters(Human& human);

    // MatchProfile.cpp: profiles asked for from the match, from the accounts (bots have none).
    std::string ProfileById(Seat& seat, const net::MessageLine& line);
    std::string ProfileByName(Seat& seat, const net::MessageLine& line);
    std::string SendProfile(const Seat& asker, const std::optional<Account>& account,
                            const std::string& name);

    const std::string m_gameId;
    const MatchSettings m_settings;
    LineSender& m_sender;
    AccountStore* m_accounts;
    ServerLog& m_log;
    const std::shared_ptr<const std::string> m_botVoice;

    mutable std::mutex m_mutex;
    std::mt19937 m_random;
    std::array<Seat, MatchSettings::kSeats> m_seats;
    int32_t m_map = 0;
    std::vector<Human> m_humans;
    MatchClock m_clock;
    int32_t m_phase = 0;
    int32_t m_day = 1;
    VoteCounter m_votes{MatchSettings::kSeats};
    std::optional<size_t> m_accused;
    std::optional<size_t> m_prisoner;
    NightOutcome m_night;
    std::optional<VictoryResult> m_result;
    bool m_namesChanged = false;
    bool m_promoted = false;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace morvik::devserver
