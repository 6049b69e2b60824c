// Sections: the property table, Lease, List, Stepping.

#include "engine/TweenRunner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace morvik::engine {

namespace {

using Values = TweenRunner::Values;

// How each property is read from and written to a target. A false return: the object has no such property.
struct PropertyRow {
    // Must equal the row's index in kProperties, since Advance finds the row by casting the
    // property to an index.
    TweenProperty property;
    std::string_view name;
    // Fills all four slots. Unused ones are 0 at both ends, so interpolating them is harmless.
    bool (*read)(const TweenTarget& target, Values& out);
    bool (*write)(const TweenTarget& target, const Values& in);
};

constexpr std::array<PropertyRow, static_cast<size_t>(TweenProperty::Count)> kProperties = {{
    {TweenProperty::Position, "position",
     [](const TweenTarget& t, Values& v) {
         if (!t.getPosition)
             return false;
         Vector3 p = t.getPosition();
         v = {p.x, p.y, p.z, 0};
         return true;
     },
     [](const TweenTarget& t, const Values& v) {
         if (!t.setPosition)
             return false;
         t.setPosition({v[0], v[1], v[2]});
         return true;
     }},
    {TweenProperty::Position2D, "position",
     [](const TweenTarget& t, Values& v) {
         // The write needs the getter as well, so both are required before the tween may start.
         if (!t.getPosition || !t.setPosition)
             return false;
         Vector3 p = t.getPosition();
         v = {p.x, p.y, 0, 0};
         return true;
     },
     [](const TweenTarget& t, const Values& v) {
         if (!t.getPosition || !t.setPosition)
             return false;
         // z is read afresh on each write, so a change made to it by other code during the tween
         // is kept.
         t.setPosition({v[0], v[1], t.getPosition().z});
         return true;
     }},
    {TweenProperty::Scale, "scale",
     [](const TweenTarget& t, Values& v) {
         if (!t.getScale)
             return false;
         Vector3 s = t.getScale();
         v = {s.x, s.y, s.z, 0};
         return true;
     },
     [](const TweenTarget& t, const Values& v) {
         if (!t.setScale)
             return false;
         t.setScale({v[0], v[1], v[2]});
         return true;
     }},
    {TweenProperty::RotationZ, "rotation",
     [](const TweenTarget& t, Values& v) {
         if (!t.getRotationZ)
             return false;
         v = {t.getRotationZ(), 0, 0, 0};
         return true;
     },
     [](const TweenTarget& t, const Values& v) {
         if (!t.setRotationZ)
             return false;
         t.setRotationZ(v[0]);
         return true;
     }},
    {TweenProperty::Alpha, "alpha",
     [](const TweenTarget& t, Values& v) {
         if (!t.getAlpha)
             return false;
         v = {t.getAlpha(), 0, 0, 0};
         return true;
     },
     [](const TweenTarget& t, const Values& v) {
         if (!t.setAlpha)
             return false;
         t.setAlpha(v[0]);
         return true;
     }},
    {TweenProperty::Color, "colour",
     [](const TweenTarget& t, Values& v) {
         if (!t.getColor)
             return false;
         Color c = t.getColor();
         v = {c.r, c.g, c.b, c.a};
         return true;
     },
     [](const TweenTarget& t, const Values& v) {
         if (!t.setColor)
             return false;
         t.setColor({v[0], v[1], v[2], v[3]});
         return true;
     }},
    // Value tweens report through their onUpdate callback instead.
    {TweenProperty::Value, "value", [](const TweenTarget&, Values&) { return true; },
     [](const TweenTarget&, const Values&) { return true; }},
}};

constexpr bool PropertyRowsInOrder() {
    for (size_t i = 0; i < kProperties.size(); ++i)
        if (static_cast<size_t>(kProperties[i].property) != i)
            return false;
    return true;
}
static_assert(PropertyRowsInOrder(), "kProperties rows must follow the order of TweenProperty");

} // namespace

// ---- Lease --------------------------------------------------------------------------------------------

