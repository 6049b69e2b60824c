// The match scene's role lookups and coloured labels, over its copy of the catalogue.

#include "game/CRoleHandler.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/RtlShaper.h"
#include "tests/game/RoleFixture.h"

using namespace morvik;
using namespace morvik::game;
using namespace morvik::test;
using platform::RtlShaper;

namespace {

// Checks the match scene's role handler: lookups by id, the coloured labels built from them, and
// which handler is current. SetUp first loads a catalogue into the catalogue handler and then
// enters the match scene, where the new CRoleHandler copies the roles. That order matters, because
// a later check does not reach an existing copy; a test that changes the catalogue must call
// EnterMatch again to see the change. Labels are compared in their stored, mirrored form and then
// shaped and parsed to prove that the tags still work.
class CRoleHandlerTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        RoleEntry village{"1", 0, "شهروند"};
        village.desc = "توضیح شهروند";
        // The catalogue includes a second role with id 1 but another team, to show that the first
        // wins, and one with the negative id -2, a value the labels treat specially.
        ASSERT_TRUE(RunCatalogue({village,
                                  {"2", 1, "پدرخوانده"},
                                  {"3", 2, "دلقک"},
                                  {"5", 3, "ناظر"},
                                  {"1", 2, "تکراری"},
                                  {"-2", 1, "منفی"}}));
        EnterMatch();
    }
    // Loads the scene anew with a fresh handler and points match at it. The previous scene's
    // handler goes with its scene, so pointers taken from it before the call must not be used
    // afterwards.
    void EnterMatch() {
        harness->LoadScene(2, [this](engine::Scene& scene) {
            match = &scene.CreateObject("CRoleHandler").AddComponent<CRoleHandler>();
        });
    }

    // Borrowed from the scene: valid until the next scene load, or until a newer handler takes
    // over and the following step removes this one.
    CRoleHandler* match = nullptr;
};

TEST_F(CRoleHandlerTest, LookupsByIdWithTheirFallBacks) {
    ASSERT_EQ(CRoleHandler::RoleHandler, match);
    ASSERT_EQ(match->allRoles.size(), 6u);
    struct Case {
        int id;
        int team;
        const char* name;
        const char* desc;
    };
    const char* kNoDesc = "توضیحات یافت نشد.";
    // Ids without a role fall back to team -1, the name "-" and a fixed description. 999 does so
    // too, so RoleNotFound is not part of the copied list.
    const Case cases[] = {
        {1, 0, "شهروند", "توضیح شهروند"}, {2, 1, "پدرخوانده", "توضیح"}, {3, 2, "دلقک", "توضیح"},
        {5, 3, "ناظر", "توضیح"},          {77, -1, "-", kNoDesc},       {-5, -1, "-", kNoDesc},
        {-1, -1, "-", kNoDesc},           {999, -1, "-", kNoDesc},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(match->GetTeamByID(c.id), c.team) << c.id;
        EXPECT_EQ(match->GetNameByID(c.id), c.name) << c.id;
        EXPECT_EQ(match->GetDescByID(c.id), c.desc) << c.id;
    }
    // A negative id has no team even when a role carries it.
    EXPECT_EQ(match->GetTeamByID(-2), -1);
    EXPECT_EQ(match->GetNameByID(-2), "منفی");
}

// One id with the text expected from each of the four label methods. Ids -2 and -1 have fixed
// labels that win over the catalogue: -2 gives its fixed text although a role with that id exists.
// For a team 1 role such as id 2, the first three labels name the group and the guide alone gives
// the role's name. Team 3 and unknown ids give empty labels.
struct LabelCase {
    int id;
    const char* dr;
    const char* will2;
    const char* role5;
    const char* guide;
};

// As stored: mirrored for the shaper.
const LabelCase kLabels[] = {
    {-2, ">/color<پاک شده >color=#000000<", ">/color<پاک شده >color=#FFFFFF<",
     ">/color<پاک شده >color=#131125<", ""},
    {-1, ">/color<نامعلوم >color=#000000<", ">/color<نامعلوم >color=#FFFFFF<",
     ">/color<نامعلوم >color=#FFFFFF<", ""},
    {1, ">/color<شهروند >color=#2CFF25FF<", ">/color<شهروند >color=#2CFF25FF<",
     ">/color<شهروند >color=#037200FF<", ">/color< شهروند >color=#00DB0AFF<"},
    {2, ">/color<اعضای مافیا >color=#FF0E0EFF<", ">/color<از اعضای مافیا >color=#FF0E0EFF<",
     ">/color<عضو مافیا >color=#990000FF<", ">/color< پدرخوانده >color=#BF0000FF<"},
    {3, ">/color<دلقک >color=#C4C4C4FF<", ">/color<دلقک >color=#C4C4C4FF<", ">/color<دلقک >color=#505050FF<",
     ">/color< دلقک >color=#B0B0B0FF<"},
    {77, "", "", "", ""},
    {5, "", "", "", ""},
    {-5, "", "", "", ""},
};

