/*
 * Builds the JSON steps that take a fresh program from its start screen to the play screen, as
 * arrays that Concat joins into one script.
 */
#include "tests/desktop/MenuScriptSteps.h"

#include <string>

namespace morvik::test {

using nlohmann::json;

json PickModeCard(int card) {
    // Inside the array, braces holding pairs that start with a string become one object, so a wait
    // and its timeout form a single step.
    return json::array({
        {{"waitFor", "Canvas/ModeSelection/main"}, {"timeout", 10}},
        {{"wait", 1}},
        {{"click", "Canvas/ModeSelection/main/bg/List/card_mode_" + std::to_string(card)}},
        {{"waitFor", "Canvas/Play/main"}, {"timeout", 10}},
        {{"wait", 1}},
    });
}

json GuestToPlayScreen(int card) {
    return Concat({json::array({
                       {{"waitFor", "Canvas/StartScreen/A_Anim/main/cv_2/bg/b_guest"}, {"timeout", 30}},
                       {{"wait", 1.5}},
                       {{"click", "Canvas/StartScreen/A_Anim/main/cv_2/bg/b_guest"}},
                       {{"waitForText", "1000"}, {"timeout", 30}},
                       {{"waitFor", "Canvas/choose/main/bg/butt_back"}, {"timeout", 10}},
                       {{"wait", 1.5}},
                       {{"click", "Canvas/choose/main/bg/butt_back"}},
                       {{"wait", 1.5}},
                       {{"click", "Canvas/MenuButtons/anm_Butts/cg/play"}},
                   }),
                   PickModeCard(card)});
}

json Concat(std::initializer_list<json> parts) {
    // Starts as an array, since a default json is null and joining nothing should still give an
    // empty list. The steps are copied one by one, so [a, b] and [c] give [a, b, c] and not nested
    // arrays.
    json steps = json::array();
    for (const json& part : parts)
        for (const json& step : part)
            steps.push_back(step);
    return steps;
}

} // namespace morvik::test
