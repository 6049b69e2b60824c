/*
 * Builds layout texts into live objects and reads the resulting components back through the
 * harness. The tests cover the links between a node's parts, right-to-left placement, sprite
 * loading and the rule that a canvas file becomes a scene root. Most layouts go under the
 * fixture's canvas and are stepped once before anything is read; the canvas test calls Build
 * itself to reach both of its forms. Expected colours and font sizes come from the fixture theme.
 */
#include "engine/ui/LayoutTree.h"
#include "engine/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/ImageCodec.h"
#include "tests/engine/LayoutFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

class LayoutTreeTest : public test::UiTest {
protected:
    // For tests that call Build themselves. It uses EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    LayoutFile Parse(std::string_view text) {
        auto file = LayoutFile::Parse(text, "test.json", theme);
        EXPECT_TRUE(file) << file.error();
        return std::move(file).value();
    }
    LayoutTree& BuildUnderCanvas(std::string_view text) {
        // The shared builder parses with a test theme of its own, so changing the theme member
        // does not affect layouts built here.
        LayoutTree& tree = test::BuildTestLayout(text, canvasObject());
        h.Step();
        return tree;
    }
    template <typename T>
    T& Get(std::string_view path) {
        // A null component is reported with its path, which tells apart the many lookups in one
        // test.
        T* component = h.Get(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    Theme theme = test::TestTheme();
};

TEST_F(LayoutTreeTest, BuildsEveryKindWithItsPartsLinked) {
    // One screen holds all the kinds, each in a node with its own name, so the checks below can be
    // read against the node of the same name. Paths inside a node, such as "check" or
    // "Viewport/Content", start at that node and not at the screen.
    BuildUnderCanvas(R"({"name": "Screen", "anchors": "stretch", "children": [
      {"name": "img_bar", "kind": "image", "style": "primary", "size": [400, 20], "raycast": false,
       "fill": {"method": "horizontal", "amount": 0.25}, "aspect": true},
      {"name": "txt_note", "kind": "text", "text": "یک", "overflow": true, "pos": [0, 300]},
      {"name": "txt_name", "kind": "text", "bestFit": 18},
      {"name": "butt_off", "kind": "button", "interactable": false},
      {"name": "tgl_sound", "kind": "toggle", "toggle": {"on": true, "graphic": "check"},
       "children": [{"name": "check", "kind": "image"}]},
      {"name": "inp_name", "kind": "input", "input": {"text": "txt", "placeholder": "hint", "limit": 8,
                                                       "content": "password"},
       "children": [{"name": "txt", "kind": "text"}, {"name": "hint", "kind": "text", "text": "نام"}]},
      {"name": "scr_list", "kind": "scroll", "scroll": {"content": "Viewport/Content", "viewport": "Viewport"},
       "mask": {"showGraphic": false},
       "children": [{"name": "Viewport", "anchors": "stretch", "children": [
         {"name": "Content", "layout": {"type": "vertical", "spacing": 4}, "fit": {"vertical": "preferred"}}]}]},
      {"name": "sld_volume", "kind": "slider", "slider": {"fill": "Fill", "max": 10, "value": 5, "whole": true},
       "children": [{"name": "Fill", "kind": "image"}]},
      {"name": "grp_fade", "group": {"alpha": 0.5, "interactable": false}, "element": {"preferred": [50, -1]}},
      {"name": "obj_hidden", "active": false}
    ]})");

    auto& bar = Get<Image>("Canvas/Screen/img_bar");
    EXPECT_EQ(bar.color(), (Color{1, 0.8f, 0, 1}));
    // The file never states an image type; the "fill" block is what makes the image Filled.
    EXPECT_EQ(bar.type(), ImageType::Filled);
    EXPECT_EQ(bar.fillMethod(), FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.25f);
    EXPECT_FALSE(bar.raycastTarget());
    EXPECT_TRUE(bar.preserveAspect());
    EXPECT_EQ(Get<RectTransform>("Canvas/Screen/img_bar").sizeDelta(), (Vector2{400, 20}));

    auto& note = Get<Text>("Canvas/Screen/txt_note");
    EXPECT_EQ(note.text(), "یک");
    EXPECT_EQ(note.fontSize(), 40);
    EXPECT_EQ(note.alignment(), Alignment::MiddleRight);
    EXPECT_TRUE(note.rtl());
    EXPECT_TRUE(note.allowOverflow());
    EXPECT_EQ(Get<RectTransform>("Canvas/Screen/txt_note").anchoredPosition(), (Vector2{0, 300}));
    EXPECT_FALSE(note.bestFit());
    auto& name = Get<Text>("Canvas/Screen/txt_name");
    EXPECT_TRUE(name.bestFit());
    // bestFit gives the smallest size allowed, here 18. The largest is the style's own size, 40
    // from "body".
    EXPECT_EQ(name.minSize(), 18);
    EXPECT_EQ(name.maxSize(), 40) << "it never grows past its style";

    EXPECT_FALSE(Get<Button>("Canvas/Screen/butt_off").interactable());

    auto& toggle = Get<Toggle>("Canvas/Screen/tgl_sound");
    EXPECT_TRUE(toggle.isOn());
    // The graphic named in the file has to be the very Image built for the child, so pointers are
    // compared.
    EXPECT_EQ(toggle.graphic(), h.Get("Canvas/Screen/tgl_sound/check").GetComponent<Image>());

    auto& input = Get<InputField>("Canvas/Screen/inp_name");
    EXPECT_EQ(input.textComponent(), h.Get("Canvas/Screen/inp_name/txt").GetComponent<Text>());
    // The text part is linked as a Text component but the placeholder as a whole object, hence the
    // address of the object here.
    EXPECT_EQ(input.placeholder(), &h.Get("Canvas/Screen/inp_name/hint"));
    EXPECT_EQ(input.characterLimit(), 8);
    EXPECT_EQ(input.contentType(), InputField::ContentType::Password);

    auto& scroll = Get<ScrollRect>("Canvas/Screen/scr_list");
    EXPECT_EQ(scroll.content(), &Get<RectTransform>("Canvas/Screen/scr_list/Viewport/Content"));
    EXPECT_EQ(&scroll.viewport(), &Get<RectTransform>("Canvas/Screen/scr_list/Viewport"));
    // The scroll block does not mention horizontal, so this pins the default.
    EXPECT_FALSE(scroll.horizontal());
    // The scroll node still gets an Image although it names no style; only its alpha is 0.
    EXPECT_EQ(Get<Image>("Canvas/Screen/scr_list").color().a, 0) << "an unstyled scroll is clear";
    EXPECT_FALSE(Get<Mask>("Canvas/Screen/scr_list").showMaskGraphic());
    EXPECT_EQ(Get<ContentSizeFitter>("Canvas/Screen/scr_list/Viewport/Content").verticalFit(),
              ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_FLOAT_EQ(Get<VerticalLayoutGroup>("Canvas/Screen/scr_list/Viewport/Content").spacing(), 4);

    auto& slider = Get<Slider>("Canvas/Screen/sld_volume");
    EXPECT_EQ(slider.fillRect(), &Get<RectTransform>("Canvas/Screen/sld_volume/Fill"));
    EXPECT_FLOAT_EQ(slider.maxValue(), 10);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    EXPECT_TRUE(slider.wholeNumbers());

    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Canvas/Screen/grp_fade").alpha(), 0.5f);
    EXPECT_FALSE(Get<CanvasGroup>("Canvas/Screen/grp_fade").interactable());
    EXPECT_FLOAT_EQ(Get<LayoutElement>("Canvas/Screen/grp_fade").preferredSize(Axis::Horizontal), 50);
    // An inactive node is still built and can be found by path; just its own active flag is off.
    EXPECT_FALSE(h.Get("Canvas/Screen/obj_hidden").activeSelf());
}

