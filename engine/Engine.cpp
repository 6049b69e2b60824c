#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

namespace morvik::engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const Clock* clock) : m_clock(clock ? clock : &m_steadyClock) {
    assert(!g_current && "Engine: only one engine at a time");
    g_current = this;
    MainThread::Adopt();
    Time::Reset(*m_clock);
    m_activeScene = std::make_unique<Scene>(-1, "Untitled");
    m_survivingScene = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
}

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

void Engine::RequestDestroy() {
    m_destroyPending = true;
}

Engine::SystemId Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    SystemId id = NextId();
    m_systems.push_back(std::make_unique<System>(System{id, phase, std::move(system)}));
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    for (auto& s : m_systems)
        if (s->id == id)
            s->removed = true;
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
    Time::BeginFrame();
    MainThread::Drain();
    RunSystems(FramePhase::Input);
    RunStarts();

    // Components added during this frame are appended and wait for their Start next frame.
    size_t count = m_components.size();
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c->m_live && c->m_started && !c->m_destroyRequested)
            c->Update();
    }
    count = m_components.size();
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        Component* c = m_components[i];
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
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c->m_live && !c->m_started && !c->m_destroyRequested) {
            c->m_started = true;
            c->Start();
        }
    }
}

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

void Engine::Teardown(GameObject& object) {
    object.m_destroyRequested = true;
    for (size_t i = 0; i < object.m_children.size(); ++i)
        Teardown(*object.m_children[i]);
    for (size_t i = 0; i < object.m_components.size(); ++i)
        Teardown(*object.m_components[i]);
}

void Engine::CompactComponents() {
    std::erase_if(m_components, [](Component* c) { return c->m_destroyed; });
}

void Engine::RunDestruction() {
    // OnDestroy may destroy more; repeat, bounded.
    for (int round = 0; round < 8 && m_destroyPending; ++round) {
        m_destroyPending = false;
        std::vector<uint64_t> objects;
        std::vector<uint64_t> components;
        for (auto& [id, o] : m_objects)
            if (o->m_destroyRequested)
                objects.push_back(id);
        for (auto& [id, c] : m_componentsById)
            if (c->m_destroyRequested && !c->m_destroyed)
                components.push_back(id);
        for (auto id : objects)
            if (auto* o = ResolveObject(id))
                Teardown(*o);
        for (auto id : components)
            if (auto* c = ResolveComponent(id))
                Teardown(*c);
        CompactComponents();
        // Free top-down: an object whose parent is also doomed goes with its parent.
        for (auto id : objects) {
            auto* o = ResolveObject(id);
            if (!o)
                continue;
            bool parentDoomed = o->m_parent && o->m_parent->m_destroyRequested;
            if (!parentDoomed)
                o->DetachFromOwner();
        }
        for (auto id : components) {
            auto* c = ResolveComponent(id);
            if (!c)
                continue;
            auto& list = c->m_gameObject->m_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
}

void Engine::SetPaused(bool paused) {
    for (size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_live)
            m_components[i]->OnApplicationPause(paused);
}

void Engine::Quit() {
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
    int index = std::exchange(m_pendingScene, -1);
    ActivateScene(index);
}

void Engine::AdvanceAsyncLoad() {
    auto* op = m_asyncLoad.get();
    if (!op || op->m_done)
        return;
    if (op->m_progress < 0.9f) {
        op->m_progress = std::min(0.9f, op->m_progress + 0.3f);
        return;
    }
    if (!op->allowSceneActivation)
        return;
    ActivateScene(op->m_sceneIndex);
    op->m_progress = 1.0f;
    op->m_done = true;
}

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
