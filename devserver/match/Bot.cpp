/*
 * Turns a view of the seats into one seat's decisions, using a random engine held by reference,
 * which must outlive the bot. Night targets, random votes and prisoners go through Pick, which
 * filters the living seats and draws one; Ally keeps mafia bots from voting for each other or
 * aiming hostile night actions at each other. The number and order of draws matter as much as the
 * seed: adding, dropping or reordering a Chance call shifts the later decisions made with the same
 * engine.
 */
#include "devserver/match/Bot.h"

#include "devserver/match/MatchSettings.h"

#include <array>

namespace morvik::devserver {

namespace {

struct ChatLines {
    int32_t phase;
    std::array<std::string_view, 4> lines;
};

// A phase without a row here stays silent, since ChatLine finds nothing to match.
constexpr std::array<ChatLines, 4> kChat = {{
    {Phase::kTalk,
     {"سلام به همه!", "من شهروندم، به من اعتماد کنید.", "دیشب چیز مشکوکی دیدم.", "بیایید با دقت رای بدهیم."}},
    {Phase::kVoting, {"به نظرم او مشکوک است.", "من رای خودم را دادم.", "عجله نکنید.", "مطمئنید؟"}},
    {Phase::kDefence,
     {"بگذارید از خودش دفاع کند.", "حرفش را بشنویم.", "دروغ می گوید!", "شاید بی گناه باشد."}},
    {Phase::kJudgement, {"گناهکار است!", "بی گناه است.", "تصمیم سختی است.", "رای من معلوم است."}},
}};

constexpr double kChatChance = 0.3;
constexpr double kVoiceChance = 0.04;
constexpr double kFollowChance = 0.85;
constexpr double kAbstainChance = 0.1;
constexpr double kMercyChance = 0.2;
constexpr double kRevealChance = 0.3;

// The guesser's guesses: the roles that are not of the village.
constexpr std::array<int32_t, 5> kGuessable = {RoleRules::kGodfather, RoleRules::kMafioso, RoleRules::kSpy,
                                               RoleRules::kSerialKiller, RoleRules::kJester};

} // namespace

bool Bot::Chance(double p) {
    return std::bernoulli_distribution(p)(m_random);
}

// Collects first and draws afterwards, so each passing seat is equally likely. The empty check
// must precede the draw, because size() - 1 would wrap around on an empty list.
template <class Keep>
std::optional<size_t> Bot::Pick(const std::vector<BotView>& seats, Keep keep) {
    std::vector<size_t> choices;
    for (size_t seat = 0; seat < seats.size(); ++seat)
        if (seat != m_seat && seats[seat].alive && keep(seat))
            choices.push_back(seat);
    if (choices.empty())
        return std::nullopt;
    return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(m_random)];
}

// Only two mafia seats are allies: villagers do not recognise each other, and a seat without a
// role is nobody's ally.
bool Bot::Ally(const std::vector<BotView>& seats, size_t other) const {
    const RoleRule* mine = seats[m_seat].role;
    const RoleRule* theirs = seats[other].role;
    return mine && theirs && mine->team == Team::Mafia && theirs->team == Team::Mafia;
}

std::optional<size_t> Bot::NightTarget(const std::vector<BotView>& seats, std::optional<size_t> prisoner) {
    const RoleRule* role = seats[m_seat].role;
    if (!role || role->action == NightAction::None)
        return std::nullopt;
    if (role->action == NightAction::Jail) {
        // The prisoner is executed when they look like mafia to a bot: a coin toss.
        if (prisoner && Chance(0.5))
            return prisoner;
        return std::nullopt;
    }
    // Heal and Protect are not hostile, so those bots may pick any living seat but their own.
    const bool hostile = role->action == NightAction::Kill || role->action == NightAction::Guess ||
                         role->action == NightAction::Check || role->action == NightAction::Spy;
    return Pick(seats, [&](size_t seat) { return !hostile || !Ally(seats, seat); });
}

// With an eligible leader, 10% of votes are abstentions, 0.9 * 0.85 = 76.5% follow the leader, and
// the remaining 13.5% are random picks that may still land on the leader.
std::optional<size_t> Bot::Vote(const std::vector<BotView>& seats, std::optional<size_t> leader) {
    if (Chance(kAbstainChance))
        return std::nullopt;
    // Chance stands last so that no draw is spent when the leader is missing, dead, an ally or
    // this bot.
    if (leader && *leader != m_seat && seats[*leader].alive && !Ally(seats, *leader) && Chance(kFollowChance))
        return leader;
    return Pick(seats, [&](size_t seat) { return !Ally(seats, seat); });
}

bool Bot::Guilty(const std::vector<BotView>& seats, size_t accused) {
    if (Ally(seats, accused))
        return false;
    return !Chance(kMercyChance);
}

std::optional<size_t> Bot::Prisoner(const std::vector<BotView>& seats) {
    return Pick(seats, [](size_t) { return true; });
}

int32_t Bot::GuessedRole() {
    return kGuessable[std::uniform_int_distribution<size_t>(0, kGuessable.size() - 1)(m_random)];
}

// The phase is compared before the draw, so a phase without lines uses no randomness. In a
// matching phase each line comes up with 0.3 / 4 = 7.5%.
std::optional<std::string_view> Bot::ChatLine(int32_t phase) {
    for (const ChatLines& chat : kChat)
        if (chat.phase == phase && Chance(kChatChance))
            return chat.lines[std::uniform_int_distribution<size_t>(0, chat.lines.size() - 1)(m_random)];
    return std::nullopt;
}

bool Bot::SendsVoice() {
    return Chance(kVoiceChance);
}

bool Bot::RevealsMayor() {
    return Chance(kRevealChance);
}

} // namespace morvik::devserver
