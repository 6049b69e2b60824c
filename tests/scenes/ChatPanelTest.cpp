// The match chat in the match scene the program builds: lines from the game link, mute, emoji, the
// scroll that holds while the reader is up the list, and sending text.
#include "engine/ui/ScrollRect.h"
#include "game/ChatLineFormat.h"
#include "tests/scenes/ChatMatchFixture.h"

namespace {

using namespace morvik;
using test::ChatMatchFixture;
using test::Triggered;

using ChatPanel = ChatMatchFixture;

// Feeds lines in through the game peer or works the scene's own controls, then reads the chat list
// as raw label text with Shown and the outgoing lines with Sent. The colour tags in the expected
// rows are mirrored, with the closing tag first and the angle brackets swapped, and must match
// character for character. Sending adds no row by itself, so a row that appears after a send is a
// notice. Cool-downs run on the test's clock, so the tests either set them to zero or step past
// them.
TEST_F(ChatPanel, LinesFromTheLinkShowInTheirModesAndALineFeedAsFourBlanks) {
    Deliver({Line({"MSG", "ali", "salam\ndost", "7"}), Line({"ServerMSG", "روز شد"}),
             Line({"CustomServerMSG", "رنگی", "#00FF00"}), Line({"VoteMSG", "ali", "reza"}),
             Line({"VoteMSG", "ali", "-1"}), Line({"Judged", "reza"}), Line({"JudgeMSG", "reza", "1"}),
             Line({"JudgmentResult", "3", "4"})});
    // Eight lines give nine rows, because JudgmentResult makes one row for each of its two counts.
    // A VoteMSG whose target is -1 is shown as a vote taken back, not as a vote for a player of
    // that name.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           ">/color< ali >color=#FFE1BBFF<: salam    dost",
                           ">/color<روز شد >color=#FFB800FF<",
                           ">/color<رنگی >color=#00FF00<",
                           ">/color<ali به>/color< reza >color=#FF8707FF<رای داد. >color=#FFCF07FF<",
                           ">/color<ali >/color< رای خود را پس گرفت.>color=#FF8707FF<>color=#FFCF07FF<",
                           ">/color<reza رای داد. >color=#FFCF07FF<",
                           ">/color<reza رای به >/color<گناهکار >color=#FF0707FF<بودن داد.>color=#FFCF07FF<",
                           ">/color<3 رای بیگناه >color=#2EFF30FF<",
                           ">/color<4 رای گناهکار >color=#FF1616FF<",
                       }));
    // The kept copy has the line feed replaced as well, but neither the sender's name nor the
    // colour tags.
    EXPECT_EQ(Chat().lines.front().text, " salam    dost") << "the copy kept for reports";
    auto* first = h.Find(std::string(test::kChatList) + "/7");
    ASSERT_NE(first, nullptr) << "a line is named by its sender's user id";
}

TEST_F(ChatPanel, AMutedSenderKeepsEarlierLinesAndLaterOnesAreDropped) {
    Deliver({Line({"MSG", "ali", "one", "7"})});
    Chat().Mute("ali");
    // The voice line is dropped by its sender, so its payload need not be real audio. The line
    // from reza comes last to show that dropping the other two does not hold up the ones behind
    // them.
    Deliver({Line({"MSG", "ali", "two", "7"}), Line({"VoiceMSG", "ali", "AAAA", "3", "7", "100", "100"}),
             Line({"MSG", "reza", "three", "8"})});
    EXPECT_EQ(Shown(), (std::vector<std::string>{">/color< ali >color=#FFE1BBFF<: one",
                                                 ">/color< reza >color=#FFE1BBFF<: three"}));
    EXPECT_TRUE(Chat().voiceMessages.empty());
}

