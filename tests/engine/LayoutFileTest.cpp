/*
 * Checks the parsing of themes and layout files without building any objects. Theme tests cover
 * how palette and type names become style values; layout tests cover how nodes take those styles,
 * their defaults and their own overrides. Bad input is table-driven: a snippet goes through Parse,
 * and the returned error must name its source and contain the expected words. Apart from the
 * checks of built-in files, the tests use the small fixture theme, so expected sizes and colours
 * come from its text.
 */
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Theme.h"
#include "tests/engine/LayoutFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine::ui;

namespace {

// One row of a bad-input table, used for both themes and layouts. The message is a fragment to be
// found anywhere in the error, so a row may quote just the part that matters to it.
struct BadCase {
    const char* what;
    std::string text;
    std::string message;
};

// A canvas file with `children` as its child list.
std::string Canvas(const std::string& children) {
    // The text is pasted between the brackets as it stands, so several nodes need commas between
    // them and the caller must not add the outer brackets.
    return R"({"name": "Canvas", "kind": "canvas", "children": [)" + children + "]}";
}

TEST(Theme, TheBuiltInThemeHasEveryNamedStyle) {
    // Loads the real theme rather than the fixture's, so removing or renaming a listed style there
    // fails here. Only the presence of the styles is checked, which leaves their look free to
    // change.
    auto theme = Theme::LoadBuiltIn();
    ASSERT_TRUE(theme) << theme.error();
    for (const char* name :
         {"title", "body", "caption", "label", "primary", "secondary", "danger", "panel", "card", "badge"})
        EXPECT_NE(theme->Find(name), nullptr) << name;
}

TEST(Theme, ResolvesPaletteAndTypeNamesIntoStyles) {
    Theme theme = test::TestTheme();
    const Style* body = theme.Find("body");
    ASSERT_NE(body, nullptr);
    // The style names "ink", which the palette gives as #102030C0. Its hex pairs are 16, 32, 48
    // and 192, the last being alpha, and each is divided by 255.
    EXPECT_EQ(body->color, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 192 / 255.0f}));
    EXPECT_EQ(body->fontSize, 40);
    EXPECT_EQ(body->alignment, Alignment::MiddleRight);
    EXPECT_EQ(body->rtl, true);
    const Style* small = theme.Find("small");
    ASSERT_NE(small, nullptr);
    // The "small" style sets a type and nothing else. Its colour must stay unset, so that a reader
    // of the style can tell a missing value from a chosen one.
    EXPECT_FALSE(small->color) << "a style leaves out what it does not set";
    EXPECT_EQ(theme.Find("missing"), nullptr);
}

