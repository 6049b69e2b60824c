/*
 * Finds a descendant by walking a slash-separated path one name at a time; an empty path gives the
 * node itself and an unknown name gives null.
 */
#include "engine/ui/LayoutNode.h"

namespace morvik::engine::ui {

const LayoutNode* LayoutNode::Find(std::string_view path) const {
    const LayoutNode* node = this;
    while (node && !path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const LayoutNode* next = nullptr;
        // Among children with the same name, the last one wins.
        for (const LayoutNode& child : node->children)
            if (child.name == name)
                next = &child;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

} // namespace morvik::engine::ui
