#pragma once
// SpriteRequest: one caller's wait for an image of the image cache, and its cancel token. A routine
// awaits it (`auto sprite = co_await ImageUtils::GetSprite(file, folder);`, resumed on the main thread at
// its place in the frame); a component that takes the callback form keeps it as a member. Destroying it
// (with the routine frame or the component that holds it) or calling Cancel means no completion reaches
// the caller any more. The sprite is shared: a widget may show it for as long as the holder keeps it.
// Main thread only.

#include "engine/Routine.h"
#include "engine/Sprite.h"

#include <functional>
#include <memory>

namespace morvik::startup {

using SharedSprite = std::shared_ptr<const engine::Sprite>;

class [[nodiscard]] SpriteRequest {
public:
    // What the cache completes; shared with the cache only weakly, so the holder decides its life.
    struct State {
        bool done = false;
        SharedSprite sprite;
        std::function<void(SharedSprite)> onDone;

        // Runs the callback at most once.
        void Complete(SharedSprite result);
    };

    SpriteRequest() = default;
    explicit SpriteRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    SpriteRequest(SpriteRequest&&) noexcept = default;
    SpriteRequest& operator=(SpriteRequest&&) noexcept = default;
    SpriteRequest(const SpriteRequest&) = delete;
    SpriteRequest& operator=(const SpriteRequest&) = delete;

    // True once completed; a cancelled or empty request counts as done, with no sprite.
    bool isDone() const { return !m_state || m_state->done; }
    // nullptr until done, and when the image could not be had.
    const SharedSprite& sprite() const;
    void Cancel() { m_state.reset(); }

    auto operator co_await() & { return Awaiter{m_state}; }
    auto operator co_await() && { return Awaiter{m_state}; }

private:
    struct Awaiter : engine::detail::WaitAwaiter<Awaiter> {
        explicit Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        engine::RoutineWait MakeWait() const {
            return engine::RoutineWait{engine::RoutineWait::Kind::Predicate, 0,
                                       [s = state] { return s->done; }};
        }
        SharedSprite await_resume() const { return state ? state->sprite : nullptr; }
    };

    std::shared_ptr<State> m_state;
};

} // namespace morvik::startup
