/*
 * Checks the exact text that the menu link's sending calls put on the wire. One table of cases
 * pairs a call with the command and fields expected from it. It is first held against kMenuSent in
 * both directions, then played over a local socket, where the received lines are compared with the
 * cases by index. A second, smaller table feeds the calls that take typed text with a string full
 * of separators. Comparing by index needs one line per call, in call order, so an extra, missing
 * or reordered line fails the test.
 */
#include "engine/Application.h"
#include "net/CMenuSvLink.h"
#include "net/MenuSent.h"
#include "tests/net/MenuLinkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::net;

namespace {

// Spelled out as a literal, so the expected lines do not follow a change made to the separator in
// the link's own headers. Such a change shows up as failing cases here.
constexpr std::string_view kSep = "^*n#Vzd!5^";

// The raw developer senders exist in debug builds only.
template <typename Link>
constexpr bool kHasRawSenders = requires(Link& link, std::string_view text) {
    // Link is a template parameter, so a missing member makes the requirement false instead of
    // breaking the build. The same expression written directly on CMenuSvLink outside a template
    // would be a compile error in release builds.
    link.sendd(text);
}
|| requires(Link& link, std::string_view text) {
    // The two checks are joined by "or", so one raw sender left in a release build is enough to
    // make the value true and fail the release assertion.
    link.SendCustomMsg(text);
};
#ifdef NDEBUG
// Fails at compile time, before a test can run. The header is compiled with this file's own NDEBUG
// setting, so the result speaks for the configuration being built.
static_assert(!kHasRawSenders<CMenuSvLink>, "raw senders must not exist in release builds");
#else
static_assert(kHasRawSenders<CMenuSvLink>, "raw senders belong to debug builds");
#endif

// One call on the link and the line it must produce. The rows fill this aggregate by position, so
// reordering the members changes the meaning of the rows below. The two views do not own their
// text; the rows give them string literals, which live for the whole run.
struct SenderCase {
    std::string_view method; // the sender's name, as kMenuSent gives it
    // Often equal to the method but not by rule: LoginWithID sends LoginWithUserID, GetShop sends
    // ShopInfo and AdWatched1 sends AdWatched11. That is why both are kept.
    std::string_view command;
    // Gets the link only when it is called, so the table can be built and inspected without any
    // connection, as the table check below does.
    std::function<void(CMenuSvLink&)> call;
    // The values as they must arrive, in wire order, which can differ from the arguments passed.
    // An empty list means a bare command with no separator behind it.
    std::vector<std::string> fields;
    // Expected does not look at this flag. It only exempts the case from the check that a line
    // without fields holds no separator.
    bool raw = false; // the whole line as given
};

// The line as the server must see it: the command, then each field behind the separator.
std::string Expected(const SenderCase& c) {
    // With no fields the loop adds nothing and the line is the command alone. Purchase with "H12"
    // and "2" gives "Purchase^*n#Vzd!5^H12^*n#Vzd!5^2". An empty field would still add its
    // separator, so the number of fields stays readable from the line.
    std::string line(c.command);
    for (auto& field : c.fields)
        line += std::string(kSep) + field;
    return line;
}

// Builds the expected line of each public sender, at least one row per method in kMenuSent. The
// order of the rows is the order of sending, and it is also the order in which the received lines
// are compared. A method may have several rows when one set of arguments does not show its rules,
// as with SendLobbyChat and LobbyWalk.
std::vector<SenderCase> AllSenders() {
    // Read at run time because it belongs to the machine the test runs on and cannot be written as
    // a literal.
    const std::string dev = engine::Application::deviceUniqueIdentifier();
    // Follows the device identifier at the end of the Login, LoginWithID and SmartLogin lines.
    // LoginWithPhoneNumberAndPassword carries neither of the two.
    const std::string app(engine::Application::identifier());
    using L = CMenuSvLink&;
    // Several rows pin a conversion. LobbyWalk rounds down, so -3.2 becomes "-4" where cutting off
    // the fraction would give "-3"; 1e20 is held at the largest 32-bit value, 2147483647, and NaN
    // becomes "0". Flags travel as "1" and "0". GetProfileInfoWithID adds a "0" that the caller
    // does not pass. The middle field of ReportMsg stays a single blank, so that argument is not
    // trimmed to nothing. Line breaks inside the ClientErrorReport fields are kept.
    return {
        {"Ping", "Ping", [](L l) { l.Ping(); }, {}},
        {"disconnect", "DCME", [](L l) { l.disconnect(); }, {}},
        {"ClientErrorReport",
         "ClientErrorReport",
         [](L l) { l.ClientErrorReport("\nCommand : X", "\nError : e", "\nMarket : 3"); },
         {"\nCommand : X", "\nError : e", "\nMarket : 3"}},
        {"RefreshVars", "RefreshVars", [](L l) { l.RefreshVars(); }, {}},
        {"GetPrivacyPolicy", "GetPrivacyPolicy", [](L l) { l.GetPrivacyPolicy(); }, {}},
        {"UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal",
         "UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal",
         [](L l) { l.UserOpenedByTappingTheNotificationInTheNotificationBarRightNowForReal("n7"); },
         {"n7"}},

        {"Login", "Login", [](L l) { l.Login("ali", "pw1"); }, {"ali", "pw1", dev, app}},
        {"LoginWithID", "LoginWithUserID", [](L l) { l.LoginWithID(-42, "pw2"); }, {"-42", "pw2", dev, app}},
        {"SmartLogin",
         "SmartLogin",
         [](L l) { l.SmartLogin("09120000000", "pw3"); },
         {"09120000000", "pw3", dev, app}},
        {"LoginWithPhoneNumberAndPassword",
         "LoginWithPhoneNumberAndPassword",
         [](L l) { l.LoginWithPhoneNumberAndPassword("0912", "pw4"); },
         {"0912", "pw4"}},
        {"Register",
         "Register",
         [](L l) { l.Register("ali", "pw", "a@b.c", "reza"); },
         {"ali", "pw", "a@b.c", "reza"}},
        {"FinishRegister",
         "FinishRegister",
         [](L l) { l.FinishRegister("ali", "pw", "a@b.c"); },
         {"ali", "pw", "a@b.c"}},
        {"RegisterAsGuest", "RegisterAsGuest", [](L l) { l.RegisterAsGuest(); }, {}},
        {"RegisterEmail", "RegisterEmail", [](L l) { l.RegisterEmail("a@b.c"); }, {"a@b.c"}},
        {"ChangePassword", "ChangePassword", [](L l) { l.ChangePassword("old", "new"); }, {"old", "new"}},
        {"ResetPassword", "PassRecovery", [](L l) { l.ResetPassword("a@b.c"); }, {"a@b.c"}},
        {"ChangeUsername", "ChangeUsername", [](L l) { l.ChangeUsername("ali2"); }, {"ali2"}},
        {"addPhoneNumber", "addPhoneNumber", [](L l) { l.addPhoneNumber("0912"); }, {"0912"}},
        {"addPhoneNumber2",
         "addPhoneNumber2",
         [](L l) { l.addPhoneNumber2("0912", "1234"); },
         {"0912", "1234"}},
        {"registerPhoneNumber",
         "registerWithPhoneNumber",
         [](L l) { l.registerPhoneNumber("0912"); },
         {"0912"}},
        {"registerWithPhoneNumber2",
         "registerWithPhoneNumber2",
         [](L l) { l.registerWithPhoneNumber2("0912", "1234", "77", "reza"); },
         {"0912", "1234", "77", "reza"}},
        {"forgetPasswordWithPhoneNumber",
         "forgetPasswordWithPhoneNumber",
         [](L l) { l.forgetPasswordWithPhoneNumber("0912"); },
         {"0912"}},
        {"changePasswordWithPhoneNumberAndToken",
         "changePasswordWithPhoneNumberAndToken",
         [](L l) { l.changePasswordWithPhoneNumberAndToken("0912", "1234", "np"); },
         {"0912", "1234", "np"}},

        {"CanIPlay", "CanIPlay", [](L l) { l.CanIPlay(); }, {}},
        {"Find", "Find", [](L l) { l.Find("classic"); }, {"classic"}},
        {"FindRoom", "FindRoom", [](L l) { l.FindRoom("classic"); }, {"classic"}},
        {"CancelFinding", "CancelFinding", [](L l) { l.CancelFinding(); }, {}},
        {"MakeRoom", "MakeRoom", [](L l) { l.MakeRoom(); }, {}},
        {"LeftRoom", "LeftRoom", [](L l) { l.LeftRoom(); }, {}},
        {"SetRoomGameMode", "SetRoomGameMode", [](L l) { l.SetRoomGameMode("m2"); }, {"m2"}},
        {"Invite", "InviteRoom", [](L l) { l.Invite("reza"); }, {"reza"}},
        {"AcceptInvite", "AcceptRoomReq", [](L l) { l.AcceptInvite("31"); }, {"31"}},
        {"IgnoreInvite", "IgnoreRoomReq", [](L l) { l.IgnoreInvite("32"); }, {"32"}},
        {"VoteForStart", "VoteForStart", [](L l) { l.VoteForStart(); }, {}},
        {"SendLobbyChat", "LobbyChat", [](L l) { l.SendLobbyChat("سلام"); }, {"سلام"}},
        // Player text goes through TT: both separators become blanks.
        {"SendLobbyChat", "LobbyChat", [](L l) { l.SendLobbyChat("a^*n#Vzd!5^b^%3ZzAiy@^c"); }, {"a b c"}},
        {"UseGem", "UseGem", [](L l) { l.UseGem("3"); }, {"3"}},
        {"ReconnectCountDownFinished",
         "ReconnectCountDownFinished",
         [](L l) { l.ReconnectCountDownFinished(); },
         {}},
        {"LobbyWalk", "LobbyWalk", [](L l) { l.LobbyWalk(12.7f, -3.2f); }, {"12", "-4"}},
        {"LobbyWalk",
         "LobbyWalk",
         [](L l) { l.LobbyWalk(1e20f, std::numeric_limits<float>::quiet_NaN()); },
         {"2147483647", "0"}},

        {"GetFriendList", "GetFriendList", [](L l) { l.GetFriendList(); }, {}},
        {"SendFriendRequest", "FriendRequest", [](L l) { l.SendFriendRequest("reza"); }, {"reza"}},
        {"FriendRequestWithID", "FriendRequestWithID", [](L l) { l.FriendRequestWithID("55"); }, {"55"}},
        {"UnFriend", "UnFriend", [](L l) { l.UnFriend("56"); }, {"56"}},
        {"AcceptFriend", "FriendRequestAccept", [](L l) { l.AcceptFriend("8"); }, {"8"}},
        {"IgnoreFriend", "FriendRequestIgnore", [](L l) { l.IgnoreFriend("9"); }, {"9"}},
        {"GetNotificationList", "GetNotificationList", [](L l) { l.GetNotificationList(); }, {}},
        {"GetMessageDialogs", "GetMessageDialogs", [](L l) { l.GetMessageDialogs(); }, {}},
        {"GetGiftsInfo", "GetGiftsInfo", [](L l) { l.GetGiftsInfo(); }, {}},
        {"AddGift", "AddGift", [](L l) { l.AddGift("2"); }, {"2"}},
        {"AddSpecialCode", "AddSpecialCode", [](L l) { l.AddSpecialCode("GIFT1"); }, {"GIFT1"}},
        {"ReportWithID", "ReportWithID", [](L l) { l.ReportWithID("57", "spam"); }, {"57", "spam"}},
        {"ReportMsg",
         "ReportMsg",
         [](L l) { l.ReportMsg("58", " ", "bad words"); },
         {"58", " ", "bad words"}},
        {"GetProfileInfo", "GetProfileInfo", [](L l) { l.GetProfileInfo("reza"); }, {"reza"}},
        {"GetProfileInfoWithID",
         "GetProfileInfoJson",
         [](L l) { l.GetProfileInfoWithID("59"); },
         {"59", "0"}},
        {"JustRated", "JustRated", [](L l) { l.JustRated(); }, {}},
        {"SendFeedback", "SendFeedback", [](L l) { l.SendFeedback(4, "nice"); }, {"4", "nice"}},
        {"ClaimInvitedFriendReward",
         "ClaimInvitedFriendReward",
         [](L l) { l.ClaimInvitedFriendReward("r1"); },
         {"r1"}},

        {"ClanEnterButtClicked", "ClanEnterButtClicked", [](L l) { l.ClanEnterButtClicked(); }, {}},
        {"ClanExitButtClicked", "ClanExitButtClicked", [](L l) { l.ClanExitButtClicked(); }, {}},
        {"ClanLobbyButtClicked", "ClanLobbyButtClicked", [](L l) { l.ClanLobbyButtClicked(); }, {}},
        {"SendClanChat", "SendClanChat", [](L l) { l.SendClanChat(":Emagix12"); }, {":Emagix12"}},
        {"ClanInfoChange",
         "ClanInfoChange",
         [](L l) { l.ClanInfoChange("wolves", true, false); },
         {"wolves", "1", "0"}},
        {"InviteToClan", "InviteToClan", [](L l) { l.InviteToClan("reza"); }, {"reza"}},
        {"LeaveClan", "LeaveClan", [](L l) { l.LeaveClan(); }, {}},
        {"KickOutOfClan", "KickOutOfClan", [](L l) { l.KickOutOfClan("60"); }, {"60"}},
        {"ClanRequestAccept", "ClanRequestAccept", [](L l) { l.ClanRequestAccept("10"); }, {"10"}},
        {"ClanRequestIgnore", "ClanRequestIgnore", [](L l) { l.ClanRequestIgnore("11"); }, {"11"}},
        {"JoinClan", "JoinClan", [](L l) { l.JoinClan("12"); }, {"12"}},
        {"SearchClan", "SearchClan", [](L l) { l.SearchClan("wol"); }, {"wol"}},
        {"SuggestClans", "SuggestClans", [](L l) { l.SuggestClans(); }, {}},
        {"MakeClan", "MakeClan", [](L l) { l.MakeClan("owls", false, true); }, {"owls", "0", "1"}},

        {"GetPlayersLeaderBoard",
         "GetPlayersLeaderBoard",
         [](L l) { l.GetPlayersLeaderBoard("elo"); },
         {"elo"}},
        {"GetClansLeaderBoard", "GetClansLeaderBoard", [](L l) { l.GetClansLeaderBoard(); }, {}},
        {"GetWeeklyRolesLeaderboard",
         "GetWeeklyRolesLeaderboard",
         [](L l) { l.GetWeeklyRolesLeaderboard(); },
         {}},
        {"GetWeeklyCupsLeaderboard",
         "GetWeeklyCupsLeaderboard",
         [](L l) { l.GetWeeklyCupsLeaderboard(); },
         {}},
        {"GetWeeklyClansLeaderboard",
         "GetWeeklyClansLeaderboard",
         [](L l) { l.GetWeeklyClansLeaderboard(); },
         {}},

        {"GetShop", "ShopInfo", [](L l) { l.GetShop(); }, {}},
        {"Purchase", "Purchase", [](L l) { l.Purchase("H12", "2"); }, {"H12", "2"}},
        {"Equip", "Equip", [](L l) { l.Equip("H12"); }, {"H12"}},
        {"UnEquip", "UnEquip", [](L l) { l.UnEquip("H12"); }, {"H12"}},
        {"BuyScroll", "BuyScroll", [](L l) { l.BuyScroll("14", 3); }, {"14", "3"}},
        {"EquipScroll", "EquipScroll", [](L l) { l.EquipScroll("14"); }, {"14"}},
        {"UnEquipScroll", "UnEquipScroll", [](L l) { l.UnEquipScroll("14"); }, {"14"}},
        {"GetShownBundles", "GetShownBundles", [](L l) { l.GetShownBundles(); }, {}},
        {"RefreshBundles", "RefreshBundles", [](L l) { l.RefreshBundles(); }, {}},
        {"BuyBundle", "BuyBundle", [](L l) { l.BuyBundle(5); }, {"5"}},
        {"BuyBooster", "BuyBooster", [](L l) { l.BuyBooster("b2"); }, {"b2"}},
        {"ExchangeGemToCoin", "ExchangeGemToCoin", [](L l) { l.ExchangeGemToCoin(250); }, {"250"}},

        {"GetWheelInfo", "GetWheelInfo", [](L l) { l.GetWheelInfo(); }, {}},
        {"RotateTheWheel", "RotateTheWheel", [](L l) { l.RotateTheWheel(); }, {}},
        {"GetDailyBonusInfo", "GetDailyBonusInfo", [](L l) { l.GetDailyBonusInfo(); }, {}},
        {"DailyBonusClaim", "DailyBonusClaim", [](L l) { l.DailyBonusClaim(); }, {}},
        {"BuyLotteryTicket", "BuyLotteryTicket", [](L l) { l.BuyLotteryTicket("1"); }, {"1"}},
        {"GetLotteryInfo", "GetLotteryInfo", [](L l) { l.GetLotteryInfo(); }, {}},
        {"GetLotteryWinnersInfo", "GetLotteryWinnersInfo", [](L l) { l.GetLotteryWinnersInfo(); }, {}},
        {"GetLotteryShopInfo", "GetLotteryShopInfo", [](L l) { l.GetLotteryShopInfo(); }, {}},
        {"BuyLotteryItem", "BuyLotteryItem", [](L l) { l.BuyLotteryItem("p3"); }, {"p3"}},
        {"ImGoingToWatchAd", "ImGoingToWatchAd", [](L l) { l.ImGoingToWatchAd(2); }, {"2"}},
        {"AdWatched", "AdWatched", [](L l) { l.AdWatched(987654); }, {"987654"}},
        {"AdWatched1", "AdWatched11", [](L l) { l.AdWatched1("t1"); }, {"t1"}},
        {"AdWatched2", "AdWatched22", [](L l) { l.AdWatched2("t2"); }, {"t2"}},
    };
}

using MenuLinkSenders = test::MenuLinkFixture;

// Compares the two tables without opening a connection. A sender listed without a case, a case for
// an unlisted sender and a differing command each fail with the method's name. The debug-only raw
// senders take no part in it.
TEST_F(MenuLinkSenders, EveryTableRowHasACaseWithItsCommand) {
    auto cases = AllSenders();
    // A set, so a method listed twice counts once in the total checked at the end.
    std::set<std::string_view> rows;
    for (auto& row : kMenuSent) {
        rows.insert(row.method);
        // The inner loop goes on after a match, because each further case of the same method must
        // carry the right command too.
        size_t found = 0;
        for (auto& c : cases)
            if (c.method == row.method) {
                ++found;
                EXPECT_EQ(c.command, row.command) << row.method;
            }
        // At least one rather than exactly one: SendLobbyChat and LobbyWalk have two cases each.
        EXPECT_GE(found, 1u) << "no case for sender " << row.method;
    }
    // The opposite direction. It catches a case whose method name is misspelled or whose sender
    // has left the table, which the loop above would pass over.
    for (auto& c : cases)
        EXPECT_TRUE(rows.count(c.method)) << "case for a sender the table lacks: " << c.method;
    // Adding or removing a sender means changing this number together with kMenuSent and
    // AllSenders. Without it, a row and its case could disappear together unnoticed.
    EXPECT_EQ(rows.size(), 100u) << "the client sends 100 distinct menu commands";
}

// Makes all the calls over one connection and compares what the server received with the table.
// The link is not logged in here, so no keep-alive ping mixes with the lines.
TEST_F(MenuLinkSenders, EachSenderPutsExactlyItsLineOnTheWire) {
    StartLink();
    // A local copy, so the debug-only cases can be appended without entering the comparison with
    // kMenuSent.
    auto cases = AllSenders();
#ifndef NDEBUG
    // Sent as given: no command added, separators kept.
    cases.push_back({"sendd",
                     "Anything^*n#Vzd!5^goes",
                     [](CMenuSvLink& l) { l.sendd("Anything^*n#Vzd!5^goes"); },
                     {},
                     true});
    // The text goes into the command with an empty field list, so Expected returns it unchanged.
    cases.push_back({"SendCustomMsg", "Raw", [](CMenuSvLink& l) { l.SendCustomMsg("Raw"); }, {}, true});
#endif
    // The calls follow each other with no frame step between them, so the lines must keep their
    // order even when sent in one burst.
    for (auto& c : cases)
        c.call(*link);
    // The server receives on its own time, so the test has to wait. "At least" also ends the wait
    // when too many lines came in; the exact count below then fails. Stopping here on a timeout
    // avoids a long list of follow-up errors.
    ASSERT_TRUE(test::TestWebSocketServer::WaitFor([&] { return peer->Size() >= cases.size(); }))
        << peer->Size() << " of " << cases.size();
    auto lines = peer->Lines();
    // Must stop the test on a mismatch, since the loop uses one index for both lists. A sender
    // that wrote two lines would also shift all later comparisons.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[i], Expected(cases[i])) << cases[i].method;
        // The sendd case has no fields, yet its text contains the separator on purpose, so raw
        // cases are left out.
        if (cases[i].fields.empty() && !cases[i].raw) {
            EXPECT_EQ(lines[i].find(kSep), std::string::npos) << "bare command: " << cases[i].method;
        }
    }
}