TweenRunner::SystemLease::SystemLease(TweenRunner& runner)
    : m_runner(&runner), m_generation(runner.m_generation) {
    // The count tracks how many copies of the registered callable exist. Copies are counted too,
    // because storing a callable in a std::function may copy it and destroy the original.
    ++runner.m_leases;
}

TweenRunner::SystemLease::SystemLease(const SystemLease& other)
    : m_runner(other.m_runner), m_generation(other.m_generation) {
    // A lease from before a Clear belongs to an earlier generation and must not add to the new
    // count.
    if (m_generation == m_runner->m_generation)
        ++m_runner->m_leases;
}

TweenRunner::SystemLease::~SystemLease() {
    // The generation test comes first and short-circuits, so a stale lease never lowers the
    // current count. When the last current lease goes, nothing is left to step the tweens, and the
    // list is emptied.
    if (m_generation == m_runner->m_generation && --m_runner->m_leases == 0)
        m_runner->Clear();
}

// ---- List ---------------------------------------------------------------------------------------------

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

TweenHandle TweenRunner::Add(Entry entry) {
    if (!Engine::Exists()) {
        Log::Warning("Tween: no engine to run on");
        return TweenHandle{};
    }
    // Registration is lazy and happens once until Clear resets the flag. The callable owns a
    // lease, so destroying its last copy clears the runner, and a later Add registers again.
    if (!m_registered) {
        m_registered = true;
        Engine::Current().AddSystem(FramePhase::Animation,
                                    [lease = SystemLease(*this)] { lease.runner().Step(); });
    }
    entry.id = ++m_lastId;
    entry.createdFrame = Time::frameCount();
    m_tweens.push_back(std::make_unique<Entry>(std::move(entry)));
    return TweenHandle{m_tweens.back()->id};
}

TweenRunner::Entry* TweenRunner::Find(TweenId id) {
    for (auto& e : m_tweens)
        if (e->id == id && !e->dead)
            return e.get();
    return nullptr;
}

bool TweenRunner::Kill(TweenId id) {
    Entry* e = Find(id);
    if (!e)
        return false;
    // Only marked, not erased: Kill may be called from a callback while Step is walking the list
    // and holding a reference to an entry. Step removes the marked entries when its loop is done.
    e->dead = true;
    return true;
}

size_t TweenRunner::KillTarget(uint64_t objectId) {
    size_t killed = 0;
    for (auto& e : m_tweens) {
        // Tweens without a target are skipped by hasTarget before their handle is looked at.
        if (!e->dead && e->hasTarget && e->target.id() == objectId) {
            e->dead = true;
            ++killed;
        }
    }
    return killed;
}

void TweenRunner::KillAll() {
    for (auto& e : m_tweens)
        e->dead = true;
}

size_t TweenRunner::CountFor(uint64_t objectId) const {
    return std::count_if(m_tweens.begin(), m_tweens.end(),
                         [&](auto& e) { return !e->dead && e->hasTarget && e->target.id() == objectId; });
}

size_t TweenRunner::ActiveCount() const {
    return std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& e) { return !e->dead; });
}

void TweenRunner::Clear() {
    m_tweens.clear();
    m_registered = false;
    m_leases = 0;
    // Makes the leases still around stale, so their destructors leave the new count alone.
    // m_lastId is not reset, which keeps old handles from matching tweens added later.
    ++m_generation;
}

// ---- Stepping -----------------------------------------------------------------------------------------

void TweenRunner::Step() {
    uint64_t frame = Time::frameCount();
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    // Callbacks may add tweens (appended, and skipped as made this frame) or kill any; entries are owned
    // through unique_ptr, so growing the list does not move the one being stepped.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Entry& e = *m_tweens[i];
        // The dead test is needed within the pass as well, since the callback of an earlier entry
        // may have killed this one.
        if (!e.dead && e.createdFrame != frame)
            Advance(e, e.ignoreTimeScale ? unscaled : scaled);
    }
    // Erasing waits until the loop is over, as it shifts indices and frees entries.
    std::erase_if(m_tweens, [](auto& e) { return e->dead; });
}

