// The rows of the game link's table for targets, votes and judgement: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::target {

// Sets one player's target flag; a record whose player has no seat is skipped.
void SetTarget(std::array<bool, kMaxPlayers>& flags, const Record& r) {
    try {
        const auto& value = r.Value(1);
        if (value != "1" && value != "0")
            return;
        flags[Seat(ClientOf(r.Int(0)))] = value == "1";
    } catch (const LineError&) {
    }
}

void OnPossibleTargets(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    size_t counted = 0;
    for (const auto& r : line.Records()) {
        if (r.Value(0).empty())
            continue;
        if (counted == ui.isPossibleTarget.size())
            break;
        ++counted;
        SetTarget(ui.isPossibleTarget, r);
    }
    ui.HandleChecks("PHASE_NIGHT");
}

void OnPossibleTargets2(CSvLink& link, const MessageLine& line) {
    auto& ui = UI();
    for (const auto& r : line.Records())
        if (!r.Value(0).empty())
            SetTarget(ui.isPossibleTarget2, r);
    if (link.isStoredMsg)
        link.isTwoTargeted = true;
    else if (auto* s = Screen(link))
        s->TwoTargetNight();
}

// The link has refilled its check lists already (and holds "Checks1" back during the replay).
void OnChecks1(CSvLink& link, const MessageLine&) {
    auto& ui = UI();
    ui.checkIds = link.run().firstChecks.ids;
    ui.checkOn = link.run().firstChecks.isOn;
    ui.OnOffChecks(ui.checkIds, ui.checkOn);
}
void OnChecks2(CSvLink& link, const MessageLine&) {
    auto& ui = UI();
    ui.jailCheckIds = link.run().secondChecks.ids;
    ui.jailCheckOn = link.run().secondChecks.isOn;
    ui.OnOffJailChecks(ui.jailCheckIds, ui.jailCheckOn);
}

void OnVoteCount(CSvLink&, const MessageLine& line) {
    // One count per seat: the rows the counts cover are shown, a mismatch is reported.
    std::vector<int32_t> counts;
    for (size_t i = 1; i < line.size() && counts.size() < kMaxPlayers; ++i)
        counts.push_back(line.Int(i));
    if (!UI().VoteCounts(counts))
        throw LineError("Game: " + std::to_string(line.size() - 1) + " vote counts for " +
                        std::to_string(GM().seated) + " seats");
}
void OnHide(CSvLink&, const MessageLine&) {
    UI().HideVotes();
}
// During the replay the link keeps the accused itself and never hands the line on.
void OnBringForJudgment(CSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    auto& spawn = Spawn();
    GM().susID = id;
    spawn.BlackOut("JUDGE");
}
void OnJudged(CSvLink&, const MessageLine& line) {
    Chat().AddMessege("", line.Item(1), "JUDGED");
}
void OnJudgeCanceled(CSvLink&, const MessageLine& line) {
    Chat().AddMessege("", line.Item(1), "UNJUDGED");
}

struct JudgeMode {
    std::string_view vote;
    std::string_view mode;
};
constexpr std::array<JudgeMode, 3> kJudgeModes = {{
    {"0", "JUDGED_INNO"},
    {"1", "JUDGED_GUILTY"},
    {"2", "JUDGED_NOT"},
}};

void OnJudgeMSG(CSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    const auto& vote = line.Item(2);
    for (const auto& row : kJudgeModes)
        if (row.vote == vote)
            Chat().AddMessege(name, "", std::string(row.mode));
}
void OnVoteMSG(CSvLink&, const MessageLine& line) {
    const auto& voter = line.Item(1);
    const auto& voted = line.Item(2);
    if (voted == "-1")
        Chat().AddMessege("", voter, "VOTECANCEL");
    else
        Chat().AddMessege(voted, voter, "VOTE");
}
void OnJudgmentResult(CSvLink& link, const MessageLine& line) {
    const auto& innos = line.Item(1);
    const auto& guilts = line.Item(2);
    // The verdict is decided on these numbers, never on a label's text.
    const int32_t innocent = line.Int(1);
    const int32_t guilty = line.Int(2);
    auto& ui = UI();
    auto& chat = Chat();
    auto& gm = GM();
    ui.HandleBillboard("RESULT");
    chat.AddMessege(innos + " رای بیگناه", "", "INNO");
    ui.txt_innos = innos;
    chat.AddMessege(guilts + " رای گناهکار", "", "GUILTY");
    ui.txt_guilts = guilts;
    ui.innocentCount = innocent;
    ui.guiltyCount = guilty;
    if (auto* label = gm.Innos.Get())
        label->SetText(innos);
    if (auto* label = gm.Guilts.Get())
        label->SetText(guilts);
    if (!link.isStoredMsg) {
        gm.newPhase = kPhaseJudgementResult;
        gm.HandlePhase(kPhaseJudgementResult, false);
    }
}

} // namespace morvik::game::rows::target
