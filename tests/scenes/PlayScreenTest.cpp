// The play screen in the program's own menu scene: the role chips made from their template and coloured
// by team from one table, the party room's member rows from "RoomInfo", the host's and the guest's
// panels, the tabs, the invite list and an invitation sent from one of its rows. Clicks through the
// whole screen are the end-to-end test's (tests/devserver/PartyRoomEndToEndTest.cpp).
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/C_GameModeRoleObject.h"
#include "menu/C_LobbyPlayer.h"
#include "menu/MenuDispatch.h"
#include "menu/PlayPartyHandler.h"
#include "tests/scenes/MenuSceneRig.h"
#include "tests/support/PlayScreenPaths.h"

#include <nlohmann/json.hpp>

#include <map>

using namespace morvik;
using namespace morvik::test;
using menu::PlayPartyHandler;
using menu::RoleChip;

namespace {

// The chip colour rule is checked as a plain function, without a scene. The other cases run on the
// play pages of the built menu scene: lines sent by the loopback peer fill the mode list, the
// member rows and the friend rows, and the handler turns them into objects that are looked up by
// path. Chips and rows are pooled, so a shorter list hides the surplus objects instead of
// destroying them, and the cases deliver a long list before a short one to show it. Presses go
// through the buttons' own listeners, and their effect is read from the commands that reached the
// peer.
TEST(RoleChipColor, ByTeamForRolesAndGroupsAndTheLastRowForEverythingElse) {
    struct Case {
        RoleChip::Kind kind;
        int team;
        std::string label;
        // An index into kRoleColors; 0 to 2 follow the team and 3 is the last row.
        int color;
    };
    // Team 1 gives colour 1 for a role and for a group, but 3 for a plain label, where the team is
    // ignored. The random roles group has team 0 and still gets 3, which is why the function needs
    // the label as well as the chip.
    const Case cases[] = {
        {RoleChip::Kind::Role, 0, "شهروند", 0},
        {RoleChip::Kind::Role, 1, "پدرخوانده", 1},
        {RoleChip::Kind::Role, 2, "قاتل", 2},
        {RoleChip::Kind::Group, 1, "مافیا", 1},
        {RoleChip::Kind::Group, 0, std::string(menu::kRandomRoles), 3},
        {RoleChip::Kind::Label, 1, "هر چیز", 3},
        // The catalogue's rules entry and a role without a team have no colour of their own.
        {RoleChip::Kind::Role, 4, "قوانین", 3},
        {RoleChip::Kind::Role, -1, "بی‌تیم", 3},
    };
    for (const auto& c : cases) {
        RoleChip chip;
        chip.kind = c.kind;
        chip.team = c.team;
        EXPECT_EQ(menu::ChipColorIndex(chip, c.label), c.color) << c.label;
    }
    // The index is bounded on both sides, so 7 and -1 give the last row instead of reading outside
    // the table.
    EXPECT_EQ(menu::RoleColor(7), menu::kRoleColors[3]) << "an index past the table takes its last row";
    EXPECT_EQ(menu::RoleColor(-1), menu::kRoleColors[3]);
}

struct PlayScreen : MenuSceneRig {
    // Dereferences the static instance, so it is usable only while the scene loaded by the rig's
    // SetUp exists.
    PlayPartyHandler& Party() { return *PlayPartyHandler::instance; }
    // Paths here are relative to the play pages. The tabs lie outside them and are reached by
    // their full path.
    engine::GameObject& At(const std::string& path) { return h->Get(std::string(kPlayPages) + path); }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::ui::Text>()->text(); }
    // The line travels over a socket, so the helper waits until the dispatcher has counted one
    // more handled list; before that, cachedGameModes would still be the old one. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void SendModes(const nlohmann::json& list) {
        auto* table = menu::MenuDispatch::instance;
        // Read before sending, or a quickly handled line might already be in the count and the
        // wait would never end well.
        const uint64_t before = table->HandledCount(menu::MenuReceived::GameModes);
        peer->Send(Line("GameModes", {list.dump()}));
        ASSERT_TRUE(h->RunUntil([&] { return table->HandledCount(menu::MenuReceived::GameModes) > before; }));
    }
    // The id is the length of the key, 3 for "Big" and 5 for "Small", so modes used together need
    // keys of different lengths to have different ids. The textID is what the room request later
    // sends.
    static nlohmann::json Mode(const std::string& key, std::vector<std::string> roles) {
        return {{"state", 1},
                {"id", static_cast<int>(key.size())},
                {"textID", key},
                {"title", "عنوان " + key},
                {"motto", ""},
                {"shortDescription", ""},
                {"countdown", 0},
                {"countDownText", ""},
                {"longDescription", "بلند " + key},
                {"roles", roles},
                {"logoFile", {{"url", ""}, {"fileSize", 0}, {"fileName", ""}}},
                {"bannerFile", {{"url", ""}, {"fileSize", 0}, {"fileName", ""}}}};
    }
    // Field 1 of the last line sent with that command.
    std::string FieldOfLast(std::string_view command) {
        // Sync brings in what is still on its way. The search then runs from the newest line back,
        // so an earlier command of the same name does not hide the last one.
        Sync();
        const auto lines = peer->Lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (net::CommandOf(*line) == command)
                return net::Split(*line, net::SPL).at(1);
        // A readable value that matches no expected field, so a command that was never sent shows
        // up as such in the failure.
        return "(not sent)";
    }
    // The button's own listeners: the rig's start screen covers the menu, as for a player not logged in.
    void Press(const std::string& path) { h->Get(path).GetComponent<engine::ui::Button>()->onClick.Invoke(); }
};

