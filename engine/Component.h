#pragma once
// Component: the base of every behaviour, attached to one GameObject, which owns it.
//
// Lifecycle, in this order:
//   Awake      when the component is added to an active object, or when its object first becomes
//              active in the hierarchy;
//   OnEnable   each time it becomes live (object active in the hierarchy and component enabled);
//   Start      once, at the start step of the first frame after it became live, before its first Update;
//   Update, LateUpdate   every frame while live;
//   OnDisable  each time it stops being live; its routines are stopped then;
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed.
// Within a frame: input, Start, Update, routines, LateUpdate, animation, deferred destruction.
// A disabled or destroyed component gets no callbacks. Main thread only.

#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvik::engine {

class GameObject;
class Engine;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *m_gameObject; }
    uint64_t id() const { return m_id; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Live: enabled, not destroyed, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return m_live; }
    bool destroyed() const { return m_destroyRequested; }

    template <typename T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first suspension.
    // A component that is not live cannot start routines (the routine is dropped, as engines do).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    size_t RunningRoutines() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Application events, delivered by the engine to live components.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    void RefreshLive();
    void StepRoutines();
    void ReleaseStoppedRoutines();

    GameObject* m_gameObject = nullptr;
    uint64_t m_id = 0;
    bool m_enabled = true;
    bool m_live = false;
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyRequested = false;
    bool m_destroyed = false;
    std::vector<std::unique_ptr<RoutineRoot>> m_routines;
};

} // namespace morvik::engine

#include "engine/GameObject.h"

namespace morvik::engine {
template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
} // namespace morvik::engine
