#pragma once
// GameObject: a named node with children, an active flag and components, all owned by it.
// Found by name or by path ("Canvas/Shop/txt_coins"). Destruction is deferred to the end of the frame.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvik::engine {

class Component;
class Scene;
class Engine;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    uint64_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    GameObject* parent() const { return m_parent; }
    Scene* scene() const { return m_scene; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    size_t childCount() const { return m_children.size(); }
    GameObject* GetChild(size_t index) const;
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);

    // Creates a child at the end of the children list.
    GameObject& AddChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its scene), as the last child. Asked while
    // the engine walks the tree (from OnEnable, OnDisable, OnDestroy), the move waits for the walk to end.
    void SetParent(GameObject* newParent);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // A descendant by relative path of names ("Panel/txt_title"); nullptr when none.
    GameObject* Find(std::string_view path) const;
    // The path from the root of the scene ("Canvas/Shop/txt_coins").
    std::string Path() const;

    // Deferred to the end of the frame: the object, its children and their components.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Moves a root object (or the root of its hierarchy) to the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // Searches every loaded scene's roots by path.
    static GameObject* FindGlobal(std::string_view path);

    bool destroyRequested() const { return m_destroyRequested; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    GameObject(std::string name, Scene* scene, GameObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void MoveUnder(GameObject* newParent);
    void RefreshLiveRecursive();
    void MarkDestroyRequested();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptInto(std::unique_ptr<GameObject> self, GameObject* newParent, Scene* newScene);

    uint64_t m_id = 0;
    std::string m_name;
    Scene* m_scene = nullptr;
    GameObject* m_parent = nullptr;
    bool m_activeSelf = true;
    bool m_destroyRequested = false;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (auto* t = GetComponent<T>())
        return t;
    for (auto& child : m_children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy())
        return found;
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()))
            found.push_back(t);
    for (auto& child : m_children) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

} // namespace morvik::engine
