/*
 * Routes lines from game connections to matches and decides which match a user belongs to. m_links
 * ties a connection to a user and a game id, m_matches owns the matches by id, and m_order lists
 * the same matches in the order they were made, for searches from the newest back. A connection
 * gets its link through Connect2Game or Reconnect; after that, lines outside the command table go
 * to Match::Act as that user. m_mutex guards these containers, and MatchFor and LatestMatchOf
 * expect the caller to hold it.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/GameServer.h"

#include "platform/Crypto.h"
#include "platform/Mp3Codec.h"

#include <algorithm>
#include <cmath>

namespace morvik::devserver {

namespace {

// A second of a soft tone: what a bot says when it sends a voice message.
std::shared_ptr<const std::string> BotVoice(ServerLog& log) {
    constexpr int kRate = 22050;
    constexpr double kPitch = 220.0;
    constexpr double kPi = 3.14159265358979323846;
    platform::PcmAudio tone{kRate, 1, {}};
    // 22050 samples at 22050 a second make one second, with peaks at 0.2.
    for (int i = 0; i < kRate; ++i)
        tone.samples.push_back(static_cast<float>(0.2 * std::sin(2 * kPi * kPitch * i / kRate)));
    auto mp3 = platform::Mp3Codec::Encode(tone);
    // Without a clip the server still runs, and matches are handed a null pointer.
    if (!mp3) {
        log.Write("game: the bots' voice clip cannot be made: " + mp3.error());
        return nullptr;
    }
    return std::make_shared<const std::string>(platform::Crypto::Base64Encode(*mp3));
}

} // namespace

// Commands answered here rather than by a match. A name added to this table no longer reaches
// Match::Act.
const std::array<GameServer::Command, 3> GameServer::kCommands = {{
    {"Connect2Game", &GameServer::Connect2Game},
    {"Reconnect", &GameServer::Reconnect},
    {"Ping", &GameServer::Ping},
}};

GameServer::GameServer(LineSender& sender, boost::asio::any_io_executor executor, MatchSettings settings,
                       AccountStore* accounts, ServerLog& log, uint32_t seed)
    : m_sender(sender), m_executor(std::move(executor)), m_settings(std::move(settings)),
      m_botVoice(BotVoice(log)), m_accounts(accounts), m_log(log), m_seed(seed),
      m_random(seed != 0 ? seed : std::random_device{}()) {}

GameServer::~GameServer() = default;

void GameServer::OnLine(ConnectionId from, const net::MessageLine& line) {
    const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                       [&](const Command& c) { return c.name == line.command(); });
    // Handlers that need m_mutex take it themselves, so they are called before it is locked here.
    if (command != kCommands.end())
        return (this->*command->handler)(from, line);
    std::lock_guard lock(m_mutex);
    const auto link = m_links.find(from);
    // A connection without a link yields m_matches.end(), so link is not dereferenced on the
    // refusal path.
    const auto match = link == m_links.end() ? m_matches.end() : m_matches.find(link->second.gameId);
    const std::string refusal = match == m_matches.end() ? std::string("not in a match")
                                                         : match->second->Act(link->second.userId, line);
    if (!refusal.empty())
        m_log.Write("game #" + std::to_string(from) + ": refused " + line.command() + ": " + refusal);
}

// Drops the link but keeps the match, so the user can come back through Reconnect on a new
// connection.
void GameServer::OnClosed(ConnectionId id) {
    std::lock_guard lock(m_mutex);
    const auto link = m_links.find(id);
    if (link == m_links.end())
        return;
    if (const auto match = m_matches.find(link->second.gameId); match != m_matches.end())
        match->second->Detach(id);
    m_links.erase(link);
}

void GameServer::Connect2Game(ConnectionId from, const net::MessageLine& line) {
    const int32_t userId = line.Int(1);
    const std::string& gameId = line.Item(2);
    if (gameId.empty())
        throw net::LineError("Connect2Game: no game id");
    std::lock_guard lock(m_mutex);
    // A rejoining client sends "Reconnect" and then "Connect2Game" on the same connection; the replay has
    // been sent already.
    if (const auto link = m_links.find(from);
        link != m_links.end() && link->second.gameId == gameId && link->second.userId == userId)
        return;
    // An id not seen before makes a new match, so a client can open one just by naming it.
    Match& match = MatchFor(gameId);
    if (match.Seats(userId)) {
        match.Rejoin(userId, from);
    } else if (!match.Join(userId, NameOf(userId), from)) {
        m_log.Write("game: match " + gameId + " is full; user " + std::to_string(userId) + " not seated");
        return;
    }
    // Recorded only once the user is seated: a new connection turned away by a full match stays
    // unlinked, and its match commands are refused.
    m_links[from] = Link{userId, gameId};
}

// Needs no game id, since LatestMatchOf finds the match from the user alone. When there is none,
// the client gets no reply from here, just a log entry.
void GameServer::Reconnect(ConnectionId from, const net::MessageLine& line) {
    const int32_t userId = line.Int(1);
    std::lock_guard lock(m_mutex);
    Match* match = LatestMatchOf(userId);
    if (!match) {
        m_log.Write("game: user " + std::to_string(userId) + " has no match to rejoin");
        return;
    }
    match->Rejoin(userId, from);
    m_links[from] = Link{userId, match->GameId()};
}

void GameServer::Ping(ConnectionId from, const net::MessageLine&) {
    m_sender.Send(from, "Pong");
}

std::string GameServer::NewMatch(int32_t userId) {
    std::lock_guard lock(m_mutex);
    std::string gameId;
    // Connect2Game makes matches under ids the client sent, so a number may be taken: with the
    // counter at 7 and "7" in use, the match becomes "8" and the counter is left at 9.
    do
        gameId = std::to_string(m_nextGameId++);
    while (m_matches.count(gameId) != 0);
    MatchFor(gameId);
    m_log.Write("game: match " + gameId + " made for user " + std::to_string(userId));
    return gameId;
}

std::optional<int32_t> GameServer::SecondsLeftFor(int32_t userId) const {
    std::lock_guard lock(m_mutex);
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        // A decided match only shows its results: nothing to rejoin.
        if ((*it)->Running() && !(*it)->Decided() && (*it)->Seats(userId))
            return (*it)->SecondsLeft();
    return std::nullopt;
}

size_t GameServer::MatchCount() const {
    std::lock_guard lock(m_mutex);
    return m_matches.size();
}

bool GameServer::Running(const std::string& gameId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_matches.find(gameId);
    return found != m_matches.end() && found->second->Running();
}

Match& GameServer::MatchFor(const std::string& gameId) {
    auto& match = m_matches[gameId];
    if (!match) {
        // A fixed seed starts a fresh generator and takes its first number, so every match gets
        // the same one; otherwise each match draws the next number from m_random.
        const auto seed = static_cast<uint32_t>(m_seed != 0 ? std::mt19937(m_seed)() : m_random());
        match = std::make_unique<Match>(gameId, m_settings, m_executor, m_sender, m_accounts, m_log, seed,
                                        m_botVoice);
        // A plain pointer to a match that m_matches owns: code that erases one there must remove
        // it here too.
        m_order.push_back(match.get());
    }
    return *match;
}

// A running match first; else the last one that seated the player, so an ended match still replays.
Match* GameServer::LatestMatchOf(int32_t userId) const {
    // Holds the newest ended match while the search goes on, since an older match still running
    // wins over a newer ended one.
    Match* ended = nullptr;
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        if (!(*it)->Seats(userId))
            continue;
        if ((*it)->Running())
            return *it;
        if (!ended)
            ended = *it;
    }
    return ended;
}

// Also works without an account store or a matching account: user 12 is then named by the fallback
// word and 12.
std::string GameServer::NameOf(int32_t userId) const {
    if (m_accounts)
        if (const auto account = m_accounts->Find(userId))
            return account->name;
    return "بازیکن " + std::to_string(userId);
}

} // namespace morvik::devserver
