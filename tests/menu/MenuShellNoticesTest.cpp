/*
 * Runs the menu shell against fake screens and checks its waiting indicator, notice board, confirm
 * board, yes/no dialog and countdown. The fixture gives the shell recording animators, so opening
 * or closing a screen leaves a line such as "an_PleaseWait.Open" in one shared list, in call
 * order. The tests call the shell, move game time through the harness and take the lines out with
 * Calls(), which empties the list, so a check sees only what came after the last one.
 */
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/CMenuUIHandle.h"
#include "tests/support/Harness.h"
#include "tests/ui/AnimatorFixture.h"
#include "ui/LoadableButton.h"
#include "ui/UIAnimationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using engine::GameObject;
using engine::Handle;
using menu::CMenuUIHandle;
using morvik::ui::UIAnimationManager;

namespace {

// The shell with its indicator, boards and dialog as screens whose open and close calls are recorded.
struct ShellFixture : ::testing::Test {
    // Declared before menu and shield, whose initialisers create objects in its scene.
    test::Harness h{0.25};
    std::vector<std::string> calls;
    CMenuUIHandle& menu = h.scene().CreateObject("Menu").AddComponent<CMenuUIHandle>();
    GameObject& shield = h.scene().CreateObject("obj_CTT");

    // The open and close lists hold one animator entry each, so one opening or closing adds
    // exactly one line under the screen's name.
    Handle<UIAnimationManager> Screen(const char* name) {
        GameObject& object = h.scene().CreateObject(name);
        auto& animator = object.AddComponent<test::RecordingAnimator>();
        animator.calls = &calls;
        animator.tag = name;
        auto& manager = object.AddComponent<UIAnimationManager>();
        manager.open = {{Handle<morvik::ui::ScreenAnimator>(animator), "Open"}};
        manager.close = {{Handle<morvik::ui::ScreenAnimator>(animator), "Close"}};
        return Handle<UIAnimationManager>(manager);
    }
    Handle<engine::ui::Text> Label(const char* name) {
        return Handle<engine::ui::Text>(h.scene().CreateObject(name).AddComponent<engine::ui::Text>());
    }

