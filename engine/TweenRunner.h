#pragma once
// TweenRunner: the list of running tweens behind the Tween and TweenHandle API, stepped once a frame at
// FramePhase::Animation. Game code uses Tween; this header is for the engine.
//
// Ownership: a tween belongs to its target object. It holds a Handle<GameObject> and is dropped, without
// callbacks, as soon as the target no longer resolves or is being destroyed. The list itself lives as long
// as the engine's system that steps it: when the engine lets go of the system, the list is cleared, so a
// tween can never outlive its engine and act on the next one's objects. Main thread only.

#include "engine/AnimatedProperties.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TweenHandle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace morvik::engine {

// What a tween writes. Position2D writes x and y and leaves z as it is.
enum class TweenProperty { Position, Position2D, Scale, RotationZ, Alpha, Color, Value, Count };

class TweenRunner {
public:
    using Values = std::array<float, 4>;

    struct Entry {
        TweenId id = 0;
        TweenProperty property = TweenProperty::Value;
        // Absent for a Value tween that belongs to no object.
        Handle<GameObject> target;
        bool hasTarget = false;
        Values from{};
        Values to{};
        // Value tweens are given their start; the others read it when they start.
        bool fromKnown = false;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        int loops = 1;
        int64_t cycle = 0;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::Linear;
        bool ignoreTimeScale = false;
        bool started = false;
        bool dead = false;
        // A tween does not advance in the frame it was made in: it starts from where it is next frame.
        uint64_t createdFrame = 0;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };

    static TweenRunner& Instance();

    // Starts stepping on the current engine if not already.
    TweenHandle Add(Entry entry);
    // A live tween, or null.
    Entry* Find(TweenId id);
    bool Kill(TweenId id);
    size_t KillTarget(uint64_t objectId);
    void KillAll();
    size_t CountFor(uint64_t objectId) const;
    size_t ActiveCount() const;

private:
    // Lives inside the system function the engine holds (copies included); the last one to go clears the
    // runner. A generation keeps copies from an earlier engine from counting.
    class SystemLease {
    public:
        explicit SystemLease(TweenRunner& runner);
        SystemLease(const SystemLease& other);
        SystemLease& operator=(const SystemLease&) = delete;
        ~SystemLease();
        TweenRunner& runner() const { return *m_runner; }

    private:
        TweenRunner* m_runner;
        uint64_t m_generation;
    };

    void Step();
    void Advance(Entry& entry, float deltaTime);
    void Clear();

    std::vector<std::unique_ptr<Entry>> m_tweens;
    bool m_registered = false;
    uint64_t m_generation = 0;
    int m_leases = 0;
    // Never reset, so a handle from an earlier engine cannot reach a new tween.
    TweenId m_lastId = 0;
};

} // namespace morvik::engine
