/*
 * Drives an Animator through small state graphs built in code and checks which state it is in, how
 * far into it, what it writes to the object and what its parameter record holds. The fixture
 * installs a resolver that routes the animated values into PlainProperties, so a test steps the
 * harness and then reads plain fields. Parameter calls reach the record at once, while transitions
 * are taken during a step, so a test sets a parameter first and steps afterwards. The graph checks
 * at the end only call Validate and need no scene.
 */
#include "engine/Animator.h"
#include "engine/Time.h"
#include "tests/engine/AnimTestTarget.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// A shop panel: hidden, fades and grows in when "open" is set, idles, and fades out and hides itself on
// "close" from wherever it is.
AnimatorGraph ShopGraph() {
    AnimatorGraph g;
    g.parameters = {{"open", AnimatorParameterType::Trigger}, {"close", AnimatorParameterType::Trigger}};
    AnimatorState closed{.name = "Closed"};
    // Equal start and end keys hold the value constant, here at zero, for as long as the state
    // lasts.
    closed.alpha = AnimatorKeys<float>{0, 0};
    AnimatorState opening{.name = "Opening", .duration = 0.5f};
    opening.alpha = AnimatorKeys<float>{0, 1};
    opening.scale = AnimatorKeys<Vector3>{{0.5f, 0.5f, 1}, {1, 1, 1}};
    // Open has no keys, so it leaves alpha and scale where Opening ended, at 1.
    AnimatorState open{.name = "Open", .duration = 1, .loop = true};
    AnimatorState closing{.name = "Closing", .duration = 0.5f};
    closing.alpha = AnimatorKeys<float>{1, 0};
    closing.active = AnimatorKeys<bool>{true, false};
    g.states = {closed, opening, open, closing};
    // Exit times are in normalized time, so 1.0 means one full pass of the state. Opening leaves
    // on that alone, while the other two transitions wait only for their trigger.
    g.transitions = {
        {.from = "Closed", .to = "Opening", .conditions = {AnimatorCondition::Trigger("open")}},
        {.from = "Opening", .to = "Open", .exitTime = 1.0f},
        {.from = std::string(AnimatorGraph::kAnyState),
         .to = "Closing",
         .conditions = {AnimatorCondition::Trigger("close")}},
    };
    return g;
}

// The resolver is declared before the harness, so it is installed first and removed only once the
// harness is gone. The 0.1 is the seconds that a plain Step advances, which the expected times
// below rely on.
struct AnimatorFixture : ::testing::Test {
    test::PlainPropertiesResolver resolver;
    test::Harness h{0.1};

