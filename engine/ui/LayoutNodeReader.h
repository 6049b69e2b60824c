#pragma once
// Reads one node of a layout file, with its subtree, into a LayoutNode (the format is in LayoutFile.h).
// Throws FileFormatError naming the node; LayoutFile turns that into its Result.

#include "engine/ui/LayoutNode.h"
#include "engine/ui/Theme.h"

#include <nlohmann/json.hpp>

#include <string>

namespace morvik::engine::ui {

// `parentPath` is the path of the parent node ("" at the file's root), `index` the node's place among
// its siblings (named in messages when the node has no usable name).
LayoutNode ReadLayoutNode(const nlohmann::json& value, const std::string& parentPath, size_t index,
                          const Theme& theme);

} // namespace morvik::engine::ui
