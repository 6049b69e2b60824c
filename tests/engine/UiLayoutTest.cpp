/*
 * Builds small trees of rects under layout groups, lets the layout run, and compares where the
 * children end up with tables of expected rects. Layout runs either as part of a harness step or
 * at once through a forced rebuild, and the tests use both. Child positions are turned into
 * distances from the group's top-left corner, so the tables do not depend on where the group sits
 * on the canvas. The scroll view helpers combine a vertical group with a size fitter, so that the
 * content's height follows its rows.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

// A child's rect measured from its group's top-left corner: left, top (downwards), width, height.
Rect FromTopLeft(const RectTransform& group, const RectTransform& child) {
    // World y grows upwards, so the distance down is the group's top edge minus the child's: tops
    // at 500 and 480 give 20. The result is in world units and matches the sizes in the tables as
    // long as the canvas scale is 1.
    Rect g = group.WorldRect();
    Rect c = child.WorldRect();
    return {c.x - g.x, g.max().y - c.max().y, c.width, c.height};
}

// Checks the four values separately, so that a failure names the edge that is off, and allows for
// float rounding.
void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what << " left";
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what << " top";
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what << " width";
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what << " height";
}

// Widths and heights all differ, so a swapped child or axis shows up. Together they are 330 wide,
// more than the 300 of the group, and 150 high.
constexpr std::array<Vector2, 3> kChildSizes = {{{100, 50}, {150, 40}, {80, 60}}};

struct LinearCase {
    const char* name;
    // Chooses the group class that the test adds, vertical or horizontal.
    bool vertical;
    Alignment alignment;
    // In the order left, right, top, bottom: {10, 0, 20, 0} puts the first child at left 10, top
    // 20.
    Padding padding;
    float spacing;
    // With control on, the group sets the child's size on that axis; with it off, the child keeps
    // its own. In the force expand row the children ask for no width, so 300 is split into three
    // times 100, while the heights stay 50, 40 and 60.
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    // Children also get a LayoutElement asking for their size.
    bool elements;
    // Left, top, width, height. The centred block is 50 + 40 + 60 plus two gaps of 10, or 170
    // high, so it starts at (500 - 170) / 2 = 165 and the next child at 165 + 50 + 10 = 225. At
    // the lower right the block starts at 500 - 10 - 150 = 340. In the horizontal row the third
    // child runs from 275 to 355: children that are too wide together overflow the group and are
    // not shrunk.
    std::array<Rect, 3> expected;
};

// The group is 300x500.
constexpr LinearCase kLinearCases[] = {
    {"vertical, upper left, padding and spacing",
     true,
     Alignment::UpperLeft,
     {10, 0, 20, 0},
     5,
     false,
     false,
     false,
     false,
     false,
     {{{10, 20, 100, 50}, {10, 75, 150, 40}, {10, 120, 80, 60}}}},
    {"vertical, centred block",
     true,
     Alignment::MiddleCenter,
     {},
     10,
     false,
     false,
     false,
     false,
     false,
     {{{100, 165, 100, 50}, {75, 225, 150, 40}, {110, 275, 80, 60}}}},
    {"vertical, lower right inside padding",
     true,
     Alignment::LowerRight,
     {0, 10, 0, 10},
     0,
     false,
     false,
     false,
     false,
     false,
     {{{190, 340, 100, 50}, {140, 390, 150, 40}, {210, 430, 80, 60}}}},
    {"horizontal, upper left",
     false,
     Alignment::UpperLeft,
     {5, 0, 5, 0},
     10,
     false,
     false,
     false,
     false,
     false,
     {{{5, 5, 100, 50}, {115, 5, 150, 40}, {275, 5, 80, 60}}}},
    {"horizontal, widths shared by force expand",
     false,
     Alignment::UpperLeft,
     {},
     0,
     true,
     false,
     true,
     false,
     false,
     {{{0, 0, 100, 50}, {100, 0, 100, 40}, {200, 0, 100, 60}}}},
    {"vertical, preferred heights, full width",
     true,
     Alignment::UpperLeft,
     {},
     5,
     true,
     true,
     true,
     false,
     true,
     {{{0, 0, 300, 50}, {0, 55, 300, 40}, {0, 100, 300, 60}}}},
};

class UiLayout : public test::UiTest {};

TEST_F(UiLayout, LinearGroupsPlaceChildrenBySpacingPaddingAndAlignment) {
    for (const LinearCase& c : kLinearCases) {
        RectTransform& group = test::AddRect(canvasObject(), c.name, {300, 500});
        // Pointers to two different derived classes have no common type for the conditional
        // operator. Casting one branch to the base lets the other convert to it.
        LinearLayoutGroup* layout =
            c.vertical
                ? static_cast<LinearLayoutGroup*>(&group.gameObject().AddComponent<VerticalLayoutGroup>())
                : &group.gameObject().AddComponent<HorizontalLayoutGroup>();
        // Every setting is written for every row, the false ones too, so the results do not rest
        // on the component's defaults.
        layout->SetChildAlignment(c.alignment);
        layout->SetPadding(c.padding);
        layout->SetSpacing(c.spacing);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildForceExpandWidth(c.expandWidth);
        layout->SetChildForceExpandHeight(c.expandHeight);
        std::array<RectTransform*, 3> children{};
        for (size_t i = 0; i < children.size(); ++i) {
            children[i] = &test::AddRect(group.gameObject(), "child" + std::to_string(i), kChildSizes[i]);
            // The element gives the group a preferred size to read, which the row with controlled
            // heights needs to arrive at 50, 40 and 60.
            if (c.elements) {
                auto& element = children[i]->gameObject().AddComponent<LayoutElement>();
                element.SetPreferredWidth(kChildSizes[i].x);
                element.SetPreferredHeight(kChildSizes[i].y);
            }
        }
        h.Step();
        for (size_t i = 0; i < children.size(); ++i)
            ExpectNear(FromTopLeft(group, *children[i]), c.expected[i],
                       std::string(c.name) + " child " + std::to_string(i));
        // The rows share one canvas, so the group is destroyed and a frame stepped before the next
        // one is built.
        GameObject::Destroy(&group.gameObject());
        h.Step();
    }
}

TEST_F(UiLayout, GridFillsCellsFromItsStartCorner) {
    struct GridCase {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Constraint constraint;
        // Columns or rows, depending on the constraint; the Flexible row passes 0 and its column
        // count comes from the width.
        int count;
        // Left and top of each cell in the order the cells were added; the size is 100x100 in all
        // rows.
        std::array<Vector2, 5> topLeft;
    };
    // Cells repeat every 100 + 10 = 110 units. From the upper right the first cell is at 110, not
    // 200, because the two-column block of 210 stays at the group's left and only the filling
    // order is mirrored. With two fixed rows, five cells need three columns and are still filled
    // row by row; those columns take 320 and run past the group's 300.
    const GridCase cases[] = {
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}}},
        {GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{{110, 0}, {0, 0}, {110, 110}, {0, 110}, {110, 220}}}},
        // As many columns as fit 300 wide: two of 100 plus 10 spacing, a third would need 320.
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {{{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         {{{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}}},
    };
    for (const GridCase& c : cases) {
        RectTransform& group = test::AddRect(canvasObject(), "grid", {300, 500});
        auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 100});
        grid.SetSpacing({10, 10});
        grid.SetStartCorner(c.corner);
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        std::array<RectTransform*, 5> cells{};
        // Cells start at 1x1, so the 100x100 checked below can come only from the grid.
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = &test::AddRect(group.gameObject(), "cell" + std::to_string(i), {1, 1});
        // Places the cells at once, with no frame stepped, so it has to come after the settings
        // and the cells.
        Layout::ForceRebuild(group);
        std::string what = "corner " + std::to_string(static_cast<int>(c.corner)) + " constraint " +
                           std::to_string(static_cast<int>(c.constraint));
        for (size_t i = 0; i < cells.size(); ++i)
            ExpectNear(FromTopLeft(group, *cells[i]), {c.topLeft[i].x, c.topLeft[i].y, 100, 100},
                       what + " cell " + std::to_string(i));
        GameObject::Destroy(&group.gameObject());
        h.Step();
    }
}

// A scroll view as scenes build it: a viewport with a top-anchored content that a vertical group
// stacks rows in and a fitter sizes to them.
struct ScrollView {
    // Plain pointers to objects that belong to the scene; they are good only while those objects
    // exist.
    RectTransform* view;
    RectTransform* content;
    ScrollRect* scroll;
};

ScrollView MakeScrollView(GameObject& parent) {
    RectTransform& view = test::AddRect(parent, "scroll", {300, 400});
    // With the anchors below spanning the parent's width, a width of 0 means no difference from
    // it, so the content is 300 wide. The height is left to the fitter.
    RectTransform& content = test::AddRect(view.gameObject(), "content", {0, 0});
    content.SetAnchors({0, 1}, {1, 1});
    // The pivot on the top edge keeps that edge in place when the height changes, so new rows
    // extend the content downwards.
    content.SetPivot({0.5f, 1});
    auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(10);
    list.SetChildForceExpandHeight(false);
    // Takes the height the vertical group on the same object asks for, which is its rows plus the
    // gaps between them.
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    return {&view, &content, &scroll};
}

// The 10x10 given to the rect is not what counts: the group works from the preferred height, so
// three rows come to 170 with their gaps.
RectTransform& AddRow(RectTransform& content, const std::string& name, float height = 50) {
    RectTransform& row = test::AddRect(content.gameObject(), name, {10, 10});
    row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
    return row;
}

TEST_F(UiLayout, ContentSizeFitterGrowsAScrollViewsContentWithItsRows) {
    ScrollView sv = MakeScrollView(canvasObject());
    for (int i = 0; i < 3; ++i)
        AddRow(*sv.content, "row" + std::to_string(i));
    h.Step();
    EXPECT_FLOAT_EQ(sv.content->rect().height, 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(sv.content->WorldRect().max().y, sv.view->WorldRect().max().y)
        << "grows downwards from the top";

    for (int i = 3; i < 8; ++i)
        AddRow(*sv.content, "row" + std::to_string(i));
    h.Step();
    EXPECT_FLOAT_EQ(sv.content->rect().height, 8 * 50 + 7 * 10);
    EXPECT_FLOAT_EQ(sv.content->rect().width, 300) << "stretched across the viewport";

    // Hiding a row and reordering rows are seen without anyone marking the layout.
    sv.content->gameObject().GetChild(0)->SetActive(false);
    h.Step();
    // A hidden row drops out together with its gap, so 470 becomes 410.
    EXPECT_FLOAT_EQ(sv.content->rect().height, 7 * 50 + 6 * 10);
    // Child indexes still count the hidden row, so the last of eight is 7, and moving it to 1 puts
    // it right behind the hidden one at 0.
    GameObject& last = *sv.content->gameObject().GetChild(7);
    last.SetSiblingIndex(1);
    h.Step();
    EXPECT_FLOAT_EQ(FromTopLeft(*sv.content, *last.GetComponent<RectTransform>()).y, 0)
        << "the first shown row is now the moved one";
}

TEST_F(UiLayout, FitterSizesToTextAndForceRebuildAppliesAtOnce) {
    Text::SetMeasurer([](std::string_view shown, int fontSize, bool) {
        return Vector2{static_cast<float>(shown.size() * 10), static_cast<float>(fontSize)};
    });
    Text& label = test::AddText(canvasObject(), "label", "hello", {1, 1});
    label.SetFontSize(30);
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Layout::ForceRebuild(label.rectTransform());
    EXPECT_EQ(label.rectTransform().rect().size(), (Vector2{50, 30}));
    label.SetText("hello world");
    // No forced rebuild this time: an ordinary frame has to pick up the changed text.
    h.Step();
    EXPECT_EQ(label.rectTransform().rect().size(), (Vector2{110, 30}));
}

} // namespace
