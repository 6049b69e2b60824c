// The role catalogue: what Check builds from the served entries, the lookups and role titles over it,
// and the handler's life across scenes.

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/game/RoleFixture.h"

using namespace morvik;
using namespace morvik::game;
using namespace morvik::test;

namespace {

// Runs a nine-entry catalogue through the role catalogue handler and checks the lists, lookups and
// titles it yields. SetUp loads the entries and keeps the resulting pointers in all; Positions
// turns a list of role pointers into indices of that snapshot, so expected lists read as numbers
// such as {0, 4}. Some tests then feed further catalogue text to the same handler and compare with
// the snapshot to see whether the old lists were kept or replaced. The last one changes scenes and
// finally destroys the handler.
class CRole2HandlerTest : public RoleFixture {
protected:
    // Teams 0, 1, 2 and 3, two rules entries, isShown "0", "1", "2" and empty, a repeated id and a
    // repeated name.
    void SetUp() override {
        RoleFixture::SetUp();
        RoleEntry rulesA{"0", 4, "قوانین"};
        rulesA.desc = "قانون اول";
        // An empty id or isShown "0" keeps an ordinary entry out of allRoles, yet a team 4 entry
        // with both still supplies the rules text. It stands last, so its text replaces that of
        // rulesA.
        RoleEntry rulesB{"", 4, ""};
        rulesB.desc = "قانون دوم";
        rulesB.isShown = "0";
        // Six of the nine become roles: the two team 4 entries go to rules and the isShown "0"
        // entry is dropped. Ids 1, 2, 3, 5, 2, 9 remain at positions 0 to 5, so adding or moving
        // an entry shifts the numbers the tests expect.
        ASSERT_TRUE(RunCatalogue({
            {"1", 0, "شهروند", "حمایتی", "1"},
            {"2", 1, "پدرخوانده", "قاتل", "1"},
            {"3", 2, "دلقک", "خنثی", "2"},
            rulesA,
            {"5", 3, "ناظر", "حمایتی", "1"},
            {"6", 0, "پنهان", "حمایتی", "0"},
            {"2", 0, "دکتر", "تحقیقی", ""},
            {"9", 2, "پدرخوانده", "قاتل", "1"},
            rulesB,
        }));
        all = roles->allRoles;
    }

    // Positions in allRoles, to state expected lists briefly.
    std::vector<size_t> Positions(const std::vector<const RoleItem*>& list) const {
        std::vector<size_t> out;
        for (const RoleItem* role : list) {
            // Compares addresses, not contents, so an equal role from another load does not match.
            // Such a pointer gives 99, which no position in the six-entry snapshot can be.
            auto at = std::find(all.begin(), all.end(), role);
            out.push_back(at == all.end() ? 99 : static_cast<size_t>(at - all.begin()));
        }
        return out;
    }

    // Borrowed pointers, copied from allRoles at the end of SetUp. A later check may replace
    // allRoles without changing this vector, but the items must outlive that check.
    std::vector<const RoleItem*> all;
};

TEST_F(CRole2HandlerTest, TheCatalogueKeepsFileOrderAndSplitsTheTeams) {
    std::vector<std::pair<int, std::string>> got;
    for (const RoleItem* role : roles->allRoles)
        got.emplace_back(role->id, role->name);
    const std::vector<std::pair<int, std::string>> want = {{1, "شهروند"}, {2, "پدرخوانده"}, {3, "دلقک"},
                                                           {5, "ناظر"},   {2, "دکتر"},      {9, "پدرخوانده"}};
    EXPECT_EQ(got, want) << "no rules entry and no isShown \"0\" entry";

    // Position 3 is in none of the three lists: its team is 3, and it is found through allRoles
    // alone. The lists hold 2 + 1 + 2 of the six roles.
    EXPECT_EQ(Positions(roles->morvikRoles), (std::vector<size_t>{0, 4}));
    EXPECT_EQ(Positions(roles->mafiaRoles), (std::vector<size_t>{1}));
    EXPECT_EQ(Positions(roles->neutralRoles), (std::vector<size_t>{2, 5}));
    EXPECT_EQ(roles->rules, "قانون دوم") << "the last rules entry wins, whatever its isShown";

    // Of the values served here, "1" alone sets isShown. "2" (position 2) and empty (position 4)
    // give false but keep the role listed, unlike "0", which drops it.
    const bool shown[] = {true, true, false, true, false, true};
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->isShown, shown[i]) << i;

