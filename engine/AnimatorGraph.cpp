/*
 * Finds states by name and reports the first name in a graph that leads nowhere; Animator logs
 * that report when it is built and uses the same lookup to enter states.
 */
#include "engine/AnimatorGraph.h"

namespace morvik::engine {

const AnimatorState* AnimatorGraph::FindState(std::string_view name) const {
    // The first of several states with one name wins. The pointer holds only while the states
    // vector is left unchanged.
    for (auto& state : states)
        if (state.name == name)
            return &state;
    return nullptr;
}

Result<void> AnimatorGraph::Validate() const {
    if (states.empty())
        return MakeError("Animator: the graph has no states");
    if (!defaultState.empty() && !FindState(defaultState))
        return MakeError("Animator: default state '" + defaultState + "' is not a state of the graph");
    for (auto& t : transitions) {
        if (t.from != kAnyState && !FindState(t.from))
            return MakeError("Animator: transition from unknown state '" + t.from + "'");
        if (!FindState(t.to))
            return MakeError("Animator: transition to unknown state '" + t.to + "'");
        // Allowed from a named state, which is then left at once; from any state it would hold on
        // every frame.
        if (t.conditions.empty() && !t.exitTime && t.from == kAnyState)
            return MakeError("Animator: a transition from any state to '" + t.to +
                             "' needs a condition or an exit time");
    }
    return {};
}

} // namespace morvik::engine