// The colour each stored label opens with, RRGGBBAA; 0 for the empty label.
uint32_t ColourOf(std::string_view label) {
    // Mirrored text has its opening tag at the end, so the last "#" is the one before the colour
    // digits.
    const size_t at = label.rfind("#");
    if (at == std::string_view::npos)
        return 0;
    // Leaves out the closing "<" as well: in "#FFFFFF<" seven characters follow the "#", and six
    // are kept.
    const std::string digits(label.substr(at + 1, label.size() - at - 2));
    const uint32_t value = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    // Six digits get full alpha, so 000000 becomes 0x000000FF. Black therefore stays distinct from
    // the 0 returned for an empty label.
    return digits.size() == 6 ? (value << 8) | 0xFF : value;
}

TEST_F(CRoleHandlerTest, LabelsAreTheStoredTextsAndShapeIntoOneColouredRun) {
    for (const LabelCase& c : kLabels) {
        SCOPED_TRACE(c.id);
        const std::pair<std::string, const char*> labels[] = {{match->str_DR(c.id), c.dr},
                                                              {match->str_Will2(c.id), c.will2},
                                                              {match->str_Role5(c.id), c.role5},
                                                              {match->str_RoleGuide(c.id), c.guide}};
        for (const auto& [got, want] : labels) {
            EXPECT_EQ(got, want);
            const std::string shaped = RtlShaper::Shape(got);
            const std::vector<platform::ColouredRun> runs = RtlShaper::ParseColourTags(shaped);
            // An empty label has no run to look at, so it must leave the loop before the checks
            // that need exactly one.
            if (got.empty()) {
                EXPECT_TRUE(shaped.empty());
                continue;
            }
            ASSERT_EQ(runs.size(), 1u) << shaped;
            ASSERT_TRUE(runs[0].rgba) << shaped;
            EXPECT_EQ(*runs[0].rgba, ColourOf(want)) << shaped;
            // A bracket left in the run's text would mean that a tag was shown as text instead of
            // being read.
            EXPECT_EQ(runs[0].text.find_first_of("<>"), std::string::npos) << shaped;
            // Searching backwards from position 0 can match at the start alone, which makes this a
            // prefix test.
            EXPECT_EQ(shaped.rfind("<color=#", 0), 0u) << shaped;
        }
    }
}

TEST_F(CRoleHandlerTest, TheOwnRoleTextFollowsTheItemsOwnTeam) {
    RoleItem item;
    item.name = "پدرخوانده";
    item.id = 1; // not used: the label follows the item's own team and name
    const std::pair<int, const char*> cases[] = {{0, ">/color< پدرخوانده >color=#00DB0AFF<"},
                                                 {1, ">/color< پدرخوانده >color=#BF0000FF<"},
                                                 {2, ">/color< پدرخوانده >color=#B0B0B0FF<"},
                                                 {3, ""},
                                                 {-1, ""}};
    for (const auto& [team, want] : cases) {
        item.team = team;
        EXPECT_EQ(match->str_colored1(item), want) << team;
    }
    // RoleNotFound has team 0, so its name appears in the team 0 colour.
    EXPECT_EQ(match->str_colored1(CRole2Handler::Roles2->RoleNotFound),
              ">/color< نقش پیدا نشد. >color=#00DB0AFF<");
}

TEST_F(CRoleHandlerTest, AnEmptyCatalogueFindsNothing) {
    ASSERT_TRUE(RunCheck("[]"));
    // The existing handler still holds the six roles; a new one has to be created to copy the
    // empty list.
    EnterMatch();
    EXPECT_TRUE(match->allRoles.empty());
    EXPECT_EQ(match->GetNameByID(1), "-");
    EXPECT_EQ(match->GetDescByID(1), "توضیحات یافت نشد.");
    EXPECT_EQ(match->GetTeamByID(1), -1);
    EXPECT_EQ(match->str_DR(1), "");
    // The labels for -2 and -1 do not depend on the catalogue.
    EXPECT_EQ(match->str_DR(-2), ">/color<پاک شده >color=#000000<");

    // Without any catalogue handler at all.
    engine::GameObject::Destroy(&roles->gameObject());
    // The step completes the removal and clears Roles2; the next handler must then start with an
    // empty list instead of reading through a null pointer.
    harness->Step();
    ASSERT_EQ(CRole2Handler::Roles2, nullptr);
    EnterMatch();
    EXPECT_TRUE(match->allRoles.empty());
    EXPECT_EQ(match->str_Will2(-1), ">/color<نامعلوم >color=#FFFFFF<");
}

TEST_F(CRoleHandlerTest, TheNewestHandlerReplacesTheOlderAndDiesWithItsScene) {
    CRoleHandler* first = match;
    CRoleHandler* second = &harness->scene().CreateObject("Another").AddComponent<CRoleHandler>();
    EXPECT_EQ(CRoleHandler::RoleHandler, second);
    // The new handler is current as soon as it is added, but the older component goes with this
    // step. Its object stays, which is why Get still finds it.
    harness->Step();
    EXPECT_EQ(harness->Get("CRoleHandler").GetComponent<CRoleHandler>(), nullptr) << "the older one is gone";
    EXPECT_EQ(CRoleHandler::RoleHandler, second);
    (void)first;

    // The copy is taken when the handler is created.
    ASSERT_TRUE(RunCheck("[]"));
    EXPECT_EQ(second->GetNameByID(2), "پدرخوانده");

    harness->LoadScene(1, [](engine::Scene& scene) { scene.CreateObject("Menu"); });
    // Leaving the match must clear the static pointer, since the handler it named went with the
    // scene.
    EXPECT_EQ(CRoleHandler::RoleHandler, nullptr);
}

} // namespace
