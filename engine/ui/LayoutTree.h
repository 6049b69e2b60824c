#pragma once
// LayoutTree: sits on the root object of a widget tree built from a layout file, and keeps what the tree
// goes on needing: the file (row pools build more of its nodes) and the built-in sprites its images show.
//
// A sprite a node names is loaded once per tree; a missing or bad one is logged once and the image keeps
// its plain colour, with Image::spriteName telling the screen checks what is missing. Main thread only.

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/ui/LayoutFile.h"
#include "platform/Result.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::engine {
class Scene;
}

namespace morvik::engine::ui {

class LayoutTree final : public Component {
public:
    explicit LayoutTree(LayoutFile file) : m_file(std::move(file)) {}

    // Builds the whole file: as a root object of the scene (a canvas file must be built so), or under
    // `parent`. The returned tree sits on the built root object.
    static LayoutTree& Build(LayoutFile file, Scene& scene);
    static Result<LayoutTree*> Build(LayoutFile file, GameObject& parent);
    // resources/screens/<screen>.json with the built-in theme, built as above.
    static Result<LayoutTree*> Load(std::string_view screen, Scene& scene);
    static Result<LayoutTree*> Load(std::string_view screen, GameObject& parent);

    const LayoutFile& file() const { return m_file; }
    const std::string& source() const { return m_file.source(); }

    // Builds one node of this file and its subtree again, as the last child of `parent`.
    GameObject& Instantiate(const LayoutNode& node, GameObject& parent);
    // The file's node an object of this tree was built from, found by its path below the root; nullptr
    // for an object the file does not describe.
    const LayoutNode* NodeOf(const GameObject& object) const;
    // The built-in sprite of that name, loaded on first use; nullptr (logged once) when it cannot be.
    const Sprite* SpriteNamed(const std::string& name);

private:
    LayoutFile m_file;
    std::map<std::string, std::optional<Sprite>, std::less<>> m_sprites;
};

} // namespace morvik::engine::ui
