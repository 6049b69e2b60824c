/*
 * Runs the frame loop and keeps what it works on: objects and components by id, the components in
 * order of registration, the systems of each phase, and queues for parent moves, destruction and
 * scene loads. Frame runs the callbacks phase by phase, then frees what was destroyed, and only
 * then switches scenes. Callbacks may change these lists while they are walked, so loops go by
 * index, systems are marked before they are erased, and queued requests hold ids that are resolved
 * when they are carried out.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/MainThreadCheck.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

namespace morvik::engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const Clock* clock) : m_clock(clock ? clock : &m_steadyClock) {
    assert(!g_current && "Engine: only one engine at a time");
    // Set before the scenes are made, so code run by the rest of the constructor can reach the
    // engine through Current.
    g_current = this;
    MainThread::Adopt();
    Time::Reset(*m_clock);
    m_activeScene = std::make_unique<Scene>(-1, "Untitled");
    m_survivingScene = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
}

// Both scenes are torn down before either is freed, so callbacks still find them. g_current is
// cleared after that, because component destructors unregister through it. The systems are members
// and go after this body, when Exists is already false.
Engine::~Engine() {
    m_activeScene->DestroyAll();
    m_survivingScene->DestroyAll();
    m_activeScene.reset();
    m_survivingScene.reset();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "Engine: no engine exists; create one first");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

void Engine::Register(GameObject& object) {
    object.m_id = NextId();
    m_objects[object.m_id] = &object;
}

void Engine::Register(Component& component) {
    component.m_id = NextId();
    m_componentsById[component.m_id] = &component;
    m_components.push_back(&component);
}

void Engine::Unregister(GameObject& object) {
    m_objects.erase(object.m_id);
}

void Engine::Unregister(Component& component) {
    m_componentsById.erase(component.m_id);
    // Normally compacted away already; a component freed without teardown must not dangle.
    if (!component.m_destroyed)
        std::erase(m_components, &component);
}

GameObject* Engine::ResolveObject(uint64_t id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
}

Component* Engine::ResolveComponent(uint64_t id) const {
    auto it = m_componentsById.find(id);
    return it == m_componentsById.end() ? nullptr : it->second;
}

// Queues the id, not the pointer, so a request whose object is freed in the meantime resolves to
// null and is skipped.
void Engine::RequestDestroy(const GameObject& object) {
    m_destroyQueue.push_back({object.m_id, true});
}

void Engine::RequestDestroy(const Component& component) {
    m_destroyQueue.push_back({component.m_id, false});
}

// Only the end of the outermost walk applies the moves; a nested walk just counts down, so the
// child lists the outer one is going through stay as they are.
Engine::TreeWalk::~TreeWalk() {
    if (--m_engine.m_treeWalks == 0)
        m_engine.ApplyDeferredParents();
}

// A new parent id of 0 means that the object is to have no parent.
void Engine::DeferParent(const GameObject& object, const GameObject* newParent) {
    m_parentMoves.push_back({object.m_id, newParent ? newParent->m_id : 0});
}

void Engine::ApplyDeferredParents() {
    // A move runs callbacks that may ask for more moves; those join the end of this queue.
    if (m_applyingParentMoves)
        return;
    m_applyingParentMoves = true;
    for (size_t i = 0; i < m_parentMoves.size(); ++i) {
        // A copy, because MoveUnder may queue further moves and so reallocate the vector.
        ParentMove move = m_parentMoves[i];
        GameObject* object = ResolveObject(move.object);
        GameObject* parent = move.newParent ? ResolveObject(move.newParent) : nullptr;
        // Tells a parent that has been freed from the 0 that asks for none; otherwise the object
        // would silently lose its parent.
        bool parentGone = move.newParent != 0 && !parent;
        // A doomed object keeps its place, and nothing moves under a doomed parent, whose teardown has run.
        if (!object || parentGone || object->m_destroyRequested || (parent && parent->m_destroyRequested)) {
            Log::Warning(
                "GameObject: a SetParent asked during a tree walk was dropped: the object or its new "
                "parent is destroyed");
            continue;
        }
        object->MoveUnder(parent);
    }
    m_parentMoves.clear();
    m_applyingParentMoves = false;
}

Engine::SystemId Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    AssertMainThread("Engine::AddSystem");
    SystemId id = NextId();
    // Held by pointer, so a system that adds others while it runs keeps its address when the
    // vector grows.
    m_systems.push_back(std::make_unique<System>(System{id, phase, std::move(system)}));
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    AssertMainThread("Engine::RemoveSystem");
    for (auto& s : m_systems)
        if (s->id == id)
            s->removed = true;
    // While a phase runs, the system is only marked, since it may be removing itself from inside
    // its own call. The outermost RunSystems erases it.
    if (m_systemsRunning == 0)
        std::erase_if(m_systems, [](const std::unique_ptr<System>& s) { return s->removed; });
}

void Engine::RunSystems(FramePhase phase) {
    ++m_systemsRunning;
    for (size_t i = 0; i < m_systems.size(); ++i) {
        System* s = m_systems[i].get();
        if (s->phase == phase && !s->removed && s->run)
            s->run();
    }
    if (--m_systemsRunning == 0)
        std::erase_if(m_systems, [](const std::unique_ptr<System>& s) { return s->removed; });
}

void Engine::Frame() {
    AssertMainThread("Engine::Frame");
    Time::BeginFrame();
    MainThread::Drain();
    RunSystems(FramePhase::Input);
    RunStarts();

    // Components added during this frame are appended and wait for their Start next frame.
    size_t count = m_components.size();
    // The second bound covers a list that gets shorter inside a callback.
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        Component* c = m_components[i];
        // A component that became live after RunStarts has no Start behind it yet, so it is passed
        // over until next frame.
        if (c->m_live && c->m_started && !c->m_destroyRequested)
            c->Update();
    }
    count = m_components.size();
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        Component* c = m_components[i];
        // m_started is not asked for here, so a routine begun in OnEnable is stepped even before
        // the component's Start.
        if (c->m_live && !c->m_routines.empty() && !c->m_destroyRequested)
            c->StepRoutines();
    }
    count = m_components.size();
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c->m_live && c->m_started && !c->m_destroyRequested)
            c->LateUpdate();
    }
    RunSystems(FramePhase::Animation);
    RunDestruction();
    RunSceneLoad();
    if (m_quitRequested) {
        m_quitRequested = false;
        m_activeScene->DestroyAll();
        m_survivingScene->DestroyAll();
    }
}

void Engine::RunStarts() {
    // The size is read anew each time, so a component added by another's Start still gets its own
    // Start in this pass.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c->m_live && !c->m_started && !c->m_destroyRequested) {
            c->m_started = true;
            c->Start();
        }
    }
}

// Runs the closing callbacks at most once per component. m_live is cleared before OnDisable, so no
// routine can be started from there on, and m_destroyed is set before OnDestroy, so RefreshLive
// does nothing any more. A component that is not live gets OnDestroy alone.
void Engine::Teardown(Component& c) {
    if (c.m_destroyed)
        return;
    if (c.m_live) {
        c.m_live = false;
        c.StopAllRoutines();
        c.OnDisable();
    }
    c.m_destroyed = true;
    c.m_destroyRequested = true;
    c.StopAllRoutines();
    c.OnDestroy();
}

// Depth first: the children's components are torn down before the object's own. This only runs
// callbacks; the memory is freed later, in RunDestruction.
void Engine::Teardown(GameObject& object) {
    object.m_destroyRequested = true;
    for (size_t i = 0; i < object.m_children.size(); ++i)
        Teardown(*object.m_children[i]);
    for (size_t i = 0; i < object.m_components.size(); ++i)
        Teardown(*object.m_components[i]);
}

// Has to run before torn-down components are freed, because Unregister leaves this list alone for
// them and their pointers would dangle.
void Engine::CompactComponents() {
    std::erase_if(m_components, [](Component* c) { return c->m_destroyed; });
}

void Engine::RunDestruction() {
    // OnDestroy may destroy more; repeat, bounded.
    for (int round = 0; round < 8 && !m_destroyQueue.empty(); ++round) {
        // Takes the queue over, so requests made by OnDestroy collect in an empty one for the next
        // round.
        auto requests = std::exchange(m_destroyQueue, {});
        {
            // Holds back parent changes during the teardown. They are applied when this block
            // closes, while the doomed objects still exist.
            TreeWalk walk(*this);
            for (const auto& r : requests) {
                if (r.object) {
                    if (auto* o = ResolveObject(r.id))
                        Teardown(*o);
                } else if (auto* c = ResolveComponent(r.id)) {
                    Teardown(*c);
                }
            }
        }
        CompactComponents();
        // Free top-down: an object whose parent is also doomed goes with its parent.
        for (const auto& r : requests) {
            if (r.object) {
                // Looked up again, since an earlier entry may have freed it: with a parent and its
                // child both queued, detaching the parent takes the child along.
                auto* o = ResolveObject(r.id);
                if (o && !(o->m_parent && o->m_parent->m_destroyRequested))
                    o->DetachFromOwner();
            } else if (auto* c = ResolveComponent(r.id)) {
                auto& list = c->m_gameObject->m_components;
                std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        }
    }
}

void Engine::SetPaused(bool paused) {
    AssertMainThread("Engine::SetPaused");
    for (size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_live)
            m_components[i]->OnApplicationPause(paused);
}

void Engine::Quit() {
    AssertMainThread("Engine::Quit");
    for (size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_live)
            m_components[i]->OnApplicationQuit();
    // Freed at the end of the frame: Quit may be called from inside a routine.
    m_quitRequested = true;
}

void Engine::RunSceneLoad() {
    AdvanceAsyncLoad();
    if (m_pendingScene < 0)
        return;
    // Cleared before activation, so a load requested by the new scene's builder is kept for the
    // next frame.
    int index = std::exchange(m_pendingScene, -1);
    ActivateScene(index);
}

uint64_t Engine::StartAsyncLoad(int index) {
    AsyncLoadState load;
    load.id = NextId();
    load.sceneIndex = index;
    m_asyncLoads.push_back(load);
    return load.id;
}

// The pointer holds only until another load is started, which may move the records.
AsyncLoadState* Engine::FindAsyncLoad(uint64_t id) {
    for (auto& load : m_asyncLoads)
        if (load.id == id)
            return &load;
    return nullptr;
}

void Engine::AdvanceAsyncLoad() {
    if (m_asyncLoads.empty() || m_asyncLoads.back().done)
        return;
    auto& op = m_asyncLoads.back();
    // One step a frame: from 0.3 to 0.6, then 0.9, where progress waits until activation is
    // allowed. As each step returns, the scene is activated in a later frame than the one that
    // reaches 0.9.
    if (op.progress < 0.9f) {
        op.progress = std::min(0.9f, op.progress + 0.3f);
        return;
    }
    if (!op.allowActivation)
        return;
    // The new scene's builder may start another load, which moves the records: hold the id only.
    uint64_t id = op.id;
    ActivateScene(op.sceneIndex);
    if (auto* done = FindAsyncLoad(id)) {
        done->progress = 1.0f;
        done->done = true;
    }
}

// An unknown index leaves the current scene running. Otherwise the old scene is torn down first,
// and the builder runs once the new one is active. The surviving scene is not touched.
void Engine::ActivateScene(int index) {
    auto it = m_scenes.find(index);
    if (it == m_scenes.end()) {
        Log::Error("SceneManager: no scene registered at index " + std::to_string(index));
        return;
    }
    m_activeScene->DestroyAll();
    m_activeScene = std::make_unique<Scene>(index, it->second.name);
    if (it->second.builder)
        it->second.builder(*m_activeScene);
}

} // namespace morvik::engine
