/*
 * Builds the table of menu animators once and looks rows up by name. MenuAnimatorKinds makes the
 * table on first use through MakeKinds, whose rows are step lists, written out directly or
 * assembled by small helpers for screens that share a pattern. The table holds string views, so
 * the names in it must outlive it: literals do, and names put together at run time are kept in a
 * static of their own. Nothing here moves a rect; the steps are data for whatever plays them.
 */
#include "ui/MenuAnimatorKinds.h"

#include <algorithm>
#include <string>

namespace morvik::ui {

using engine::Ease;
using namespace steps;

namespace {

constexpr float kHalf = 0.5f;

using Steps = std::vector<AnimatorStep>;

// Every step at half the tween time.
Steps Halved(Steps list) {
    // Multiplies, so a step that already has a time of 0.5 would end at 0.25. Delays are left as
    // they are: a list with waits would keep them in full while its moves got shorter.
    for (auto& step : list)
        step.time *= kHalf;
    return list;
}

// The field names of a leaderboard page and its highlight, kept alive for the table's string views.
struct LeaderBoardNames {
    // Indexed by category, then page, as LeaderBoardPage reads them: pages[1][2] is "l1R_2" and
    // highlights[1][2] is "cat1_2".
    std::string pages[2][3];
    std::string highlights[2][3];
    LeaderBoardNames() {
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 3; ++k) {
                pages[c][k] = "l" + std::to_string(c) + "R_" + std::to_string(k);
                highlights[c][k] = "cat" + std::to_string(c) + "_" + std::to_string(k);
            }
    }
};

const LeaderBoardNames& LeaderBoardFields() {
    // Built on the first call, which comes from inside MakeKinds while the kinds table is still
    // being made. It is therefore finished before the table and destroyed after it, so the table's
    // views stay valid for the table's whole life. A local LeaderBoardNames in LeaderBoardPage
    // would leave them dangling.
    static const LeaderBoardNames names;
    return names;
}

// Page k of category c (0 this week, 1 all time): the category's header and strip in, the other's out,
// the page scaled up and shown, the other five down and hidden.
Steps LeaderBoardPage(int c, int k) {
    const auto& names = LeaderBoardFields();
    // The hidden side ends at -240 for either category: with c 0 it is i 1, which takes away,
    // -240; with c 1 it is i 0, which takes -away, again -240.
    const float away = c == 0 ? -240.0f : 240.0f;
    const char* cat[] = {"cat0", "cat1"};
    const char* catR[] = {"cat0R", "cat1R"};
    const char* icat[] = {"icat0", "icat1"};
    const char* strip[] = {"l0R", "l1R"};
    Steps list;
    for (int i = 0; i < 2; ++i) {
        const bool shown = i == c;
        list.push_back(Fade(cat[i], shown ? 1.0f : 0.0f));
        list.push_back(X(catR[i], shown ? 0 : (i == 0 ? -away : away)).E(Ease::InOutSine));
        list.push_back(Fade(icat[i], shown ? 1.0f : 0.0f));
        list.push_back(X(strip[i], shown ? 0 : (i == 0 ? -away : away)).E(Ease::InOutSine));
        for (int j = 0; j < 3; ++j) {
            // For c 1 and k 2 only i 1 with j 2 passes: l1R_2 goes to scale 1 and is shown, while
            // the other five, l0R_2 among them, go to 0.7 and are hidden.
            const bool page = shown && j == k;
            // The hidden category's highlights get no step; when that category is chosen again,
            // its own call sets all three.
            if (shown)
                list.push_back(Fade(names.highlights[i][j], j == k ? 1.0f : 0.0f));
            list.push_back(Scale(names.pages[i][j], page ? 1.0f : 0.7f).T(kHalf));
            list.push_back(page ? Show(names.pages[i][j]) : Hide(names.pages[i][j]));
        }
    }
    return list;
}

Steps Joined(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The play screen's tab: its group in, the other two out, the friend list hidden (over half the time,
// scaled down too, for the party tab), and the tab buttons ordered with the chosen one in front of the
// border at index 2.
Steps PlayTab(int chosen) {
    const char* groups[] = {"Description", "Roles", "Party"};
    const char* tabs[] = {"tab_description", "tab_roles", "tab_party"};
    Steps list;
    // Gives the two tabs not chosen the indexes 0 and 1 in array order. With chosen 1,
    // tab_description gets 0, tab_party 1 and tab_roles 3, which leaves index 2 to the border.
    int behind = 0;
    for (int i = 0; i < 3; ++i) {
        const bool shown = i == chosen;
        list.push_back(shown ? Show(groups[i]) : Hide(groups[i]));
        list.push_back(Y(groups[i], shown ? 0.0f : -33.0f));
        list.push_back(Scale(groups[i], shown ? 1.0f : 0.8f));
        list.push_back(Order(tabs[i], shown ? 3 : behind++));
    }
    // The front tab last, so the ones behind keep their places.
    std::stable_partition(list.begin(), list.end(),
                          [&](const AnimatorStep& s) { return !(s.op == StepOp::Order && s.a == 3); });
    // The reverse of the AddFriend operation, which shows the list and scales it to 1 over the
    // same half time while the party page goes out.
    if (chosen == 2) {
        list.push_back(Hide("FriendList").T(kHalf));
        list.push_back(Scale("FriendList", 0.8f).T(kHalf));
    } else {
        list.push_back(Hide("FriendList"));
    }
    return list;
}

// The older play and lobby panel's back button: out, moved to y, back in.
Steps LobbyBack(float y) {
    // The three steps are tied by their waits: the fade out takes the first half, the move has no
    // length and falls at the halfway point, when the button is invisible, and the fade in fills
    // the second half. A move with a length of its own would be seen.
    return {Fade("butt_back", 0).T(kHalf), Y("butt_back", y).T(0).After(kHalf),
            Fade("butt_back", 1).T(kHalf).After(kHalf)};
}

Steps PlayLobbyOpen(bool open) {
    // Only these three steps depend on open. Everything joined below is the same for Open and
    // Close, so both put the lobby part away and bring the back button to 153.5.
    Steps list{open ? Show("main") : Hide("main"), open ? Show("play") : Hide("play"),
               open ? Y("playObj", 134.8f).E(Ease::OutBack) : Y("playObj", 47)};
    list = Joined(list, LobbyBack(153.5f));
    // The lobby slides and fades from 0.75 to 0.75 + 0.5 = 1.25 of the tween time, so the
    // operation outlasts one tween time.
    return Joined(list, {Y("butt_lobby", 95.8f), Y("lobby", -257).T(kHalf).After(0.75f),
                         Fade("lobby", 0).T(kHalf).After(0.75f), Touch("lobby", false), Fade("txt_label1", 1),
                         Fade("txt_label2", 0)});
}

// The start screen's sections B and C: page n shows main and cv_n and hides the other two.
StepAnimatorKind StartSection(std::string_view name) {
    // state_0 must stay the first operation: onCreate is copied from the front of the list at the
    // end.
    StepAnimatorKind kind{name, {{"state_0", {Hide("main"), Hide("cv_1"), Hide("cv_2"), Hide("cv_3")}}}, {}};
    const char* pages[] = {"cv_1", "cv_2", "cv_3"};
    const char* states[] = {"state_1", "state_2", "state_3"};
    for (int n = 0; n < 3; ++n) {
        // n counts from 0 but the states from 1: n 1 makes state_2, which shows main and cv_2 and
        // hides cv_1 and cv_3.
        Steps list{Show("main")};
        for (int i = 0; i < 3; ++i)
            list.push_back(i == n ? Show(pages[i]) : Hide(pages[i]));
        kind.operations.push_back({states[n], list});
    }
    kind.onCreate = kind.operations.front().steps;
    return kind;
}

// A pop-up that grows from half size: show main, scale bg to 1 with out-back; and back.
StepAnimatorKind PopUp(std::string_view name) {
    // The name is stored as a view, so the caller's string must last as long as the table; a
    // literal does.
    return {name,
            {{"Open", {Show("main"), Scale("bg", 1).E(Ease::OutBack)}},
             {"Close", {Hide("main"), Scale("bg", 0.5f)}}}};
}

// A row reads as name, operations, steps on creation and setting for the tween time, and the last
// two may be left out. The fields are filled by position, so LTMenu_Lottery needs its empty
// creation list to reach the fourth. An operation lists just the fields it changes, and the rest
// stay as earlier operations left them: in LTMenu_ClanUi, Settings only shows settings, and Open
// is what hides it again.
std::vector<StepAnimatorKind> MakeKinds() {
    // Waits set the rhythm inside an operation. In LTMenu_Shop, Open starts statsR at 0, offersR
    // at 1/6 and currenciesR at 2/6 of the tween time, so they come in one after another. On Close
    // the last slide ends at 1/6 + 1 = 7/6, and the fades wait until 4/3 so that the slides are
    // seen. AfterSeconds, as in LTMenu_StartA, waits in seconds instead, whatever the tween time.
    std::vector<StepAnimatorKind> kinds = {
        {"LTMenu_ScoreBoard", {{"Open", {Y("main", -24)}}, {"Close", {Y("main", 26)}}}},
        {"LTMenu_Board", {{"Open", {Y("bg", -22).E(Ease::OutSine)}}, {"Close", {Y("bg", 47)}}}},
        {"LTMenu_Waiting",
         {{"Open", {Show("main"), Y("bg", 33).E(Ease::OutSine)}}, {"Close", {Hide("main"), Y("bg", -90)}}}},
        {"LTMenu_News",
         {{"Open", {Show("main"), Scale("bg", 1)}}, {"Close", {Hide("main"), Scale("bg", 0.75f)}}}},
        {"LTMenu_Notif",
         {{"Open", {Show("main"), X("notif", 0), X("dialogs", -258)}},
          {"Close", {Hide("main")}},
          {"Dialgos", {X("notif", 258), X("dialogs", 0)}}}},
        {"LTMenu_Friends",
         {{"Open",
           Joined({Show("main")}, Halved({Show("list"), Hide("add"), Y("addR", -93), Y("listR", 0)}))},
          {"Close", Joined({Hide("main")}, Halved({Hide("list")}))},
          {"Add", Halved({Hide("list"), Show("add"), Y("addR", 276), Y("listR", 70)})}}},
        {"LTMenu_ClansMenu",
         {{"Open", Halved({Show("main"), Show("s1"), Hide("s2"), Hide("s3"), Hide("s4"),
                           Size("bg", 1307.5f, 1173.5f), Y("bg", 55.6f), Move("backButt", 101, 154)})},
          {"Close", Halved({Hide("main"), Hide("s1")})},
          {"S2", Halved({Hide("s1"), Hide("s4"), Show("s2"), Size("bg", 1406, 2337.5f), Y("bg", 40.6f),
                         Move("backButt", 114.1f, 260.2f)})},
          {"S3", Halved({Hide("s1"), Show("s3"), Size("bg", 1307.5f, 1343.5f), Y("bg", 65),
                         Move("backButt", 106.3f, 180.8f)})},
          {"S4", Halved({Hide("s1"), Show("s4"), Size("bg", 1307.5f, 887), Y("bg", 63.4f),
                         Move("backButt", 106.3f, 131.5f)})}}},
        {"LTMenu_ClanUi",
         {{"Open", {Show("main"), Hide("inviteFriend"), Hide("settings")}},
          {"Close", {Hide("main")}},
          {"InviteFriend", {Show("inviteFriend")}},
          {"Settings", {Show("settings")}}}},
        {"LTMenu_Guide",
         {{"Open",
           {Show("main"), Show("buttons"), X("mainBG", 0).E(Ease::OutBack), Hide("list"), Hide("role"),
            Hide("rule")}},
          {"Close",
           Joined(Halved({Hide("main"), Hide("buttons"), X("mainBG", -95)}), {Hide("role"), Hide("list")})},
          {"List",
           {Show("main"), X("mainBG", 0).E(Ease::OutBack), Hide("buttons"), Hide("role"), Show("list")}},
          {"Role",
           {Show("main"), X("mainBG", 0).E(Ease::OutBack), Hide("buttons"), Hide("list"), Show("role")}},
          {"Rule", {Show("main"), X("mainBG", 0).E(Ease::OutBack), Hide("buttons"), Show("rule")}}}},
        {"LTMenu_Settings",
         {{"Open", {Relayout("LC"), Show("main"), X("bg", 0).E(Ease::OutBack)}},
          {"Close", {Hide("main").T(kHalf), X("bg", -95)}}}},
        {"LTMenu_ChangeUsername",
         {{"Open", {Show("main"), Scale("bg", 1).E(Ease::OutBack), Hide("bg2").T(kHalf)}},
          {"Close", {Hide("main"), Scale("bg", 0.5f), Hide("bg2").T(kHalf)}},
          {"Dialog", {Show("bg2").T(kHalf)}}}},
        {"LTMenu_AddPhone",
         {{"Open", {Show("main"), Show("c1"), Hide("c2"), Scale("bg", 1).E(Ease::OutBack)}},
          {"Close", {Hide("main"), Hide("c1"), Hide("c2"), Scale("bg", 0.5f)}},
          {"Token", {Hide("c1"), Show("c2")}}}},
        {"LTMenu_RateUs",
         {{"Open",
           {Show("main"), Y("bg", -14.55f), Size("bg", 1095, 763).E(Ease::OutBack), Scale("bigBG", 1),
            Show("p1"), Hide("p2"), Hide("p3")}},
          {"Close", {Hide("main"), Scale("bigBG", 0.5f)}},
          {"P2",
           {Y("bg", -21.6f), Size("bg", 1095, 994).E(Ease::OutBack), Hide("p1"), Hide("p3"), Show("p2")}},
          {"P3",
           {Y("bg", -32.5f), Size("bg", 1095, 1047).E(Ease::OutBack), Hide("p1"), Hide("p2"), Show("p3")}}}},
        {"LTMenu_ServerMessage",
         {{"Open", {Show("main"), Scale("bg", 1).E(Ease::OutBack)}},
          {"Close", {Hide("main"), Scale("bg", 0.5f)}},
          {"Laws",
           {Scale("bg", 0.7f).T(kHalf), Scale("bg", 1).T(kHalf).After(kHalf), Fade("color", 0.26f).T(kHalf),
            Fade("color", 0).T(kHalf).After(kHalf)}}}},
        PopUp("LTMenu_SetupProfile"),
        {"LTMenu_Boosters",
         {{"Open", Halved({Show("main"), Scale("bg", 1), Hide("guide")})},
          {"Close", Halved({Hide("main"), Scale("bg", 0.5f)})},
          {"Guide", Halved({Show("guide")})}}},
        {"LTMenu_Shop",
         {{"Open",
           {Alpha("main", 1), Touch("main", true), Alpha("stats", 1), Touch("stats", true),
            Alpha("offers", 1), Touch("offers", true), Alpha("currencies", 1), Touch("currencies", true),
            X("statsR", 0).E(Ease::OutBack), X("offersR", 0).E(Ease::OutBack).After(1.0f / 6),
            X("currenciesR", 0).E(Ease::OutBack).After(2.0f / 6), X("shopSectionR", -379).T(0.8f),
            Hide("vipSection").T(kHalf), Hide("vipFeatures").T(kHalf), Hide("bundles").T(kHalf),
            Touch("shopSection", false)}},
          {"Close",
           {Fade("main", 0).After(4.0f / 3), Touch("main", false), Fade("stats", 0).After(4.0f / 3),
            Touch("stats", false), Fade("offers", 0).After(4.0f / 3), Touch("offers", false),
            Fade("currencies", 0).After(4.0f / 3), Touch("currencies", false),
            X("statsR", -379).After(1.0f / 6), X("offersR", -379), X("currenciesR", -379).After(1.0f / 6)}},
          {"VipFeatures", {Show("vipFeatures").T(kHalf)}},
          {"VipSection", {Show("vipSection").T(kHalf), Hide("vipFeatures").T(kHalf)}},
          {"Bundles", {Show("bundles").T(kHalf)}},
          {"ShopSection",
           {X("offersR", 379).T(0.8f), X("currenciesR", 379).T(0.8f), X("shopSectionR", 0).E(Ease::OutBack),
            Touch("shopSection", true), Touch("currencies", false), Touch("offers", false)}}}},
        {"LTMenu_CoinShop",
         {{"Open",
           {Fade("exchangeBg1", 0), Hide("exchangeButton"), Show("exchangeStuff").T(0.25f).After(0.75f),
            Hide("buyButt"), Show("buyTitle"), SizeSetting("exchange", 1), Rotate("buyTitle", 90),
            LocalX("buyTitle", 47.7f)}},
          {"Close",
           {Fade("exchangeBg1", 1), Show("exchangeButton"), Hide("exchangeStuff").T(0.25f), Show("buyButt"),
            Hide("buyTitle"), SizeSetting("exchange", 0), Rotate("buyTitle", 0), LocalX("buyTitle", 0)}}}},
        {"LTMenu_Lottery",
         {{"Open",
           {Fade("main", 1).E(Ease::InSine), Fade("buttons", 1).E(Ease::InSine),
            Y("top", -77.2f).E(Ease::OutBack), Y("bottom", 176).E(Ease::OutBack), Touch("main", true),
            Touch("buttons", true), Touch("winners", false), Fade("winners", 0), Touch("prizes", false),
            Fade("prizes", 0), Touch("guide", false), Fade("guide", 0), Y("winnersBG", -204),
            Y("prizesBG", -204)}},
          {"Close",
           {Fade("main", 0), Fade("buttons", 0), Y("top", -23), Y("bottom", 112), Touch("main", false)}},
          {"Winners",
           {Hide("buttons").E(Ease::InSine), Show("winners").E(Ease::InSine),
            Y("winnersBG", -7).E(Ease::OutBack).After(kHalf)}},
          {"Prizes",
           {Hide("buttons").E(Ease::InSine), Show("prizes").E(Ease::InSine),
            Y("prizesBG", -7).E(Ease::OutBack).After(kHalf)}},
          {"Guide", {Hide("buttons").E(Ease::InSine), Show("guide").E(Ease::InSine)}}},
         {},
         "duration1"},
        {"LTMenu_LeaderBoard",
         {{"Open", Joined({Show("main"), X("bg", 0)}, LeaderBoardPage(0, 0))},
          {"Close", {Hide("main"), X("bg", -100)}},
          {"L0R_1", LeaderBoardPage(0, 1)},
          {"L0R_2", LeaderBoardPage(0, 2)},
          {"L1R_0", LeaderBoardPage(1, 0)},
          {"L1R_1", LeaderBoardPage(1, 1)},
          {"L1R_2", LeaderBoardPage(1, 2)}}},
        {"LTMenu_Start", {{"Open", {Show("main")}}, {"Close", {Hide("main")}}}},
        {"LTMenu_StartA",
         {{"state_0", {Hide("main")}},
          {"state_1",
           {Show("main"), Show("cv_1"), Hide("cv_2"), Y("cv_1", 0), Scale("cv_1", 1).T(2),
            Touch("cv_2", true), Fade("cv_2", 1).AfterSeconds(1), Y("cv_1", 81).AfterSeconds(1),
            Y("cv_2", 34).E(Ease::OutBack).AfterSeconds(1)}},
          {"state_2", {Show("main"), Show("cv_1"), Show("cv_2"), Y("cv_1", 81), Y("cv_2", 34)}}},
         {Scale("cv_1", 0.5f).T(0), Y("cv_1", 0).T(0), Y("cv_2", -80).T(0), Hide("main")}},
        StartSection("LTMenu_StartB"),
        StartSection("LTMenu_StartC"),
        {"LTMenu_StartD", {{"Open", {Show("main")}}, {"Close", {Hide("main")}}}, {Hide("main")}},
        {"LTMenu_PlayMode",
         {{"Open", {Show("main"), Y("bg", -4).E(Ease::OutBack)}},
          {"Close", {Hide("main").T(0.7f), Y("bg", -110).T(0.7f)}}}},
        {"LTMenu_Play_v3",
         {{"Open", Joined({Show("main"), Y("playObj", -22.66f).E(Ease::OutBack)}, PlayTab(0))},
          {"Close", {Hide("main"), Y("playObj", -120)}},
          {"Description", PlayTab(0)},
          {"Roles", PlayTab(1)},
          {"Party", PlayTab(2)},
          // The party page goes out under the list, so its buttons cannot be pressed through it.
          {"AddFriend",
           {Show("FriendList").T(kHalf), Scale("FriendList", 1).T(kHalf), Hide("Party").T(kHalf)}}}},
        {"LTMenu_PlayLobby",
         {{"Open", PlayLobbyOpen(true)},
          {"Close", PlayLobbyOpen(false)},
          {"Lobby",
           Joined(Joined({Show("main"), Show("play"), Y("playObj", 134.8f).E(Ease::OutBack)}, LobbyBack(427)),
                  {Y("butt_lobby", 363).E(Ease::OutBack), Y("lobby", 15).E(Ease::OutBack),
                   Fade("lobby", 1).T(0.25f), Touch("lobby", true), Fade("txt_label1", 0),
                   Fade("txt_label2", 1), Hide("friends")})},
          {"AddFriend", {Show("friends"), Touch("play", false), Touch("lobby", false)}}}},
    };
    return kinds;
}

} // namespace

const std::vector<StepAnimatorKind>& MenuAnimatorKinds() {
    // The table is made once, on the first call, and is const from then on, so references and
    // pointers to its rows stay valid for the rest of the run.
    static const std::vector<StepAnimatorKind> kinds = MakeKinds();
    return kinds;
}

const StepAnimatorKind* FindMenuAnimatorKind(std::string_view name) {
    // A plain scan in table order that returns the first match, so a second row of the same name
    // would be out of reach. The pointer goes into the static table: the caller may keep it but
    // does not own it.
    for (const auto& kind : MenuAnimatorKinds())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace morvik::ui