TEST_F(LayoutTreeTest, RightToLeftRowsAndGridsPutTheFirstChildOnTheRight) {
    BuildUnderCanvas(R"({"name": "Lists", "anchors": "stretch", "children": [
      {"name": "row", "size": [600, 100], "pos": [0, 500],
       "layout": {"type": "horizontal", "rtl": true, "spacing": 10, "control": [false, false],
                  "expand": [false, false]},
       "children": [{"name": "a", "size": [100, 100]}, {"name": "b", "size": [100, 100]}]},
      {"name": "grid", "size": [600, 300],
       "layout": {"type": "grid", "rtl": true, "cell": [100, 100], "constraint": "columns", "count": 2},
       "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}
    ]})");
    // Positions come from the layout groups, so the layout is brought up to date before the world
    // rects are read.
    canvas().UpdateLayout();
    for (const char* list : {"row", "grid"}) {
        std::string at = std::string("Canvas/Lists/") + list + "/";
        Rect a = Get<RectTransform>(at + "a").WorldRect();
        Rect b = Get<RectTransform>(at + "b").WorldRect();
        EXPECT_GT(a.x, b.x) << list << ": the first child is right of the second";
        // Equal y proves that the two are side by side. The grid has two columns, so a and b fill
        // its first row and c goes to the next.
        EXPECT_FLOAT_EQ(a.y, b.y) << list;
    }
    Rect row = Get<RectTransform>("Canvas/Lists/row").WorldRect();
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Lists/row/a").WorldRect().max().x, row.max().x);
    // The first child ends at the row's right edge. The second ends one width and one gap further
    // left: 100 + 10 = 110.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Lists/row/b").WorldRect().max().x, row.max().x - 110);
}

