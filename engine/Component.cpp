/*
 * Turns changes of the enabled flag and of the object's activity into lifecycle callbacks, and
 * runs the routines a component owns. RefreshLive compares the wanted state with m_live and calls
 * back only on a change. A stopped routine is only marked; its root is erased at the end of
 * StepRoutines, so indexes and root pointers hold while routines run.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/MainThreadCheck.h"

#include <algorithm>

namespace morvik::engine {

// Engine::Current asserts that an engine exists, so a component that outlives its engine skips
// this.
Component::~Component() {
    if (Engine::Exists())
        Engine::Current().Unregister(*this);
}

void Component::SetEnabled(bool enabled) {
    AssertMainThread("Component::SetEnabled");
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    if (m_destroyed)
        return;
    if (!m_awoken && m_gameObject->activeInHierarchy()) {
        // Set before the call, so a SetEnabled inside Awake cannot run Awake twice.
        m_awoken = true;
        Awake();
    }
    // Awake may have switched things off again; decide after it.
    bool want = !m_destroyed && m_enabled && m_gameObject->activeInHierarchy();
    if (want == m_live)
        return;
    // Set before the callbacks: OnEnable can then start routines, OnDisable cannot, and a nested
    // SetEnabled compares with the new state.
    m_live = want;
    if (want) {
        OnEnable();
    } else {
        StopAllRoutines();
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    AssertMainThread("Component::StartRoutine");
    if (!m_live || !routine.valid())
        return {};
    uint64_t id = Engine::Current().NextId();
    m_routines.push_back(std::make_unique<RoutineRoot>(std::move(routine), id));
    // The vector may grow while the routine runs (it may start others): keep the root, not an index.
    RoutineRoot* root = m_routines.back().get();
    root->Begin();
    if (root->done())
        root->stopped = true;
    return RoutineHandle{id};
}

namespace {
void StopRoot(RoutineRoot& root) {
    root.stopped = true;
    // A routine cannot destroy its own frame while it runs; the frame goes when it next suspends.
    if (!root.running)
        root.routine = Routine{};
}
} // namespace

void Component::StopRoutine(RoutineHandle handle) {
    AssertMainThread("Component::StopRoutine");
    for (auto& root : m_routines)
        if (root->id == handle.id && !root->stopped)
            StopRoot(*root);
}

void Component::StopAllRoutines() {
    AssertMainThread("Component::StopAllRoutines");
    for (size_t i = 0; i < m_routines.size(); ++i)
        if (!m_routines[i]->stopped)
            StopRoot(*m_routines[i]);
}

size_t Component::RunningRoutines() const {
    return static_cast<size_t>(std::count_if(m_routines.begin(), m_routines.end(),
                                             [](auto& r) { return !r->stopped && !r->done(); }));
}

void Component::StepRoutines() {
    // The size is read anew each time, so routines started during the pass are reached too. The
    // pass ends as soon as a routine makes the component stop being live.
    for (size_t i = 0; i < m_routines.size() && m_live; ++i) {
        RoutineRoot* root = m_routines[i].get();
        if (root->stopped)
            continue;
        if (!root->Step())
            root->stopped = true;
    }
    ReleaseStoppedRoutines();
}

void Component::ReleaseStoppedRoutines() {
    std::erase_if(m_routines,
                  [](const std::unique_ptr<RoutineRoot>& r) { return r->stopped && !r->running; });
}

} // namespace morvik::engine