void TweenRunner::Advance(Entry& e, float deltaTime) {
    GameObject* object = nullptr;
    if (e.hasTarget) {
        // Checked before the delay, so a tween whose object is going away ends without writing a
        // value or calling back.
        object = e.target.Get();
        if (!object || object->destroyRequested()) {
            e.dead = true;
            return;
        }
    }
    if (e.delay > 0) {
        e.delay -= deltaTime;
        if (e.delay > 0)
            return;
        // The time left over after the delay goes into the tween: a delay of 0.1 with a step of
        // 0.25 leaves -0.15, so the tween advances by 0.15 in this same step.
        deltaTime = -e.delay;
        e.delay = 0;
    }

    const PropertyRow& row = kProperties[static_cast<size_t>(e.property)];
    TweenTarget target;
    // Resolved anew on each step, so the write below notices when a component has gone. Value
    // tweens need no accessors.
    if (object && e.property != TweenProperty::Value)
        target = AnimatedProperties::Resolve(*object);
    if (!e.started) {
        // Reading here, after the delay, makes the tween start from where the object is now. A
        // non-Value entry must have a target, because the warning uses the object's path.
        if (!e.fromKnown && !row.read(target, e.from)) {
            Log::Warning("Tween: '" + object->Path() + "' has no " + std::string(row.name) + " to tween");
            e.dead = true;
            return;
        }
        e.started = true;
    }

    e.elapsed += deltaTime;
    float progress = 1;
    bool finished = false;
    if (e.duration <= 0) {
        // With no duration, all loops are played in one step at progress 1. An endless tween never
        // finishes here and writes its value again on each step.
        finished = e.loops >= 0;
        if (finished)
            e.cycle = e.loops - 1;
    } else {
        // A long step may cross several loop ends at once. With duration 0.5 and 3 loops, elapsed
        // 0.6 in cycle 0 gives one wrap: cycle 1, elapsed 0.1, progress 0.2.
        auto wraps = static_cast<int64_t>(std::floor(e.elapsed / e.duration));
        if (e.loops >= 0 && e.cycle + wraps >= e.loops) {
            finished = true;
            // The last cycle's index, not the count, so that the ping-pong test below sees the
            // right direction for the final value.
            e.cycle = e.loops - 1;
        } else {
            e.cycle += wraps;
            e.elapsed -= static_cast<float>(wraps) * e.duration;
            progress = std::clamp(e.elapsed / e.duration, 0.0f, 1.0f);
        }
    }
    // Odd cycles run backwards, turning 0.2 into 0.8. A ping-pong of 2 loops finishes in cycle 1,
    // so its final progress is 0.
    if (e.loopType == LoopType::PingPong && e.cycle % 2 == 1)
        progress = 1 - progress;

    float eased = Easing::Evaluate(e.ease, progress);
    Values now{};
    // Each slot is interpolated on its own: from 10 to 20 at eased 0.25 gives 12.5. The eased
    // value is not clamped here.
    for (size_t k = 0; k < now.size(); ++k)
        now[k] = e.from[k] + (e.to[k] - e.from[k]) * eased;
    if (e.property == TweenProperty::Value) {
        if (e.onUpdate)
            e.onUpdate(now[0]);
    } else if (!row.write(target, now)) {
        // The component behind the property went away while the object stayed.
        e.dead = true;
        return;
    }

    // The dead test is repeated because onUpdate may have killed this very tween, and a killed
    // tween must not report completion.
    if (finished && !e.dead) {
        // Marked before the callback runs, so inside it the handle already reads as inactive and
        // Kill returns false.
        e.dead = true;
        if (e.onComplete) {
            // Moved to a local, so the callable stays alive for the whole call independently of
            // the entry's field.
            auto callback = std::move(e.onComplete);
            callback();
        }
    }
}

} // namespace morvik::engine