TEST_F(PlayScreen, RoleChipsComeFromTheTemplateOnePerLabelColouredByTheCatalogue) {
    // A catalogue of two roles and one group, as the scene's lookup would read it.
    const std::map<std::string, RoleChip, std::less<>> catalogue = {
        {"شهروند", {RoleChip::Kind::Role, 0, 11, {}}},
        {"پدرخوانده", {RoleChip::Kind::Role, 1, 12, {}}},
        {"مستقل‌ها", {RoleChip::Kind::Group, 2, 0, {13, 14}}},
        {std::string(menu::kRandomRoles), {RoleChip::Kind::Group, 1, 0, {12}}},
    };
    // Replaces the scene's own lookup. A label not in the catalogue yields a default chip, which
    // is how the tagged label below comes to the last colour. The lambda refers to the local
    // catalogue, so it may be called only while this test body runs.
    Party().roleLookup = [&](std::string_view label) {
        const auto found = catalogue.find(label);
        return found == catalogue.end() ? RoleChip{} : found->second;
    };
    std::vector<std::string> many = {"شهروند", "پدرخوانده", "مستقل‌ها",
                                     std::string(menu::kRandomRoles), "<b>برچسب</b>"};
    // Seven repeats make twelve labels in all; equal labels must each get a chip of their own.
    for (int i = 0; i < 7; ++i)
        many.push_back("شهروند");
    SendModes({Mode("Big", many), Mode("Small", {"پدرخوانده"})});
    Party().SetupParty(&Party().cachedGameModes[0], "");
    h->Advance(1);

    ASSERT_EQ(Party().gameModeRoleObjects.size(), many.size()) << "as many chips as labels, none left out";
    // The first two are roles of team 0 and 1 and the third a group of team 2. The random group
    // gets 3 although its team is 1, and the unknown label gets 3 too.
    const int colors[] = {0, 1, 2, 3, 3};
    for (size_t i = 0; i < std::size(colors); ++i) {
        auto* chip = Party().gameModeRoleObjects[i].Get();
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->colorIndex, colors[i]) << many[i];
        // Without this an empty indicator list would let the loop below pass with nothing checked.
        ASSERT_FALSE(chip->indicators.empty());
        for (const auto& indicator : chip->indicators)
            EXPECT_EQ(indicator->color(), menu::kRoleColors[static_cast<size_t>(colors[i])]) << many[i];
    }
    auto& first = *Party().gameModeRoleObjects[0].Get();
    // A role chip carries its single role id, 11 here, while a group chip carries the ids of its
    // roles, 13 and 14.
    EXPECT_EQ(first.role, 11);
    EXPECT_FALSE(first.isSubCat);
    EXPECT_EQ(Party().gameModeRoleObjects[2]->subCatRoles, (std::vector<int>{13, 14}));
    EXPECT_EQ(TextAt("Roles/Chips/chip_role_4/txt_title"), "<b>برچسب</b>");
    EXPECT_FALSE(At("Roles/Chips/chip_role_4/txt_title").GetComponent<engine::ui::Text>()->richText())
        << "a served label is plain text";

    // A mode with fewer labels hides the other chips and keeps the made ones for later.
    Party().SetupParty(&Party().cachedGameModes[1], "");
    h->Advance(1);
    EXPECT_EQ(Party().gameModeRoleObjects.size(), 1u);
    // The first chip showed colour 0 for the big mode and is used again here, so its colour has to
    // be set anew and not only when the chip is made.
    EXPECT_EQ(Party().gameModeRoleObjects[0]->colorIndex, 1);
    EXPECT_TRUE(At("Roles/Chips/chip_role_0").activeSelf());
    EXPECT_FALSE(At("Roles/Chips/chip_role_1").activeSelf());
    // Twelve chips stay in the pool while one is in use; only gameModeRoleObjects shrinks with the
    // mode.
    EXPECT_EQ(Party().rolePool.size(), many.size());
    EXPECT_EQ(TextAt("Description/txt_description"), "بلند Small");
}

