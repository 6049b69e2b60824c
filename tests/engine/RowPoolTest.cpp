/*
 * Tests a pool that makes list rows from a template object described in a layout file. The fixture
 * builds a small list, takes the pool from a binder and steps one frame. Show sets how many rows
 * are visible and reuses earlier ones, while Append adds separate rows at the end of the list.
 * Tests compare object ids to tell a reused row from a new one, and names of active children to
 * check order.
 */
#include "engine/ui/RowPool.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutTree.h"
#include "tests/engine/LayoutFixture.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

// The template is inactive and stands before the footer, so the tests can see where rows are
// inserted and that the template itself stays hidden.
constexpr std::string_view kFriends = R"({"name": "Friends", "anchors": "stretch", "children": [
  {"name": "List", "size": [800, 1200], "layout": {"type": "vertical", "spacing": 10, "expand": [true, false]},
   "children": [
     {"name": "row_friend", "kind": "button", "size": [0, 100], "active": false,
      "children": [{"name": "txt_name", "kind": "text", "text": "نام"}]},
     {"name": "txt_footer", "kind": "text", "size": [0, 50]}
   ]}
]})";

class RowPoolTest : public test::UiTest {
protected:
    RowPoolTest() {
        tree = &test::BuildTestLayout(kFriends, canvasObject());
        LayoutBinder binder(*tree);
        // The binder is gone once the constructor returns, while the pool is used throughout the
        // tests.
        pool = binder.Pool("List/row_friend");
        EXPECT_TRUE(binder.Finish());
        h.Step();
    }
    std::vector<uint64_t> Ids(const std::vector<GameObject*>& rows) {
        std::vector<uint64_t> ids;
        for (auto* row : rows)
            ids.push_back(row->id());
        return ids;
    }
    // Lists active children in sibling order, which leaves out the hidden template and any rows
    // not in use.
    std::vector<std::string> Children() {
        std::vector<std::string> names;
        for (const auto& child : h.Get("Canvas/Friends/List").children())
            if (child->activeSelf())
                names.push_back(child->name());
        return names;
    }

    LayoutTree* tree = nullptr;
    RowPool pool;
};

TEST_F(RowPoolTest, ShowsRowsInOrderReusingThoseMadeBefore) {
    auto three = pool.Show(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(Children(),
              (std::vector<std::string>{"row_friend_0", "row_friend_1", "row_friend_2", "txt_footer"}))
        << "rows follow the template, before the siblings after it";
    EXPECT_FALSE(h.Get("Canvas/Friends/List/row_friend").activeSelf()) << "the template stays hidden";
    auto* name = three[1]->Find("txt_name")->GetComponent<Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "نام");
    // The layout text gives no font size, so 40 has to come from the style applied when the row is
    // built.
    EXPECT_EQ(name->fontSize(), 40) << "a row is built from the template's node, style and all";
    EXPECT_NE(three[1]->GetComponent<Button>(), nullptr);

    auto one = pool.Show(1);
    ASSERT_EQ(one.size(), 1u);
    // Shrinking hides the surplus rows and keeps the first one.
    EXPECT_EQ(one[0]->id(), three[0]->id());
    EXPECT_EQ(Children(), (std::vector<std::string>{"row_friend_0", "txt_footer"}));

    auto four = pool.Show(4);
    ASSERT_EQ(four.size(), 4u);
    auto fourIds = Ids(four);
    // The three earlier rows come back in their old order and only the fourth is new. The pointers
    // in three are still valid because hidden rows are not destroyed.
    EXPECT_EQ(std::vector<uint64_t>(fourIds.begin(), fourIds.begin() + 3), Ids(three));
    EXPECT_EQ(pool.size(), 4u);

    h.Step();
    canvas().UpdateLayout();
    // Starts above any real position, so the first row passes. Y grows upwards, so each later row
    // must have a smaller top.
    float previousTop = 1e9f;
    for (auto* row : four) {
        float top = row->GetComponent<RectTransform>()->WorldRect().max().y;
        EXPECT_LT(top, previousTop) << row->name() << " is below the row before it";
        previousTop = top;
    }

    pool.HideAll();
    EXPECT_EQ(Children(), (std::vector<std::string>{"txt_footer"}));
}

TEST_F(RowPoolTest, ARowDestroyedElsewhereIsMadeAgain) {
    auto rows = pool.Show(2);
    GameObject::Destroy(rows[0]);
    h.Step();
    auto again = pool.Show(2);
    ASSERT_EQ(again.size(), 2u);
    // The surviving row moves up to first place and a new one fills the second. The pointer
    // rows[0] is stale by now and must not be used.
    EXPECT_EQ(again[0]->id(), rows[1]->id());
    EXPECT_TRUE(again[1]->activeSelf());
}

TEST_F(RowPoolTest, APoolWithoutItsTemplateShowsNothing) {
    EXPECT_TRUE(RowPool().Show(3).empty());
    RowPool stray(*tree, test::AddRect(tree->gameObject(), "extra", {}).gameObject());
    EXPECT_TRUE(stray.Show(2).empty()) << "an object the file does not describe is no template";
    // Destroying the tree takes the template with it; the pool must notice and return nothing.
    GameObject::Destroy(&tree->gameObject());
    h.Step();
    EXPECT_TRUE(pool.Show(2).empty());
}

} // namespace

namespace {

TEST_F(RowPoolTest, AppendedRowsGoLastInArrivalOrderAndShowLeavesThemAlone) {
    LayoutBinder binder(*tree);
    // A second pool whose template is the footer. That template is active, so it appears among the
    // children itself.
    RowPool footers = binder.Pool("List/txt_footer");
    (void)binder.Finish();
    GameObject* first = pool.Append();
    GameObject* second = footers.Append();
    GameObject* third = pool.Append();
    ASSERT_TRUE(first && second && third);
    // Appended rows go to the end of the list, not next to their template, and are numbered per
    // template, so the second friend row is row_friend_1 even with a footer between.
    EXPECT_EQ(Children(),
              (std::vector<std::string>{"txt_footer", "row_friend_0", "txt_footer_0", "row_friend_1"}))
        << "rows of two templates keep the order they were added in";
    first->SetName("7");
    pool.Show(0);
    EXPECT_TRUE(first->activeSelf()) << "Show hides only its own rows";
    // Appended rows are not counted in the pool's size.
    EXPECT_EQ(pool.size(), 0u);
}

} // namespace
