// The party room through the program's own menu scene against the local server, with a second player
// on a bare socket client (a second menu scene cannot share the process: its controllers are the
// scene's singletons). The program hosts: it makes the room from the party tab, invites her from the
// invite list, sees both member rows, and her side follows the mode it picks. Then the program is the
// guest: it accepts her invitation, lands on the play screen's party page and follows her modes.
#include "devserver/DevServer.h"
#include "engine/Credentials.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuDispatch.h"
#include "menu/PlayPartyHandler.h"
#include "net/CMenuSvLink.h"
#include "net/MessageLine.h"
#include "scenes/SceneRegistry.h"
#include "tests/devserver/ProgramMenuFixture.h"
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayScreenPaths.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

namespace morvik::devserver::test {
namespace {

using namespace std::chrono_literals;
using menu::MenuReceived;
using menu::PlayPartyHandler;
using net::Join;

using morvik::test::kPlayBody;
using morvik::test::kPlayPages;

struct PartyRoom : ProgramMenuFixture {
    std::unique_ptr<TestWsClient> mina;

    void SetUp() override {
        ProgramMenuFixture::SetUp();
        ASSERT_TRUE(server);
        LaunchToMainButtons();
        mina = std::make_unique<TestWsClient>(server->MenuPort(), server->Options().socketPassword);
        mina->Send(Join("Login", {"mina", "pw", "device", "app"}));
        ASSERT_FALSE(mina->ReceiveThrough("Kuzishers").empty());
    }
    static PlayPartyHandler& Party() { return *PlayPartyHandler::instance; }
    std::string Text(const std::string& path) {
        return h->Get(path).GetComponent<engine::ui::Text>()->text();
    }
    std::string Member(int i, const char* part) {
        return Text(std::string(kPlayPages) + "Party/Members/row_member_" + std::to_string(i) + "/" + part);
    }
    bool TwoMembers() {
        // Shown rows, whichever page is in front.
        const auto* second = h->Find(std::string(kPlayPages) + "Party/Members/row_member_1");
        return second && second->activeSelf() && Member(0, "txt_name") != Member(1, "txt_name");
    }
    // The mode card i of the mode selection, then the play screen.
    void ChooseCard(int i) {
        ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/ModeSelection/main"); }));
        h->Advance(1);
        morvik::test::Click(*h, "Canvas/ModeSelection/main/bg/List/card_mode_" + std::to_string(i));
        ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/Play/main"); }));
        h->Advance(1);
    }
    // Her last "RoomGameModes" key once it comes.
    std::string HerRoomMode() {
        const auto lines = mina->ReceiveThrough("RoomGameModes");
        return lines.empty() ? std::string() : Items(lines.back()).at(1);
    }
};

TEST_F(PartyRoom, TheHostInvitesFromTheListBothSeeTwoRowsAndTheGuestIsToldTheHostsMode) {
    morvik::test::Click(*h, kPlayButton);
    ChooseCard(0);
    morvik::test::Click(*h, std::string(kPlayBody) + "Tabs/tab_party");
    ASSERT_TRUE(h->RunUntil([] { return Party().lobbyStatus == PlayPartyHandler::LobbyStatus::Host; }));
    ASSERT_TRUE(h->RunUntil([&] { return Sent("SetRoomGameMode").size() == 1; }));
    EXPECT_EQ(Items(Sent("SetRoomGameMode")[0]).at(1), "Simple") << "the room starts with the chosen mode";
    EXPECT_EQ(Member(0, "txt_name"), "ali");
    EXPECT_EQ(Member(0, "txt_state"), "میزبان");

    // The invite list names her; her row invites her.
    morvik::test::Click(*h, std::string(kPlayPages) + "Party/Host/butt_invite");
    const std::string row = std::string(kPlayPages) + "FriendList/Friends/row_friend_0";
    ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, row); }));
    EXPECT_EQ(Text(row + "/Name"), "mina");
    h->Advance(1);
    morvik::test::Click(*h, row);
    ASSERT_TRUE(h->RunUntil([&] { return Sent("InviteRoom").size() == 1; }));
    EXPECT_EQ(Items(Sent("InviteRoom")[0]).at(1), "mina");

    ASSERT_FALSE(mina->ReceiveThrough("Notify").empty());
    mina->Send("GetNotificationList");
    const auto notes = mina->ReceiveThrough("Notifications");
    ASSERT_FALSE(notes.empty());
    const net::MessageLine list(notes.back());
    const auto records = list.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Value(2), "ali");
    mina->Send(Join("AcceptRoomReq", {records[0].Value(0)}));
    const auto info = mina->ReceiveThrough("RoomInfo");
    ASSERT_FALSE(info.empty());
    const net::MessageLine members(info.back());
    EXPECT_EQ(members.Records().size(), 2u) << "her side lists both";
    EXPECT_EQ(HerRoomMode(), "Simple");

    ASSERT_TRUE(h->RunUntil([&] { return TwoMembers(); }));
    EXPECT_EQ(Member(1, "txt_name"), "mina");
    EXPECT_EQ(Member(1, "txt_state"), "آماده");
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Host);

    // The host picks another mode; she is told it.
    morvik::test::Click(*h, std::string(kPlayPages) + "FriendList/butt_friendBack");
    h->Advance(1);
    morvik::test::Click(*h, std::string(kPlayPages) + "Party/Host/butt_mode");
    ChooseCard(1);
    EXPECT_EQ(Party().CurrentModeKey(), "Classic");
    EXPECT_EQ(HerRoomMode(), "Classic");
    EXPECT_EQ(Text(std::string(kPlayBody) + "txt_title"), "کلاسیک");

    // Play searches as the room, with its mode.
    morvik::test::Click(*h, std::string(kPlayBody) + "butt_play");
    ASSERT_TRUE(h->RunUntil([&] { return Sent("FindRoom").size() == 1; }));
    EXPECT_EQ(Items(Sent("FindRoom")[0]).at(1), "Classic");
}

