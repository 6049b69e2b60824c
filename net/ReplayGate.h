#pragma once
// ReplayGate: a rejoining player is sent the match's stored messages between "SendingStoredMsgs" "1" and
// "SendingStoredMsgs" with any other value. During that replay a few of them only leave a note instead
// of acting on the screen, and the end of the replay acts once on what they left. Main thread only.

#include "net/ConnectionRun.h"
#include "net/GameLinkSeams.h"
#include "net/MessageLine.h"

namespace morvik::net {

class ReplayGate {
public:
    // Keeps what the link holds of a received message, replay or not: the last phase ("PhaseChanged",
    // "PhaseChanging"), the check lists ("Checks1", "Checks2"), and during the replay the accused
    // players ("BringForJudgment") and the arrival of a second target list ("PossibleTargets2").
    // Returns true when the message is held back whole and must reach no handler: during the replay,
    // "BringForJudgment", "Checks1" and "Jailed". Throws LineError on a message it cannot read.
    static bool Note(const MessageLine& line, ConnectionRun& run, bool isStoredMsg, bool& isTwoTargeted);

    // The end of the replay, in this order: the last accused to the stand when the match stands in
    // defence, judgement or last word (and phase 8 handled again for the last word; with no accused
    // noted this step is skipped); the first check list; the night-target animator outside night and
    // voting; the advert service; the second night target at night; the judgement boards hidden; the
    // dead players' view.
    static void Finish(ConnectionRun& run, bool isTwoTargeted, GameLinkSeams& seams);
};

} // namespace morvik::net
