#pragma once
// Makes the object of one layout node: its RectTransform and widget components set from the node, then
// its children, then the links between a widget and its parts (a toggle's mark, an input's text, a
// scroll's content, a slider's fill), and last its active flag. Sprites come from the tree.

#include "engine/GameObject.h"
#include "engine/ui/LayoutNode.h"

namespace morvik::engine::ui {

class LayoutTree;

// `object` is freshly made and named after the node.
void BuildLayoutNode(GameObject& object, const LayoutNode& node, LayoutTree& tree);

} // namespace morvik::engine::ui
