#pragma once
// Engine: owns the loaded scenes and runs the frame loop. Hosts (the desktop window, the test harness)
// create one, register scenes and call Frame() once per frame. One engine at a time; main thread only.
//
// Frame(): time, main-thread queue, input systems, Start, Update, routines, LateUpdate, animation
// systems, deferred destruction, then a pending scene load. The host renders afterwards.
//
// Deferred destruction runs in a fixed order: the destroys asked for in the frame, in the order they were
// asked; each object's subtree children first (siblings in order), an object's components in the order
// they were added. An object already torn down with an ancestor is skipped.
//
// The tree defends itself: while the engine walks a tree and calls into components (activation,
// teardown), SetParent is queued and applied, in the order asked, once the outermost walk ends.

#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace morvik::engine {

class Component;
class GameObject;
class Scene;

enum class FramePhase { Input, Animation, Count };

class Engine {
public:
    // The clock must outlive the engine; nullptr means the real steady clock.
    explicit Engine(const Clock* clock = nullptr);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    void Frame();

    // Systems run once a frame at their phase (input dispatch, animators, tweens).
    using SystemId = uint64_t;
    SystemId AddSystem(FramePhase phase, std::function<void()> system);
    void RemoveSystem(SystemId id);

    void SetPaused(bool paused);
    // OnApplicationQuit to every live component, then everything is destroyed.
    void Quit();

    Scene& activeScene() { return *m_activeScene; }
    Scene& survivingScene() { return *m_survivingScene; }

    // Handles: ids resolve to live objects, or null once destroyed.
    GameObject* ResolveObject(uint64_t id) const;
    Component* ResolveComponent(uint64_t id) const;

    size_t componentCount() const { return m_components.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class AsyncOperation;

    // Held while the engine walks a tree and calls into components.
    class TreeWalk {
    public:
        explicit TreeWalk(Engine& engine) : m_engine(engine) { ++m_engine.m_treeWalks; }
        TreeWalk(const TreeWalk&) = delete;
        TreeWalk& operator=(const TreeWalk&) = delete;
        ~TreeWalk();

    private:
        Engine& m_engine;
    };

    uint64_t NextId() { return ++m_lastId; }
    void Register(GameObject& object);
    void Register(Component& component);
    void Unregister(GameObject& object);
    void Unregister(Component& component);
    void RequestDestroy(const GameObject& object);
    void RequestDestroy(const Component& component);

    bool InTreeWalk() const { return m_treeWalks > 0; }
    // Queues a SetParent asked for during a walk; nullptr: a root of its scene.
    void DeferParent(const GameObject& object, const GameObject* newParent);
    void ApplyDeferredParents();

    uint64_t StartAsyncLoad(int index);
    AsyncLoadState* FindAsyncLoad(uint64_t id);

    // OnDisable and OnDestroy of a subtree (children first) or of one component; memory is freed later.
    void Teardown(GameObject& object);
    void Teardown(Component& component);
    // Drops torn-down components from the frame list; call before freeing them.
    void CompactComponents();

    void RunSystems(FramePhase phase);
    void RunStarts();
    void RunDestruction();
    void RunSceneLoad();
    void AdvanceAsyncLoad();
    void ActivateScene(int index);

    struct SceneEntry {
        std::string name;
        SceneManager::Builder builder;
    };

    SteadyClock m_steadyClock;
    const Clock* m_clock;
    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_survivingScene;
    std::map<int, SceneEntry> m_scenes;
    int m_pendingScene = -1;
    // Every asynchronous load of this engine, oldest first; only the last one advances. A few a session.
    std::vector<AsyncLoadState> m_asyncLoads;

    std::vector<Component*> m_components;
    std::unordered_map<uint64_t, GameObject*> m_objects;
    std::unordered_map<uint64_t, Component*> m_componentsById;

    struct DestroyRequest {
        uint64_t id;
        bool object;
    };
    // By id, in the order asked; an id that no longer resolves is skipped.
    std::vector<DestroyRequest> m_destroyQueue;

    struct ParentMove {
        uint64_t object;
        uint64_t newParent; // 0: a root of its scene
    };
    std::vector<ParentMove> m_parentMoves;
    int m_treeWalks = 0;
    bool m_applyingParentMoves = false;
    bool m_quitRequested = false;
    uint64_t m_lastId = 0;

    struct System {
        SystemId id;
        FramePhase phase;
        std::function<void()> run;
        bool removed = false;
    };
    // Held by pointer so a system that adds or removes systems while it runs is not moved or freed
    // under its own feet; removed ones are erased once no system is running.
    std::vector<std::unique_ptr<System>> m_systems;
    int m_systemsRunning = 0;
};

} // namespace morvik::engine
