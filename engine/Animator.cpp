// Sections: Construction, Parameters, States, Stepping.

#include "engine/Animator.h"

#include "engine/AnimatedProperties.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <array>
#include <charconv>
#include <cmath>

namespace morvik::engine {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(AnimatorParameterType::Count)> kTypeNames = {
    "Trigger", "Bool", "Int", "Float"};

std::string_view TypeName(AnimatorParameterType type) {
    return kTypeNames[static_cast<size_t>(type)];
}

struct ConditionRow {
    AnimatorConditionMode mode;
    AnimatorParameterType type;
    bool (*holds)(double value, double threshold);
};

// Holds() picks a row by the mode's number instead of searching. BoolEquals compares truth, so a
// threshold of 5 matches a stored 1. The greater and less tests are strict: 3 against 3 passes
// neither.
constexpr std::array<ConditionRow, static_cast<size_t>(AnimatorConditionMode::Count)> kConditions = {{
    {AnimatorConditionMode::TriggerSet, AnimatorParameterType::Trigger,
     [](double v, double) { return v != 0; }},
    {AnimatorConditionMode::BoolEquals, AnimatorParameterType::Bool,
     [](double v, double t) { return (v != 0) == (t != 0); }},
    {AnimatorConditionMode::IntEquals, AnimatorParameterType::Int, [](double v, double t) { return v == t; }},
    {AnimatorConditionMode::IntGreater, AnimatorParameterType::Int, [](double v, double t) { return v > t; }},
    {AnimatorConditionMode::IntLess, AnimatorParameterType::Int, [](double v, double t) { return v < t; }},
    {AnimatorConditionMode::FloatGreater, AnimatorParameterType::Float,
     [](double v, double t) { return v > t; }},
    {AnimatorConditionMode::FloatLess, AnimatorParameterType::Float,
     [](double v, double t) { return v < t; }},
}};

// Runs at compile time. A mode added to the enum without a row leaves the last row zeroed; its
// mode then reads as 0, TriggerSet, which differs from its index, and the build stops.
constexpr bool ConditionRowsInOrder() {
    for (size_t i = 0; i < kConditions.size(); ++i)
        if (static_cast<size_t>(kConditions[i].mode) != i)
            return false;
    return true;
}
static_assert(ConditionRowsInOrder(), "kConditions rows must follow the order of AnimatorConditionMode");

std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

// Bools and triggers are stored as 0 or 1 and ints as whole numbers, whatever the graph wrote.
double StoredDefault(const AnimatorParameter& p) {
    // A graph default of 2.6 becomes 3 for an Int and 1 for a Bool or Trigger, and stays 2.6 for a
    // Float.
    switch (p.type) {
    case AnimatorParameterType::Int:
        return std::round(p.defaultValue);
    case AnimatorParameterType::Float:
        return p.defaultValue;
    default:
        return p.defaultValue != 0 ? 1 : 0;
    }
}

template <typename T>
T Lerp(const AnimatorKeys<T>& keys, float progress) {
    // With start 10, end 30 and an eased value of 0.25 a float comes out as 15. The eased value is
    // not clamped, so a curve that goes past 1 carries the property past its end key.
    float eased = Easing::Evaluate(keys.ease, progress);
    if constexpr (std::is_same_v<T, float>)
        return keys.start + (keys.end - keys.start) * eased;
    else
        return T::LerpUnclamped(keys.start, keys.end, eased);
}

} // namespace

// ---- Construction -------------------------------------------------------------------------------------

Animator::Animator(AnimatorGraph graph) : m_graph(std::move(graph)) {
    // A graph with a problem is reported but still kept: Step() does nothing while there is no
    // state to enter, and Holds() passes over transitions whose target is unknown.
    if (auto valid = m_graph.Validate(); !valid)
        Log::Error(valid.error());
    for (auto& p : m_graph.parameters)
        m_parameters[p.name] = Parameter{p.type, StoredDefault(p)};
}

