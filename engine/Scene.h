#pragma once
// Scene: the root objects of one loaded scene. Scenes are built in code by a builder registered
// with the SceneManager under their index (0 loading, 1 menu, 2 match).

#include "engine/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

class Scene {
public:
    Scene(int buildIndex, std::string name) : m_buildIndex(buildIndex), m_name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int buildIndex() const { return m_buildIndex; }
    const std::string& name() const { return m_name; }

    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }
    // By path from a root: "Canvas/Shop/txt_coins".
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    // Destroys every object now, calling OnDisable and OnDestroy (used when the scene unloads).
    void DestroyAll();

    int m_buildIndex;
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace morvik::engine