    const RoleItem& first = *all[0];
    EXPECT_EQ(first.team, 0);
    EXPECT_EQ(first.desc, "توضیح");
    EXPECT_EQ(first.cat, "cat-1");
    EXPECT_EQ(first.subCat, "حمایتی");
    EXPECT_EQ(first.unique, "unique-1");
    EXPECT_EQ(first.sheriffDetection, "sheriff-1");
    EXPECT_EQ(first.investigatorDetection, "investigator-1");
    EXPECT_EQ(first.attackPower, "attack-1");
    EXPECT_EQ(first.defencePower, "defence-1");
}

TEST_F(CRole2HandlerTest, LookupsGiveTheFirstInFileOrderOrNothing) {
    struct ById {
        int id;
        const char* name; // nullptr: none
    };
    // Id 2 is served twice and gives position 1, the earlier one. Id 6 was dropped while loading,
    // and 999 gives null although RoleNotFound carries that id.
    const ById byId[] = {{2, "پدرخوانده"}, {9, "پدرخوانده"}, {5, "ناظر"},   {6, nullptr},
                         {4, nullptr},     {-1, nullptr},    {999, nullptr}};
    for (const ById& c : byId) {
        const RoleItem* role = roles->GetRoleItemByID(c.id);
        // Stops the test when one side is null and the other is not, so the name comparison below
        // has both.
        ASSERT_EQ(role != nullptr, c.name != nullptr) << c.id;
        if (role) {
            EXPECT_EQ(role->name, c.name) << c.id;
        }
    }

    struct ByName {
        const char* name;
        int id; // -100: none
    };
    // The whole name must match: a prefix, a trailing blank, a dropped role and a rules heading
    // find nothing.
    const ByName byName[] = {{"پدرخوانده", 2}, {"دکتر", 2},     {"ناظر", 5},      {"پنهان", -100},
                             {"پدر", -100},    {"دکتر ", -100}, {"قوانین", -100}, {"", -100}};
    for (const ByName& c : byName) {
        const RoleItem* role = roles->GetRoleItemByName(c.name);
        ASSERT_EQ(role != nullptr, c.id != -100) << c.name;
        if (role) {
            EXPECT_EQ(role->id, c.id) << c.name;
        }
    }
    // Positions 1 and 4 share id 2, so the pointer proves which of them the name found.
    EXPECT_EQ(roles->GetRoleItemByName("دکتر"), all[4]);

    struct ByTeam {
        int team;
        std::vector<size_t> want;
    };
    // -1 stands for all teams, while -2 is simply a team without roles. Team 4 is empty too,
    // because rules entries are not roles.
    const ByTeam byTeam[] = {
        {-1, {0, 1, 2, 3, 4, 5}}, {0, {0, 4}}, {1, {1}}, {2, {2, 5}}, {3, {3}}, {4, {}}, {-2, {}}};
    for (const ByTeam& c : byTeam)
        EXPECT_EQ(Positions(roles->GetRolesByTeam(c.team)), c.want) << c.team;
    EXPECT_EQ(roles->GetRolesByTeam(-1), roles->allRoles);

    struct BySubCat {
        const char* subCat;
        int team;
        std::vector<size_t> want;
    };
    // The team narrows the sub-category: the first one is at positions 0 and 3, team 0 leaves {0},
    // team 3 leaves {3} and team 1 nothing.
    const BySubCat bySubCat[] = {{"حمایتی", -1, {0, 3}}, {"حمایتی", 0, {0}}, {"حمایتی", 3, {3}},
                                 {"حمایتی", 1, {}},      {"قاتل", 2, {5}},   {"قاتل", -1, {1, 5}},
                                 {"تحقیقی", 0, {4}},     {"", -1, {}}};
    for (const BySubCat& c : bySubCat)
        EXPECT_EQ(Positions(roles->GetSubCatRoles(c.subCat, c.team)), c.want) << c.subCat << " " << c.team;
}

