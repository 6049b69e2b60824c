#pragma once
// Building widget trees in tests: a fixture with a harness, a 1080x1920 screen, a canvas and an event
// system, and one-line helpers for common widgets. Helpers place a child by its centre `position`
// relative to the parent's centre, in canvas units.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilders.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace morvik::test {

using engine::ui::AddButton;
using engine::ui::AddImage;
using engine::ui::AddRect;
using engine::ui::AddText;

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    engine::GameObject& canvasObject() { return m_canvas->gameObject(); }
    engine::ui::Canvas& canvas() { return *m_canvas; }

    Harness h;

private:
    engine::ui::Canvas* m_canvas = nullptr;
};

} // namespace morvik::test