TEST_F(ChatPanel, EmojiShowTheNameOnceForOneSenderAndAWhisperAlwaysShowsIt) {
    Deliver({Line({"MSG", "ali", ":Emagix2", "7"}), Line({"MSG", "ali", ":Emagix3", "7"}),
             Line({"NewWhisper", "ali", ":Emagix4", "7"}), Line({"NewWhisper", "ali", ":Emagix4", "7"}),
             Line({"MSG", "ali", ":Emagix99", "7"})});
    // Five lines give eight rows. The second emoji from ali adds only its sprites, since his name
    // already stands above the first, while both whispers repeat the name in their own colour.
    // Number 99 is not taken as an emoji, so that line stays ordinary text with the name in front.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           ">/color< ali >color=#FFE1BBFF<:",
                           "<sprite=2><sprite=2><sprite=2>",
                           "<sprite=3><sprite=3><sprite=3>",
                           ">/color< ali >color=#00D29A<:",
                           "<sprite=4><sprite=4><sprite=4>",
                           ">/color< ali >color=#00D29A<:",
                           "<sprite=4><sprite=4><sprite=4>",
                           ">/color< ali >color=#FFE1BBFF<: :Emagix99",
                       }));
}

TEST_F(ChatPanel, NewLinesScrollToTheBottomUnlessTheReaderScrolledUp) {
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(Line({"MSG", "ali", "line " + std::to_string(i), "7"}));
    // Thirty rows are meant to overfill the view; without an overflow there would be nothing to
    // scroll and the position would say little.
    Deliver(many);
    auto& scroll = *Chat().ChatScrollRect.Get();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 0.01) << "at the bottom";
    EXPECT_FALSE(Chat().isScrolling);
    // Position 0 is the bottom and 1 the top, so this puts the reader halfway up the list.
    scroll.SetVerticalNormalizedPosition(0.5f);
    Deliver({Line({"MSG", "ali", "more", "7"})});
    EXPECT_TRUE(Chat().isScrolling);
    EXPECT_GT(scroll.verticalNormalizedPosition(), 0.07f) << "the reader stays where they were";
    // Back at the bottom, the list follows again: once the next line has arrived the flag is down
    // and the position is still 0.
    scroll.SetVerticalNormalizedPosition(0);
    Deliver({Line({"MSG", "ali", "again", "7"})});
    EXPECT_FALSE(Chat().isScrolling);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 0.01);
}

TEST_F(ChatPanel, SendingTextCleansItSendsMsgOrAWhisperAndEchoesNothing) {
    const std::string field = std::string(test::kChatControls) + "/ans";
    const std::string send = std::string(test::kChatControls) + "/butt_send";
    // With no cool-down, the sends below can follow one another without stepping the clock, and a
    // missing line can only be due to its content.
    Chat().chatCoolDownTime = 0;
    // The accented letter becomes a blank, which with the blank after it gives two between "hi"
    // and "there". The whole run from the first ^ to the last becomes a single blank before the x,
    // and the blanks at both ends are trimmed.
    test::TypeInto(h, field, "  hi\u00e9 there^*n#Vzd!5^x  ");
    EXPECT_TRUE(Chat().isTyping);
    test::Click(h, send);
    auto sent = Sent("Msg", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], net::Join("Msg", {"hi  there x"}));
    EXPECT_EQ(Chat().ans->text(), "");
    EXPECT_FALSE(Chat().isTyping);
    EXPECT_TRUE(Shown().empty()) << "no local echo: the server sends it back";

    // Nothing but blanks after the filter: nothing is sent.
    test::TypeInto(h, field, "\u00e9\u00e9");
    test::Click(h, send);
    h.Step(3);
    EXPECT_EQ(Sent("Msg").size(), 1u);

    // With the whisper bar open the text goes to the whisper.
    auto& bar = h.scene().CreateObject("obj_whisper");
    std::vector<std::string> whispers;
    Chat().obj_whisper = engine::Handle<engine::GameObject>(bar);
    // The callback adds a question mark when isText is false, so a bare "psst" below also proves
    // that the flag was true.
    Chat().sendWhisper = [&](const std::string& text, bool isText) {
        whispers.push_back(text + (isText ? "" : "?"));
    };
    test::TypeInto(h, field, "psst");
    test::Click(h, send);
    EXPECT_EQ(whispers, (std::vector<std::string>{"psst"}));
    EXPECT_EQ(Sent("Msg").size(), 1u);
}