TEST(RoleTeamWords, GetTeamByStringIsExact) {
    struct Case {
        const char* word;
        int team;
    };
    // The sixth word is written with the Arabic yeh instead of the Persian one. It looks alike but
    // is another code point, so it gives -1.
    const Case cases[] = {
        {"مورویک", 0}, {"مافیا", 1},  {"مستقل", 2},   {"مافیا ", -1}, {" مافیا", -1},
        {"مافيا", -1}, {"Mafia", -1}, {"شهروند", -1}, {"", -1},       {"مورویکمافیا", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRole2Handler::GetTeamByString(c.word), c.team) << c.word;
}

TEST_F(CRole2HandlerTest, RoleTitlesStandForTeamsAndSubCategories) {
    struct Case {
        const char* title;
        std::vector<size_t> want;
    };
    // With two words the first is a sub-category or a word for random, and the second a team; an
    // unknown team word means all teams. Two sub-categories joined by "یا" before a team give
    // their lists one after the other in title order, hence {4, 0} against {0, 4}. A single
    // unknown word gives all roles, while the titles of three, five or six words give none.
    const Case cases[] = {
        {"تصادفی مافیا", {1}},
        {"رندوم مافیا", {1}},
        {"رندوم مستقل", {2, 5}},
        {"تصادفی هیچ", {0, 1, 2, 3, 4, 5}},
        {"قاتل مستقل", {5}},
        {"قاتل مافیا", {1}},
        {"حمایتی هیچ", {0, 3}},
        {"تحقیقی یا حمایتی مورویک", {4, 0}},
        {"حمایتی یا تحقیقی مورویک", {0, 4}},
        {"خنثی یا قاتل مستقل", {2, 5}},
        {"مافیا", {1}},
        {"مستقل", {2, 5}},
        {"سلام", {0, 1, 2, 3, 4, 5}},
        {"یک دو سه", {}},
        {"حمایتی یا تحقیقی", {}},
        {"حمایتی یا تحقیقی خیلی مورویک", {}},
        {"الف یا ب یا ج مورویک", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Positions(roles->HandleRoleTitle(c.title)), c.want) << c.title;
}

TEST_F(CRole2HandlerTest, BadEntriesAreSkippedAndTheRestLoads) {
    nlohmann::json list = nlohmann::json::array();
    // An id must be a whole integer with no blanks or plus sign around it, and it must fit an int,
    // which 99999999999 does not.
    for (const char* id : {"x", "1.5", "", " 7", "7 ", "99999999999", "+7"})
        list.push_back(RoleEntry{id, 0, "بد"}.Json());
    // Id "7" is well formed in this entry and the next, so the missing or textual Team alone
    // causes the skip.
    nlohmann::json noTeam = RoleEntry{"7", 0, "بی تیم"}.Json();
    noTeam.erase("Team");
    list.push_back(noTeam);
    nlohmann::json textTeam = RoleEntry{"7", 0, "تیم متنی"}.Json();
    textTeam["Team"] = "0";
    list.push_back(textTeam);
    nlohmann::json numberId = RoleEntry{"7", 0, "شناسه عددی"}.Json();
    numberId["ID"] = 7;
    list.push_back(numberId);
    list.push_back("not a role");
    list.push_back(RoleEntry{"-3", 1, "خوب"}.Json());
    ASSERT_TRUE(RunCheck(list.dump()));
    ASSERT_EQ(roles->allRoles.size(), 1u);
    EXPECT_EQ(roles->allRoles[0]->id, -3);
    EXPECT_EQ(roles->mafiaRoles, roles->allRoles);
    EXPECT_TRUE(roles->morvikRoles.empty());
    // Seven bad ids, three altered entries and one plain string make 11 skipped of 12; the
    // negative id -3 is accepted.
    EXPECT_EQ(roles->lastCounts()->skipped, list.size() - 1);
}

TEST_F(CRole2HandlerTest, TextThatIsNoCatalogueEndsAndKeepsWhatWasThere) {
    // None of these parses to a JSON array. RunCheck still returns true, so its result tells that
    // the check ended, not that the catalogue was accepted.
    for (const char* text : {"", "{\"roles\": []}", "[1, 2", "null"}) {
        ASSERT_TRUE(RunCheck(text)) << text;
        EXPECT_EQ(roles->allRoles, all) << text;
        EXPECT_EQ(roles->rules, "قانون دوم");
    }
    // An empty array is a valid catalogue, so unlike the texts above it does replace the lists.
    ASSERT_TRUE(RunCheck("[]"));
    EXPECT_TRUE(roles->allRoles.empty() && roles->morvikRoles.empty() && roles->mafiaRoles.empty() &&
                roles->neutralRoles.empty());
    EXPECT_EQ(roles->GetRoleItemByID(1), nullptr);
    EXPECT_TRUE(roles->HandleRoleTitle("مافیا").empty());
}

TEST_F(CRole2HandlerTest, ALaterCheckKeepsTheEarlierListsUntilItEnds) {
    HttpRoute slow;
    slow.body = AsText(RoleArt::Picture(0, 1).Png());
    // Sends the picture 64 bytes at a time with a 20 ms pause, which keeps the check running long
    // enough to look at the handler midway. A body of 6400 bytes would take about two seconds.
    slow.mode = HttpRouteMode::SlowDrip;
    slow.dripBytes = 64;
    slow.dripPause = std::chrono::milliseconds(20);
    server.AddRoute("/slow.png", slow);
    RoleEntry entry{"40", 0, "تازه"};
    entry.fileName = "slow.png";
    entry.fileSize = std::to_string(slow.body.size());
    entry.url = server.BaseUrl() + "/slow.png";

    bool done = false;
    StartCheck(Catalogue({entry}).dump(), &done);
    // The panel marks that loading is under way; the assertions that follow must run before done
    // is set.
    ASSERT_TRUE(harness->RunUntil([&] { return panel.shown; }));
    EXPECT_EQ(roles->allRoles, all) << "while the new catalogue loads";
    EXPECT_NE(roles->GetRoleItemByID(1), nullptr);
    ASSERT_TRUE(harness->RunUntil([&] { return done; }, std::chrono::seconds(20)));
    ASSERT_EQ(roles->allRoles.size(), 1u);
    EXPECT_EQ(roles->allRoles[0]->name, "تازه");
    // Reads through a pointer taken before the replacement, so freeing the old items with their
    // lists would break callers that still hold one.
    EXPECT_EQ(all[0]->name, "شهروند") << "items of the earlier catalogue stay valid";
}

TEST_F(CRole2HandlerTest, TheFirstHandlerServesEveryScene) {
    ASSERT_EQ(CRole2Handler::Roles2, roles);
    EXPECT_EQ(startup::CatalogueHandler::For(startup::CatalogueKind::Roles), roles);

    const RoleItem& missing = roles->RoleNotFound;
    EXPECT_EQ(missing.name, "نقش پیدا نشد.");
    EXPECT_EQ(missing.desc, "بازی را دوباره باز کنید.");
    EXPECT_EQ(missing.team, 0);
    EXPECT_EQ(missing.id, 999);
    EXPECT_FALSE(missing.isShown);
    for (const std::string* text :
         {&missing.cat, &missing.subCat, &missing.unique, &missing.sheriffDetection,
          &missing.investigatorDetection, &missing.attackPower, &missing.defencePower})
        EXPECT_EQ(*text, " ");
    ASSERT_TRUE(missing.image && missing.medalImage);
    EXPECT_EQ(missing.image->name(), "Sprites/DefaultRoleNeutral");
    EXPECT_EQ(missing.medalImage->name(), "Sprites/DefaultRoleNeutral");
    // Teams 0 to 2 have a default logo. Team 3 has none, although the catalogue may hold roles of
    // it.
    for (int team = 0; team < 3; ++team)
        ASSERT_TRUE(roles->defaultLogos[static_cast<size_t>(team)]) << team;
    for (int team : {-1, 3, 4, 1000})
        EXPECT_FALSE(roles->DefaultLogo(team)) << team;

    harness->LoadScene(
        1, [](engine::Scene& scene) { scene.CreateObject("MoreRoles").AddComponent<CRole2Handler>(); });
    // The duplicate's object is gone after a step, while Roles2 still points to the first handler.
    // The match handler does the opposite and lets the newest win.
    harness->Step();
    EXPECT_EQ(CRole2Handler::Roles2, roles);
    EXPECT_EQ(harness->Find("MoreRoles"), nullptr) << "the second handler removed its own object";
    harness->LoadScene(2, [](engine::Scene& scene) { scene.CreateObject("Match"); });
    ASSERT_EQ(CRole2Handler::Roles2, roles);
    EXPECT_EQ(roles->GetRoleItemByID(5)->name, "ناظر");

    engine::GameObject::Destroy(&roles->gameObject());
    // Both static routes to the handler, Roles2 and For, must be empty once the object is
    // destroyed, or later scenes would use a dead handler.
    harness->Step();
    EXPECT_EQ(CRole2Handler::Roles2, nullptr);
    EXPECT_EQ(startup::CatalogueHandler::For(startup::CatalogueKind::Roles), nullptr);
}

} // namespace
