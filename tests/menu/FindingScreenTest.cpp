// The finding screen's markers and waiting-room list, from the screen's layout file.
#include "engine/Sprite.h"
#include "menu/CMenuUIHandle.h"
#include "startup/CAssetsHandler.h"
#include "tests/menu/LobbyScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;

namespace {

using FindingScreen = test::LobbyScreenFixture;

// Counts the active objects wherever they stand; FirstShown also checks their positions.
size_t Shown(const auto& objects) {
    size_t shown = 0;
    for (auto* o : objects)
        shown += o->activeSelf() ? 1 : 0;
    return shown;
}

// True only if the first n are active and all later ones are not: with 12 objects and n = 3, items
// 0 to 2 are on and 3 to 11 off.
bool FirstShown(const auto& objects, size_t n) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->activeSelf() != (i < n))
            return false;
    return true;
}

// Counts beyond the twelve markers or below zero are clamped: 20 lights 12, -4 lights none. Going
// from 5 to 3 shows that markers are also switched off.
TEST_F(FindingScreen, MarkersLightTheFirstN) {
    struct Step {
        int32_t n;
        size_t lit;
    };
    // In order: each step starts from the one before.
    const std::vector<Step> steps = {{5, 5}, {3, 3}, {3, 3}, {20, 12}, {-4, 0}, {0, 0}, {12, 12}};
    for (const auto& step : steps) {
        SCOPED_TRACE("FoundUsersCount " + std::to_string(step.n));
        finding->PlayerFound(step.n);
        EXPECT_TRUE(FirstShown(widgets.obj_ON, step.lit));
        // The clamped number is stored, not the one received: 20 leaves 12 here.
        EXPECT_EQ(finding->i_found, static_cast<int32_t>(step.lit));
    }
}

// The four vectors are parallel: index i is one user in all of them. The first users carry the
// special cases: user 0 has logo 85, user 1 the unknown logo 999 and the VIP mark, user 2 a name
// with markup.
menu::LobbyUsers Users(size_t count) {
    menu::LobbyUsers users;
    for (size_t i = 0; i < count; ++i) {
        users.logoIDs.push_back(i == 0 ? 85 : i == 1 ? 999 : 3);
        users.usernames.push_back(i == 2 ? "<color=red>mehdi</color>" : "p" + std::to_string(i));
        users.ids.push_back(static_cast<int32_t>(100 + i));
        users.vip.push_back(i == 1 ? 1 : 0);
    }
    return users;
}

TEST_F(FindingScreen, TheWaitingRoomList) {
    auto& assets = h->scene().CreateObject("Assets").AddComponent<startup::CAssetsHandler>();
    h->Step();
    // The default logo must exist before slots are compared with it; otherwise two null sprites
    // would count as equal.
    ASSERT_NE(assets.GetLogo(-1), nullptr);
    struct Case {
        size_t records;
        size_t places, slots;
    };
    // 17 records fill 16 gems but only 12 slots, as the two rows have separate limits. The single
    // record comes last, so the lists must also shrink.
    for (const Case c : {Case{3, 3, 3}, Case{17, 16, 12}, Case{1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.records) + " records");
        finding->SetUpLobbyUsers(Users(c.records));
        EXPECT_TRUE(FirstShown(widgets.obj_lobbyGems, c.places));
        std::vector<engine::GameObject*> slots;
        for (const auto& slot : widgets.slots)
            slots.push_back(slot.obj);
        EXPECT_TRUE(FirstShown(slots, c.slots));
        EXPECT_EQ(widgets.slots[0].obj->name(), "100") << "a slot is named after its user id";
        EXPECT_EQ(widgets.slots[0].img_logo->sprite, assets.GetLogo(-1)) << "logo 85 is the default logo";
        const engine::Color tint = widgets.slots[0].img_logo->color();
        EXPECT_TRUE(tint.r == 1 && tint.g == 1 && tint.b == 1)
            << "the avatar shows in its own colours, not tinted by the slot's placeholder";
        // Slots 1 and 2 are filled only when there are at least three records.
        if (c.records >= 3) {
            EXPECT_EQ(widgets.slots[1].img_logo->sprite, assets.GetLogo(999)) << "a missing logo";
            // An unknown logo gets the error sprite, unlike logo 85 above, which gets the default
            // one.
            EXPECT_EQ(widgets.slots[1].img_logo->sprite, &*assets.spr_defaultLogoError);
            EXPECT_TRUE(widgets.slots[1].obj_vip->activeSelf());
            EXPECT_FALSE(widgets.slots[2].obj_vip->activeSelf());
            // Other players' names are plain text.
            EXPECT_EQ(widgets.slots[2].txt_username->text(), "<color=red>mehdi</color>");
            EXPECT_FALSE(widgets.slots[2].txt_username->richText());
        }
    }
    // One gem is left from the last case, with none still lit from the 17 records before it.
    EXPECT_EQ(Shown(widgets.obj_lobbyGems), 1u);
}

TEST_F(FindingScreen, OpeningStartsWithAnEmptyChat) {
    // Puts a line in first, so the empty chat below has to come from Open(), which must clear both
    // the stored text and the label.
    menu::LobbyChat::instance->AddLobbyChat("old line");
    finding->Open();
    EXPECT_TRUE(widgets.root->activeSelf());
    EXPECT_EQ(menu::LobbyChat::instance->text, "");
    EXPECT_EQ(widgets.txt_lobbyChat->text(), "");
}

} // namespace
