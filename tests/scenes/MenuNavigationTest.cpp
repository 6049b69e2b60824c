// The menu's navigation by screen name over the program's own menu scene, talking to a loopback server
// that records what the client sends: every name opens, closes and pages what it should, sends its
// requests and leaves its screen name; overlapping steps give the back key back only when all have ended.
#include "menu/NavigationTable.h"
#include "tests/scenes/MenuSceneRig.h"

using namespace morvik;
using namespace morvik::test;
using menu::CMenuUIHandle;

namespace {

// The cases drive one booted menu scene through the shell: Reset puts the screens and the phase in
// place, OnButtons starts a navigation by name, and the harness clock runs its delayed parts. The
// result is read from the open screens, menuPhase and the commands the loopback peer recorded.
// Steps may wait for time or for an answer on the confirm board, so the cases also watch
// runningNavigations and canBack, which show whether a step is still under way. Rows of one test
// share the scene, so each sets its whole starting state itself.
struct Nav : MenuSceneRig {};

TEST_F(Nav, EveryNameDoesWhatItsRowSays) {
    // The rows are filled by position, with later fields left to their defaults. A new field
    // therefore belongs at the end; one put in between would shift the values of the long rows.
    struct Case {
        const char* name;
        Screens start;
        std::string phase;
        Screens open;
        std::string after;
        // Compared as a whole, so a row that leaves it empty claims that the step sends nothing
        // apart from the RefreshVars and Ping lines that SentSince filters out.
        std::vector<std::string> sent = {};
        // A page the step showed: screen and page.
        std::pair<std::string, int> page = {"", -1};
        // These become isLobby and hasClan. A clan row that starts outside "main" also counts as
        // being in the clan room.
        bool lobby = false, clan = false;
        std::string previous = "";
        // The confirm board's answer, when the step asks.
        int answer = -1;
        // Only shown in the failure trace, to tell apart rows that share a name.
        const char* note = "";
    };
    // Most screens replace the main buttons but keep the scoreboard, so this is their base set.
    // The shop row builds on kMain instead because the buttons stay open under it.
    const Screens S = kScore;
    // A name comes back where the outcome depends on state: findingback with answer 1 sends
    // CancelFinding and ends on "main", with answer 0 it sends nothing and stays on "finding". The
    // last row passes an unknown name, which must leave screens, phase and server untouched.
    const std::vector<Case> cases = {
        {"settings", kMain, "main", With(S, {"settings"}), "settings"},
        {"settings_back", With(S, {"settings"}), "settings", kMain, "main"},
        {"reward_back", With(S, {"reward"}), "reward", kMain, "main"},
        {"guide_back", With(S, {"an_guide2"}), "guide", kMain, "main"},
        {"reward", kMain, "main", With(S, {"reward"}), "reward"},
        {"guide", kMain, "main", With(S, {"an_guide2"}), "guide"},
        {"news", kMain, "main", With(S, {"news"}), "news"},
        {"news_back", With(S, {"news"}), "news", kMain, "main"},
        {"friend", kMain, "main", With(S, {"friends"}), "friend", {"GetFriendList"}},
        {"friend_back", With(S, {"friends"}), "friend", kMain, "main"},
        {"friend_add",
         With(S, {"friends"}),
         "friend",
         With(S, {"friends"}),
         "friend_add",
         {},
         {"friends", 0}},
        {"friend_add_back", With(S, {"friends"}), "friend_add", With(S, {"friends"}), "friend"},
        {"notifi", kMain, "main", With(S, {"notifications"}), "notifi", {"GetNotificationList"}},
        {"notifi_back", With(S, {"notifications"}), "notifi", kMain, "main"},
        {"notifi_back",
         With(S, {"notifications"}),
         "notifi",
         S,
         "main",
         {},
         {},
         true,
         false,
         "",
         -1,
         "in a party room the main buttons stay closed"},
        {"leaderboard", kMain, "main", With(S, {"leaderboard"}), "leaderboard"},
        {"leaderboard_back", With(S, {"leaderboard"}), "leaderboard", kMain, "main"},
        {"shop", kMain, "main", With(kMain, {"newShop"}), "newShop"},
        {"lottery", kMain, "main", With(S, {"lottery"}), "lottery"},
        {"lottery_back", With(S, {"lottery"}), "lottery", kMain, "main"},
        {"wheel", kMain, "main", kMain, "wheel"},
        {"wheel_back", kMain, "wheel", kMain, "wheel"},
        {"wheel_back2", kMain, "wheel", kMain, "wheel"},
        {"firstVorud", kMain, "main", kMain, "main"},
        {"clan", kMain, "main", With(S, {"anm_Clans"}), "clan"},
        {"clan",
         kMain,
         "main",
         {},
         "clan",
         {"ClanEnterButtClicked"},
         {},
         false,
         true,
         "",
         -1,
         "a member goes to the clan room"},
        {"clan_back", With(S, {"anm_Clans"}), "clan", kMain, "main"},
        {"clan_back",
         With(S, {"anm_Clans"}),
         "clanlist",
         With(S, {"anm_Clans"}),
         "clan",
         {},
         {},
         false,
         false,
         "",
         -1,
         "from a clan page back to the clan screen"},
        {"clan_back",
         {},
         "clan",
         kMain,
         "main",
         {"ClanExitButtClicked"},
         {},
         false,
         true,
         "",
         -1,
         "a member leaves the clan room"},
        {"clanlist",
         With(S, {"anm_Clans"}),
         "clan",
         With(S, {"anm_Clans"}),
         "clanlist",
         {"SuggestClans"},
         {"anm_Clans", 0}},
        {"clanlist",
         With(S, {"anm_Clans"}),
         "clansearch",
         With(S, {"anm_Clans"}),
         "clanlist",
         {},
         {"anm_Clans", 0},
         false,
         false,
         "",
         -1,
         "from the search the list is not asked for again"},
        {"clancreate",
         With(S, {"anm_Clans"}),
         "clan",
         With(S, {"anm_Clans"}),
         "clancreate",
         {},
         {"anm_Clans", 1}},
        {"clansearch",
         With(S, {"anm_Clans"}),
         "clan",
         With(S, {"anm_Clans"}),
         "clansearch",
         {},
         {"anm_Clans", 2}},
        {"clanlist_back", S, "clanlist", With(S, {"anm_Clans"}), "clan"},
        {"clancreate_back", S, "clancreate", With(S, {"anm_Clans"}), "clan"},
        {"clansearch_back", S, "clansearch", With(S, {"anm_Clans"}), "clan"},
        {"modeselection", With(S, {"anm_Butts", "play"}), "main", With(S, {"modeselection"}),
         "modeselection"},
        {"modeselection_back", With(S, {"modeselection"}), "modeselection", kMain, "main"},
        {"modeselection_back",
         With(S, {"modeselection"}),
         "modeselection",
         With(S, {"play"}),
         "play",
         {},
         {},
         false,
         false,
         "play",
         -1,
         "back to the play screen it came from"},
        {"play", With(S, {"modeselection"}), "modeselection", With(S, {"play"}), "play", {}, {"play", 0}},
        {"play_back", With(S, {"play"}), "play", kMain, "main"},
        {"play_back",
         With(S, {"play"}),
         "play",
         kMain,
         "main",
         {"LeftRoom"},
         {},
         true,
         false,
         "",
         1,
         "leaving a party room on yes"},
        {"play_back",
         With(S, {"play"}),
         "play",
         With(S, {"play"}),
         "play",
         {},
         {},
         true,
         false,
         "",
         0,
         "staying in the party room on no"},
        {"play02", With(S, {"play"}), "play", With(S, {"play"}), "play02", {"Find"}},
        {"play02",
         With(S, {"play"}),
         "play",
         With(S, {"play"}),
         "play02",
         {"FindRoom"},
         {},
         true,
         false,
         "",
         -1,
         "a party room searches together"},
        {"lobby", With(S, {"play"}), "play", With(S, {"play"}), "play", {"MakeRoom"}},
        {"lobby_addFriend", With(S, {"play"}), "play", With(S, {"play"}), "playadd", {"GetFriendList"}},
        {"lobby_addFriend_back", With(S, {"play"}), "playadd", With(S, {"play"}), "play", {}, {"play", 2}},
        {"playinvited", With(S, {"anm_Butts"}), "main", With(S, {"play"}), "playinvited", {}, {"play", 2}},
        {"finding", With(S, {"play"}), "play02", {"an_FindV2"}, "finding"},
        {"findingback", {"an_FindV2"}, "finding", kMain, "main", {"CancelFinding"}, {}, false, false, "", 1},
        {"findingback",
         {"an_FindV2"},
         "finding",
         {"an_FindV2"},
         "finding",
         {},
         {},
         false,
         false,
         "",
         0,
         "no keeps searching"},
        // The account rows show the start screen's forms; the finishing form is the account screens' own.
        {"login", {"start"}, "main", {"start"}, "login"},
        {"register", {"start"}, "main", {"start"}, "register"},
        {"login_back", {"start"}, "login", {"start"}, "main"},
        {"register_back", {"start"}, "register", {"start"}, "main"},
        {"repass_back", {"start"}, "repass", {"start"}, "login"},
        {"freg", {"start"}, "main", {"start"}, "freg"},
        {"freg_back", {"start"}, "freg", {"start"}, "menu"},
        {"iconhelp", kMain, "main", kMain, "iconhelp"},
        {"iconhelp_back", kMain, "iconhelp", kMain, "main"},
        {"no_such_screen", kMain, "main", kMain, "main"},
    };
    std::set<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.note);
        // Reset opens and closes screens and lets a second pass, so the flags below are set after
        // it. They are written for every row, because the shell would otherwise keep the values of
        // the row before.
        Reset(c.start, c.phase);
        shell->isLobby = c.lobby;
        shell->hasClan = c.clan;
        // With the clan flag, "clan" from "main" is a member about to enter the room, while
        // "clan_back" from "clan" is a member already inside who must send the exit.
        shell->isInClanRoom = c.clan && c.phase != "main";
        shell->previousPhase = c.previous;
        Sync();
        // Taken after Sync, so that lines still on their way from the setup are counted as old and
        // not charged to this row.
        const size_t before = peer->Lines().size();
        shell->OnButtons(c.name);
        // One step lets the navigation get as far as its question; the answer may only be given
        // after that.
        h->Step();
        if (c.answer != -1) {
            // Minus one means no answer yet. The findingback row with answer 1 is followed by one
            // with answer 0, and a leftover 1 could call that search off before the no is given.
            ASSERT_EQ(shell->Board01Des, -1) << "the board waits for a fresh answer";
            shell->Board01Options(c.answer);
        }
        // Long enough for the slowest row: a called-off search's camera move.
        h->Advance(5);
        // The whole set is compared, so a screen wrongly left open fails like a missing one. The
        // wheel is not among kScreens, so in its rows the phase is what shows the change.
        EXPECT_EQ(OpenScreens(), c.open);
        EXPECT_EQ(shell->menuPhase, c.after);
        EXPECT_EQ(SentSince(before), c.sent);
        // Rows without a page keep the empty screen name and skip this check.
        if (!c.page.first.empty()) {
            EXPECT_EQ(screens->Page(c.page.first), c.page.second);
        }
        EXPECT_EQ(shell->runningNavigations(), 0);
        // wheel_back has ended by now, as the count above shows, and still leaves the key blocked;
        // wheel_back2 is expected to give it back.
        EXPECT_EQ(shell->canBack, std::string(c.name) != "wheel_back") << "only the wheel keeps it blocked";
        covered.insert(c.name);
    }
    // Ties the cases to the table. A row added without a case fails here and at the count below,
    // while a removed row fails only at the count.
    for (const auto& row : menu::NavigationTable())
        EXPECT_TRUE(covered.contains(std::string(row.name))) << row.name << " has no case";
    EXPECT_EQ(menu::NavigationTable().size(), 51u);
}

