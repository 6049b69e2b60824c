// The script runner over a small scene on the headless host, its real seconds on a hand-turned clock.
#include "desktop/lib/ScriptRunner.h"
#include "engine/ui/InputField.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace morvik;
using desktop::ScriptRunner;
using desktop::ScriptServices;
using engine::ui::InputField;

class ScriptRunnerTest : public test::UiTest {
protected:
    // Clicking the button has three visible effects, a count, a new text and an object that
    // becomes active, so a script can check a click by path and the test can check it by number.
    // The closing step lets the scene run one frame before a script starts.
    ScriptRunnerTest() {
        auto& ok = test::AddButton(canvasObject(), "butt_ok", {300, 120}, {0, 300});
        test::AddText(ok.gameObject(), "txt_ok", "OK", {300, 120});
        state = &test::AddText(canvasObject(), "txt_state", "waiting");
        done = &test::AddRect(canvasObject(), "obj_done", {100, 100}, {0, 600}).gameObject();
        done->SetActive(false);
        ok.onClick.AddListener([this] {
            ++clicks;
            state->SetText("clicked");
            done->SetActive(true);
        });
        auto& background = test::AddImage(canvasObject(), "input_name", {400, 80}, {0, -300});
        field = &background.gameObject().AddComponent<InputField>();
        field->SetTextComponent(&test::AddText(background.gameObject(), "Text", ""));
        // Typing has to replace this text; if it only appended, the field would end up with both.
        field->SetText("old");
        engine::ui::EventSystem::current()->onBack.AddListener([this] { ++backs; });
        h.Step();
    }

    // Plays a script to its end, one Advance and then one frame at a time. Each frame moves the
    // clock by 1/60 s, so a timeout of 0.5 s takes about 30 frames and no real waiting. A script
    // that does not parse counts as Failed.
    ScriptRunner::State Play(std::string_view script, ScriptServices services = {}) {
        auto steps = desktop::ParseScript(script);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and this method has
        // to return a state.
        EXPECT_TRUE(steps) << steps.error();
        if (!steps)
            return ScriptRunner::State::Failed;
        // Replaces whatever clock the caller passed, so scripts played here depend on the
        // hand-turned one alone.
        services.realSeconds = [this] { return realSeconds; };
        ScriptRunner runner(std::move(steps).value(), std::move(services));
        // The cap of 100,000 frames is about 1,667 s on this clock. A script that never finishes
        // then comes back as Running and fails the test instead of hanging it.
        for (int frame = 0; frame < 100'000 && runner.Advance() == ScriptRunner::State::Running; ++frame) {
            h.Step();
            realSeconds += 1.0 / 60;
        }
        // The runner is local, so its message is copied out for the test to read.
        failure = runner.failure();
        return runner.state();
    }

    // The scene owns these objects; the fixture only points at them.
    engine::ui::Text* state = nullptr;
    engine::GameObject* done = nullptr;
    InputField* field = nullptr;
    int clicks = 0;
    int backs = 0;
    // Starts far from zero, so a timeout measured from zero instead of from the start of its step
    // would run out at once.
    double realSeconds = 1000;
    std::string failure;
};

TEST_F(ScriptRunnerTest, PlaysAPlayersStepsThroughTheEventSystem) {
    std::vector<std::string> shots;
    ScriptServices services;
    services.screenshot = [&](const std::filesystem::path& file) -> Result<void> {
        shots.push_back(file.string());
        return {};
    };
    double before = engine::Time::time();
    // The click after "quit" names a button that does not exist, so the run can pass only if
    // quitting ends it there.
    auto result = Play(R"([
        {"waitForText": "OK"},
        {"clickText": "OK"},
        {"expectText": "Canvas/txt_state", "equals": "clicked"},
        {"expectActive": "Canvas/obj_done", "is": true},
        {"type": "Canvas/input_name", "text": "سلام"},
        {"expectText": "Canvas/input_name", "equals": "سلام"},
        {"key": "escape"}, {"key": "escape"},
        {"wait": 1},
        {"click": "Canvas/butt_ok"},
        {"screenshot": "shot.png"},
        {"quit": true},
        {"click": "Canvas/no_such_button"}])",
                       services);
    EXPECT_EQ(result, ScriptRunner::State::Passed) << failure;
    // One click by the button's text and one by its path.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(field->text(), "سلام") << "the old text was deleted key by key";
    EXPECT_EQ(backs, 1) << "the first escape ends the typing, the second is the back key";
    EXPECT_GE(engine::Time::time() - before, 1.0);
    EXPECT_EQ(shots, std::vector<std::string>{"shot.png"});
}

TEST_F(ScriptRunnerTest, AFailingStepStopsTheRunWithOneLineSayingWhatTheScreenShowed) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // All cases play on the same scene, so none may change it: no step here clicks butt_ok, and
    // txt_state keeps reading "waiting". In the first case step 1 passes, which shows that the
    // number in the message is the failing step's, counted from 1.
    const Case cases[] = {
        {R"([{"expectText": "Canvas/txt_state", "equals": "waiting"}, {"waitForText": "never", "timeout": 0.5}])",
         R"(script step 2 (waitForText): waited 0.5 s for a text "never"; scene )"},
        {R"([{"waitForText": "never", "timeout": 0.5}])", R"(shows "OK", "waiting", "old")"},
        {R"([{"waitFor": "Canvas/obj_done", "timeout": 0.2}])",
         R"(script step 1 (waitFor): waited 0.2 s for "Canvas/obj_done" to be active; "Canvas/obj_done" is inactive)"},
        {R"([{"click": "Canvas/butt_ok/nope"}])",
         R"(script step 1 (click): there is no "Canvas/butt_ok/nope"; the nearest existing path is "Canvas/butt_ok" (children: txt_ok))"},
        {R"([{"clickText": "Cancel"}])", R"(script step 1 (clickText): no active button reads "Cancel")"},
        {R"([{"expectText": "Canvas/txt_state", "equals": "done"}])",
         R"("Canvas/txt_state" reads "waiting", expected "done")"},
        {R"([{"expectActive": "Canvas/obj_done"}])", R"("Canvas/obj_done" is not active)"},
        {R"([{"type": "Canvas/txt_state", "text": "x"}])", R"("Canvas/txt_state" is not an input field)"},
        {R"([{"screenshot": "x.png"}])", "script step 1 (screenshot): this run draws no pictures"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Play(c.script), ScriptRunner::State::Failed) << c.script;
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.script << "\n -> " << failure;
        EXPECT_EQ(std::count(failure.begin(), failure.end(), '\n'), 0) << failure;
    }
    // The second step is valid and would raise the count if the runner went on after the failure.
    EXPECT_EQ(Play(R"([{"click": "Canvas/nope"}, {"click": "Canvas/butt_ok"}])"),
              ScriptRunner::State::Failed);
    EXPECT_EQ(clicks, 0) << "no step runs after a failure";
}

} // namespace