    // The properties go on before the animator because the resolver returns an empty target for an
    // object without them. Both pointers are borrowed from the new object.
    std::pair<Animator*, test::PlainProperties*> Make(AnimatorGraph graph) {
        auto& object = h.scene().CreateObject("Shop");
        auto* props = &object.AddComponent<test::PlainProperties>();
        return {&object.AddComponent<Animator>(std::move(graph)), props};
    }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// Drops the frame numbers, so a test can compare the order and text of the entries alone.
Entries Of(const std::vector<AnimatorRecordEntry>& record) {
    Entries out;
    for (auto& e : record)
        out.emplace_back(e.parameter, e.value);
    return out;
}

TEST_F(AnimatorFixture, TriggerMovesToTheStateTheGraphNamesAndTheRecordShowsIt) {
    auto [animator, props] = Make(ShopGraph());
    h.Step();
    EXPECT_EQ(animator->currentStateName(), "Closed");
    EXPECT_FLOAT_EQ(props->alpha, 0);

    // Read between steps, this is still the last step's frame. The set is recorded under it and
    // the consumption under the next one, hence the + 1 below.
    uint64_t setFrame = Time::frameCount();
    animator->SetTrigger("open");
    h.Step();
    EXPECT_EQ(animator->currentStateName(), "Opening");
    EXPECT_FALSE(animator->IsTriggerSet("open")) << "the transition consumed its trigger";
    ASSERT_EQ(animator->record().size(), 2u);
    EXPECT_EQ(Of(animator->record()), (Entries{{"open", "set"}, {"open", "consumed"}}));
    EXPECT_EQ(animator->record()[0].frame, setFrame);
    EXPECT_EQ(animator->record()[1].frame, setFrame + 1);

    // The step that took the transition left Opening at time 0, so 0.25 s of its 0.5 s gives
    // exactly 0.5. Scale x is then halfway from 0.5 to 1, which is 0.75.
    h.StepBy(0.25);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(props->alpha, 0.5f);
    EXPECT_FLOAT_EQ(props->scale.x, 0.75f);
    h.StepBy(0.25);
    EXPECT_EQ(animator->currentStateName(), "Open") << "left at its exit time";
    EXPECT_FLOAT_EQ(props->alpha, 1) << "and ended on its end values";

    animator->SetTrigger("close");
    h.Step();
    EXPECT_EQ(animator->currentStateName(), "Closing") << "any-state transition";
    h.StepBy(0.5);
    EXPECT_FLOAT_EQ(props->alpha, 0);
    EXPECT_FALSE(animator->gameObject().activeSelf()) << "the closing state hides its object at the end";
    EXPECT_EQ(Of(animator->record()),
              (Entries{{"open", "set"}, {"open", "consumed"}, {"close", "set"}, {"close", "consumed"}}));
}

// Closing has run 0.25 + 0.1 = 0.35 s of its 0.5 s by the check, hence 0.7. A restart would have
// put the time back to 0.
TEST_F(AnimatorFixture, AnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
    auto [animator, props] = Make(ShopGraph());
    animator->Play("Closing");
    h.StepBy(0.25);
    animator->SetTrigger("close");
    h.Step();
    EXPECT_NEAR(animator->normalizedTime(), 0.7f, 1e-5);
    EXPECT_TRUE(animator->IsTriggerSet("close")) << "not taken, so not consumed";
}

struct ConditionCase {
    const char* name;
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool taken;
};

// Each case gets its own harness and graph, so no parameter value carries over. The graph declares
// no parameters: a setter creates one with its own type, and a condition fails on a parameter that
// was never set or that has another type, even if the numbers agree.
TEST(AnimatorConditions, EachConditionHoldsExactlyWhenItShould) {
    const std::vector<ConditionCase> cases = {
        {"trigger set", AnimatorCondition::Trigger("t"), [](Animator& a) { a.SetTrigger("t"); }, true},
        {"trigger reset", AnimatorCondition::Trigger("t"),
         [](Animator& a) {
             a.SetTrigger("t");
             a.ResetTrigger("t");
         },
         false},
        {"bool true", AnimatorCondition::Bool("b", true), [](Animator& a) { a.SetBool("b", true); }, true},
        {"bool not true", AnimatorCondition::Bool("b", true), [](Animator& a) { a.SetBool("b", false); },
         false},
        {"bool false", AnimatorCondition::Bool("b", false), [](Animator& a) { a.SetBool("b", false); }, true},
        {"bool never set", AnimatorCondition::Bool("b", false), [](Animator&) {}, false},
        {"int ==", AnimatorCondition::IntEquals("i", 2), [](Animator& a) { a.SetInteger("i", 2); }, true},
        {"int !=", AnimatorCondition::IntEquals("i", 2), [](Animator& a) { a.SetInteger("i", 3); }, false},
        {"int >", AnimatorCondition::IntGreater("i", 2), [](Animator& a) { a.SetInteger("i", 3); }, true},
        {"int not >", AnimatorCondition::IntGreater("i", 2), [](Animator& a) { a.SetInteger("i", 2); },
         false},
        {"int <", AnimatorCondition::IntLess("i", 2), [](Animator& a) { a.SetInteger("i", 1); }, true},
        {"int not <", AnimatorCondition::IntLess("i", 2), [](Animator& a) { a.SetInteger("i", 2); }, false},
        {"float >", AnimatorCondition::FloatGreater("f", 0.5f), [](Animator& a) { a.SetFloat("f", 0.75f); },
         true},
        {"float not >", AnimatorCondition::FloatGreater("f", 0.5f),
         [](Animator& a) { a.SetFloat("f", 0.5f); }, false},
        {"float <", AnimatorCondition::FloatLess("f", 0.5f), [](Animator& a) { a.SetFloat("f", 0.25f); },
         true},
        {"float not <", AnimatorCondition::FloatLess("f", 0.5f), [](Animator& a) { a.SetFloat("f", 0.5f); },
         false},
        {"int condition on a float", AnimatorCondition::IntEquals("x", 2),
         [](Animator& a) { a.SetFloat("x", 2); }, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        AnimatorGraph g;
        g.states = {{.name = "Idle"}, {.name = "Target"}};
        g.transitions = {{.from = "Idle", .to = "Target", .conditions = {c.condition}}};
        auto& animator = h.scene().CreateObject("a").AddComponent<Animator>(g);
        // Enters Idle before the parameter is set, so the single step after it decides whether the
        // transition is taken.
        h.Step();
        c.set(animator);
        h.Step();
        EXPECT_EQ(animator.currentStateName(), c.taken ? "Target" : "Idle");
    }
}

// Three steps with only half the condition met must neither move the state nor use up the trigger.
// Once the bool is set, the next step takes the transition and consumes the trigger; the bool gets
// no consumed entry, since only triggers are spent.
TEST_F(AnimatorFixture, TriggerWaitsForTheWholeConditionAndIsConsumedOnlyWhenTaken) {
    AnimatorGraph g;
    g.states = {{.name = "A"}, {.name = "B"}};
    g.transitions = {
        {.from = "A",
         .to = "B",
         .conditions = {AnimatorCondition::Trigger("go"), AnimatorCondition::Bool("ready", true)}}};
    auto [animator, props] = Make(g);
    animator->SetTrigger("go");
    h.Step(3);
    EXPECT_EQ(animator->currentStateName(), "A");
    EXPECT_TRUE(animator->IsTriggerSet("go")) << "a trigger stays set until a transition uses it";
    animator->SetBool("ready", true);
    h.Step();
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_EQ(Of(animator->record()), (Entries{{"go", "set"}, {"ready", "true"}, {"go", "consumed"}}));
}

// Normalized time is not wrapped in a looping state: it counts passes, so an exit time of 3 means
// after three full turns. Only the keys repeat, using the fraction of the current pass.
TEST_F(AnimatorFixture, LoopingStateRepeatsItsKeysUntilExitTimeAndCondition) {
    AnimatorGraph g;
    AnimatorState spin{.name = "Spin", .duration = 1, .loop = true};
    spin.rotationZ = AnimatorKeys<float>{0, 360};
    AnimatorState stop{.name = "Stop"};
    stop.color = AnimatorKeys<Color>{{1, 0, 0, 1}, {1, 0, 0, 1}};
    g.states = {spin, stop};
    g.transitions = {{.from = "Spin",
                      .to = "Stop",
                      .conditions = {AnimatorCondition::Bool("stop", true)},
                      .exitTime = 3.0f}};
    auto [animator, props] = Make(g);
    // Without a call to Play, the first step only enters the starting state at time 0. The 2.25 s
    // that follow are therefore the whole normalized time, and the rotation is 0.25 * 360 = 90.
    h.Step();
    h.StepBy(2.25);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 2.25f);
    EXPECT_NEAR(props->rotationZ, 90, 1e-3);
    animator->SetBool("stop", true);
    // The condition now holds but the time is only 2.35. Adding 0.75 brings it to 3.1, past the
    // exit time, and both requirements are met.
    h.Step();
    EXPECT_EQ(animator->currentStateName(), "Spin") << "exit time not reached";
    h.StepBy(0.75);
    EXPECT_EQ(animator->currentStateName(), "Stop");
    EXPECT_EQ(props->color, (Color{1, 0, 0, 1}));
}

// Alpha starts at 1 in PlainProperties, so reading 0 before any step proves that Play itself wrote
// the value.
TEST_F(AnimatorFixture, PausedByTimeScaleOrDisablingAndPlayJumps) {
    auto [animator, props] = Make(ShopGraph());
    animator->Play("Opening");
    EXPECT_FLOAT_EQ(props->alpha, 0) << "Play writes the start values at once";
    Time::SetTimeScale(0);
    h.Step(5);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    // The time scale is global, so it goes back to 1 before disabling is tried; otherwise the
    // second check would pass for the wrong reason.
    Time::SetTimeScale(1);
    animator->SetEnabled(false);
    // Five steps are 0.5 s, the full length of Opening, so an animator that kept running would
    // have moved on to Open.
    h.Step(5);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    animator->SetEnabled(true);
    // Unlike the first entry into a starting state, a state entered by Play counts the next step
    // in full: 0.1 of 0.5 s is 0.2.
    h.Step();
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-5);
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->currentStateName(), "Opening");
}