TEST_F(PartyRoom, TheInvitedGuestSeesBothRowsAndItsScreenFollowsTheHostsMode) {
    mina->Send("MakeRoom");
    ASSERT_FALSE(mina->ReceiveThrough("YoureHost").empty());
    mina->Send(Join("SetRoomGameMode", {"Simple"}));
    mina->Send(Join("InviteRoom", {"ali"}));
    ASSERT_TRUE(h->RunUntil([] { return Handled(MenuReceived::Notify) > 0; }));
    auto* shell = menu::CMenuUIHandle::MenuUIHandle;
    net::CMenuSvLink::MenuSvLink->GetNotificationList();
    ASSERT_TRUE(h->RunUntil([&] { return !shell->notifiItems.empty(); }));
    EXPECT_EQ(shell->notifiItems[0].name, "mina");
    net::CMenuSvLink::MenuSvLink->AcceptInvite(std::to_string(shell->notifiItems[0].requestID));

    ASSERT_TRUE(h->RunUntil([&] { return TwoMembers(); }));
    EXPECT_EQ(Member(0, "txt_name"), "mina");
    EXPECT_EQ(Member(0, "txt_state"), "میزبان");
    EXPECT_EQ(Member(1, "txt_name"), "ali");
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Guest);
    ASSERT_TRUE(h->RunUntil([] { return Party().CurrentModeKey() == "Simple"; }));
    ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/Play/main"); }));
    EXPECT_TRUE(h->Get(std::string(kPlayPages) + "Party/Guest").activeSelf());
    EXPECT_FALSE(h->Get(std::string(kPlayPages) + "Party/Host").activeSelf());
    EXPECT_EQ(Text(std::string(kPlayBody) + "txt_title"), "معمولی");

    mina->Send(Join("SetRoomGameMode", {"Classic"}));
    ASSERT_TRUE(h->RunUntil([] { return Party().CurrentModeKey() == "Classic"; }));
    h->Advance(1);
    EXPECT_EQ(Text(std::string(kPlayBody) + "txt_title"), "کلاسیک");
    EXPECT_EQ(Text(std::string(kPlayPages) + "Description/txt_description"),
              "همه نقش‌های روستا، مافیا و مستقل.");

    // She leaves: the program hosts the room alone.
    mina->Send("LeftRoom");
    ASSERT_TRUE(h->RunUntil([] { return Party().lobbyStatus == PlayPartyHandler::LobbyStatus::Host; }));
    EXPECT_FALSE(h->Get(std::string(kPlayPages) + "Party/Members/row_member_1").activeSelf());
    EXPECT_TRUE(h->Get(std::string(kPlayPages) + "Party/Host").activeSelf());
}

} // namespace
} // namespace morvik::devserver::test
