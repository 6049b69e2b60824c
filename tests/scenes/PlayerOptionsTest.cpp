// The options around other players in the match scene as the program builds it, joined to a scripted game
// server: the options box, whispers, muting, the profile panel, line reports, the end list's options and
// the report dialog, each checked by what reaches the server and what the screen shows.

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/CChatManager.h"
#include "game/C_ReportMSG.h"
#include "game/ReportBox.h"
#include "tests/scenes/MatchSentFixture.h"
#include "tests/support/UiDriver.h"

#include <cmath>

namespace morvik::test {
namespace {

// Each case joins a match against a scripted server, seats three players and works the interface
// by clicks or direct calls. Players are chosen by client index on the screen but named by user id
// on the wire, so the cases compare whole sent lines to check that translation. The options box
// keeps its target in id_pOptions and the end list in targetuser; -1 means nobody, and sending
// returns them to it. That is why several cases send a second time and expect nothing more to go
// out.
struct PlayerOptions : MatchSentFixture {
    // Three seats; this player is "sara", client index 1.
    void Seat3() {
        Join();
        // The position in InfoList gives the client index, so ids 7, 8 and 9 become 0, 1 and 2.
        // YourID then picks this player's seat among them.
        Send({Line({"InfoList", SeatRecord("7", "ali"), SeatRecord("8", "sara"), SeatRecord("9", "reza")}),
              Line({"YourID", "8"})});
    }
    game::CChatManager& Chat() { return *game::CChatManager::ChatManager; }
    std::vector<std::string> ChatTexts() {
        std::vector<std::string> texts;
        for (const auto& line : Chat().lines)
            texts.push_back(line.text);
        return texts;
    }
    // One channel is enough, since the mute button is only tinted in shades of grey.
    float MuteGrey() { return UI().btn_Mute->color().r; }
    // Varies only what the cases look at; the user id 55, the 120 trophies and the crew "null" are
    // fixed and appear again in the expectations.
    std::string Profile(std::string name, std::string logo, std::string won, std::string lost,
                        std::string drew, std::string isFriend) {
        return Line(
            {"ProfileInfo", "55", name, "120", logo, "C3", "H4", won, lost, drew, isFriend, "null", "0"});
    }
};

TEST_F(PlayerOptions, TheBoxRefusesOwnNegativeAndUnseatedIndicesAndShowsTheChosenName) {
    Seat3();
    // The indices below mean what they should only with three seats and this player at 1, so the
    // test stops here otherwise.
    ASSERT_EQ(UI().playerCount, 3);
    ASSERT_EQ(GM().GetClientID(UI().myID), 1);
    struct Case {
        int32_t index;
        bool opens;
    };
    // With three seats, 3 is the first index past the end and 40 lies far beyond; 1 is this
    // player. Only 0 and 2 are other seated players.
    for (auto [index, opens] :
         {Case{-1, false}, Case{1, false}, Case{3, false}, Case{40, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(index);
        // Closing first puts the target back to -1, so a refused index cannot pass or fail because
        // of the box left by the one before.
        UI().ClosePlayerOptions();
        EXPECT_EQ(UI().OpenPlayerOptions(index), opens);
        EXPECT_EQ(UI().id_pOptions, opens ? index : -1);
        EXPECT_EQ(Shown("Canvas/PlayerOptions/obj_playerOptions"), opens);
    }
    // The last index tried was 2, whose box is still open.
    EXPECT_EQ(TextAt("Canvas/PlayerOptions/obj_playerOptions/txt_pO_name"), "reza");
    EXPECT_FLOAT_EQ(MuteGrey(), game::CUIHandler::kUnmutedGrey);
}

TEST_F(PlayerOptions, AClickOnARowsNameOpensTheBoxForThatRowButNotForOneself) {
    Seat3();
    const auto rowButton = [&](size_t row) {
        return UI().playerListItems.at(row).options->gameObject().Path();
    };
    // The own row goes first, while the box has never been open, so that a wrongly opened box
    // would show.
    test::Click(h, rowButton(1));
    EXPECT_FALSE(Shown("Canvas/PlayerOptions/obj_playerOptions"));
    test::Click(h, rowButton(2));
    EXPECT_EQ(UI().id_pOptions, 2);
    EXPECT_TRUE(Shown("Canvas/PlayerOptions/obj_playerOptions"));
    EXPECT_EQ(TextAt("Canvas/PlayerOptions/obj_playerOptions/txt_pO_name"), "reza");
}

TEST_F(PlayerOptions, AWhisperGoesToTheChosenPlayersServerIdAndTheBarCloses) {
    Seat3();
    ASSERT_TRUE(UI().OpenPlayerOptions(2));
    UI().StartWhisper();
    EXPECT_TRUE(Shown("Canvas/PlayerOptions/obj_whisper"));
    EXPECT_EQ(TextAt("Canvas/PlayerOptions/obj_whisper/txt_whiperee"), "reza");
    Chat().OnFieldSelect();
    // The whisper is typed into the ordinary chat field. With the bar open, the send button turns
    // it into a Whisper line for the chosen player instead of a chat message.
    Chat().ans->SetText("سلام");
    Chat().OnSendClicked();
    // Index 2 goes out as user id 9. Sending also closes the bar and clears the target, which is
    // what stops the direct call below.
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{Line({"Whisper", "9", "سلام"})}));
    EXPECT_FALSE(Shown("Canvas/PlayerOptions/obj_whisper"));
    EXPECT_EQ(UI().id_pOptions, -1);

    // A closed bar sends nothing, even when called directly.
    UI().SendWhisper("again", true);
    h.Step(2);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PlayerOptions, MutingTwiceDropsThatPlayersLinesBetweenAndPrintsBothNotices) {
    Seat3();
    ASSERT_TRUE(UI().OpenPlayerOptions(0));
    UI().POMute();
    EXPECT_FLOAT_EQ(MuteGrey(), game::CUIHandler::kMutedGrey);
    // The line from reza proves that the batch was handled and that only the sender with id 7 is
    // held back.
    Send({Line({"MSG", "ali", "hidden", "7"}), Line({"MSG", "reza", "seen", "9"})});
    UI().ClosePlayerOptions();
    ASSERT_TRUE(UI().OpenPlayerOptions(0));
    EXPECT_FLOAT_EQ(MuteGrey(), game::CUIHandler::kMutedGrey) << "the box remembers the mute";
    UI().POMute();
    EXPECT_FLOAT_EQ(MuteGrey(), game::CUIHandler::kUnmutedGrey);
    Send({Line({"MSG", "ali", "back", "7"})});
    // The hidden line does not turn up after unmuting either: it is dropped on arrival, not
    // stored. The leading blanks belong to the stored text of players' lines.
    const auto texts = ChatTexts();
    EXPECT_EQ(texts, (std::vector<std::string>{"پیام های ali برای شما نمایش داده نخواهد شد.", " seen",
                                               "پیام های ali دوباره نمایش داده می شود.", " back"}));
    // The notices are written into the chat as server lines, so they have no sender to mute or
    // report.
    EXPECT_EQ(Chat().lines.front().mode, "SERVER");
    EXPECT_TRUE(UI().muted_players.empty());
}

TEST_F(PlayerOptions, AClientIdReportSendsTheServerIdAndTheCleanedReason) {
    Seat3();
    ASSERT_TRUE(UI().OpenPlayerOptions(0));
    UI().StartPOReport();
    // A separator typed into the reason would split the line and add a field, so it has to become
    // a blank before sending.
    UI().inp_POreason->SetText("bad" + std::string(net::SPL) + "word");
    UI().SendPOReport();
    // Despite the command's name the field is the user id: index 0 is sent as 7.
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{Line({"ReportByClientID", "7", "bad word"})}));
    EXPECT_EQ(UI().id_pOptions, -1);
    UI().SendPOReport();
    h.Step(2);
    EXPECT_EQ(Sent().size(), 1u) << "a closed box reports no one";
}