// Every sender of a field the player typed, given a text holding both separators and outer blanks.
// "%" in the fields stands for that text as TT leaves it.
TEST_F(MenuLinkSenders, PlayerTextReachesTheServerWithBothSeparatorsAsBlanks) {
    // One of each separator between the names and a blank at both ends, so a single string shows
    // the replacement and the trimming. A separator that got through would be read as a field
    // boundary and move the fields behind it.
    constexpr std::string_view kTyped = " Ali^*n#Vzd!5^Reza^%3ZzAiy@^Sara ";
    // Each separator turns into exactly one blank, and the outer blanks are gone.
    const std::string clean = "Ali Reza Sara";
    const std::string dev = engine::Application::deviceUniqueIdentifier();
    const std::string app(engine::Application::identifier());
    using L = CMenuSvLink&;
    using T = std::string_view;
    // Like SenderCase, but the call takes the text as a parameter, so the same string is put into
    // each sender.
    struct Case {
        std::string_view command;
        std::function<void(L, T)> call;
        // Only a field that is exactly "%" is replaced. Fixed values such as the "5" of
        // ReportWithID stay as written and show that the neighbouring fields keep their places.
        std::vector<std::string> fields;
    };
    // The typed text goes into each free-text argument of a call, so Register must clean four
    // fields, not just the first. The loop only covers the rows given here, so a new sender of
    // typed text needs its own row.
    const Case cases[] = {
        {"Login", [](L l, T t) { l.Login(t, t); }, {"%", "%", dev, app}},
        {"LoginWithUserID", [](L l, T t) { l.LoginWithID(7, t); }, {"7", "%", dev, app}},
        {"SmartLogin", [](L l, T t) { l.SmartLogin(t, t); }, {"%", "%", dev, app}},
        {"LoginWithPhoneNumberAndPassword",
         [](L l, T t) { l.LoginWithPhoneNumberAndPassword(t, t); },
         {"%", "%"}},
        {"Register", [](L l, T t) { l.Register(t, t, t, t); }, {"%", "%", "%", "%"}},
        {"FinishRegister", [](L l, T t) { l.FinishRegister(t, t, t); }, {"%", "%", "%"}},
        {"RegisterEmail", [](L l, T t) { l.RegisterEmail(t); }, {"%"}},
        {"ChangePassword", [](L l, T t) { l.ChangePassword(t, t); }, {"%", "%"}},
        {"PassRecovery", [](L l, T t) { l.ResetPassword(t); }, {"%"}},
        {"ChangeUsername", [](L l, T t) { l.ChangeUsername(t); }, {"%"}},
        {"addPhoneNumber", [](L l, T t) { l.addPhoneNumber(t); }, {"%"}},
        {"addPhoneNumber2", [](L l, T t) { l.addPhoneNumber2(t, t); }, {"%", "%"}},
        {"registerWithPhoneNumber", [](L l, T t) { l.registerPhoneNumber(t); }, {"%"}},
        {"registerWithPhoneNumber2",
         [](L l, T t) { l.registerWithPhoneNumber2(t, t, t, t); },
         {"%", "%", "%", "%"}},
        {"forgetPasswordWithPhoneNumber", [](L l, T t) { l.forgetPasswordWithPhoneNumber(t); }, {"%"}},
        {"changePasswordWithPhoneNumberAndToken",
         [](L l, T t) { l.changePasswordWithPhoneNumberAndToken(t, t, t); },
         {"%", "%", "%"}},
        {"InviteRoom", [](L l, T t) { l.Invite(t); }, {"%"}},
        {"LobbyChat", [](L l, T t) { l.SendLobbyChat(t); }, {"%"}},
        {"FriendRequest", [](L l, T t) { l.SendFriendRequest(t); }, {"%"}},
        {"AddSpecialCode", [](L l, T t) { l.AddSpecialCode(t); }, {"%"}},
        {"ReportWithID", [](L l, T t) { l.ReportWithID("5", t); }, {"5", "%"}},
        {"ReportMsg", [](L l, T t) { l.ReportMsg("5", "2", t); }, {"5", "2", "%"}},
        {"GetProfileInfo", [](L l, T t) { l.GetProfileInfo(t); }, {"%"}},
        {"SendFeedback", [](L l, T t) { l.SendFeedback(3, t); }, {"3", "%"}},
        {"SendClanChat", [](L l, T t) { l.SendClanChat(t); }, {"%"}},
        {"ClanInfoChange", [](L l, T t) { l.ClanInfoChange(t, true, false); }, {"%", "1", "0"}},
        {"MakeClan", [](L l, T t) { l.MakeClan(t, false, true); }, {"%", "0", "1"}},
        {"InviteToClan", [](L l, T t) { l.InviteToClan(t); }, {"%"}},
        {"SearchClan", [](L l, T t) { l.SearchClan(t); }, {"%"}},
    };
    StartLink();
    for (const auto& c : cases)
        c.call(*link, kTyped);
    // The same pattern as in the test above: wait for enough lines, then demand the exact number
    // before indexing.
    ASSERT_TRUE(test::TestWebSocketServer::WaitFor([&] { return peer->Size() >= std::size(cases); }));
    const auto lines = peer->Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Only the command and the fields matter to Expected, so the method and the call stay
        // empty. The fields are copied, which lets the loop below replace "%" while the table
        // itself stays constant.
        SenderCase expected{"", cases[i].command, {}, cases[i].fields};
        for (auto& field : expected.fields)
            if (field == "%")
                field = clean;
        // For SendFeedback the expected line is "SendFeedback^*n#Vzd!5^3^*n#Vzd!5^Ali Reza Sara".
        EXPECT_EQ(lines[i], Expected(expected)) << cases[i].command;
    }
}

// A plain test without the fixture, as no link or server is needed. It repeats the compile-time
// assertions so that the rule also appears in the test results.
TEST(MenuLinkRawSenders, PresentOnlyInDebugBuilds) {
#ifdef NDEBUG
    EXPECT_FALSE(kHasRawSenders<CMenuSvLink>);
#else
    EXPECT_TRUE(kHasRawSenders<CMenuSvLink>);
#endif
}

} // namespace
