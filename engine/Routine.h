#pragma once
// Resumable routines on C++20 coroutines, stepped by the frame loop on the main thread.
//
// A routine is started by a component (Component::StartRoutine), which owns it: disabling or
// destroying the component stops it. It runs at once up to its first co_await, then once a frame at
// most, when what it waits for holds:
//   co_await WaitSeconds{s};      scaled game time
//   co_await WaitRealSeconds{s};  real time
//   co_await NextFrame{};
//   co_await WaitUntil{pred};     pred checked once a frame
//   co_await OtherRoutine();      runs the nested routine to its end, rethrowing what escapes it
// An exception escaping the outermost routine is logged and ends that routine only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace morvik::engine {

class Component;
struct RoutineRoot;

// What the innermost suspended routine of a root is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Predicate };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRoot* root = nullptr;
        std::coroutine_handle<promise_type> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    // Awaiting a routine from another routine runs it to its end.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{m_handle}; }

private:
    friend struct RoutineRoot;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// The scheduler's record of one started routine. Owned by the component that started it.
struct RoutineRoot {
    explicit RoutineRoot(Routine&& routine, uint64_t id);
    RoutineRoot(const RoutineRoot&) = delete;
    RoutineRoot& operator=(const RoutineRoot&) = delete;

    // Resumes the innermost routine if its wait holds. Returns false once the routine has ended.
    bool Step();
    // Runs the routine up to its first suspension.
    void Begin();
    bool Ready() const;
    bool done() const { return routine.done(); }

    Routine routine;
    uint64_t id;
    Routine::Handle leaf;
    RoutineWait wait;
    uint64_t suspendedFrame = 0;
    bool stopped = false;
    bool running = false;

    void Suspend(Routine::Handle h, RoutineWait w);

private:
    void Resume();
};

// Identifies a started routine for StopRoutine. Zero means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
template <typename Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().root->Suspend(h, static_cast<Derived*>(this)->MakeWait());
    }
    void await_resume() const noexcept {}
};
} // namespace detail

struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    RoutineWait MakeWait() const;
};

struct WaitRealSeconds : detail::WaitAwaiter<WaitRealSeconds> {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    RoutineWait MakeWait() const;
};

struct NextFrame : detail::WaitAwaiter<NextFrame> {
    RoutineWait MakeWait() const { return RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}; }
};

struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> pred) : predicate(std::move(pred)) {}
    std::function<bool()> predicate;
    RoutineWait MakeWait() { return RoutineWait{RoutineWait::Kind::Predicate, 0, std::move(predicate)}; }
};

} // namespace morvik::engine