TEST(ProfileBars, FillByTheShareOfGamesOverTheirTime) {
    struct Case {
        int32_t won, lost, drew;
        double t;
        float wonFill, lostFill;
    };
    // Three wins in four games give 0.75, half of it at time 0.5, and no more than 0.75 at time 2
    // because the time is capped at 1. No games must not divide by zero. A count of -5 would come
    // out as a full bar, -5 over -5, and has to give 0.
    for (const auto& c : {Case{3, 1, 0, 1.0, 0.75f, 0.25f}, Case{3, 1, 0, 0.5, 0.375f, 0.125f},
                          Case{3, 1, 0, 2.0, 0.75f, 0.25f}, Case{0, 0, 0, 1.0, 0, 0},
                          Case{1, 1, 2, 1.0, 0.25f, 0.25f}, Case{-5, 0, 0, 1.0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.won << "," << c.lost << "," << c.drew << " at " << c.t);
        const auto fills = game::CUIHandler::ProfileBarFills(c.won, c.lost, c.drew, c.t);
        EXPECT_FALSE(std::isnan(fills.won) || std::isnan(fills.lost));
        EXPECT_FLOAT_EQ(fills.won, c.wonFill);
        EXPECT_FLOAT_EQ(fills.lost, c.lostFill);
    }
}

TEST_F(PlayerOptions, TheProfileOfAFriendANonFriendAndOneselfAndItsBars) {
    // The profile panel recognises oneself by this stored name, which the last part relies on. It
    // is removed at the end because the preferences outlast the scene.
    engine::Prefs::SetString("username", "sara");
    Seat3();
    const std::string panel = "Canvas/ProfilePanel/obj_Profile/";
    auto pressable = [&](std::string_view button) {
        return h.Get(panel + std::string(button)).GetComponent<engine::ui::Button>()->interactable();
    };

    // A friend: unfriend; the crew "null" shows empty; the bars grow over 0.4 s.
    Send({Profile("ali", "L2", "3", "1", "0", "1")});
    EXPECT_TRUE(Shown("Canvas/ProfilePanel/obj_Profile"));
    EXPECT_EQ(TextAt(panel + "txt_pUserName"), "ali");
    EXPECT_EQ(TextAt(panel + "txt_pEkip"), "");
    EXPECT_EQ(TextAt(panel + "txt_pTrohpies"), "120");
    EXPECT_EQ(TextAt(panel + "butt_pAddFriend/txt_pFriendButt"), "پایان دوستی");
    // Waits past the 0.4 s of growth, so the final shares are compared and not a value on the way.
    Wait(0.5, 0.1);
    EXPECT_FLOAT_EQ(UI().img_pWon->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(UI().img_pLost->fillAmount(), 0.25f);
    // Full although this player has no draws: this bar does not show a share as the other two do.
    EXPECT_FLOAT_EQ(UI().img_pDrew->fillAmount(), 1.0f);
    UI().butt_pAddFriend->onClick.Invoke();
    EXPECT_EQ(SentAtLeast(1).back(), Line({"UnFriend", "55"}));
    EXPECT_FALSE(pressable("butt_pAddFriend")) << "one press only";

    // A non-friend with no games: friend request, empty bars; the report sends the reason.
    Send({Profile("reza", "-1", "0", "0", "0", "0")});
    // An avatar is written as "L2" but none as "-1", so the sign must survive the parsing.
    EXPECT_EQ(UI().profile.logo, -1) << "no avatar is not avatar 1";
    EXPECT_EQ(TextAt(panel + "butt_pAddFriend/txt_pFriendButt"), "دعوت دوستی");
    Wait(0.5, 0.1);
    EXPECT_FLOAT_EQ(UI().img_pWon->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(UI().img_pLost->fillAmount(), 0.0f);
    // The press on the friend's profile switched this same button off; a new profile has to switch
    // it on again.
    EXPECT_TRUE(pressable("butt_pAddFriend"));
    UI().butt_pAddFriend->onClick.Invoke();
    EXPECT_EQ(SentAtLeast(2).back(), Line({"FriendRequestWithID", "55"}));
    UI().butt_pReport->onClick.Invoke();
    EXPECT_TRUE(Shown(panel + "obj_pReportBox"));
    UI().inp_pRepReason->SetText("rude");
    UI().butt_pRep->onClick.Invoke();
    // The profile's report names the player, while the friend request above carries the user id.
    EXPECT_EQ(SentAtLeast(3).back(), Line({"Report", "reza", "rude"}));
    EXPECT_FALSE(Shown(panel + "obj_pReportBox"));

    // Oneself: neither button can be pressed.
    Send({Profile("sara", "L900", "1", "0", "0", "0")});
    EXPECT_FALSE(pressable("butt_pAddFriend"));
    EXPECT_FALSE(pressable("butt_pReport"));
    UI().CloseProfile();
    EXPECT_FALSE(Shown("Canvas/ProfilePanel/obj_Profile"));
    engine::Prefs::DeleteKey("username");
}

TEST_F(PlayerOptions, ALineReportSkipsOwnLinesSendsDashesForNoTextAndWaits) {
    Seat3();
    // Own lines are told by the user id, which is set by hand here.
    UI().myUserID = "8";
    Send({Line({"MSG", "sara", "mine", "8"}), Line({"MSG", "ali", "yours", "7"})});
    // The chat's rows are named after their sender's user id.
    auto reportOf = [&](std::string_view userId) {
        auto* row = Chat().tr_chats->Find(userId);
        return row ? row->GetComponent<game::C_ReportMSG>() : nullptr;
    };
    ASSERT_NE(reportOf("8"), nullptr);
    EXPECT_NE(reportOf("8")->msg1text.find("mine"), std::string::npos);
    reportOf("8")->Report();
    EXPECT_FALSE(Shown("Canvas/ReportMessage/obj_ReportMSG")) << "one's own line";

    auto* other = reportOf("7");
    ASSERT_NE(other, nullptr);
    // Emptied by hand to reach the case without text, where the report carries three dashes in its
    // place.
    other->msg1text.clear();
    other->Report();
    EXPECT_TRUE(Shown("Canvas/ReportMessage/obj_ReportMSG"));
    EXPECT_EQ(UI().reportMSG, "---");
    EXPECT_EQ(UI().reportMSGID, "7");
    UI().SendReportMSG();
    // The fields are the sender's id, an empty reason and the reported text. Sending shows the
    // waiting sign, closes the dialog and forgets the id.
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{Line({"ReportMsg", "7", "", "---"})}));
    EXPECT_TRUE(UI().IsWaitingShown());
    EXPECT_FALSE(Shown("Canvas/ReportMessage/obj_ReportMSG"));
    EXPECT_TRUE(UI().reportMSGID.empty());
}

TEST_F(PlayerOptions, AChatLinesReportButtonOpensTheLineReportAndAServerLineHasNone) {
    Seat3();
    UI().myUserID = "8";
    Send({Line({"MSG", "ali", "<color=red>yours</color>", "7"})});
    auto* row = Chat().tr_chats->Find("7");
    ASSERT_NE(row, nullptr);
    test::Click(h, row->Path() + "/" + std::string(game::CChatManager::kReportButton));
    EXPECT_TRUE(Shown("Canvas/ReportMessage/obj_ReportMSG"));
    EXPECT_EQ(UI().reportMSGID, "7");
    const std::string shown = "Canvas/ReportMessage/obj_ReportMSG/txt_reportMSG";
    EXPECT_NE(TextAt(shown).find("<color=red>yours</color>"), std::string::npos);
    EXPECT_FALSE(h.Get(shown).GetComponent<engine::ui::Text>()->richText()) << "another's words, as typed";
    UI().CloseMessageReport();
    // Closing also empties the text, so the next report does not start with the previous player's
    // words.
    EXPECT_EQ(TextAt(shown), "");

    Chat().AddMessege("روز دوم آغاز شد", "", "SERVER");
    auto& lines = *Chat().tr_chats.Get();
    // A server line has no user id to be found by, so the row is taken as the newest child.
    auto* serverLine = lines.GetChild(lines.childCount() - 1);
    ASSERT_NE(serverLine, nullptr);
    auto* button = serverLine->Find(game::CChatManager::kReportButton);
    ASSERT_NE(button, nullptr);
    // The button exists on the row but is switched off, so a server line offers nothing to report.
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(PlayerOptions, TheEndListsOptionsNeedTheEndDataAndSkipOneself) {
    Seat3();
    UI().OpenUserOptions(0);
    EXPECT_EQ(UI().targetuser, -1) << "no user names yet";
    // Only the shown name and the account name vary. The account name is the third field and ends
    // up in usernames, in the order of the records.
    auto record = [](std::string name, std::string user) {
        return net::JoinRecord({"1", std::move(name), std::move(user), "2", "3", "4", "0", "1"});
    };
    Send({Line({"LastInfo", record("ali", "ali_u"), record("sara", "sara_u"), record("reza", "reza_u")})});
    ASSERT_EQ(UI().usernames, (std::vector<std::string>{"ali_u", "sara_u", "reza_u"}));
    UI().OpenUserOptions(1);
    EXPECT_EQ(UI().targetuser, -1) << "oneself";
    // Three names are held, so index 3 is the first one past the end and leaves no target.
    UI().OpenUserOptions(3);
    EXPECT_EQ(UI().targetuser, -1);
    UI().OpenUserOptions(2);
    EXPECT_EQ(UI().endPanelCode, game::CUIHandler::kEndOptionsPanel);
    UI().SendFriendRequest();
    // The request carries the account name "reza_u", not the name shown in the match, and then
    // clears the target and closes the options.
    EXPECT_EQ(SentAtLeast(1).back(), Line({"FriendRequest", "reza_u"}));
    EXPECT_EQ(UI().targetuser, -1);
    EXPECT_EQ(UI().endPanelCode, -1);
    // The friend request cleared the target, so a player has to be chosen again before the report
    // can be opened.
    UI().OpenUserOptions(0);
    UI().OpenReport();
    EXPECT_EQ(UI().endPanelCode, game::CUIHandler::kEndReportPanel);
    // The end panel and its reason field are not in this scene yet: the report goes without a reason.
    UI().SendReport();
    EXPECT_EQ(SentAtLeast(2).back(), Line({"Report", "ali_u", ""}));
}

TEST_F(PlayerOptions, TheMatchsReportBoxSendsOnTheGameLinkWithABlankForASeparator) {
    Seat3();
    auto* box = h.Get("Canvas/ReportBox").GetComponent<game::ReportBox>();
    ASSERT_NE(box, nullptr);
    // The same component serves the menu and the match; with this off, its report goes out on the
    // game link.
    EXPECT_FALSE(box->isMenu);
    box->Open("55");
    EXPECT_TRUE(Shown("Canvas/ReportBox/box"));
    box->reasonField->SetText("spam" + std::string(net::SPL) + "here");
    box->Send();
    EXPECT_EQ(SentAtLeast(1), (std::vector<std::string>{Line({"ReportWithID", "55", "spam here"})}));
    EXPECT_FALSE(Shown("Canvas/ReportBox/box"));
    // Opening accepts the text as it is, and sending then refuses it because an id has to be a
    // number; the count below stays at the one earlier report.
    box->Open("5x5");
    box->Send();
    h.Step(2);
    EXPECT_EQ(Sent().size(), 1u) << "not a user id";
}

} // namespace
} // namespace morvik::test
