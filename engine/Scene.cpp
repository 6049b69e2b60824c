/*
 * Owns a scene's root objects, looks objects up by path, and empties the scene in rounds that tear
 * down every root before freeing it.
 */
#include "engine/Scene.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/MainThreadCheck.h"

namespace morvik::engine {

Scene::~Scene() {
    m_roots.clear();
}

GameObject& Scene::CreateObject(std::string name) {
    AssertMainThread("Scene::CreateObject");
    m_roots.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this, nullptr)));
    return *m_roots.back();
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Roots may share a name: if the rest of the path is not found under one, the next is tried.
    for (auto& root : m_roots) {
        if (root->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        if (auto* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Scene::DestroyAll() {
    auto& engine = Engine::Current();
    // OnDestroy may create objects in this scene; bounded so a misbehaving one cannot loop for ever.
    for (int round = 0; round < 8 && !m_roots.empty(); ++round) {
        {
            Engine::TreeWalk walk(engine);
            // Indexed, with the size read again each pass, because a teardown may append roots and
            // reallocate the vector.
            for (size_t i = 0; i < m_roots.size(); ++i)
                engine.Teardown(*m_roots[i]);
        }
        engine.CompactComponents();
        // Moved out first, so a root added while these are freed lands in m_roots for the next
        // round.
        auto doomed = std::move(m_roots);
        m_roots.clear();
        doomed.clear();
    }
}

} // namespace morvik::engine
