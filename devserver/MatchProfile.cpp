#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using std::to_string;

// The name a bot's profile shows when it is asked for by the id every bot shares.
constexpr std::string_view kBotName = "ربات";
constexpr int32_t kBotId = 0;

struct ProfileFacts {
    int32_t id = kBotId;
    std::string name;
    int32_t trophies = 0;
    int32_t character = 0;
    int32_t house = 0;
    MatchTally tally;
};

// The twelve items: no avatar, no friendship, no crew, no VIP on the local server.
std::string ProfileLine(const ProfileFacts& p) {
    return net::Join("ProfileInfo",
                     {to_string(p.id), p.name, to_string(p.trophies), "-1", "C" + to_string(p.character),
                      "H" + to_string(p.house), to_string(p.tally.won), to_string(p.tally.lost),
                      to_string(p.tally.drew), "0", "null", "0"});
}

} // namespace

std::string Match::ProfileById(Seat& seat, const net::MessageLine& line) {
    const int32_t id = line.Int(1);
    if (id == kBotId)
        return SendProfile(seat, std::nullopt, std::string(kBotName));
    const auto account = m_accounts ? m_accounts->Find(id) : std::nullopt;
    if (!account)
        return "no account " + to_string(id);
    return SendProfile(seat, account, account->name);
}

std::string Match::ProfileByName(Seat& seat, const net::MessageLine& line) {
    const std::string& name = line.Item(1);
    if (auto account = m_accounts ? m_accounts->FindByName(name) : std::nullopt)
        return SendProfile(seat, account, account->name);
    const bool bot = std::any_of(m_seats.begin(), m_seats.end(),
                                 [&](const Seat& s) { return s.userId == 0 && s.name == name; });
    if (!bot)
        return "no player of that name";
    return SendProfile(seat, std::nullopt, name);
}

std::string Match::SendProfile(const Seat& asker, const std::optional<Account>& account,
                               const std::string& name) {
    ProfileFacts facts;
    facts.name = name;
    if (account) {
        facts.id = account->id;
        facts.trophies = account->trophies;
        if (auto tally = m_accounts->Tally(account->id))
            facts.tally = *tally;
    }
    // A player of this match shows the looks of their seat.
    const auto seated = std::find_if(m_seats.begin(), m_seats.end(), [&](const Seat& s) {
        return account ? s.userId == account->id : s.userId == 0 && s.name == name;
    });
    if (seated != m_seats.end()) {
        facts.character = seated->character;
        facts.house = seated->house;
    }
    // An answer, not part of the match: sent now and never replayed to a rejoining player.
    Human* human = HumanAt(IndexOf(asker));
    if (!human || !human->connection)
        return "asker not connected";
    m_sender.Send(*human->connection, ProfileLine(facts));
    return {};
}

} // namespace morvik::devserver
