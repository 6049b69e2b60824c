/*
 * Runs a chain of nested coroutines through its innermost frame, the leaf. Awaiting a routine
 * moves the root's leaf down to the child, and the child's end moves it back to the parent, both
 * by direct transfer within the same step. A wait awaiter calls Suspend to record what the leaf
 * waits for, and Step resumes the leaf once that holds.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <string>

namespace morvik::engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a frame destroys the nested routine it is awaiting, which is one of its locals.
    if (m_handle)
        m_handle.destroy();
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // With no continuation this is the outermost routine, and the no-op handle returns control to
    // Resume.
    if (promise.continuation) {
        if (promise.root)
            promise.root->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    promise.continuation = parent;
    // The child takes over the parent's root so that a wait inside it, however deep, is recorded
    // on the same RoutineRoot.
    promise.root = parent.promise().root;
    if (promise.root) {
        promise.root->leaf = child;
        promise.root->wait = {};
    }
    return child;
}

// The child's exception surfaces at the parent's co_await, where it can be caught; if it is not,
// it is stored in the parent's promise and climbs one level further.
void Routine::NestedAwaiter::await_resume() {
    if (child && child.promise().exception)
        std::rethrow_exception(child.promise().exception);
}

RoutineRoot::RoutineRoot(Routine&& r, uint64_t routineId) : routine(std::move(r)), id(routineId) {
    leaf = routine.m_handle;
    if (leaf)
        leaf.promise().root = this;
}

void RoutineRoot::Suspend(Routine::Handle h, RoutineWait w) {
    leaf = h;
    wait = std::move(w);
    suspendedFrame = Time::frameCount();
    if (wait.kind == RoutineWait::Kind::None)
        wait.kind = RoutineWait::Kind::NextFrame;
}

bool RoutineRoot::Ready() const {
    // One step a frame at most: a routine that suspended in this frame waits for the next.
    if (Time::frameCount() <= suspendedFrame)
        return false;
    // Suspended in frame 10, a routine gets here in frame 11 at the earliest, even for
    // WaitSeconds{0}.
    switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::GameTime:
        return Time::time() >= wait.until;
    case RoutineWait::Kind::RealTime:
        return Time::realtimeSinceStartup() >= wait.until;
    case RoutineWait::Kind::Predicate:
        return !wait.predicate || wait.predicate();
    }
    return true;
}

void RoutineRoot::Resume() {
    running = true;
    // Cleared before resuming, because the routine records its next wait through Suspend during
    // the call; clearing afterwards would lose it.
    wait = {};
    leaf.resume();
    running = false;
    auto top = routine.m_handle;
    if (!top.done() || !top.promise().exception)
        return;
    try {
        std::rethrow_exception(std::exchange(top.promise().exception, nullptr));
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

void RoutineRoot::Begin() {
    if (leaf)
        Resume();
}

bool RoutineRoot::Step() {
    if (stopped || routine.done())
        return false;
    if (!Ready())
        return true;
    Resume();
    return !routine.done();
}

} // namespace morvik::engine

namespace morvik::engine {

RoutineWait WaitSeconds::MakeWait() const {
    // The deadline is set when the co_await suspends, not when the object is built: at time 5,
    // WaitSeconds{2} holds from 7.
    return RoutineWait{RoutineWait::Kind::GameTime, Time::time() + seconds, {}};
}

RoutineWait WaitRealSeconds::MakeWait() const {
    return RoutineWait{RoutineWait::Kind::RealTime, Time::realtimeSinceStartup() + seconds, {}};
}

} // namespace morvik::engine
