#pragma once
// One-line builders for common widgets, used by the scene builders and the tests. A child is placed by
// its centre `position` relative to the parent's centre, in canvas units.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace morvik::engine {
class Scene;
}

namespace morvik::engine::ui {

EventSystem& AddEventSystem(Scene& scene);
// A root canvas whose reference resolution is `referenceResolution`, or the screen size when zero.
Canvas& AddCanvas(Scene& scene, std::string name, int sortingOrder = 0, Vector2 referenceResolution = {});
RectTransform& AddRect(GameObject& parent, std::string name, Vector2 size, Vector2 position = {});
Image& AddImage(GameObject& parent, std::string name, Vector2 size, Vector2 position = {});
Button& AddButton(GameObject& parent, std::string name, Vector2 size, Vector2 position = {});
Text& AddText(GameObject& parent, std::string name, std::string text, Vector2 size = {300, 60});

} // namespace morvik::engine::ui