// Covers what the row cases do not read back: the remembered phase, the room flag, the animator
// triggers and a question asked twice.
TEST_F(Nav, StepsAroundTheRowsDoWhatTheSessionNeeds) {
    // Play from the mode selection: the play route is remembered; leaving a room forgets the room.
    Reset(With(kScore, {"modeselection"}), "modeselection");
    shell->OnButtons("play");
    h->Advance(1);
    // This remembered phase is what sends modeselection_back to the play screen instead of the
    // main one, as its second row in the cases above expects.
    EXPECT_EQ(shell->previousPhase, "play");
    Reset(With(kScore, {"play"}), "play");
    // The room flag makes play_back ask first; without it the step goes to the main screen with no
    // question.
    shell->isLobby = true;
    shell->OnButtons("play_back");
    h->Step();
    shell->Board01Options(1);
    h->Advance(1);
    EXPECT_FALSE(shell->isLobby);

    // The camera goes to the lottery and back; the walkthrough hears the help page open and close.
    Reset(kMain, "main");
    shell->OnButtons("lottery");
    h->Advance(1);
    EXPECT_TRUE(shell->anm_cam->IsTriggerSet("lottery"));
    Reset(kMain, "iconhelp");
    // The help page is left through another screen's name, not through iconhelp_back, so the hint
    // has to be closed by whichever navigation leaves the page.
    shell->OnButtons("settings");
    h->Advance(1);
    EXPECT_TRUE(shell->anm_tutorialManager->IsTriggerSet("0")) << "leaving the help page closes its hint";

    // A cancelled search that was answered no keeps waiting for the next answer, not the old one.
    Reset({"an_FindV2"}, "finding");
    shell->OnButtons("findingback");
    h->Step();
    shell->Board01Options(0);
    h->Advance(1);
    shell->OnButtons("findingback");
    // No answer is given during this second. If the earlier 0 were still read, the step would end
    // at once and the count below would be 0 instead of 1.
    h->Advance(1);
    EXPECT_EQ(shell->runningNavigations(), 1) << "the second question waits for its own answer";
    shell->Board01Options(1);
    h->Advance(5);
    EXPECT_EQ(shell->menuPhase, "main");
    EXPECT_EQ(shell->runningNavigations(), 0);
}