// The type is fixed by the declaration, or by the first setter for an undeclared name such as
// "speed". Setters of another type leave the value and the record untouched. No step is needed,
// because values and entries change inside the call.
TEST_F(AnimatorFixture, ParameterUsedAsAnotherTypeIsIgnoredAndNotRecorded) {
    AnimatorGraph g = ShopGraph();
    g.parameters.push_back({"tab", AnimatorParameterType::Int, 2});
    auto [animator, props] = Make(g);
    EXPECT_EQ(animator->GetInteger("tab"), 2) << "declared default";
    animator->SetBool("tab", true);
    animator->SetFloat("open", 1);
    EXPECT_EQ(animator->GetInteger("tab"), 2);
    EXPECT_TRUE(animator->record().empty());
    animator->SetFloat("speed", 1.5f);
    animator->SetInteger("tab", -3);
    EXPECT_EQ(Of(animator->record()), (Entries{{"speed", "1.5"}, {"tab", "-3"}}));
}

// Starts from a valid graph and breaks one thing per case, so the message can only be about that.
// The added transitions with a wrong state name carry an exit time, which keeps them from also
// lacking a reason to fire.
TEST(AnimatorGraphValidate, NamesTheFirstBadReference) {
    struct Case {
        AnimatorGraph graph;
        const char* fragment;
    };
    AnimatorGraph ok = ShopGraph();
    EXPECT_TRUE(ok.Validate().ok());
    std::vector<Case> cases;
    cases.push_back({AnimatorGraph{}, "no states"});
    AnimatorGraph badDefault = ShopGraph();
    badDefault.defaultState = "Gone";
    cases.push_back({badDefault, "default state 'Gone'"});
    AnimatorGraph badFrom = ShopGraph();
    badFrom.transitions.push_back({.from = "Nowhere", .to = "Open", .exitTime = 1.0f});
    cases.push_back({badFrom, "from unknown state 'Nowhere'"});
    AnimatorGraph badTo = ShopGraph();
    badTo.transitions.push_back({.from = "Open", .to = "Elsewhere", .exitTime = 1.0f});
    cases.push_back({badTo, "to unknown state 'Elsewhere'"});
    AnimatorGraph always = ShopGraph();
    always.transitions.push_back({.from = std::string(AnimatorGraph::kAnyState), .to = "Open"});
    cases.push_back({always, "needs a condition"});
    for (auto& c : cases) {
        auto result = c.graph.Validate();
        ASSERT_FALSE(result.ok()) << c.fragment;
        EXPECT_NE(result.error().find(c.fragment), std::string::npos) << result.error();
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(result.error().rfind("Animator: ", 0), 0u);
    }
}

} // namespace