void Animator::OnEnable() {
    // The callback stays registered while the animator is disabled, when Step() returns at once,
    // so enabling it again finds it in place. It captures this, which is why OnDestroy() has to
    // drop it.
    if (!m_system.registered())
        m_system.Set(FramePhase::Animation, [this] { Step(); });
}

void Animator::OnDestroy() {
    m_system.Reset();
}

// ---- Parameters ---------------------------------------------------------------------------------------

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
    auto it = m_parameters.find(name);
    // An undeclared name starts at 0 with the caller's type and keeps that type from then on. The
    // returned pointer stays good because std::map does not move its entries on insertion.
    if (it == m_parameters.end())
        it = m_parameters.emplace(std::string(name), Parameter{type, 0}).first;
    if (it->second.type != type) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' is a " +
                     std::string(TypeName(it->second.type)) + ", not a " + std::string(TypeName(type)));
        return nullptr;
    }
    return &it->second;
}

double Animator::Read(std::string_view name, AnimatorParameterType type) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end() || it->second.type != type)
        return 0;
    return it->second.value;
}

void Animator::Record(std::string_view name, std::string value) {
    m_record.push_back(AnimatorRecordEntry{std::string(name), std::move(value), Time::frameCount()});
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Writable(name, AnimatorParameterType::Trigger)) {
        // Stays set until a transition that tests it is taken or ResetTrigger() clears it, so a
        // trigger set in a state that has no use for it can still fire later.
        p->value = 1;
        Record(name, "set");
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Writable(name, AnimatorParameterType::Trigger)) {
        p->value = 0;
        Record(name, "reset");
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return Read(name, AnimatorParameterType::Trigger) != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Writable(name, AnimatorParameterType::Bool)) {
        p->value = value ? 1 : 0;
        Record(name, value ? "true" : "false");
    }
}

bool Animator::GetBool(std::string_view name) const {
    return Read(name, AnimatorParameterType::Bool) != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Writable(name, AnimatorParameterType::Int)) {
        p->value = value;
        Record(name, std::to_string(value));
    }
}

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(name, AnimatorParameterType::Int));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Writable(name, AnimatorParameterType::Float)) {
        p->value = value;
        Record(name, FloatText(value));
    }
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Read(name, AnimatorParameterType::Float));
}

// ---- States -------------------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName) {
    const AnimatorState* state = m_graph.FindState(stateName);
    if (!state) {
        Log::Warning("Animator: no state '" + std::string(stateName) + "' to play");
        return;
    }
    // Restarts the state even when it is already the current one. Applying at once shows its
    // values without waiting for the next animation phase.
    Enter(*state);
    Apply();
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    return m_state ? m_state->name : kNone;
}

float Animator::normalizedTime() const {
    if (!m_state)
        return 0;
    // A state without duration has played as soon as it is entered.
    return m_state->duration > 0 ? m_time / m_state->duration : 1.0f;
}

void Animator::Enter(const AnimatorState& state) {
    // Time restarts at 0 and the excess of the old state is not carried over: leaving a 0.5 s
    // state at 0.52 s drops the 0.02 s. Clearing both flags lets Apply() write again.
    m_state = &state;
    m_time = 0;
    m_startApplied = false;
    m_endApplied = false;
}

// ---- Stepping -----------------------------------------------------------------------------------------

void Animator::Step() {
    if (!isActiveAndEnabled() || m_graph.states.empty())
        return;
    // The first state is entered without adding this frame's time, so its keys begin at progress
    // 0. If the default state is unknown, nothing is entered until Play() does it.
    if (!m_state) {
        const AnimatorState* first =
            m_graph.defaultState.empty() ? &m_graph.states.front() : m_graph.FindState(m_graph.defaultState);
        if (!first)
            return;
        Enter(*first);
    } else {
        m_time += Time::deltaTime();
    }
    // The state being left still gets its values for this frame: a state left at its exit time ends on
    // its end values rather than one frame short of them.
    Apply();
    // Apply() may have hidden the object, and a hidden animator takes no transition, not even one
    // that holds now.
    if (!isActiveAndEnabled())
        return;
    // Runs at most once a step, so a chain of transitions takes one frame for each link.
    // FindState() cannot return null here because Holds() has already checked the target.
    if (const AnimatorTransition* transition = FindTransition()) {
        ConsumeTriggers(*transition);
        Enter(*m_graph.FindState(transition->to));
        Apply();
    }
}

