/*
 * Checks how a JSON script becomes a list of steps, without a scene or a runner. ParseScript gives
 * either all the steps or one error, so a single bad step refuses the whole script. A step has one
 * verb, whose value goes into the subject, the seconds, the key or nothing, while its options fill
 * the remaining fields or leave their defaults. The tests cover the good forms, the blackOut step
 * and the wording of the errors.
 */
#include "desktop/lib/ScriptStep.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using morvik::desktop::ParseScript;
using morvik::desktop::ScriptStep;
using morvik::desktop::ScriptVerb;
using Key = morvik::engine::ui::KeyEvent::Key;

TEST(ScriptStep, ReadsEveryVerbWithItsOptionsAndDefaults) {
    auto steps = ParseScript(R"([
        {"waitFor": "Canvas/img_Loading"},
        {"waitForText": "ورود", "timeout": 2.5},
        {"click": "Canvas/butt_play"},
        {"clickText": "تلاش مجدد"},
        {"type": "Canvas/input_name", "text": "علی"},
        {"key": "escape"}, {"key": "enter"},
        {"wait": 1.5},
        {"expectText": "Canvas/txt_log", "equals": ""},
        {"expectActive": "Canvas/obj_Update", "is": false},
        {"expectActive": "Canvas/obj_Loading"},
        {"screenshot": "loading.png"},
        {"dumpTree": "tree.json"},
        {"quit": true}])");
    ASSERT_TRUE(steps) << steps.error();
    // Two steps share a line in the script, so the indexes below run one ahead of its lines from
    // "wait" on: "wait" is s[7].
    ASSERT_EQ(steps->size(), 14u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].verb, ScriptVerb::WaitFor);
    EXPECT_EQ(s[0].subject, "Canvas/img_Loading");
    // A wait without "timeout" gets the default, not zero.
    EXPECT_EQ(s[0].seconds, ScriptStep::kDefaultTimeout);
    EXPECT_EQ(s[1].seconds, 2.5);
    EXPECT_EQ(s[3].verb, ScriptVerb::ClickText);
    EXPECT_EQ(s[4].subject, "Canvas/input_name");
    EXPECT_EQ(s[4].text, "علی");
    // The script's names differ from the engine's: "escape" is the Back key and "enter" is Return.
    EXPECT_EQ(s[5].key, Key::Back);
    EXPECT_EQ(s[6].key, Key::Return);
    EXPECT_EQ(s[7].verb, ScriptVerb::Wait);
    // A plain wait keeps its length in the same field that holds the timeout of the waiting verbs.
    EXPECT_EQ(s[7].seconds, 1.5);
    EXPECT_EQ(s[8].text, "") << "an empty expected text is a text";
    EXPECT_FALSE(s[9].active);
    EXPECT_TRUE(s[10].active) << "\"is\" defaults to true";
    EXPECT_EQ(s[13].verb, ScriptVerb::Quit);
}

TEST(ScriptStep, TheGallerysDeveloperStepReadsItsValues) {
    auto steps = ParseScript(R"([
        {"blackOut": "NIGHT"},
        {"blackOut": "JUDGE", "accused": "3"}])");
    ASSERT_TRUE(steps) << steps.error();
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].verb, ScriptVerb::BlackOut);
    // The verb's value lands in the subject and "accused" in the text, as a string even though it
    // looks like a number. Without the option the text is empty.
    EXPECT_EQ((*steps)[0].subject, "NIGHT");
    EXPECT_EQ((*steps)[0].text, "");
    EXPECT_EQ((*steps)[1].text, "3");
    EXPECT_FALSE(ParseScript(R"([{"blackOut": "DAY", "seat": "3"}])"));
}

TEST(ScriptStep, AWrongScriptIsOneLineNamingTheStep) {
    struct Case {
        const char* script;
        const char* reason;
    };
    // Each case breaks one rule, and the reason is only a part of the message. Steps are counted
    // from 1: in the second array the valid click is step 1 and the bare 3 is step 2. A misspelt
    // verb leaves a step with no verb, while a misspelt option is named, so neither is silently
    // ignored.
    const Case cases[] = {
        {"[{\"click\": ", "script: not valid JSON"},
        {R"({"click": "a"})", "not a JSON array"},
        {R"([{"click": "a"}, 3])", "step 2 is not an object"},
        {R"([{"clik": "a"}])", "step 1 has no verb"},
        {R"([{"click": "a", "wait": 1}])", "step 1 has two verbs"},
        {R"([{"click": ""}])", "step 1 (click) needs a non-empty string"},
        {R"([{"wait": -1}])", "step 1 (wait) needs a number of seconds >= 0"},
        {R"([{"waitFor": "a", "timeout": "5"}])", "'timeout' needs a number"},
        {R"([{"waitFor": "a", "timout": 5}])", "unknown option 'timout'"},
        {R"([{"type": "Canvas/f"}])", "step 1 (type) needs 'text'"},
        {R"([{"expectText": "a", "equals": 3}])", "'equals' needs a string"},
        {R"([{"expectActive": "a", "is": "yes"}])", "'is' needs true or false"},
        {R"([{"key": "space"}])", "unknown key 'space'"},
        {R"([{"quit": false}])", "step 1 (quit) needs true"},
    };
    for (const Case& c : cases) {
        auto steps = ParseScript(c.script);
        // Must hold before the error is read, since a parsed script has none.
        ASSERT_FALSE(steps) << c.script;
        EXPECT_NE(steps.error().find(c.reason), std::string::npos) << c.script << " -> " << steps.error();
        EXPECT_EQ(std::count(steps.error().begin(), steps.error().end(), '\n'), 0) << steps.error();
    }
}

} // namespace