// The key depends on a count of running steps, not on the last one to finish. The short step
// starts and ends inside the wait of the long one, and a plain flag cleared at its end would free
// the key too early.
TEST_F(Nav, OverlappingStepsGiveTheBackKeyBackOnlyWhenAllHaveEnded) {
    Reset(With(kScore, {"lottery"}), "lottery");
    // lottery_back waits 0.8 s; a server message starts another step meanwhile.
    shell->OnButtons("lottery_back");
    h->Step();
    shell->OnButtons("wheel_back2");
    h->Step();
    EXPECT_EQ(shell->runningNavigations(), 1);
    EXPECT_FALSE(shell->canBack) << "the first step still runs";
    // One second is past the 0.8 s wait, so the first step ends here and brings the count from 1
    // to 0.
    h->Advance(1);
    EXPECT_EQ(shell->runningNavigations(), 0);
    EXPECT_TRUE(shell->canBack);
}

// The back key itself triggers wheel_back here, and that navigation leaves canBack false after it
// is done. The next navigation is what lifts the block.
TEST_F(Nav, OnTheWheelBackStaysBlockedUntilTheNextNavigation) {
    Reset(kMain, "wheel");
    test::PressBack(*h);
    h->Step();
    EXPECT_EQ(shell->lastButton, "wheel_back");
    EXPECT_FALSE(shell->canBack);
    // Emptied so that the second press can be judged: it would still hold "wheel_back" from the
    // first press whether or not the key did anything.
    shell->lastButton.clear();
    test::PressBack(*h);
    h->Advance(1);
    EXPECT_TRUE(shell->lastButton.empty()) << "the key does nothing while blocked";
    EXPECT_EQ(shell->menuPhase, "wheel");
    shell->OnButtons("wheel_back2");
    // Read without a step in between, so the key must be free by the time the call returns.
    EXPECT_TRUE(shell->canBack);
}

