#include "tests/support/UiBuild.h"

namespace morvik::test {

using namespace engine::ui;

RectTransform& AddRect(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& AddImage(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    return AddRect(parent, std::move(name), size, position).gameObject().AddComponent<Image>();
}

Button& AddButton(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    Image& image = AddImage(parent, std::move(name), size, position);
    return image.gameObject().AddComponent<Button>();
}

Text& AddText(engine::GameObject& parent, std::string name, std::string text, Vector2 size) {
    auto& label = AddRect(parent, std::move(name), size).gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    return label;
}

UiTest::UiTest() {
    Canvas::SetScreenSize({1080, 1920});
    AddEventSystem(h.scene());
    m_canvas = &AddCanvas(h.scene(), "Canvas");
    h.Step();
}

UiTest::~UiTest() {
    // The hooks and the screen are process-wide; the next test starts clean.
    Text::SetShaper(nullptr);
    Text::SetMeasurer(nullptr);
    Canvas::SetScreenSize({1080, 1920});
}

} // namespace morvik::test
