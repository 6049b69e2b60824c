/*
 * Builds list rows from a template's layout node and hands them out again on later calls. Show
 * reuses the rows in m_rows by index, while Append makes a new row each time and does not store it
 * there. Both look the template up again on each call through TemplateNode and give up when it
 * returns null.
 */
#include "engine/ui/RowPool.h"

#include "engine/Log.h"
#include "engine/ui/LayoutTree.h"

#include <algorithm>
#include <string>

namespace morvik::engine::ui {

RowPool::RowPool(LayoutTree& tree, GameObject& rowTemplate) : m_tree(tree), m_template(rowTemplate) {}

namespace {

// A missing tree, template or parent gives null silently; only a template the tree does not know
// is logged.
const LayoutNode* TemplateNode(LayoutTree* tree, GameObject* rowTemplate) {
    if (!tree || !rowTemplate || !rowTemplate->parent())
        return nullptr;
    const LayoutNode* node = tree->NodeOf(*rowTemplate);
    if (!node)
        Log::Error("Layout: " + tree->source() + ": \"" + rowTemplate->Path() +
                   "\" is not a node of the file");
    return node;
}

} // namespace

GameObject* RowPool::Append() {
    LayoutTree* tree = m_tree.Get();
    GameObject* rowTemplate = m_template.Get();
    const LayoutNode* node = TemplateNode(tree, rowTemplate);
    if (!node)
        return nullptr;
    GameObject& row = tree->Instantiate(*node, *rowTemplate->parent());
    // The counter only rises, so a number is not reused after an earlier row is destroyed.
    row.SetName(node->name + "_" + std::to_string(m_appended++));
    row.SetSiblingIndex(rowTemplate->parent()->childCount() - 1);
    row.SetActive(true);
    return &row;
}

std::vector<GameObject*> RowPool::Show(size_t count) {
    std::vector<GameObject*> shown;
    LayoutTree* tree = m_tree.Get();
    GameObject* rowTemplate = m_template.Get();
    const LayoutNode* node = TemplateNode(tree, rowTemplate);
    if (!node)
        return shown;
    // Rows destroyed by someone else are made again.
    std::erase_if(m_rows, [](const Handle<GameObject>& row) { return !row; });
    // Must come after the erase, which leaves only live handles to dereference. Rows past `count`
    // stay hidden, so Show(0) hides them all.
    for (const auto& row : m_rows)
        row->SetActive(false);
    shown.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The list grows by one whenever `i` reaches its end, so `i` never passes the size.
        if (i == m_rows.size()) {
            GameObject& row = tree->Instantiate(*node, *rowTemplate->parent());
            row.SetName(node->name + "_" + std::to_string(i));
            m_rows.emplace_back(row);
        }
        GameObject* row = m_rows[i].Get();
        // With the template at index 3, the rows go to 4, 5, 6 and so on.
        row->SetSiblingIndex(rowTemplate->siblingIndex() + 1 + i);
        row->SetActive(true);
        shown.push_back(row);
    }
    return shown;
}

} // namespace morvik::engine::ui
