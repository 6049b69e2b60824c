#pragma once
// For the layout tests: a small theme, so they do not depend on the look of the built-in one, and
// building a file's text under an object.

#include "engine/ui/LayoutTree.h"
#include "engine/ui/Theme.h"

#include <gtest/gtest.h>

namespace morvik::test {

inline constexpr std::string_view kTestThemeText = R"({
  "palette": {"night": "#000000", "gold": "#FFCC00", "ink": "#102030C0"},
  "type": {"body": 40, "small": 20},
  "styles": {
    "body": {"color": "ink", "type": "body", "align": "MiddleRight", "rtl": true},
    "small": {"type": "small"},
    "primary": {"color": "gold"},
    "backdrop": {"color": "night"}
  }
})";

inline engine::ui::Theme TestTheme() {
    auto theme = engine::ui::Theme::Parse(kTestThemeText, "theme.json");
    EXPECT_TRUE(theme) << theme.error();
    return std::move(theme).value();
}

// Parses `text` (named `source`) with the test theme and builds it under `parent`.
inline engine::ui::LayoutTree& BuildTestLayout(std::string_view text, engine::GameObject& parent,
                                               std::string source = "test.json") {
    auto file = engine::ui::LayoutFile::Parse(text, std::move(source), TestTheme());
    EXPECT_TRUE(file) << file.error();
    auto tree = engine::ui::LayoutTree::Build(std::move(file).value(), parent);
    EXPECT_TRUE(tree) << tree.error();
    return **tree;
}

} // namespace morvik::test
