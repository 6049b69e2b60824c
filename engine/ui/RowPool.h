#pragma once
// RowPool: the rows of a list, copied from a template node of a layout file (an inactive node the
// file keeps for it). Show(n) hides every row, then shows the first n in order, reusing the rows made
// before and building the missing ones from the template's node, so a list that refreshes does not
// pile up objects. Rows sit right after the template among its siblings, named after it with their
// index ("row_friend_0"). The one way controllers make widgets at run time. Main thread only.

#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <cstddef>
#include <vector>

namespace morvik::engine::ui {

class LayoutTree;

class RowPool {
public:
    // A pool with no template: shows nothing.
    RowPool() = default;
    // `rowTemplate` must be an object of `tree` built from one of its file's nodes.
    RowPool(LayoutTree& tree, GameObject& rowTemplate);

    // The shown rows, in order; empty when the template or its tree is gone.
    std::vector<GameObject*> Show(size_t count);
    void HideAll() { Show(0); }
    // One more row, shown, as the last child of the template's parent: for a list that only grows (a
    // chat), whose rows keep their state and their order among the rows of other templates. Show
    // leaves these rows alone. Null when the template or its tree is gone.
    GameObject* Append();
    // Rows made so far, shown or not.
    size_t size() const { return m_rows.size(); }

private:
    Handle<LayoutTree> m_tree;
    Handle<GameObject> m_template;
    std::vector<Handle<GameObject>> m_rows;
    size_t m_appended = 0;
};

} // namespace morvik::engine::ui