TEST_F(PlayScreen, RoomInfoRowsShowNameStateAndVipAndPickTheOwnPanel) {
    Reset(With(kScore, {"play"}), "play");
    // Differs in case from "Sara" in the records, and the panel must still follow that record: its
    // state 0 makes a guest here, and its state 1 makes a host further down.
    shell->myusername = "sara";
    // Each record holds name, avatar, state and VIP flag. State 1 shows as host and 0 as ready; 5
    // is neither and leaves the text empty.
    Deliver(Line("RoomInfo",
                 {net::JoinRecord({"Dara", "L3", "1", "0"}), net::JoinRecord({"Sara", "L0", "0", "1"}),
                  net::JoinRecord({"<i>x</i>", "L1", "5", "0"})}));
    h->Advance(1);
    struct Row {
        std::string name, state;
        bool vip;
    };
    const Row rows[] = {{"Dara", "میزبان", false}, {"Sara", "آماده", true}, {"<i>x</i>", "", false}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string row = "Party/Members/row_member_" + std::to_string(i) + "/";
        EXPECT_EQ(TextAt(row + "txt_name"), rows[i].name);
        EXPECT_EQ(TextAt(row + "txt_state"), rows[i].state) << "a state that is neither host nor ready";
        EXPECT_EQ(At(row + "img_vip").activeSelf(), rows[i].vip);
    }
    // The name comes from another player, so its tags must appear as typed.
    EXPECT_FALSE(At("Party/Members/row_member_2/txt_name").GetComponent<engine::ui::Text>()->richText());
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Guest);
    EXPECT_FALSE(At("Party/Host").activeSelf());
    EXPECT_TRUE(At("Party/Guest").activeSelf());
    EXPECT_TRUE(screens->IsOpen("play")) << "the invited guest lands on the play screen";

    // One left: the rows made stay for the next list, hidden.
    Deliver(Line("RoomInfo", {net::JoinRecord({"Sara", "L0", "1", "0"})}));
    h->Advance(1);
    EXPECT_TRUE(At("Party/Members/row_member_0").activeSelf());
    EXPECT_FALSE(At("Party/Members/row_member_1").activeSelf());
    EXPECT_FALSE(At("Party/Members/row_member_2").activeSelf());
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Host);
    EXPECT_TRUE(At("Party/Host").activeSelf());
    EXPECT_FALSE(At("Party/Guest").activeSelf());
}

