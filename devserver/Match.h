#pragma once
// One running match of the local game server: twelve seats, bots in all but the human players' seats,
// the phases of the script announced on a timer, and, per human player, every line sent to them, kept
// so that a rejoining player is sent the whole match again between "SendingStoredMsgs" "1" and "0".
//
// Its timer runs on the given executor, whose one thread must also be the one that calls Join, Rejoin and
// Detach; the queries may come from any thread (one lock per match). The sender and the accounts must
// outlive the match, and the executor must be stopped before the match is destroyed.

#include "devserver/AccountStore.h"
#include "devserver/LineHandler.h"
#include "devserver/MatchCast.h"
#include "devserver/MatchScript.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace morvik::devserver {

class Match {
public:
    Match(std::string gameId, const MatchScript& script, boost::asio::any_io_executor executor,
          LineSender& sender, AccountStore* accounts, uint32_t seed);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    const std::string& GameId() const { return m_gameId; }

    // Seats a new player in a bot's seat and sends them the join sequence; the first one starts the
    // phases. False when every seat holds a human already.
    bool Join(int32_t userId, const std::string& name, ConnectionId connection);
    // Sends a seated player everything so far again and makes connection theirs; false if not seated.
    bool Rejoin(int32_t userId, ConnectionId connection);
    void Detach(ConnectionId connection);

    bool Seats(int32_t userId) const;
    bool Running() const; // started and not ended
    bool Ended() const;
    // Announced seconds still to run, at least 1 while running.
    int32_t SecondsLeft() const;

private:
    struct Seat {
        int32_t playerId;
        std::string name;
        int32_t character, house, animation, tomb;
        CastRole role;
        int32_t userId = 0; // 0: a bot
    };
    struct Human {
        int32_t userId;
        size_t seat;
        std::vector<std::string> history; // every line sent to them, "Connected2Game" aside
        std::optional<ConnectionId> connection;
    };

    // All below run with m_mutex held.
    void Deliver(Human& human, std::string line);
    void Broadcast(const std::string& line);
    void Announce(size_t step);
    void Begin(size_t step);
    void SendEnd();
    void After(int32_t seconds, void (Match::*next)(size_t), size_t step);
    Human* HumanOf(int32_t userId);
    std::string InfoList() const;

    const std::string m_gameId;
    const MatchScript m_script;
    LineSender& m_sender;
    AccountStore* m_accounts;

    mutable std::mutex m_mutex;
    std::mt19937 m_random;
    std::array<Seat, MatchCast::kSeats> m_seats;
    int32_t m_map = 0;
    std::vector<Human> m_humans;
    boost::asio::steady_timer m_timer;
    std::chrono::steady_clock::time_point m_startedAt;
    bool m_started = false;
    bool m_endSent = false;
    bool m_ended = false;
};

} // namespace morvik::devserver