TEST(Theme, BadThemesAreErrorsNamingTheFileAndTheField) {
    // Each text holds just the section under test. A style that names colour "x" therefore fails
    // without any palette at all, and the wanted error is about the name rather than the absent
    // section.
    const std::vector<BadCase> cases = {
        {"not JSON", "{", "Theme: t.json: Json: parse error"},
        {"short colour", R"({"palette": {"a": "#12345"}})", "palette: field \"a\" must be a colour"},
        {"colour without #", R"({"palette": {"a": "123456"}})", "palette: field \"a\" must be a colour"},
        {"unknown colour", R"({"styles": {"s": {"color": "x"}}})",
         "style \"s\": field \"color\" names \"x\", which the palette lacks"},
        {"unknown size", R"({"styles": {"s": {"type": "huge"}}})", "which the type scale lacks"},
        {"bad size", R"({"type": {"body": -3}})", "type: field \"body\" must be a positive size"},
        {"misspelt key", R"({"styles": {"s": {"colour": "x"}}})", "field \"colour\" is not a known field"},
        {"bad alignment", R"({"styles": {"s": {"align": "Middle"}}})",
         "field \"align\" must be one of UpperLeft"},
    };
    for (const auto& c : cases) {
        auto theme = Theme::Parse(c.text, "t.json");
        // Must come before error() is read, as a parsed theme has none. A fatal assertion leaves
        // the whole test, so the rows after a failing one are not tried.
        ASSERT_FALSE(theme) << c.what;
        EXPECT_NE(theme.error().find(c.message), std::string::npos) << c.what << ": " << theme.error();
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix. A match further in gives npos, not 0.
        EXPECT_EQ(theme.error().rfind("Theme: t.json: ", 0), 0u) << c.what << ": " << theme.error();
    }
}

TEST(LayoutFile, ReadsANodeWithItsStyleResolved) {
    Theme theme = test::TestTheme();
    auto file = LayoutFile::Parse(Canvas(R"(
        {"name": "Header", "anchors": "stretchTop", "pivot": [0.5, 1], "size": [0, 200], "pos": [0, -10],
         "children": [
           {"name": "txt_title", "kind": "text", "text": "سلام", "align": "MiddleCenter", "overflow": true},
           {"name": "txt_small", "kind": "text", "style": "small", "anchors": [0, 0.25, 1, 0.75]}
         ]},
        {"name": "butt_ok", "kind": "button", "style": "primary", "active": false})"),
                                  "screen.json", theme);
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->source(), "screen.json");
    const LayoutNode& root = file->root();
    EXPECT_EQ(root.kind, NodeKind::Canvas);
    // Find takes a path below the node it is called on, so "Canvas" is left out.
    const LayoutNode* header = root.Find("Header");
    ASSERT_NE(header, nullptr);
    // The file gives Header no kind, and a node without one is a plain rect.
    EXPECT_EQ(header->kind, NodeKind::Rect);
    // The preset stretchTop puts both anchors at y 1 and spreads them over x from 0 to 1.
    EXPECT_EQ(header->anchorMin, (Vector2{0, 1}));
    EXPECT_EQ(header->anchorMax, (Vector2{1, 1}));
    EXPECT_EQ(header->pivot, (Vector2{0.5f, 1}));
    EXPECT_EQ(header->size, (Vector2{0, 200}));
    EXPECT_EQ(header->position, (Vector2{0, -10}));

    const LayoutNode* title = root.Find("Header/txt_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->styleName, "body") << "texts default to the body style";
    EXPECT_EQ(title->style.fontSize, 40);
    // The body style says MiddleRight and the node says MiddleCenter. The node's value replaces
    // that one field, while the size of 40 still comes from the style.
    EXPECT_EQ(title->style.alignment, Alignment::MiddleCenter) << "the node's alignment wins";
    EXPECT_TRUE(title->overflow);
    EXPECT_EQ(title->text, "سلام");
    const LayoutNode* small = root.Find("Header/txt_small");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->style.fontSize, 20);
    // Four numbers are read as min x, min y, max x, max y, so [0, 0.25, 1, 0.75] gives a min of
    // (0, 0.25) and a max of (1, 0.75).
    EXPECT_EQ(small->anchorMin, (Vector2{0, 0.25f}));
    EXPECT_EQ(small->anchorMax, (Vector2{1, 0.75f}));

    const LayoutNode* ok = root.Find("butt_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->active);
    // "primary" uses gold, #FFCC00. CC is 204, and 204 / 255 is 0.8; with no fourth pair in the
    // text, alpha is 1.
    EXPECT_EQ(ok->style.color, (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(root.Find("Header/missing"), nullptr);
}

TEST(LayoutFile, BadFilesAreErrorsNamingTheFileAndTheNode) {
    // Errors place a node by its path of names, as in "Canvas/a/b/c". A node without a name is
    // placed by its index in the list, counted from 0, so the second child is
    // "Canvas/children[1]". Problems inside a block such as toggle, input or layout put the
    // block's name before the field.
    const std::vector<BadCase> cases = {
        {"not JSON", "[1,", "Json: parse error"},
        {"root not an object", "[]", "node \"the root\" must be an object"},
        {"no name", Canvas(R"({"name": "a"}, {"kind": "image"})"),
         "node \"Canvas/children[1]\": field \"name\" is missing"},
        {"name with a slash", Canvas(R"({"name": "a/b"})"),
         "field \"name\" must be a non-empty name without"},
        {"unknown kind", Canvas(R"({"name": "a", "kind": "picture"})"),
         "node \"Canvas/a\": field \"kind\" must be one of canvas, rect, image"},
        {"misspelt key", Canvas(R"({"name": "a", "szie": [1, 2]})"),
         "node \"Canvas/a\": field \"szie\" is not a known"},
        {"key of another kind", Canvas(R"({"name": "a", "kind": "image", "text": "x"})"),
         "field \"text\" is not used by image nodes"},
        {"size not a pair", Canvas(R"({"name": "a", "size": [1]})"), "field \"size\" must be two numbers"},
        {"bad anchors", Canvas(R"({"name": "a", "anchors": "middle"})"), "field \"anchors\" must be"},
        {"unknown style", Canvas(R"({"name": "a", "kind": "image", "style": "shiny"})"),
         "field \"style\" names \"shiny\", which theme.json lacks"},
        {"wrong type", Canvas(R"({"name": "a", "active": "no"})"), "field \"active\" must be true or false"},
        {"nested canvas", Canvas(R"({"name": "a", "kind": "canvas"})"), "canvas is only for the file's root"},
        {"two of a name", Canvas(R"({"name": "a"}, {"name": "a"})"),
         "node \"Canvas\": field \"children\" has two nodes named \"a\""},
        {"children not a list", Canvas(R"({"name": "a", "children": {}})"),
         "field \"children\" must be a list"},
        {"toggle mark elsewhere",
         Canvas(R"({"name": "t", "kind": "toggle", "toggle": {"graphic": "check"}})"),
         "node \"Canvas/t\": toggle: field \"graphic\" names \"check\", which is not below this node"},
        {"input without text", Canvas(R"({"name": "i", "kind": "input"})"), "field \"input\" is missing"},
        {"input text not a text", Canvas(R"({"name": "i", "kind": "input", "input": {"text": "x"},
                                             "children": [{"name": "x"}]})"),
         "input: field \"text\" must name a text node"},
        {"scroll without content", Canvas(R"({"name": "s", "kind": "scroll", "scroll": {}})"),
         "scroll: field \"content\" is missing"},
        {"vertical from the right", Canvas(R"({"name": "v", "layout": {"type": "vertical", "rtl": true}})"),
         "layout: field \"rtl\" applies to horizontal and grid layouts only"},
        {"layout without type", Canvas(R"({"name": "v", "layout": {"spacing": 3}})"),
         "field \"type\" is missing"},
        {"grid key on a row", Canvas(R"({"name": "v", "layout": {"type": "horizontal", "cell": [1, 1]}})"),
         "layout: field \"cell\" is not a known field here"},
        {"shrink past nothing", Canvas(R"({"name": "t", "kind": "text", "bestFit": 0})"),
         "field \"bestFit\" must be a font size from 1 to the style's"},
        {"shrink above the style", Canvas(R"({"name": "t", "kind": "text", "bestFit": 41})"),
         "field \"bestFit\" must be a font size from 1 to the style's"},
        {"shrink on an image", Canvas(R"({"name": "i", "kind": "image", "bestFit": 20})"),
         "field \"bestFit\" is not used by image nodes"},
        {"slider range", Canvas(R"({"name": "s", "kind": "slider", "slider": {"min": 2, "max": 1}})"),
         "field \"min\" must not exceed max"},
        {"deep error",
         Canvas(R"({"name": "a", "children": [{"name": "b", "children": [{"name": "c", "pos": 1}]}]})"),
         "node \"Canvas/a/b/c\": field \"pos\" must be two numbers"},
    };
    // The bestFit rows depend on this theme. Texts without a style take "body" at size 40, so the
    // allowed range is 1 to 40, and 0 and 41 lie just outside it. Changing the fixture's body size
    // means changing those rows.
    Theme theme = test::TestTheme();
    for (const auto& c : cases) {
        auto file = LayoutFile::Parse(c.text, "screens/x.json", theme);
        ASSERT_FALSE(file) << c.what;
        // Checked apart from the row's own fragment, so even rows that quote only a field prove
        // that the file is named.
        EXPECT_EQ(file.error().rfind("Layout: screens/x.json: ", 0), 0u) << c.what << ": " << file.error();
        EXPECT_NE(file.error().find(c.message), std::string::npos) << c.what << ": " << file.error();
    }
}

TEST(LayoutFile, MissingFilesAreErrorsNamingThem) {
    // A built-in name is expanded to "screens/" + name + ".json", and the error shows the expanded
    // form.
    auto builtIn = LayoutFile::LoadBuiltIn("nowhere/none");
    ASSERT_FALSE(builtIn);
    EXPECT_EQ(builtIn.error(), "Layout: screens/nowhere/none.json is missing");
    // A path is used as given, and the error repeats it unchanged. Here the caller passes the
    // theme, unlike the built-in load.
    auto path = LayoutFile::LoadPath("/nonexistent/screen.json", test::TestTheme());
    ASSERT_FALSE(path);
    EXPECT_EQ(path.error(), "Layout: /nonexistent/screen.json cannot be read");
}

} // namespace