// The server's lines reach the shell: the login opens the main screen (or the news the server sent
// first), notices show on the board and the server ends the waiting.
TEST_F(Nav, TheServersLinesOpenTheMainScreenTheNewsAndTheBoard) {
    Reset({}, "main");
    // The news has to arrive before Boot, since the boot decides between the news screen and the
    // main buttons.
    Deliver(Line("News", {"خبر تازه"}));
    shell->isLoggedIn = true;
    engine::Prefs::SetString("username", "ali");
    // The character is chosen already, so no chooser comes first.
    engine::Prefs::SetInt("choose_vir", 0);
    shell->Boot();
    h->Advance(3);
    EXPECT_EQ(OpenScreens(), (Screens{"an_scoreboard", "news"}));
    EXPECT_EQ(shell->menuPhase, "news");
    EXPECT_EQ(shell->txt_news->text(), "خبر تازه");
    EXPECT_TRUE(h->Get("Canvas/MenuShellScreen/Header").activeInHierarchy());

    // Takes back the mark of the first news, so that the second boot follows the path without
    // news.
    shell->isNewsing = false;
    Reset({}, "main");
    shell->Boot();
    h->Advance(3);
    EXPECT_EQ(OpenScreens(), kMain) << "without news the main buttons open";
    EXPECT_TRUE(h->Get("Canvas/MenuButtons/anm_Butts/cg").activeInHierarchy());
    EXPECT_FALSE(h->Get("Canvas/news/main").activeInHierarchy()) << "a closed screen switches its body off";

    Deliver(Line("ServerNotify", {"پیام سرور"}));
    EXPECT_EQ(shell->txt_board00->text(), "پیام سرور");
    // The waiting is switched on first, so that the server's line has something to end.
    shell->Waiting(true);
    Deliver("HideWaiting");
    EXPECT_FALSE(shell->isWaiting);
    // The preferences are reached through static calls and outlive the scene; the user name and
    // the chosen character would otherwise carry over into later tests.
    engine::Prefs::DeleteAll();
}

} // namespace
