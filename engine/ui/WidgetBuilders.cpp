/*
 * Creates objects with their components already attached and returns the component a caller is
 * likely to set up next. The child builders stack: a button is an image with a Button added, and
 * images and texts start from AddRect, which places the child.
 */
#include "engine/ui/WidgetBuilders.h"

#include "engine/Scene.h"

namespace morvik::engine::ui {

EventSystem& AddEventSystem(Scene& scene) {
    return scene.CreateObject("EventSystem").AddComponent<EventSystem>();
}

Canvas& AddCanvas(Scene& scene, std::string name, int sortingOrder, Vector2 referenceResolution) {
    GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    // Both sides must be positive; {1920, 0} also falls back to the screen size, read once at this
    // moment.
    bool given = referenceResolution.x > 0 && referenceResolution.y > 0;
    canvas.SetReferenceResolution(given ? referenceResolution : Canvas::screenSize());
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform& AddRect(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& AddImage(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    return AddRect(parent, std::move(name), size, position).gameObject().AddComponent<Image>();
}

Button& AddButton(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    Image& image = AddImage(parent, std::move(name), size, position);
    // Button and Image sit on the same object, so the returned button's object also carries the
    // picture.
    return image.gameObject().AddComponent<Button>();
}

Text& AddText(GameObject& parent, std::string name, std::string text, Vector2 size) {
    // No position is passed, so the label starts at AddRect's default, {}.
    auto& label = AddRect(parent, std::move(name), size).gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    return label;
}

} // namespace morvik::engine::ui
