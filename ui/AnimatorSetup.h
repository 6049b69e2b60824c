#pragma once
// AnimatorSetup: what a screen animator reads when a layout file makes it, from the node's "animator"
// object: numbers and vectors by key, and its fields (canvas groups and rects) by name. A field is the
// descendant of the animator's node with that name, unless "fields" maps the name to a path below the
// node. Every problem is recorded on the binder, naming the file and the node; the animator keeps its
// defaults for what it could not read. Keys nobody read are refused when the setup finishes.

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/LayoutBinder.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::ui {

class AnimatorSetup {
public:
    // `nodePath` is the node's path below the binder's root; `settings` its "animator" object.
    AnimatorSetup(engine::ui::LayoutBinder& binder, std::string nodePath, engine::GameObject& node,
                  const nlohmann::json& settings);

    float Number(const char* key, float fallback);
    bool Flag(const char* key, bool fallback);
    engine::Vector3 Vector(const char* key, engine::Vector3 fallback);
    std::vector<engine::Vector2> Pairs(const char* key);
    // The field's object; nullptr (and an error, unless optional) when there is none.
    engine::GameObject* Field(std::string_view name, bool optional = false);
    void Fail(std::string_view problem);
    // Refuses the keys nobody read.
    void Finish();

    engine::ui::LayoutBinder& binder() const { return m_binder; }
    engine::GameObject& node() const { return m_node; }

private:
    const nlohmann::json* Read(const char* key);
    template <typename T>
    T Scalar(const char* key, T fallback, const char* problem);

    engine::ui::LayoutBinder& m_binder;
    std::string m_path;
    engine::GameObject& m_node;
    const nlohmann::json& m_settings;
    std::set<std::string, std::less<>> m_read{"type", "fields"};
};

} // namespace morvik::ui
