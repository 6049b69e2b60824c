/*
 * Builds widget trees from layout files and serves what they need afterwards. Both Build overloads
 * create the root object, move the file into a LayoutTree on it and then let BuildLayoutNode fill
 * in the rest; Load reads a built-in file first. Later calls work from the file and the sprite
 * cache that the tree holds.
 */
#include "engine/ui/LayoutTree.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/LayoutBuilder.h"

#include <vector>

namespace morvik::engine::ui {

LayoutTree& LayoutTree::Build(LayoutFile file, Scene& scene) {
    GameObject& root = scene.CreateObject(file.root().name);
    auto& tree = root.AddComponent<LayoutTree>(std::move(file));
    // The node comes from the tree's copy, because `file` has been moved from by now.
    BuildLayoutNode(root, tree.file().root(), tree);
    return tree;
}

Result<LayoutTree*> LayoutTree::Build(LayoutFile file, GameObject& parent) {
    // Checked before any object is made, so a refusal leaves the parent unchanged.
    if (file.root().kind == NodeKind::Canvas)
        return MakeError("Layout: " + file.source() + ": a canvas is built as a root of its scene");
    GameObject& root = parent.AddChild(file.root().name);
    auto& tree = root.AddComponent<LayoutTree>(std::move(file));
    BuildLayoutNode(root, tree.file().root(), tree);
    return &tree;
}

Result<LayoutTree*> LayoutTree::Load(std::string_view screen, Scene& scene) {
    MORVIK_TRY(file, LayoutFile::LoadBuiltIn(screen));
    return &Build(std::move(file), scene);
}

Result<LayoutTree*> LayoutTree::Load(std::string_view screen, GameObject& parent) {
    MORVIK_TRY(file, LayoutFile::LoadBuiltIn(screen));
    return Build(std::move(file), parent);
}

GameObject& LayoutTree::Instantiate(const LayoutNode& node, GameObject& parent) {
    GameObject& object = parent.AddChild(node.name);
    BuildLayoutNode(object, node, *this);
    return object;
}

// Collects the objects up to the root, then follows their names down through the file. The root
// itself gives an empty chain and so the file's root node.
const LayoutNode* LayoutTree::NodeOf(const GameObject& object) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at != &gameObject(); at = at->parent()) {
        if (!at)
            return nullptr;
        chain.push_back(at);
    }
    const LayoutNode* node = &m_file.root();
    for (auto at = chain.rbegin(); at != chain.rend() && node; ++at)
        node = node->Find((*at)->name());
    return node;
}

// A failure is stored as an empty optional, so the next request finds it without loading or
// logging again. Map entries do not move when others are added, so returned pointers stay valid.
const Sprite* LayoutTree::SpriteNamed(const std::string& name) {
    auto found = m_sprites.find(name);
    if (found == m_sprites.end()) {
        std::optional<Sprite> sprite;
        if (auto bytes = Resources::LoadBytes(name)) {
            auto made = Sprite::FromImageBytes(*bytes, name);
            if (made)
                sprite = std::move(made).value();
            else
                Log::Warning("Layout: " + source() + ": sprite \"" + name + "\": " + made.error() +
                             "; drawn as a plain colour");
        } else {
            Log::Warning("Layout: " + source() + ": no built-in sprite \"" + name +
                         "\"; drawn as a plain colour");
        }
        found = m_sprites.emplace(name, std::move(sprite)).first;
    }
    return found->second ? &*found->second : nullptr;
}

} // namespace morvik::engine::ui
