#include "tests/support/UiBuild.h"

namespace morvik::test {

using namespace engine::ui;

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
