#pragma once
// ScriptScene: what a script reads off the loaded scenes: objects by path (the active scene first,
// then the surviving objects, as --dump-tree lists them), the texts on show, the button a label names,
// and, for a failing step, a short account of what is there instead. Main thread only.

#include "engine/ui/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvik::engine {
class GameObject;
}

namespace morvik::engine::ui {
class Button;
}

namespace morvik::desktop {

class ScriptScene {
public:
    ScriptScene() = delete;

    static engine::GameObject* Find(std::string_view path);
    // Whether an active text shows `text` (logical, as set).
    static bool ShowsText(std::string_view text);
    // The topmost active button with a label reading `text`; nullptr when none.
    static engine::ui::Button* ButtonLabelled(std::string_view text);
    // The centre of the object's laid-out rect on screen; none without a RectTransform.
    static std::optional<engine::ui::Vector2> CentreOf(engine::GameObject& object);

    // `the nearest existing path is "Canvas" (children: a, b)`, or the scene's roots.
    static std::string NearestPath(std::string_view path);
    // `"Canvas/obj_Update" is inactive`: the first inactive object from the root down.
    static std::string WhyInactive(const engine::GameObject& object);
    // `scene Loading shows: "a", "b"`: the active texts, shortened, on one line.
    static std::string ShownTexts();
    // A text quoted for a one-line message: line breaks escaped, long texts cut.
    static std::string Quote(std::string_view text);
};

} // namespace morvik::desktop
