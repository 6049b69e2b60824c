#pragma once
// AnimatorGraph: the data an Animator runs, built in code the way a scene editor would store it.
//
// States: a name, a duration in seconds, a loop flag, and what the state sets on its object over that time:
// each property is keyed by a start and an end value with an easing curve. A looping state repeats its
// keys; a state that does not loop holds its end values once it has played. The active flag takes its
// start value on entry and its end value when the state has played (so a closing state can hide its panel).
//
// Transitions: from a named state, or from kAnyState, to a state, when all conditions hold over the
// animator's parameters and, if exitTime is set, once the source state's normalized time has reached it.
// Transitions are tried in list order, those from kAnyState first; the first that holds is taken, one a
// frame. Taking one consumes the triggers its conditions test.

#include "engine/Color.h"
#include "engine/Easing.h"
#include "engine/Vector3.h"
#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float, Count };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // Bool: non-zero is true. Trigger: non-zero starts set.
    double defaultValue = 0;
};

template <typename T>
struct AnimatorKeys {
    T start{};
    T end{};
    Ease ease = Ease::Linear;
};

struct AnimatorState {
    std::string name{};
    float duration = 0;
    bool loop = false;
    std::optional<AnimatorKeys<bool>> active = std::nullopt;
    std::optional<AnimatorKeys<Vector3>> position = std::nullopt;
    std::optional<AnimatorKeys<Vector3>> scale = std::nullopt;
    std::optional<AnimatorKeys<float>> rotationZ = std::nullopt;
    std::optional<AnimatorKeys<float>> alpha = std::nullopt;
    std::optional<AnimatorKeys<Color>> color = std::nullopt;
};

enum class AnimatorConditionMode {
    TriggerSet,
    BoolEquals,
    IntEquals,
    IntGreater,
    IntLess,
    FloatGreater,
    FloatLess,
    Count
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::TriggerSet;
    std::string parameter{};
    // The value compared with; for BoolEquals non-zero means true.
    double threshold = 0;

    static AnimatorCondition Trigger(std::string name) {
        return {AnimatorConditionMode::TriggerSet, std::move(name), 0};
    }
    static AnimatorCondition Bool(std::string name, bool value) {
        return {AnimatorConditionMode::BoolEquals, std::move(name), value ? 1.0 : 0.0};
    }
    static AnimatorCondition IntEquals(std::string name, int value) {
        return {AnimatorConditionMode::IntEquals, std::move(name), static_cast<double>(value)};
    }
    static AnimatorCondition IntGreater(std::string name, int value) {
        return {AnimatorConditionMode::IntGreater, std::move(name), static_cast<double>(value)};
    }
    static AnimatorCondition IntLess(std::string name, int value) {
        return {AnimatorConditionMode::IntLess, std::move(name), static_cast<double>(value)};
    }
    static AnimatorCondition FloatGreater(std::string name, float value) {
        return {AnimatorConditionMode::FloatGreater, std::move(name), value};
    }
    static AnimatorCondition FloatLess(std::string name, float value) {
        return {AnimatorConditionMode::FloatLess, std::move(name), value};
    }
};

struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    // Normalized time of the source state (1 = played once) before which the transition waits.
    std::optional<float> exitTime = std::nullopt;
    // A transition from kAnyState to the state already playing is skipped unless this is set.
    bool canTransitionToSelf = false;
};

struct AnimatorGraph {
    static constexpr std::string_view kAnyState = "Any State";

    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
    // Entered on the first frame; empty means the first state.
    std::string defaultState{};

    const AnimatorState* FindState(std::string_view name) const;
    // Names every transition end and the default state against the states; the first problem found.
    Result<void> Validate() const;
};

} // namespace morvik::engine
