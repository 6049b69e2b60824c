#pragma once
// LayoutNode: one node of a layout file as read and checked (LayoutFile.h has the format): what the
// builder needs to make its object, with styles already resolved against the theme and the paths it
// names already checked, so building never fails.

#include "engine/ui/Alignment.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace morvik::engine::ui {

enum class NodeKind { Canvas, Rect, Image, Text, Button, Toggle, Input, Scroll, Slider, Count };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    int origin = 0;
};

struct ToggleSettings {
    bool on = false;
    std::string graphic; // a descendant's path; empty: none
};

struct InputSettings {
    std::string text;        // the descendant that shows the text
    std::string placeholder; // the descendant shown while empty; may be empty
    int limit = 0;
    InputField::ContentType content = InputField::ContentType::Standard;
    bool multiLine = false;
};

struct ScrollSettings {
    std::string content;
    std::string viewport; // empty: the scroll's own rect
    bool horizontal = false;
    bool vertical = true;
    ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic;
};

struct SliderSettings {
    std::string fill;
    std::string handle;
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Slider::Direction direction = Slider::Direction::LeftToRight;
};

enum class GroupKind { Horizontal, Vertical, Grid, Count };

struct LayoutGroupSettings {
    GroupKind kind = GroupKind::Vertical;
    Padding padding;
    Alignment alignment = Alignment::UpperLeft;
    // Horizontal rows and grids run from the right: the first child sits on the right.
    bool rtl = false;
    float spacing = 0;          // linear groups
    Vector2 controlSize{1, 1};  // linear groups, per axis 0 or 1
    Vector2 forceExpand{1, 1};  // linear groups
    Vector2 cellSize{100, 100}; // grids
    Vector2 cellSpacing{};      // grids
    GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::Flexible;
    int constraintCount = 2;
};

struct FitSettings {
    ContentSizeFitter::FitMode horizontal = ContentSizeFitter::FitMode::Unconstrained;
    ContentSizeFitter::FitMode vertical = ContentSizeFitter::FitMode::Unconstrained;
};

struct CanvasGroupSettings {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct ElementSettings {
    Vector2 min{-1, -1};
    Vector2 preferred{-1, -1};
    Vector2 flexible{-1, -1};
    bool ignoreLayout = false;
};

// One action of a screen's animation lists: the public operation `method` of the component named
// `component` on the node at `path` below this one (empty: this node).
struct NodeAction {
    std::string path;
    std::string component;
    std::string method;
};

// The lists a node's "animations" key names; the game layer turns them into a manager.
struct AnimationLists {
    std::vector<NodeAction> open;
    std::vector<NodeAction> close;
    std::vector<NodeAction> onOpened;
    std::vector<NodeAction> onClosed;
    // Entry i is page i; an entry may be empty.
    std::vector<std::vector<NodeAction>> extras;
};

struct LayoutNode {
    std::string name;
    NodeKind kind = NodeKind::Rect;
    bool active = true;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{};
    Vector2 position{};
    Vector2 referenceResolution{1080, 1920}; // canvas only

    std::string styleName;
    Style style;
    std::string text;
    bool overflow = false;
    // Texts: shrink to fit, down to this size; the style's size is the largest.
    std::optional<int> bestFitMin;
    std::string sprite;
    // Images: the sprite keeps its shape inside the rect (item sheets' views are not square).
    bool preserveAspect = false;
    std::optional<FillSettings> fill;
    bool raycastTarget = true;
    bool interactable = true;

    std::optional<ToggleSettings> toggle;
    std::optional<InputSettings> input;
    std::optional<ScrollSettings> scroll;
    std::optional<SliderSettings> slider;
    std::optional<LayoutGroupSettings> layout;
    std::optional<FitSettings> fit;
    std::optional<CanvasGroupSettings> canvasGroup;
    std::optional<bool> mask; // whether the mask's own graphic shows
    std::optional<ElementSettings> element;
    std::optional<AnimationLists> animations;
    // An "animator" object as written, with a string "type"; the game layer's animators read the rest.
    std::optional<nlohmann::json> animator;

    std::vector<LayoutNode> children;

    // The descendant at a relative path of names; nullptr when none.
    const LayoutNode* Find(std::string_view path) const;
};

} // namespace morvik::engine::ui
