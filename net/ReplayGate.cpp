#include "net/ReplayGate.h"

#include <array>
#include <string_view>

namespace morvik::net {

namespace {

// Phase ids the end of a replay looks at.
constexpr int32_t kPhaseNight = 4;
constexpr int32_t kPhaseVoting = 5;
constexpr int32_t kPhaseDefence = 6;
constexpr int32_t kPhaseLastWord = 8;
// A "PhaseChanged" carrying this exact text is not a phase change at all.
constexpr std::string_view kIgnoredPhaseText = "11";

struct NoteContext {
    ConnectionRun& run;
    bool isStoredMsg;
    bool& isTwoTargeted;
};

using NoteFunction = bool (*)(const MessageLine&, NoteContext&);

struct NoteRow {
    std::string_view command;
    NoteFunction note;
};

bool NotePhaseChanged(const MessageLine& line, NoteContext& c) {
    if (line.Item(1) != kIgnoredPhaseText)
        c.run.lastPhase = line.Int(1);
    return false;
}

bool NotePhaseChanging(const MessageLine& line, NoteContext& c) {
    c.run.lastPhase = line.Int(1);
    return false;
}

bool NoteChecks1(const MessageLine& line, NoteContext& c) {
    c.run.firstChecks.Refill(line);
    return c.isStoredMsg;
}

bool NoteChecks2(const MessageLine& line, NoteContext& c) {
    // The jail checks act on the screen during the replay as well.
    c.run.secondChecks.Refill(line);
    return false;
}

bool NoteBringForJudgment(const MessageLine& line, NoteContext& c) {
    if (!c.isStoredMsg)
        return false;
    c.run.storedJudgements.push_back(line.Int(1));
    return true;
}

bool NoteJailed(const MessageLine&, NoteContext& c) {
    // A replayed jail has already been shown and played before the player left.
    return c.isStoredMsg;
}

bool NotePossibleTargets2(const MessageLine&, NoteContext& c) {
    // The target flags are still filled by its handler; only the two-target view waits for the end.
    if (c.isStoredMsg)
        c.isTwoTargeted = true;
    return false;
}

constexpr std::array kNotes = {
    NoteRow{"PhaseChanged", NotePhaseChanged},
    NoteRow{"PhaseChanging", NotePhaseChanging},
    NoteRow{"Checks1", NoteChecks1},
    NoteRow{"Checks2", NoteChecks2},
    NoteRow{"BringForJudgment", NoteBringForJudgment},
    NoteRow{"Jailed", NoteJailed},
    NoteRow{"PossibleTargets2", NotePossibleTargets2},
};

} // namespace

bool ReplayGate::Note(const MessageLine& line, ConnectionRun& run, bool isStoredMsg, bool& isTwoTargeted) {
    NoteContext context{run, isStoredMsg, isTwoTargeted};
    for (const auto& row : kNotes)
        if (row.command == line.command())
            return row.note(line, context);
    return false;
}

void ReplayGate::Finish(ConnectionRun& run, bool isTwoTargeted, GameLinkSeams& seams) {
    const int32_t phase = run.lastPhase;
    // NOTE: the server replays "BringForJudgment" before these phases; should it not, there is no one
    // to bring to the stand and the rest of the replay's end still runs.
    if (phase >= kPhaseDefence && phase <= kPhaseLastWord && !run.storedJudgements.empty()) {
        seams.SetSusID(run.storedJudgements.back());
        seams.BlackOut("JUDGE");
        run.storedJudgements.clear();
        if (phase == kPhaseLastWord)
            seams.HandlePhase(kPhaseLastWord, false);
    }
    if (!run.firstChecks.empty())
        seams.OnOffChecks(run.firstChecks.ids, run.firstChecks.isOn);
    if (phase != kPhaseNight && phase != kPhaseVoting)
        seams.ResetNightTarget();
    seams.InitialzieAdService();
    if (phase == kPhaseNight && isTwoTargeted)
        seams.TwoTargetNight();
    seams.HideJudgementBoards();
    seams.WhatIsDeadMayNeverDie();
}

} // namespace morvik::net