TEST_F(LayoutTreeTest, SpritesLoadOnceAndAMissingOneKeepsThePlainColourLoggedOnce) {
    test::TempDir dir;
    // Two by two pixels at four bytes each make 16 bytes.
    platform::DecodedImage picture{2, 2, std::vector<uint8_t>(16, 255)};
    auto png = platform::EncodePng(picture);
    ASSERT_TRUE(png) << png.error();
    // Layouts name this sprite "Art/UI/dot", without the extension.
    dir.Write("Art/UI/dot.png", std::string(png->begin(), png->end()));
    // The resource root is shared by the whole process, so it is saved here and put back after the
    // build. Keep fatal assertions out of the stretch between, since leaving early would let later
    // tests run with the temporary folder as their root.
    const std::filesystem::path builtIn = Resources::Root();
    Resources::SetRoot(dir.path());
    // Has to exist before the build, which is when the warning about the absent sprite is logged.
    test::LogCapture log;
    LayoutTree& tree = BuildUnderCanvas(R"({"name": "Art", "children": [
      {"name": "a", "kind": "image", "sprite": "Art/UI/dot"},
      {"name": "b", "kind": "image", "sprite": "Art/UI/dot"},
      {"name": "c", "kind": "image", "style": "primary", "sprite": "Art/UI/none"},
      {"name": "d", "kind": "button", "sprite": "Art/UI/none"}
    ]})");
    Resources::SetRoot(builtIn);

    auto& a = Get<Image>("Canvas/Art/a");
    ASSERT_NE(a.sprite, nullptr);
    EXPECT_EQ(a.sprite->texture().width(), 2);
    // Both nodes name the same sprite, and equal pointers show that it was shared rather than
    // loaded twice.
    EXPECT_EQ(Get<Image>("Canvas/Art/b").sprite, a.sprite) << "one sprite per name and tree";
    auto& c = Get<Image>("Canvas/Art/c");
    EXPECT_EQ(c.sprite, nullptr);
    // The name is kept although no sprite was found.
    EXPECT_EQ(c.spriteName, "Art/UI/none") << "the screen checks see what is missing";
    EXPECT_EQ(c.color(), (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(Get<Image>("Canvas/Art/d").sprite, nullptr);
    // Nodes c and d both ask for the absent sprite, yet it is reported once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Layout: test.json: no built-in sprite \"Art/UI/none\""));
    EXPECT_EQ(tree.SpriteNamed("Art/UI/none"), nullptr);
    // The direct request above also finds nothing, and the count stays at 1, so repeating a failed
    // lookup on the same tree adds no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(LayoutTreeTest, ACanvasFileIsBuiltAsASceneRootOnly) {
    const char* text = R"({"name": "Overlay", "kind": "canvas", "reference": [720, 1280],
                            "children": [{"name": "txt", "kind": "text"}]})";
    // Building under an object can fail and returns a result to check, while the form that takes a
    // scene gives the tree directly. Each call gets its own freshly parsed file.
    auto nested = LayoutTree::Build(Parse(text), canvasObject());
    ASSERT_FALSE(nested);
    EXPECT_EQ(nested.error(), "Layout: test.json: a canvas is built as a root of its scene");

    LayoutTree& tree = LayoutTree::Build(Parse(text), h.scene());
    h.Step();
    EXPECT_EQ(tree.gameObject().parent(), nullptr);
    EXPECT_EQ(Get<Canvas>("Overlay").referenceResolution(), (Vector2{720, 1280}));
    // Compares addresses, so NodeOf must return the node inside the tree's own file and not a copy
    // of it.
    EXPECT_EQ(tree.NodeOf(h.Get("Overlay/txt")), tree.file().root().Find("txt"));
    EXPECT_EQ(tree.NodeOf(canvasObject()), nullptr) << "an object outside the tree";
}

} // namespace
