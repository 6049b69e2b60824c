// The mode cards in the program's own menu scene, from the server's "GameModes" list: texts, the live
// count-down, a dimmed card that cannot be chosen, reuse of cards and pictures by a second list, and a
// guest following the room's mode while the host keeps its own.
#include "menu/C_GameModeObject.h"
#include "menu/CountDown.h"
#include "menu/MenuDispatch.h"
#include "menu/PlayPartyHandler.h"
#include "startup/ImageUtils.h"
#include "tests/scenes/MenuSceneRig.h"

#include "engine/Resources.h"

#include <nlohmann/json.hpp>

using namespace morvik;
using namespace morvik::test;
using menu::CMenuUIHandle;
using menu::PlayPartyHandler;

namespace {

// One entry of the list. The state decides the wording and whether the card can be chosen: 1
// counts to the end, 2 to the start. A non-empty fixed text replaces the count-down, and the
// banner's file name comes from the id, so id 7 gives b7.png.
nlohmann::json Mode(int id, int state, const std::string& key, int countdown, const std::string& fixed = "",
                    const std::string& banner = "") {
    return {
        {"state", state},
        {"id", id},
        {"textID", key},
        {"title", "عنوان " + key},
        {"motto", "شعار"},
        {"shortDescription", "کوتاه"},
        {"countdown", countdown},
        {"countDownText", fixed},
        {"longDescription", "بلند " + key},
        {"roles", {"شهروند"}},
        {"logoFile", {{"url", ""}, {"fileSize", 0}, {"fileName", ""}}},
        {"bannerFile", {{"url", banner}, {"fileSize", 0}, {"fileName", "b" + std::to_string(id) + ".png"}}}};
}

struct Modes : MenuSceneRig {
    PlayPartyHandler& Party() { return *PlayPartyHandler::instance; }
    // The index is the card's place in the list, not the mode's id: with ids 1, 2 and 3, Card(0)
    // shows id 1.
    engine::GameObject& Card(int i) {
        return h->Get("Canvas/ModeSelection/main/bg/List/card_mode_" + std::to_string(i));
    }
    std::string CardText(int i, const char* part) {
        return Card(i).Find(part)->GetComponent<engine::ui::Text>()->text();
    }
    // The whole list travels as one JSON field of the line. The count is read before sending, so
    // the wait ends on this list and not on one handled earlier.
    void SendModes(const nlohmann::json& list) {
        auto* table = menu::MenuDispatch::instance;
        const uint64_t before = table->HandledCount(menu::MenuReceived::GameModes);
        peer->Send(Line("GameModes", {list.dump()}));
        ASSERT_TRUE(h->RunUntil([&] { return table->HandledCount(menu::MenuReceived::GameModes) > before; }));
    }
};

TEST(CountDownText, OneUnitByTheWholeSpanThenWhatItCountsTo) {
    struct Case {
        int64_t secs;
        int32_t state;
        std::string text;
    };
    // The values sit on both sides of each change of unit, and the division drops the rest: 5400 s
    // is 1 hour and not 1.5, 86399 s is 23 hours. State 0 has no ending, so its text stops at the
    // blank after the unit.
    const Case cases[] = {
        {59, 1, "59 ثانیه تا پایان"},         {60, 2, "1 دقیقه تا شروع"},   {3599, 0, "59 دقیقه "},
        {3600, 1, "1 ساعت تا پایان"},         {5400, 1, "1 ساعت تا پایان"}, {86399, 2, "23 ساعت تا شروع"},
        {2 * 86400 + 5, 1, "2 روز تا پایان"}, {0, 1, "0 ثانیه تا پایان"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(menu::CountDown::HMS(c.secs, c.state), c.text) << c.secs;
}

TEST_F(Modes, CardsShowTheListAndOnlyAPlayableOneCanBeChosen) {
    Reset(With(kScore, {"modeselection"}), "modeselection");
    SendModes({Mode(1, 1, "Simple", 0, "همیشه"), Mode(2, 2, "Night", 3600), Mode(3, 1, "Classic", 59)});
    EXPECT_EQ(CardText(0, "txt_title"), "عنوان Simple");
    EXPECT_EQ(CardText(0, "txt_countDown"), "همیشه") << "a fixed text instead of a count-down";
    EXPECT_EQ(CardText(1, "txt_countDown"), "1 ساعت تا شروع");
    EXPECT_EQ(CardText(2, "txt_countDown"), "59 ثانیه تا پایان");
    EXPECT_FLOAT_EQ(Card(1).GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Card(0).GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.0f);
    // The extra tenth leaves room for the second tick to land: 59 becomes 57.
    h->Advance(2.1);
    EXPECT_EQ(CardText(2, "txt_countDown"), "57 ثانیه تا پایان");

    // State 2 refuses the choice, so no mode is set and the phase stays. The state 1 card further
    // down sets the mode and moves on to the play screen.
    Card(1).GetComponent<menu::C_GameModeObject>()->ChooseGameMode();
    h->Advance(1);
    EXPECT_FALSE(Party().curretnGameMode) << "a card counting to its start is not chosen";
    EXPECT_EQ(shell->menuPhase, "modeselection");
    Card(2).GetComponent<menu::C_GameModeObject>()->ChooseGameMode();
    h->Advance(1);
    EXPECT_EQ(Party().CurrentModeKey(), "Classic");
    EXPECT_EQ(shell->menuPhase, "play");
    EXPECT_EQ(OpenScreens(), With(kScore, {"play"}));
    EXPECT_EQ(h->Get("Canvas/Play/main/playObj/Pages/Description/txt_description")
                  .GetComponent<engine::ui::Text>()
                  ->text(),
              "بلند Classic");

    // The search goes with the chosen mode's key.
    const size_t before = peer->Lines().size();
    shell->OnButtons("play02");
    EXPECT_EQ(SentSince(before), (std::vector<std::string>{"Find"}));
    // The line at index before is the first one sent after the button; field 0 is the command and
    // field 1 the key.
    EXPECT_EQ(net::Split(peer->Lines()[before], net::SPL).at(1), "Classic");
}

TEST_F(Modes, AShorterListHidesTheSurplusAndReusesLoadedPictures) {
    SendModes({Mode(1, 1, "Simple", 0, "", "http://127.0.0.1:1/a.png"), Mode(2, 1, "Classic", 0),
               Mode(3, 1, "Night", 0)});
    auto* first = Card(0).GetComponent<menu::C_GameModeObject>();
    // The banner as if it had loaded for the first mode.
    const auto bytes = engine::Resources::LoadBytes("Art/UI/badge.png");
    ASSERT_TRUE(bytes);
    auto loaded = engine::Sprite::FromImageBytes(*bytes, "banner");
    ASSERT_TRUE(loaded) << loaded.error();
    auto sprite = std::make_shared<const engine::Sprite>(std::move(loaded).value());
    // Placed in the cache by hand, since nothing answers at the banner's address. The second list
    // gives the same address with id 7 instead of 1, so a match shows that pictures are found by
    // address.
    Party().cachedGameModes[0].banner = sprite;
    const uint64_t setups = first->setups();

    // array() is spelled out because braces around a single json value may be read as that value
    // itself instead of a list with one element.
    SendModes(nlohmann::json::array({Mode(7, 1, "Other", 0, "", "http://127.0.0.1:1/a.png")}));
    EXPECT_TRUE(Card(0).activeSelf());
    // Surplus cards are switched off, not destroyed: they can still be found by path.
    EXPECT_FALSE(Card(1).activeSelf());
    EXPECT_FALSE(Card(2).activeSelf());
    EXPECT_EQ(Card(0).GetComponent<menu::C_GameModeObject>(), first) << "the card is reused";
    EXPECT_EQ(first->setups(), setups + 1);
    EXPECT_EQ(first->gameMode.banner, sprite) << "the same address: the loaded picture, no second request";
    // The background holds a plain pointer; the shared pointers in the mode and in this test keep
    // the sprite alive.
    EXPECT_EQ(first->background->sprite, sprite.get());
    EXPECT_EQ(CardText(0, "txt_title"), "عنوان Other");
    // The first list's download (from a port nobody listens on) ends now, for a set-up that is gone.
    ASSERT_TRUE(h->RunUntil([] { return startup::ImageUtils::PendingLoads() == 0; }));
    h->Step(3);
    EXPECT_EQ(first->background->sprite, sprite.get()) << "a late picture of the old set-up is dropped";
}

TEST_F(Modes, AGuestFollowsTheRoomsModeAndTheHostKeepsItsOwn) {
    SendModes({Mode(1, 1, "Simple", 0), Mode(2, 1, "Classic", 0)});
    // Host first, then a mode of its own: without a chosen mode there would be nothing for the
    // room's message to leave unchanged.
    Party().HostToggle(true);
    Party().SetupParty(&Party().cachedGameModes[0], "");
    h->Advance(1);
    Deliver(Line("RoomGameModes", {"Classic"}));
    EXPECT_EQ(Party().CurrentModeKey(), "Simple") << "the host chose; its own key comes back";

    // The same message as before now takes effect; only the role has changed.
    Party().HostToggle(false);
    Deliver(Line("RoomGameModes", {"Classic"}));
    h->Advance(1);
    EXPECT_EQ(Party().CurrentModeKey(), "Classic");
    EXPECT_EQ(h->Get("Canvas/Play/main/playObj/txt_title").GetComponent<engine::ui::Text>()->text(),
              "عنوان Classic");
    Deliver(Line("RoomGameModes", {"NoSuchMode"}));
    EXPECT_EQ(Party().CurrentModeKey(), "Classic") << "a key that matches no mode changes nothing";
}

TEST_F(Modes, TheRoomsMembersMakeThePlayerAGuestWhoFollowsTheHostsMode) {
    SendModes({Mode(1, 1, "Simple", 0), Mode(2, 1, "Classic", 0)});
    shell->myusername = "sara";
    // The role comes from this member list alone, with no call to HostToggle.
    Deliver(Line("RoomInfo",
                 {net::JoinRecord({"Dara", "L3", "1", "0"}), net::JoinRecord({"Sara", "L0", "0", "1"})}));
    h->Advance(1);
    EXPECT_TRUE(shell->isLobby);
    ASSERT_EQ(Party().members.size(), 2u);
    // The logo is the number behind the letter: L3 gives 3.
    EXPECT_EQ(Party().members[0].logo, 3);
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Guest) << "its own row is not the host's";
    Deliver(Line("RoomGameModes", {"Classic"}));
    h->Advance(1);
    EXPECT_EQ(Party().CurrentModeKey(), "Classic");
    EXPECT_EQ(shell->menuPhase, "play");
    // Carries no fields: the role changes without a new member list.
    Deliver("YoureHost");
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Host);
}

} // namespace