TEST_F(PlayScreen, ThePartyTabMakesARoomWithTheModeAndTheInviteListInvitesARow) {
    // The array is spelled out because a braced list with one JSON value can be taken as that
    // value itself instead of a list of one.
    SendModes(nlohmann::json::array({Mode("Simple", {"شهروند"})}));
    ASSERT_EQ(Party().cachedGameModes.size(), 1u);
    Party().SetupParty(&Party().cachedGameModes[0], "");
    h->Advance(1);
    ASSERT_TRUE(screens->IsOpen("play"));
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Alone);

    size_t before = peer->Lines().size();
    Press("Canvas/Play/main/playObj/Tabs/tab_party");
    h->Advance(1);
    // The order counts: the room has to be asked for before a mode is set on it.
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"MakeRoom", "SetRoomGameMode"}));
    EXPECT_EQ(FieldOfLast("SetRoomGameMode"), "Simple");
    EXPECT_TRUE(shell->isLobby);
    // The pages are switched by the alpha of their groups, so activeSelf would not tell which one
    // is showing.
    const auto* party = At("Party").GetComponent<engine::ui::CanvasGroup>();
    EXPECT_FLOAT_EQ(party->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(At("Description").GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.0f);
    auto& tabs = h->Get("Canvas/Play/main/playObj/Tabs");
    EXPECT_EQ(tabs.GetChild(3)->name(), "tab_party") << "the chosen tab in front of the border";
    EXPECT_EQ(tabs.GetChild(2)->name(), "border");
    // Once in the room the tab only switches pages.
    Party().HostToggle(true);
    before = peer->Lines().size();
    Press("Canvas/Play/main/playObj/Tabs/tab_roles");
    h->Advance(1);
    Press("Canvas/Play/main/playObj/Tabs/tab_party");
    h->Advance(1);
    EXPECT_TRUE(SentSince(before).empty());
    EXPECT_EQ(tabs.GetChild(3)->name(), "tab_party");

    before = peer->Lines().size();
    Press(std::string(kPlayPages) + "Party/Host/butt_invite");
    h->Advance(1);
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"GetFriendList"}));
    // While this flag is set, an arriving friend list fills the invite list.
    EXPECT_TRUE(shell->addingfriend);
    // Offline (0) and busy (2) friends are left out of the invite list.
    Deliver(Line("Friends", {net::JoinRecord({"mina", "L2", "1", "7", "0"}),
                             net::JoinRecord({"off", "L2", "0", "8", "0"}),
                             net::JoinRecord({"reza", "L1", "3", "9", "1"})}));
    h->Advance(1);
    EXPECT_FLOAT_EQ(At("FriendList").GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(TextAt("FriendList/Friends/row_friend_0/Name"), "mina");
    EXPECT_EQ(TextAt("FriendList/Friends/row_friend_1/Name"), "reza");
    EXPECT_EQ(Party().friendPool.size(), 2u) << "one row per listed friend";
    EXPECT_FALSE(At("FriendList/txt_noFriend").activeSelf());

    before = peer->Lines().size();
    Press(std::string(kPlayPages) + "FriendList/Friends/row_friend_1");
    h->Advance(1);
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"InviteRoom"}));
    EXPECT_EQ(FieldOfLast("InviteRoom"), "reza");
    EXPECT_EQ(Party().invcount, 1);
    // One invitation ends the adding, which is why the flag is set by hand before the next list.
    EXPECT_FALSE(shell->addingfriend);

    // A second list with nobody, while the list is open again: the rows hide and the note shows.
    shell->addingfriend = true;
    // A list of one empty record means no friends and must not make a row with an empty name.
    Deliver(Line("Friends", {""}));
    h->Advance(1);
    EXPECT_FALSE(At("FriendList/Friends/row_friend_0").activeSelf());
    EXPECT_TRUE(At("FriendList/txt_noFriend").activeSelf());
}

} // namespace
