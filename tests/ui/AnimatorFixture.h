#pragma once
// For the screen animator tests: a layout text built under a canvas with the built-in theme, its
// animation keys attached, and an animator that records the operations called on it.

#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetBuilders.h"
#include "tests/support/Harness.h"
#include "ui/ScreenAnimations.h"
#include "ui/ScreenAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvik::test {

// The tree of `text`; `errors` gets the binder's errors ("" when none).
inline engine::ui::LayoutTree& BuildAnimatedScreen(Harness& h, std::string_view text,
                                                   std::string* errors = nullptr) {
    auto theme = engine::ui::Theme::LoadBuiltIn();
    EXPECT_TRUE(theme) << theme.error();
    auto file = engine::ui::LayoutFile::Parse(text, "test.json", *theme);
    EXPECT_TRUE(file) << file.error();
    auto& canvas = engine::ui::AddCanvas(h.scene(), "Canvas", 0, {1080, 1920});
    auto& tree = **engine::ui::LayoutTree::Build(std::move(file).value(), canvas.gameObject());
    engine::ui::LayoutBinder binder(tree);
    ui::AttachScreenAnimations(binder);
    auto bound = binder.Finish();
    if (errors)
        *errors = bound ? "" : bound.error();
    else
        EXPECT_TRUE(bound) << bound.error();
    return tree;
}

class RecordingAnimator final : public ui::ScreenAnimator {
public:
    std::vector<std::string>* calls = nullptr;
    std::string tag;

    std::string_view Name() const override { return "Recording"; }
    std::function<void()> Method(std::string_view name) override {
        return [this, name = std::string(name)] { calls->push_back(tag + "." + name); };
    }
    void Configure(ui::AnimatorSetup&) override {}
};

} // namespace morvik::test
