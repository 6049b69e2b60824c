#pragma once
// Animator: runs an AnimatorGraph on its object. Game code sets parameters (triggers, bools, ints, floats);
// once a frame, at the animation phase and on scaled time, the animator takes the first transition whose
// conditions hold and writes the current state's keyed values through AnimatedProperties.
//
// Every parameter call (set, reset, and a trigger consumed by a transition) is appended to record(), with
// the frame it happened in, so a test can assert "the shop opened" without watching pixels.
//
// A disabled animator keeps its parameters and state but does not step; it picks up where it was when
// enabled again. An animator that hides its own object (an active key ending false) stops stepping with it.
// Main thread only.

#include "engine/AnimatorGraph.h"
#include "engine/Component.h"
#include "engine/FrameSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

struct AnimatorRecordEntry {
    std::string parameter;
    // "set", "reset" or "consumed" for triggers; "true"/"false" for bools; the number otherwise.
    std::string value;
    uint64_t frame;
};

class Animator final : public Component {
public:
    explicit Animator(AnimatorGraph graph);

    // Parameters. Setting one the graph does not declare creates it with that type; using a parameter as
    // another type than it has is logged and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Enters the state now, from its start, and writes its start values. Unknown names are logged.
    void Play(std::string_view stateName);
    // Empty until the first frame enters the default state.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Time in the current state over its duration; past 1 once played (a looping state counts its loops).
    float normalizedTime() const;

    const std::vector<AnimatorRecordEntry>& record() const { return m_record; }
    void ClearRecord() { m_record.clear(); }
    const AnimatorGraph& graph() const { return m_graph; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Parameter {
        AnimatorParameterType type;
        // Bools and triggers are 0 or 1; ints are exact in a double.
        double value;
    };

    Parameter* Writable(std::string_view name, AnimatorParameterType type);
    double Read(std::string_view name, AnimatorParameterType type) const;
    void Record(std::string_view name, std::string value);

    void Step();
    void Enter(const AnimatorState& state);
    const AnimatorTransition* FindTransition() const;
    bool Holds(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void Apply();

    AnimatorGraph m_graph;
    std::map<std::string, Parameter, std::less<>> m_parameters;
    // Points into m_graph.states, which is fixed at construction.
    const AnimatorState* m_state = nullptr;
    float m_time = 0;
    bool m_startApplied = false;
    bool m_endApplied = false;
    std::vector<AnimatorRecordEntry> m_record;
    FrameSystem m_system;
};

} // namespace morvik::engine
