#pragma once
// LayoutFile: one screen's widget tree, read from resources/screens/<scene>/<screen>.json and checked
// against the theme (resources/screens/README.md has the whole format). The file is its root node:
//
//   {"name": "Canvas", "kind": "canvas", "children": [
//     {"name": "obj_tryAgain", "kind": "button", "style": "primary", "size": [420, 130], "pos": [0, -350],
//      "active": false, "children": [
//        {"name": "txt_tryAgain", "kind": "text", "style": "label", "size": [420, 130], "text": "..."}]}]}
//
// Kinds: canvas (root only), rect, image, text, button, toggle, input, scroll, slider; any node may add
// a "layout" group (horizontal, vertical, grid; "rtl" runs it from the right), "fit", "group" (canvas
// group), "mask", "element", and the screen animation keys "animator" (an object with a "type", read by
// the game's animators) and "animations" (a manager's action lists, whose paths are checked here).
// Texts carry "overflow", image-like kinds a built-in "sprite". Keys a kind does not use are refused,
// styles must exist in the theme, and the paths a widget names (a toggle's mark, an input's text, a
// scroll's content) must lead to descendants. Every problem is an error naming the file and the node:
// "Layout: screens/x.json: node "Canvas/list": field "size" must be two numbers".

#include "engine/ui/LayoutNode.h"
#include "engine/ui/Theme.h"
#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace morvik::engine::ui {

class LayoutFile {
public:
    // Where layout files live among the built-in resources.
    static constexpr std::string_view kFolder = "screens";

    // `source` names the file in error messages.
    static Result<LayoutFile> Parse(std::string_view text, std::string source, const Theme& theme);
    // resources/screens/<screen>.json ("loading/loading") with the built-in theme.
    static Result<LayoutFile> LoadBuiltIn(std::string_view screen);
    // A file given by its path (tests and tools), named by that path in errors.
    static Result<LayoutFile> LoadPath(const std::filesystem::path& path, const Theme& theme);

    const std::string& source() const { return m_source; }
    const LayoutNode& root() const { return m_root; }

private:
    std::string m_source;
    LayoutNode m_root;
};

} // namespace morvik::engine::ui