TEST_F(ChatPanel, ASecondTextWithinTheCoolDownShowsTheNoticeAndKeepsTheInput) {
    const std::string field = std::string(test::kChatControls) + "/ans";
    const std::string send = std::string(test::kChatControls) + "/butt_send";
    // A precondition for the three one-second steps below: with a longer default they would no
    // longer get past the cool-down.
    ASSERT_EQ(Chat().chatCoolDownTime, 3);
    test::TypeInto(h, field, "one");
    test::Click(h, send);
    test::TypeInto(h, field, "two");
    test::Click(h, send);
    // The first text was sent and left no row, so the notice is the only one.
    EXPECT_EQ(Shown(), (std::vector<std::string>{">/color<زیادی سریع پیام نفرستید! >color=#FFB800FF<"}));
    EXPECT_EQ(Chat().ans->text(), "two");
    // Three seconds pass the cool-down. The refused text is still in the field, so the click below
    // sends it without typing it again.
    h.StepBy(1);
    h.StepBy(1);
    h.StepBy(1);
    h.Step();
    test::Click(h, send);
    auto sent = Sent("Msg", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], net::Join("Msg", {"two"}));
}

TEST_F(ChatPanel, EmojiAreSentAsMsgAndTooSoonShowThePleaseWaitNotice) {
    // The first emoji goes out and starts the wait. The second is refused with the notice, and the
    // third is refused silently, because the notice has a pause of its own.
    Chat().SendEmoji(2);
    Chat().SendEmoji(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{">/color<لطفا صبر کنید. >color=#FF1616FF<"}));
    Chat().SendEmoji(3);
    EXPECT_EQ(Shown().size(), 1u) << "not again within 2 s";
    h.StepBy(3);
    h.Step();
    Chat().SendEmoji(3);
    // Only two lines in all: the refused emoji were dropped, not queued for later.
    auto sent = Sent("Msg", 2);
    EXPECT_EQ(sent,
              (std::vector<std::string>{net::Join("Msg", {":Emagix2"}), net::Join("Msg", {":Emagix3"})}));
}

TEST_F(ChatPanel, SelectingTheFieldRaisesThePanelTheBackKeyLowersItAndTheEndStopsTheControls) {
    const std::string field = std::string(test::kChatControls) + "/ans";
    // Tapping the chat area expands the panel and clears the placeholder, but does not move it up;
    // that happens only when the field is used.
    test::Click(h, "Canvas/Chat/ChatScreen/ChatBox/butt_chatArea");
    EXPECT_TRUE(Chat().isExpandedNow);
    EXPECT_FALSE(Chat().isMovedUp);
    EXPECT_EQ(Chat().placeHolder->text(), "");
    EXPECT_TRUE(Triggered(Chat().Anim_ChatBox.Get(), "chatup"));
    test::TypeInto(h, field, "x");
    h.Step();
    EXPECT_TRUE(Chat().isExpandedNow);
    EXPECT_TRUE(Chat().isMovedUp);
    // The state is read only after the second press, so the test fixes where the two presses end
    // up and not what each one undoes.
    test::PressBack(h);
    test::PressBack(h);
    EXPECT_FALSE(Chat().isExpandedNow);
    EXPECT_FALSE(Chat().isMovedUp);
    EXPECT_EQ(Chat().placeHolder->text(), "برای چت کردن کلیک کنید...");
    EXPECT_TRUE(Triggered(Chat().anim_bb.Get(), "bbdown"));
    // Lowering the panel throws away the unsent "x".
    EXPECT_EQ(Chat().ans->text(), "");
    Chat().GameOver();
    EXPECT_FALSE(Chat().cv->interactable());
}

} // namespace