    void SetUp() override {
        menu.an_PleaseWait = Screen("an_PleaseWait");
        menu.anm_board00 = Screen("anm_board00");
        menu.anm_board01 = Screen("anm_board01");
        menu.anm_YesNo = Screen("anm_YesNo");
        menu.txt_board00 = Label("txt_board00");
        menu.txt_board01 = Label("txt_board01");
        menu.d_text = Label("d_text");
        menu.d_yes =
            Handle<engine::ui::Button>(h.scene().CreateObject("d_yes").AddComponent<engine::ui::Button>());
        menu.obj_CTT = Handle<GameObject>(shield);
        // Off at the start, so a test that finds it on knows the shell turned it on.
        shield.SetActive(false);
        // Every manager closes once at its first frame.
        h.Step();
        calls.clear();
    }
    // The calls since the last look.
    std::vector<std::string> Calls() { return std::exchange(calls, {}); }
    using Calls_t = std::vector<std::string>;
};

TEST_F(ShellFixture, WaitingOpensOnceAndTimesOutWithTheNotice) {
    menu.Waiting(true);
    h.Advance(10);
    menu.Waiting(true);
    EXPECT_EQ(Calls(), (Calls_t{"an_PleaseWait.Open"}));
    // Counted from the first call: the second one does not restart the watch.
    h.Advance(10);
    // Still waiting 20 s after the opening; the limit falls within the next second. Had the second
    // call restarted the watch, only 11 s would have counted by then and the wait would go on.
    EXPECT_TRUE(menu.isWaiting);
    h.Advance(1);
    EXPECT_FALSE(menu.isWaiting);
    EXPECT_EQ(Calls(), (Calls_t{"an_PleaseWait.Close", "anm_board00.Open"}));
    EXPECT_EQ(menu.txt_board00->text(), CMenuUIHandle::kWaitingFailed);
}

TEST_F(ShellFixture, EachOpeningGetsAFreshTimeOutAndOffEndsIt) {
    menu.Waiting(true);
    h.Advance(20);
    // The second call finds nothing open and adds no Close. The 5 s that follow take the old watch
    // to 25 s, past its limit, and no notice may come.
    menu.Waiting(false);
    menu.Waiting(false);
    h.Advance(5);
    EXPECT_EQ(Calls(), (Calls_t{"an_PleaseWait.Open", "an_PleaseWait.Close"}));
    menu.Waiting(true);
    h.Advance(20);
    EXPECT_TRUE(menu.isWaiting);
    EXPECT_EQ(Calls(), (Calls_t{"an_PleaseWait.Open"}));
    h.Advance(1);
    EXPECT_FALSE(menu.isWaiting);
    EXPECT_EQ(menu.lastBoard, CMenuUIHandle::kWaitingFailed);
}

TEST_F(ShellFixture, ServersHideWaitingAndNoTimeOutRequestsWaitWithoutLimit) {
    menu.waitingNoTimeOut = true;
    menu.Waiting(true);
    h.Advance(60);
    EXPECT_TRUE(menu.isWaiting);
    EXPECT_FALSE(menu.board00Running);
    menu.Waiting(false);
    // Switching off clears the flag, so the exemption covers one wait and has to be set anew for
    // the next.
    EXPECT_FALSE(menu.waitingNoTimeOut);
    // The next opening has the time-out again.
    menu.Waiting(true);
    h.Advance(21);
    EXPECT_FALSE(menu.isWaiting);
}

TEST_F(ShellFixture, ALoadableButtonWaitsUnderTheShieldUntilOff) {
    auto& button = h.scene().CreateObject("butt").AddComponent<morvik::ui::LoadableButton>();
    h.Step();
    menu.currentLoadableButton = Handle<morvik::ui::LoadableButton>(button);
    menu.Waiting(true);
    menu.Waiting(true);
    EXPECT_TRUE(button.state);
    EXPECT_TRUE(shield.activeSelf());
    h.Advance(60);
    EXPECT_TRUE(button.state);
    // No full-screen indicator, no time-out notice.
    EXPECT_TRUE(Calls().empty());
    // Off goes to the button and then drops the handle; were it kept, the next request would put
    // the old button in its loading state instead of opening the indicator.
    menu.Waiting(false);
    EXPECT_FALSE(button.state);
    EXPECT_FALSE(shield.activeSelf());
    EXPECT_FALSE(menu.currentLoadableButton.Get());
    // The next request without a button uses the indicator.
    menu.Waiting(true);
    EXPECT_EQ(Calls(), (Calls_t{"an_PleaseWait.Open"}));
}

TEST_F(ShellFixture, ASecondNoticeReplacesTheTextAndTheBoardClosesOnTheFirstsTime) {
    menu.SetBoard00("one");
    h.Advance(1.5);
    menu.SetBoard00("two");
    EXPECT_EQ(menu.txt_board00->text(), "two");
    // 1.5 + 0.5 = 2 s after the first notice: the board closes on that clock, so the second text
    // is up for only half a second.
    h.Advance(0.5);
    EXPECT_FALSE(menu.board00Running);
    EXPECT_EQ(Calls(), (Calls_t{"anm_board00.Open", "anm_board00.Close"}));
    // A notice after the board closed opens it again for its own two seconds.
    menu.SetBoard00("three");
    h.Advance(1.75);
    EXPECT_TRUE(menu.board00Running);
    h.Advance(0.25);
    EXPECT_FALSE(menu.board00Running);
}

TEST_F(ShellFixture, TheConfirmBoardStartsWithoutAnAnswerAndConsumesItsOwn) {
    std::vector<int32_t> answers;
    // An answer left over from an earlier board.
    menu.Board01Options(1);
    // The routine discards a stored answer when it starts, so the 1 given above must not reach the
    // callback in the frames that follow.
    menu.StartRoutine(menu.Board01Down("آیا اطمینان دارید؟", [&](int32_t d) { answers.push_back(d); }));
    h.Step(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(menu.txt_board01->text(), "آیا اطمینان دارید؟");
    EXPECT_TRUE(shield.activeSelf());
    menu.Board01Options(0);
    h.Step();
    EXPECT_EQ(answers, (std::vector<int32_t>{0}));
    // -1 stands for no answer. With the used answer put back to it, the next board can't take this
    // one for its own.
    EXPECT_EQ(menu.Board01Des, -1);
    EXPECT_FALSE(shield.activeSelf());
    EXPECT_EQ(Calls(), (Calls_t{"anm_board01.Open", "anm_board01.Close"}));
}

TEST_F(ShellFixture, YesRunsItsActionOnceAndClosesTheDialog) {
    int first = 0, second = 0;
    menu.ShowYesNo("a", [&] { ++first; });
    menu.ShowYesNo("b", [&] { ++second; });
    EXPECT_EQ(menu.d_text->text(), "b");
    // The second dialog replaced the first's action.
    menu.d_yes->onClick.Invoke();
    // If the actions piled up on the button, one press would run both and this would be 1.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    menu.ShowYesNo("c", {});
    menu.D_OnNo();
    // Opening again adds a second Open with no Close between: the dialog is reused in place, not
    // closed first.
    EXPECT_EQ(Calls(), (Calls_t{"anm_YesNo.Open", "anm_YesNo.Open", "anm_YesNo.Close", "anm_YesNo.Open",
                                "anm_YesNo.Close"}));
}

} // namespace

namespace {

TEST_F(ShellFixture, ACountDownShowsEverySecondThenHidesItsObjectAndFinishesOnce) {
    GameObject& badge = h.scene().CreateObject("badge");
    badge.SetActive(false);
    auto label = Label("txt_timer");
    int finished = 0;
    menu.StartRoutine(menu.CustomCountDown(3, label, Handle<GameObject>(badge), [&] { ++finished; }));
    // No frame has run yet: the routine goes up to its first wait as soon as it is started, so the
    // badge and the full time show at once.
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(label->text(), "00:00:03");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        h.Advance(1);
        shown.push_back(label->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_FALSE(badge.activeSelf());
    // Runs on past zero to show that the finish action is not repeated.
    h.Advance(2);
    EXPECT_EQ(finished, 1);

    // Nothing left to count: done at once; no object and no action are needed.
    auto other = Label("txt_other");
    menu.StartRoutine(menu.CustomCountDown(0, other));
    EXPECT_EQ(other->text(), "00:00:00");
}

} // namespace
