/*
 * Clicks row buttons built on a test canvas and checks what CTempButts asks of its two scene
 * targets. A click runs the button's listener, which calls one CTempButts operation; that takes
 * the row from the selected button and turns to the menu or the match target. Both targets write
 * into one shared list, so a test sees the order of the calls as well as their content. Without a
 * selected row, a link or a target the list must stay empty and a warning must be logged.
 */
#include "ui/CTempButts.h"
#include "net/MessageLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiBuild.h"

#include <string>
#include <vector>

using namespace morvik;
using ui::CTempButts;

namespace {

// Writes down what the rows' buttons asked of a scene.
class RecordingTarget final : public ui::RowButtonTarget {
public:
    std::string scene;
    // Has to point at a list before the first call, since the methods below dereference it
    // unchecked.
    std::vector<std::string>* heard = nullptr;
    bool linkUp = true;

    bool HasLink() const override { return linkUp; }
    void ShowWaiting() override { heard->push_back(scene + " waiting"); }
    void SendLine(const std::string& line) override { heard->push_back(scene + " " + line); }
    bool OnRow(ui::RowOperation operation, engine::GameObject& row) override {
        // Indexed by the operation's integer value, so the order here must follow RowOperation;
        // reordering the enum alone would write down the wrong names.
        static constexpr const char* kNames[] = {"NotifiClick", "FriendInvite", "JoinClan", "InviteToClan",
                                                 "GetProfileWithID"};
        heard->push_back(std::string(kNames[static_cast<int>(operation)]) + " " + row.Path());
        return true;
    }
};

class CTempButtsTest : public test::UiTest {
protected:
    using Operation = void (*)(CTempButts&);

    CTempButtsTest() {
        auto target = [this](const char* scene) -> RecordingTarget& {
            auto& t = canvasObject().AddComponent<RecordingTarget>();
            t.scene = scene;
            t.heard = &heard;
            return t;
        };
        menu = &target("menu");
        match = &target("match");
        buttons = &canvasObject().AddComponent<CTempButts>();
        buttons->menu = engine::Handle<ui::RowButtonTarget>(*menu);
        buttons->match = engine::Handle<ui::RowButtonTarget>(*match);
    }

    // A list row whose button, named after the row's id, is bound to `operation`.
    void AddRow(const std::string& id, Operation operation) {
        // Rows are 80 high and placed 100 apart, from y 600 downwards, so that no row covers
        // another and takes its click.
        auto& button = test::AddButton(canvasObject(), id, {200, 80}, {0, next});
        next -= 100;
        button.onClick.AddListener([this, operation] { operation(*buttons); });
        h.Step();
    }

    static std::string Line(std::string_view command, std::vector<std::string> fields) {
        return net::Join(command, fields);
    }

    RecordingTarget* menu = nullptr;
    RecordingTarget* match = nullptr;
    CTempButts* buttons = nullptr;
    std::vector<std::string> heard;
    float next = 600;
};

TEST_F(CTempButtsTest, RowButtonsSendOrPassOnTheirRowsId) {
    struct Case {
        const char* row;
        Operation operation;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"ali_reza",
         +[](CTempButts& b) { b.GetProfile(); },
         {"menu waiting", "menu " + Line("GetProfileInfo", {"ali_reza"})}},
        {"mina",
         +[](CTempButts& b) { b.SGetProfile(); },
         {"match waiting", "match " + Line("GetProfileInfo", {"mina"})}},
        {"48213",
         +[](CTempButts& b) { b.SGetProfileWithID(); },
         {"match waiting", "match " + Line("GetProfileInfoJson", {"48213", "1"})}},
        {"917_friend_a", +[](CTempButts& b) { b.NotifiClick(); }, {"NotifiClick Canvas/917_friend_a"}},
        {"row_friend", +[](CTempButts& b) { b.FriendInvite(); }, {"FriendInvite Canvas/row_friend"}},
        {"3301", +[](CTempButts& b) { b.JoinClan(); }, {"JoinClan Canvas/3301"}},
        {"sara", +[](CTempButts& b) { b.InviteToClan(); }, {"InviteToClan Canvas/sara"}},
        {"7712", +[](CTempButts& b) { b.GetProfileWithID(); }, {"GetProfileWithID Canvas/7712"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        AddRow(c.row, c.operation);
        // The list is shared by all cases, so what the previous row wrote is dropped before the
        // click.
        heard.clear();
        test::Click(h, std::string("Canvas/") + c.row);
        EXPECT_EQ(heard, c.want);
    }
    // The table builds its expected lines with the same Join that makes them, so a changed
    // separator could pass there unnoticed. This literal pins the exact text that is sent.
    EXPECT_EQ(Line("GetProfileInfoJson", {"48213", "1"}), "GetProfileInfoJson^*n#Vzd!5^48213^*n#Vzd!5^1");
}

TEST_F(CTempButtsTest, NothingIsSentWithoutARowOrALink) {
    test::LogCapture log;
    // Called with no button selected (not from a click).
    buttons->GetProfile();
    // Both kinds of operation are tried without a selection: one that sends a line itself and one
    // that hands the row to the target.
    buttons->JoinClan();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "without a selected row button"));

    // A link that is not up yet: no waiting indicator left spinning for a request never sent.
    match->linkUp = false;
    AddRow(
        "mina", +[](CTempButts& b) { b.SGetProfile(); });
    test::Click(h, "Canvas/mina");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "SGetProfile has no link"));

    // A scene that gave the buttons no target at all.
    buttons->menu = {};
    // JoinClan goes through the menu target, so emptying that one handle is enough, although the
    // match target is still set.
    AddRow(
        "3301", +[](CTempButts& b) { b.JoinClan(); });
    test::Click(h, "Canvas/3301");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "JoinClan has no screen"));
}

} // namespace
