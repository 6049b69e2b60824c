#pragma once
// The local game server's protocol: matches by game id, joined with "Connect2Game" (user id, game id)
// and rejoined with "Reconnect" (user id), "Ping" answered with "Pong". Every other command goes to the
// match of the connection's player; a command it refuses, or one from a connection in no match, is
// logged and not answered. A game id nobody handed out starts a match of its own, so a client can be
// pointed at any id.
//
// Lines arrive on the io thread, whose executor also runs the matches' timers; the directory and the
// hooks may be called from any thread.

#include "devserver/AccountStore.h"
#include "devserver/LineHandler.h"
#include "devserver/Match.h"
#include "devserver/MatchDirectory.h"
#include "devserver/ServerLog.h"
#include "devserver/match/MatchSettings.h"

#include <boost/asio/any_io_executor.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace morvik::devserver {

class GameServer final : public LineHandler, public MatchDirectory {
public:
    GameServer(LineSender& sender, boost::asio::any_io_executor executor, MatchSettings settings,
               AccountStore* accounts, ServerLog& log, uint32_t seed);
    // A seed other than 0 deals every match the same, so a match plays alike whatever ran before it.
    ~GameServer() override;

    void OnLine(ConnectionId from, const net::MessageLine& line) override;
    void OnClosed(ConnectionId id) override;

    std::string NewMatch(int32_t userId) override;
    std::optional<int32_t> SecondsLeftFor(int32_t userId) const override;

    // Test hooks.
    size_t MatchCount() const;
    bool Running(const std::string& gameId) const;

private:
    using Handler = void (GameServer::*)(ConnectionId, const net::MessageLine&);
    struct Command {
        std::string_view name;
        Handler handler;
    };
    static const std::array<Command, 3> kCommands;

    void Connect2Game(ConnectionId from, const net::MessageLine& line);
    void Reconnect(ConnectionId from, const net::MessageLine& line);
    void Ping(ConnectionId from, const net::MessageLine& line);

    // With m_mutex held.
    Match& MatchFor(const std::string& gameId);
    Match* LatestMatchOf(int32_t userId) const;
    std::string NameOf(int32_t userId) const;

    LineSender& m_sender;
    boost::asio::any_io_executor m_executor;
    const MatchSettings m_settings;
    const std::shared_ptr<const std::string> m_botVoice; // the bots' one voice clip, Base64 MP3
    AccountStore* m_accounts;
    ServerLog& m_log;

    mutable std::mutex m_mutex; // guards everything below
    const uint32_t m_seed;
    std::mt19937 m_random; // the seeds of the matches when m_seed is 0
    uint64_t m_nextGameId = 1;
    std::map<std::string, std::unique_ptr<Match>> m_matches;
    std::vector<Match*> m_order; // in creation order, for "the latest match of a player"
    struct Link {
        int32_t userId;
        std::string gameId;
    };
    std::map<ConnectionId, Link> m_links;
};

} // namespace morvik::devserver
