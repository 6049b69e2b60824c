/*
 * Maintains the object tree and passes changes in it on to components. A node is owned through one
 * list, its parent's m_children or its scene's m_roots, and a move carries the unique_ptr from one
 * list to another, so the node's address never changes. Changing the active flag or the parent
 * ends in a walk that refreshes the subtree's components, under a TreeWalk so that SetParent calls
 * made by callbacks are queued. Destroy only marks and queues; the engine does the teardown.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadCheck.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

namespace morvik::engine {

GameObject::GameObject(std::string name, Scene* scene, GameObject* parent)
    : m_name(std::move(name)), m_scene(scene), m_parent(parent) {
    Engine::Current().Register(*this);
}

GameObject::~GameObject() {
    // Children and components go first, while this object still exists for their destructors.
    m_children.clear();
    m_components.clear();
    if (Engine::Exists())
        Engine::Current().Unregister(*this);
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

namespace {
// Returns list.size() when the object is absent; callers test for that value.
template <typename List>
size_t IndexIn(const List& list, const GameObject* object) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object)
            return i;
    return list.size();
}
} // namespace

size_t GameObject::siblingIndex() const {
    return m_parent ? IndexIn(m_parent->m_children, this) : IndexIn(m_scene->m_roots, this);
}

void GameObject::SetSiblingIndex(size_t index) {
    AssertMainThread("GameObject::SetSiblingIndex");
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    size_t from = IndexIn(list, this);
    if (from == list.size())
        return;
    // The clamp uses the size before the erase, so the highest index means last: moving A to 2 in
    // [A, B, C] leaves [B, C], and the insert gives [B, C, A]. The list holds this object, so
    // size() - 1 cannot wrap.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject& GameObject::AddChild(std::string name) {
    AssertMainThread("GameObject::AddChild");
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), m_scene, this));
    m_children.push_back(std::move(child));
    return *m_children.back();
}

// The caller must keep the returned pointer, since dropping it deletes this object. m_parent and
// m_scene still name the old owner until AdoptInto runs.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    size_t at = IndexIn(list, this);
    assert(at < list.size() && "GameObject: not found in its owner's list");
    auto self = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return self;
}

void GameObject::AdoptInto(std::unique_ptr<GameObject> self, GameObject* newParent, Scene* newScene) {
    m_parent = newParent;
    SetSceneRecursive(newScene);
    if (newParent)
        newParent->m_children.push_back(std::move(self));
    else
        newScene->m_roots.push_back(std::move(self));
}

void GameObject::SetParent(GameObject* newParent) {
    AssertMainThread("GameObject::SetParent");
    auto& engine = Engine::Current();
    // Moving a node while the engine walks its list would skip or repeat a sibling: move after the walk.
    if (engine.InTreeWalk()) {
        engine.DeferParent(*this, newParent);
        return;
    }
    MoveUnder(newParent);
}

void GameObject::MoveUnder(GameObject* newParent) {
    // The climb starts at newParent itself, so parenting an object to itself is refused too. A
    // cycle would make every upward loop here endless.
    for (auto* p = newParent; p; p = p->m_parent)
        if (p == this) {
            Log::Error("GameObject: cannot parent '" + m_name + "' under its own descendant");
            return;
        }
    // Asking for the current parent keeps the sibling position.
    if (newParent == m_parent)
        return;
    // With no new parent the object becomes a root of the scene it is already in, which may be the
    // surviving one.
    Scene* target = newParent ? newParent->m_scene : m_scene;
    auto self = DetachFromOwner();
    AdoptInto(std::move(self), newParent, target);
    Engine::TreeWalk walk(Engine::Current());
    // Must follow the relinking, because activeInHierarchy climbs m_parent and the new ancestors
    // may differ in their active flags.
    RefreshLiveRecursive();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& child : m_children)
        child->SetSceneRecursive(scene);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    AssertMainThread("GameObject::SetActive");
    // Compares the object's own flag, not the hierarchy's: switching on a child of an inactive
    // parent is recorded, but activeInHierarchy stays false until the parent is switched on.
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    Engine::TreeWalk walk(Engine::Current());
    RefreshLiveRecursive();
}

// An object's components are refreshed before its children's. One attached during the walk is
// refreshed by Attach and then reached again by the loop, so RefreshLive has to tolerate repeated
// calls.
void GameObject::RefreshLiveRecursive() {
    // Index loops: callbacks may add components or children while we walk.
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->RefreshLive();
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshLiveRecursive();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    AssertMainThread("GameObject::AddComponent");
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    Engine::Current().Register(c);
    // Comes last, so callbacks find the component already linked, listed and registered.
    c.RefreshLive();
    return c;
}

// Takes one name per level: "Panel/txt_title" looks for Panel among the children, then txt_title
// below it. The first child with a matching name is followed without backtracking, so a second
// Panel is never searched.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : at->m_children)
            if (child->m_name == part) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still being at this object means the path was empty, which counts as not found.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::Path() const {
    std::string path = m_name;
    for (auto* p = m_parent; p; p = p->m_parent)
        path = p->m_name + "/" + path;
    return path;
}

void GameObject::Destroy(GameObject* object) {
    AssertMainThread("GameObject::Destroy");
    if (!object || object->m_destroyRequested)
        return;
    object->MarkDestroyRequested();
    Engine::Current().RequestDestroy(*object);
}

// Descendants are marked but not queued, so a later Destroy on one of them returns early and the
// request for the top object covers them.
void GameObject::MarkDestroyRequested() {
    // Marked through the subtree at once, so no part of it gets another callback this frame.
    m_destroyRequested = true;
    for (auto& c : m_components)
        c->m_destroyRequested = true;
    for (auto& child : m_children)
        child->MarkDestroyRequested();
}

void GameObject::Destroy(Component* component) {
    AssertMainThread("GameObject::Destroy");
    if (!component || component->m_destroyRequested)
        return;
    component->m_destroyRequested = true;
    Engine::Current().RequestDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    AssertMainThread("GameObject::DontDestroyOnLoad");
    if (!object)
        return;
    GameObject* root = object;
    while (root->m_parent)
        root = root->m_parent;
    Scene& surviving = Engine::Current().survivingScene();
    if (root->m_scene == &surviving)
        return;
    auto self = root->DetachFromOwner();
    // No refresh is needed: a root stays a root, so nothing in the subtree changes its active
    // state.
    root->AdoptInto(std::move(self), nullptr, &surviving);
}

// The active scene wins when both scenes hold the path.
GameObject* GameObject::FindGlobal(std::string_view path) {
    auto& engine = Engine::Current();
    if (auto* found = engine.activeScene().Find(path))
        return found;
    return engine.survivingScene().Find(path);
}

} // namespace morvik::engine
