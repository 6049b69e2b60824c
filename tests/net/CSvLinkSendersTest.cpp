// Every sender of the game link, as the line a game server on loopback receives.

#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "tests/net/GameLinkRig.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::net::CSvLink;
using morvik::net::IpPort;
using morvik::test::GameLinkRig;
using morvik::test::Line;

namespace {

// The raw sender exists in debug builds only.
template <typename Link>
constexpr bool kHasRawSender = requires(Link& link, std::string_view text) {
    // Because Link is a template parameter, a missing member makes this expression false instead
    // of breaking the build.
    link.SendString(text);
};
#ifdef NDEBUG
// Checked at compile time, each build type testing its own half, so a raw sender in the wrong
// build stops compilation before any test runs.
static_assert(!kHasRawSender<CSvLink>, "the raw sender must not exist in release builds");
#else
static_assert(kHasRawSender<CSvLink>, "the raw sender belongs to debug builds");
#endif

TEST(CSvLinkSenders, EachSenderSendsItsLine) {
    // The name only labels a failed comparison; line is the complete text the server should get,
    // separators included.
    struct Row {
        const char* name;
        std::function<void(CSvLink&)> call;
        std::string line;
    };
    // Rows run in this order over one connection, so the link must still send after the disconnect
    // row. Some commands differ from the method's name, such as SetSecondNightTarget for
    // SetNightTarget2, and GetProfileInfoWithID adds a "1" of its own. An empty field, as in
    // ReportMsg, keeps its place. SendChat turns a separator into a blank, while SendString leaves
    // it alone.
    const Row rows[] = {
        {"Connect2Game", [](CSvLink& l) { l.Connect2Game(42, "g7"); }, Line({"Connect2Game", "42", "g7"})},
        {"Reconnect", [](CSvLink& l) { l.Reconnect(-42); }, Line({"Reconnect", "-42"})},
        {"SendUserID", [](CSvLink& l) { l.SendUserID(42); }, Line({"SetUserID", "42"})},
        {"disconnect", [](CSvLink& l) { l.disconnect(); }, "DCME"},
        {"ClientErrorReport",
         [](CSvLink& l) { l.ClientErrorReport("\nCommand : a", "\nError : b", "\nMarket : 0"); },
         Line({"ClientErrorReport", "\nCommand : a", "\nError : b", "\nMarket : 0"})},
        {"SendChat", [](CSvLink& l) { l.SendChat("سلام"); }, Line({"Msg", "سلام"})},
        {"SendChat emoji", [](CSvLink& l) { l.SendChat(":Emagix7"); }, Line({"Msg", ":Emagix7"})},
        {"SendChat with a separator", [](CSvLink& l) { l.SendChat("a^*n#Vzd!5^b"); }, Line({"Msg", "a b"})},
        {"SendVoice", [](CSvLink& l) { l.SendVoice("SUQzBA==", 4); }, Line({"Voice", "SUQzBA==", "4"})},
        {"SendName", [](CSvLink& l) { l.SendName("Ali"); }, Line({"SetName", "Ali"})},
        {"SendUserName", [](CSvLink& l) { l.SendUserName("ali99"); }, Line({"SetUsername", "ali99"})},
        {"SendWill", [](CSvLink& l) { l.SendWill("will"); }, Line({"SetLastWill", "will"})},
        {"SendDeathNote", [](CSvLink& l) { l.SendDeathNote("note"); }, Line({"SetDeathNote", "note"})},
        {"Vote", [](CSvLink& l) { l.Vote(7); }, Line({"Vote", "7"})},
        {"Judge", [](CSvLink& l) { l.Judge(1); }, Line({"Judge", "1"})},
        {"SetDayTarget", [](CSvLink& l) { l.SetDayTarget(8); }, Line({"SetDayTarget", "8"})},
        {"SetNightTarget", [](CSvLink& l) { l.SetNightTarget(9); }, Line({"SetNightTarget", "9"})},
        {"SetNightTarget2", [](CSvLink& l) { l.SetNightTarget2(10); }, Line({"SetSecondNightTarget", "10"})},
        {"SetGuessedRoleID", [](CSvLink& l) { l.SetGuessedRoleID(23); }, Line({"SetGuessedRoleID", "23"})},
        {"RevealMayor", [](CSvLink& l) { l.RevealMayor(); }, "RevealMayor"},
        {"StartWithBots", [](CSvLink& l) { l.StartWithBots(); }, "StartWithBots"},
        {"SendFriendRequest", [](CSvLink& l) { l.SendFriendRequest("reza"); },
         Line({"FriendRequest", "reza"})},
        {"FriendRequestWithID", [](CSvLink& l) { l.FriendRequestWithID(501); },
         Line({"FriendRequestWithID", "501"})},
        {"UnFriend", [](CSvLink& l) { l.UnFriend(502); }, Line({"UnFriend", "502"})},
        {"SendReport", [](CSvLink& l) { l.SendReport("reza", "spam"); }, Line({"Report", "reza", "spam"})},
        {"ReportWithID", [](CSvLink& l) { l.ReportWithID(503, "spam"); },
         Line({"ReportWithID", "503", "spam"})},
        {"ReportByServerID", [](CSvLink& l) { l.ReportByServerID(4, "rude"); },
         Line({"ReportByClientID", "4", "rude"})},
        {"ReportMsg", [](CSvLink& l) { l.ReportMsg(504, "", "bad words"); },
         Line({"ReportMsg", "504", "", "bad words"})},
        {"Whisper", [](CSvLink& l) { l.Whisper(5, "psst"); }, Line({"Whisper", "5", "psst"})},
        {"GetProfileInfo", [](CSvLink& l) { l.GetProfileInfo("reza"); }, Line({"GetProfileInfo", "reza"})},
        {"GetProfileInfoWithID", [](CSvLink& l) { l.GetProfileInfoWithID(505); },
         Line({"GetProfileInfoJson", "505", "1"})},
#ifndef NDEBUG
        {"SendString", [](CSvLink& l) { l.SendString("Any^*n#Vzd!5^thing"); }, "Any^*n#Vzd!5^thing"},
#endif
    };

    GameLinkRig rig;
    // Has to follow the rig's constructor, which sets "g7". A line sent on connecting would take
    // index 0 and put every row below out of step with its line.
    IpPort::gameID = "ds"; // nothing sent on connecting
    rig.Start();
    rig.Advance(4);
    ASSERT_TRUE(rig.Link().w && rig.Link().w->isConnected());
    for (const auto& row : rows)
        row.call(rig.Link());
    // Leaving twice says goodbye once: the panel is shown already.
    rig.Link().disconnect();
    // A closing marker sent after the second disconnect: had that call sent another DCME, it would
    // arrive before this line and the count or the last line would be wrong.
    rig.Link().Whisper(9, "End");
    // Taken from the array because debug builds have one row more; the extra one is the marker.
    const size_t count = std::size(rows) + 1;
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == count; }));
    const auto lines = rig.peer->Lines(1);
    // The rows were sent one after another on a single connection, so row i is compared with line
    // i.
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(lines[i], rows[i].line) << rows[i].name;
    EXPECT_EQ(lines.back(), Line({"Whisper", "9", "End"}));
    // Two disconnect calls leave a single ShowLostConnection here, since the recording seams
    // report the panel as shown after the first.
    EXPECT_EQ(rig.calls,
              (std::vector<std::string>{"SetMyUserID(42)", "ShowLostConnection", "HideStartWithBots"}));
}