// Needs a current state, which Step() ensures. Without the self check, an any-state transition on
// a bool that stays true would re-enter its state every frame and keep it at its start.
const AnimatorTransition* Animator::FindTransition() const {
    for (auto& t : m_graph.transitions)
        if (t.from == AnimatorGraph::kAnyState && (t.to != m_state->name || t.canTransitionToSelf) &&
            Holds(t))
            return &t;
    for (auto& t : m_graph.transitions)
        if (t.from == m_state->name && Holds(t))
            return &t;
    return nullptr;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (!m_graph.FindState(transition.to))
        return false;
    // Looping states count on past 1, so an exit time of 2.5 waits for two and a half loops.
    if (transition.exitTime && normalizedTime() < *transition.exitTime)
        return false;
    for (auto& c : transition.conditions)
        if (!Holds(c))
            return false;
    return true;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    auto it = m_parameters.find(condition.parameter);
    auto index = static_cast<size_t>(condition.mode);
    // A missing parameter, or one of another type, fails whatever the comparison: BoolEquals with
    // false does not hold for a name that was never set. The index check keeps Count from reading
    // past the table.
    if (it == m_parameters.end() || index >= kConditions.size())
        return false;
    const ConditionRow& row = kConditions[index];
    return it->second.type == row.type && row.holds(it->second.value, condition.threshold);
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (auto& c : transition.conditions) {
        if (c.mode != AnimatorConditionMode::TriggerSet)
            continue;
        auto it = m_parameters.find(c.parameter);
        // Triggers that this transition does not test stay set. The non-zero check keeps a trigger
        // named by two conditions from being recorded as consumed twice.
        if (it != m_parameters.end() && it->second.value != 0) {
            it->second.value = 0;
            Record(c.parameter, "consumed");
        }
    }
}

void Animator::Apply() {
    // Once its end values are written a finished state writes nothing more, which leaves the
    // properties free for other code until a state is entered again.
    if (!m_state || m_endApplied)
        return;
    const AnimatorState& state = *m_state;
    float n = normalizedTime();
    bool played = !state.loop && n >= 1;
    // A loop wraps: n of 2.25 gives 0.25, and n of exactly 1 gives 0, the start again. Without a
    // loop progress stops at 1, so a long frame still lands on the end keys.
    float progress = state.loop ? n - std::floor(n) : std::min(n, 1.0f);

    TweenTarget target = AnimatedProperties::Resolve(gameObject());
    if (state.position && target.setPosition)
        target.setPosition(Lerp(*state.position, progress));
    if (state.scale && target.setScale)
        target.setScale(Lerp(*state.scale, progress));
    if (state.rotationZ && target.setRotationZ)
        target.setRotationZ(Lerp(*state.rotationZ, progress));
    if (state.alpha && target.setAlpha)
        target.setAlpha(Lerp(*state.alpha, progress));
    if (state.color && target.setColor)
        target.setColor(Lerp(*state.color, progress));

    // The active flag last: hiding the object disables this animator with it.
    bool writeStart = !m_startApplied;
    // Both flags are set before setActive() is called: if that call leads to Play(), Enter()
    // resets them for the new state, and setting them afterwards would undo that.
    m_startApplied = true;
    m_endApplied = played;
    if (state.active) {
        // A state that has already played at its first write, such as one without duration or
        // loop, gets only its end flag and skips the start.
        if (played)
            target.setActive(state.active->end);
        else if (writeStart)
            target.setActive(state.active->start);
    }
}

} // namespace morvik::engine