// Every sender of a text the player typed, given a text holding both separators and outer blanks: the
// server sees the separators as blanks and the text trimmed.
TEST(CSvLinkSenders, PlayerTextReachesTheServerWithBothSeparatorsAsBlanks) {
    // Each separator becomes one blank and the outer blanks go, which leaves exactly "Ali Reza
    // Sara". A separator that got through would make the server read one typed text as several
    // fields.
    constexpr std::string_view kTyped = " Ali^*n#Vzd!5^Reza^%3ZzAiy@^Sara ";
    const std::string c = "Ali Reza Sara";
    using T = std::string_view;
    // One signature for all rows lets a single loop hand the same text to each sender; arguments
    // that are not under test are fixed inside the lambdas.
    struct Row {
        std::function<void(CSvLink&, T)> call;
        std::string line;
    };
    // SendReport gets the typed text in both places, so both of its fields must come out clean.
    // For ReportMsg only the last argument is typed text; the "2" has to pass unchanged.
    const Row rows[] = {
        {[](CSvLink& l, T t) { l.SendChat(t); }, Line({"Msg", c})},
        {[](CSvLink& l, T t) { l.SendName(t); }, Line({"SetName", c})},
        {[](CSvLink& l, T t) { l.SendUserName(t); }, Line({"SetUsername", c})},
        {[](CSvLink& l, T t) { l.SendWill(t); }, Line({"SetLastWill", c})},
        {[](CSvLink& l, T t) { l.SendDeathNote(t); }, Line({"SetDeathNote", c})},
        {[](CSvLink& l, T t) { l.SendFriendRequest(t); }, Line({"FriendRequest", c})},
        {[](CSvLink& l, T t) { l.SendReport(t, t); }, Line({"Report", c, c})},
        {[](CSvLink& l, T t) { l.ReportWithID(3, t); }, Line({"ReportWithID", "3", c})},
        {[](CSvLink& l, T t) { l.ReportByServerID(3, t); }, Line({"ReportByClientID", "3", c})},
        {[](CSvLink& l, T t) { l.ReportMsg(3, "2", t); }, Line({"ReportMsg", "3", "2", c})},
        {[](CSvLink& l, T t) { l.Whisper(3, t); }, Line({"Whisper", "3", c})},
        {[](CSvLink& l, T t) { l.GetProfileInfo(t); }, Line({"GetProfileInfo", c})},
    };
    GameLinkRig rig;
    // Overrides the rig's "g7" so that connecting sends nothing and the first line received
    // belongs to the first row.
    IpPort::gameID = "ds";
    rig.Start();
    rig.Advance(4);
    // Asserted before sending, so a connection that never came up is reported here and not as
    // missing lines.
    ASSERT_TRUE(rig.Link().w && rig.Link().w->isConnected());
    for (const auto& row : rows)
        row.call(rig.Link(), kTyped);
    // Waiting for the exact count also keeps the indexing below in range, because a failed ASSERT
    // leaves the test.
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == std::size(rows); }));
    const auto lines = rig.peer->Lines(1);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(lines[i], rows[i].line) << rows[i].line;
}

} // namespace
