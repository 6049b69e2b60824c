/*
 * Turns one JSON node and its subtree into a checked LayoutNode, stopping at the first thing that
 * breaks the format. ReadLayoutNode works in a fixed order: the name, the kind, a check of the
 * keys against that kind, the plain fields, the children by recursion, and last the settings that
 * name descendants by path. The tables map the spellings used in files to enum values and feature
 * bits. The helpers share no state beyond the JsonFields they read and the LayoutNode they fill,
 * and they rely on Fail not returning.
 */
#include "engine/ui/LayoutNodeReader.h"

#include "engine/ui/JsonFields.h"
#include "engine/ui/LayoutNames.h"

#include <algorithm>
#include <array>
#include <set>

namespace morvik::engine::ui {

namespace {

// What a kind of node does, deciding which keys it may carry.
enum Feature : unsigned {
    // Zero is no bit, so it cannot be tested with a mask: CheckKeys compares against it first, or
    // these keys would be refused on every kind.
    kCommon = 0,
    kDraws = 1 << 0,
    kImage = 1 << 1,
    kText = 1 << 2,
    kSelectable = 1 << 3,
    kCanvas = 1 << 4,
    kToggle = 1 << 5,
    kInput = 1 << 6,
    kScroll = 1 << 7,
    kSlider = 1 << 8,
};

// The features are a union of bits that decides which keys CheckKeys lets through. A button is
// kDraws | kImage | kSelectable, so it may carry "sprite" and "interactable" but not "text".
struct KindRule {
    std::string_view name;
    NodeKind kind;
    unsigned features;
};

// The size follows NodeKind::Count, so a new kind needs a row here; without one the last row stays
// empty and would match an empty kind name. ReadKind hands out references into this table, which
// stay valid because it has static storage.
constexpr std::array<KindRule, static_cast<size_t>(NodeKind::Count)> kKinds = {{
    {"canvas", NodeKind::Canvas, kCanvas},
    {"rect", NodeKind::Rect, kCommon},
    {"image", NodeKind::Image, kDraws | kImage},
    {"text", NodeKind::Text, kDraws | kText},
    {"button", NodeKind::Button, kDraws | kImage | kSelectable},
    {"toggle", NodeKind::Toggle, kDraws | kImage | kSelectable | kToggle},
    {"input", NodeKind::Input, kDraws | kImage | kSelectable | kInput},
    {"scroll", NodeKind::Scroll, kDraws | kScroll},
    {"slider", NodeKind::Slider, kDraws | kImage | kSelectable | kSlider},
}};

// Each key belongs to one feature, and a node may carry it when its kind has that feature. A key
// without a row is refused on every node, so a new field needs a row and a larger count as well as
// the code that reads it. Keys inside nested objects such as "slider" are not listed; the readers
// check those themselves.
constexpr NameTable<unsigned, 30> kKeys = {{
    {"name", kCommon},      {"kind", kCommon},   {"active", kCommon},
    {"anchors", kCommon},   {"pivot", kCommon},  {"size", kCommon},
    {"pos", kCommon},       {"layout", kCommon}, {"fit", kCommon},
    {"group", kCommon},     {"mask", kCommon},   {"element", kCommon},
    {"children", kCommon},  {"style", kDraws},   {"raycast", kDraws},
    {"sprite", kImage},     {"fill", kImage},    {"text", kText},
    {"align", kText},       {"overflow", kText}, {"interactable", kSelectable},
    {"reference", kCanvas}, {"toggle", kToggle}, {"input", kInput},
    {"scroll", kScroll},    {"slider", kSlider}, {"animations", kCommon},
    {"animator", kCommon},  {"bestFit", kText},  {"aspect", kImage},
}};

// Values are minX, minY, maxX, maxY, with y growing upwards, so 1 is the top edge. Equal min and
// max pin the node to one place on that axis, while 0 and 1 span the parent. "stretchTop", {0, 1,
// 1, 1}, takes the full width and stays on the top edge.
constexpr NameTable<std::array<float, 4>, 14> kAnchorPresets = {{
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"topLeft", {0, 1, 0, 1}},
    {"topRight", {1, 1, 1, 1}},
    {"bottomLeft", {0, 0, 0, 0}},
    {"bottomRight", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretchTop", {0, 1, 1, 1}},
    {"stretchBottom", {0, 0, 1, 0}},
    {"stretchLeft", {0, 0, 0, 1}},
    {"stretchRight", {1, 0, 1, 1}},
}};

constexpr NameTable<FillMethod, 3> kFillMethods = {{
    {"horizontal", FillMethod::Horizontal},
    {"vertical", FillMethod::Vertical},
    {"radial", FillMethod::Radial360},
}};

using ContentType = InputField::ContentType;
constexpr NameTable<ContentType, 9> kContentTypes = {{
    {"standard", ContentType::Standard},
    {"autocorrected", ContentType::Autocorrected},
    {"integer", ContentType::IntegerNumber},
    {"decimal", ContentType::DecimalNumber},
    {"alphanumeric", ContentType::Alphanumeric},
    {"name", ContentType::Name},
    {"email", ContentType::EmailAddress},
    {"password", ContentType::Password},
    {"pin", ContentType::Pin},
}};

constexpr NameTable<ScrollRect::MovementType, 3> kMovements = {{
    {"unrestricted", ScrollRect::MovementType::Unrestricted},
    {"elastic", ScrollRect::MovementType::Elastic},
    {"clamped", ScrollRect::MovementType::Clamped},
}};

constexpr NameTable<Slider::Direction, 4> kDirections = {{
    {"leftToRight", Slider::Direction::LeftToRight},
    {"rightToLeft", Slider::Direction::RightToLeft},
    {"bottomToTop", Slider::Direction::BottomToTop},
    {"topToBottom", Slider::Direction::TopToBottom},
}};

constexpr NameTable<GroupKind, 3> kGroupKinds = {{
    {"horizontal", GroupKind::Horizontal},
    {"vertical", GroupKind::Vertical},
    {"grid", GroupKind::Grid},
}};

constexpr NameTable<GridLayoutGroup::Constraint, 3> kConstraints = {{
    {"flexible", GridLayoutGroup::Constraint::Flexible},
    {"columns", GridLayoutGroup::Constraint::FixedColumnCount},
    {"rows", GridLayoutGroup::Constraint::FixedRowCount},
}};

using FitMode = ContentSizeFitter::FitMode;
constexpr NameTable<FitMode, 3> kFitModes = {{
    {"unconstrained", FitMode::Unconstrained},
    {"min", FitMode::MinSize},
    {"preferred", FitMode::PreferredSize},
}};

// Used for text nodes that name no style. ReadStyle looks it up like any other name, so a theme
// that lacks it makes such nodes fail.
constexpr std::string_view kDefaultTextStyle = "body";

// Scans kKinds for the name; a node without "kind" is a "rect". The message for an unknown name is
// built from the table, so it stays in step when kinds are added. There is no return after the
// last Fail because it throws.
const KindRule& ReadKind(const JsonFields& fields) {
    auto name = fields.Get<std::string>("kind", "rect");
    for (const KindRule& rule : kKinds)
        if (rule.name == name)
            return rule;
    std::string names = "one of ";
    for (size_t i = 0; i < kKinds.size(); ++i)
        names += (i ? ", " : "") + std::string(kKinds[i].name);
    fields.Fail("kind", "must be " + names);
}

// Refuses unknown keys and also known keys that the node's kind does not use, such as "sprite" on
// a text node. Running this before the fields are read lets ReadLayoutNode read each field without
// asking for the kind: a key that does not belong cannot be there, so its default stands.
void CheckKeys(const JsonFields& fields, const KindRule& kind) {
    for (const auto& item : fields.json().items()) {
        auto feature = ValueNamed(kKeys, item.key());
        if (!feature)
            fields.Fail(item.key(), "is not a known field");
        if (*feature != kCommon && (kind.features & *feature) == 0)
            fields.Fail(item.key(), "is not used by " + std::string(kind.name) + " nodes");
    }
}

// A flag pair [x, y] as the 0/1 floats the linear groups keep.
Vector2 FlagPair(const JsonFields& fields, const char* key, Vector2 fallback) {
    if (!fields.Has(key))
        return fallback;
    const auto& value = fields.json().at(key);
    // Only JSON booleans pass; [1, 0] is refused even though the result is kept as floats.
    if (!value.is_array() || value.size() != 2 || !value[0].is_boolean() || !value[1].is_boolean())
        fields.Fail(key, "must be two flags, [true, false]");
    return {value[0].get<bool>() ? 1.0f : 0.0f, value[1].get<bool>() ? 1.0f : 0.0f};
}

// Accepts a preset name or four numbers. Without the key the node keeps the centred anchors it was
// constructed with.
void ReadAnchors(const JsonFields& fields, LayoutNode& node) {
    if (!fields.Has("anchors"))
        return;
    const auto& value = fields.json().at("anchors");
    std::array<float, 4> anchors{};
    if (value.is_string()) {
        auto preset = ValueNamed(kAnchorPresets, value.get<std::string>());
        if (!preset)
            fields.Fail("anchors", "must be [minX, minY, maxX, maxY] or " + NamesOf(kAnchorPresets));
        anchors = *preset;
    } else {
        if (!value.is_array() || value.size() != 4)
            fields.Fail("anchors", "must be [minX, minY, maxX, maxY] or a preset name");
        for (size_t i = 0; i < 4; ++i) {
            // Whole numbers pass as well as fractions, so [0, 0, 1, 1] is valid and is converted
            // to floats here.
            if (!value[i].is_number())
                fields.Fail("anchors", "must be [minX, minY, maxX, maxY] or a preset name");
            anchors[i] = value[i].get<float>();
        }
    }
    // Both forms arrive here in the same order, the min corner first: "stretchRight", {1, 0, 1,
    // 1}, gives min {1, 0} and max {1, 1}.
    node.anchorMin = {anchors[0], anchors[1]};
    node.anchorMax = {anchors[2], anchors[3]};
}

// Resolves the style name against the theme, so the builder never has to look it up. Only text
// nodes have a default name; other kinds without "style" keep an empty styleName and an untouched
// Style.
void ReadStyle(const JsonFields& fields, const Theme& theme, const KindRule& kind, LayoutNode& node) {
    std::string fallback = kind.kind == NodeKind::Text ? std::string(kDefaultTextStyle) : "";
    node.styleName = fields.Get<std::string>("style", fallback);
    if (node.styleName.empty())
        return;
    const Style* style = theme.Find(node.styleName);
    if (!style)
        fields.Fail("style", "names \"" + node.styleName + "\", which " + theme.source() + " lacks");
    // This is a copy, so the "align" override below changes this node alone and leaves the theme's
    // style as it was for other nodes.
    node.style = *style;
    if (fields.Has("align"))
        node.style.alignment = fields.Named("align", kAlignmentNames, Alignment::UpperLeft);
}

// A path a widget setting names must lead to a descendant.
void CheckPath(const JsonFields& fields, const LayoutNode& node, const char* key, const std::string& path,
               bool required) {
    // An empty path means the setting was left out, which is an error only for the settings a
    // widget cannot do without.
    if (path.empty()) {
        if (required)
            fields.Fail(key, "is missing");
        return;
    }
    // Find walks the children already stored in the node, so a caller must have read them first;
    // otherwise every path would be reported as wrong.
    if (!node.Find(path))
        fields.Fail(key, "names \"" + path + "\", which is not below this node");
}

// Fills the optional settings of each widget kind. CheckKeys has already tied "toggle", "input",
// "scroll" and "slider" to their own kinds, so each object can be present only on the matching
// node. Paths are checked through the nested JsonFields, so a failure is raised on the inner key,
// not on the object that holds it.
void ReadWidgetSettings(const JsonFields& fields, LayoutNode& node) {
    if (auto fill = fields.Object("fill")) {
        fill->Allow({"method", "amount", "origin"});
        node.fill = FillSettings{fill->Named("method", kFillMethods, FillMethod::Horizontal),
                                 fill->Get<float>("amount", 1), fill->Get<int>("origin", 0)};
    }
    if (auto toggle = fields.Object("toggle")) {
        toggle->Allow({"on", "graphic"});
        node.toggle = ToggleSettings{toggle->Get<bool>("on", false), toggle->Get<std::string>("graphic", "")};
        CheckPath(*toggle, node, "graphic", node.toggle->graphic, false);
    } else if (node.kind == NodeKind::Toggle) {
        // A toggle can work from defaults alone, so its settings are always present after reading.
        // The slider below follows the same rule, while input and scroll fail because each must
        // name a descendant.
        node.toggle = ToggleSettings{};
    }
    if (auto input = fields.Object("input")) {
        input->Allow({"text", "placeholder", "limit", "content", "multiLine"});
        node.input = InputSettings{input->Get<std::string>("text", ""),
                                   input->Get<std::string>("placeholder", ""), input->Get<int>("limit", 0),
                                   input->Named("content", kContentTypes, ContentType::Standard),
                                   input->Get<bool>("multiLine", false)};
        CheckPath(*input, node, "text", node.input->text, true);
        // Find cannot return nullptr here: the check above has just failed on a missing or unknown
        // path. The order of the two checks matters for that reason.
        if (node.Find(node.input->text)->kind != NodeKind::Text)
            input->Fail("text", "must name a text node");
        CheckPath(*input, node, "placeholder", node.input->placeholder, false);
    } else if (node.kind == NodeKind::Input) {
        fields.Fail("input", "is missing (an input names its text node)");
    }
    if (auto scroll = fields.Object("scroll")) {
        scroll->Allow({"content", "viewport", "horizontal", "vertical", "movement"});
        node.scroll =
            ScrollSettings{scroll->Get<std::string>("content", ""), scroll->Get<std::string>("viewport", ""),
                           scroll->Get<bool>("horizontal", false), scroll->Get<bool>("vertical", true),
                           scroll->Named("movement", kMovements, ScrollRect::MovementType::Elastic)};
        // The content path is required but the viewport is not, because an empty viewport means
        // the scroll's own rect.
        CheckPath(*scroll, node, "content", node.scroll->content, true);
        CheckPath(*scroll, node, "viewport", node.scroll->viewport, false);
    } else if (node.kind == NodeKind::Scroll) {
        fields.Fail("scroll", "is missing (a scroll names its content node)");
    }
    if (auto slider = fields.Object("slider")) {
        slider->Allow({"fill", "handle", "min", "max", "value", "whole", "direction"});
        node.slider = SliderSettings{slider->Get<std::string>("fill", ""),
                                     slider->Get<std::string>("handle", ""),
                                     slider->Get<float>("min", 0),
                                     slider->Get<float>("max", 1),
                                     slider->Get<float>("value", 0),
                                     slider->Get<bool>("whole", false),
                                     slider->Named("direction", kDirections, Slider::Direction::LeftToRight)};
        // Equal bounds pass; only a reversed range such as min 5 and max 1 is refused.
        if (node.slider->min > node.slider->max)
            slider->Fail("min", "must not exceed max");
        CheckPath(*slider, node, "fill", node.slider->fill, false);
        CheckPath(*slider, node, "handle", node.slider->handle, false);
    } else if (node.kind == NodeKind::Slider) {
        node.slider = SliderSettings{};
    }
}

// Takes all four sides or none. The order is left, right, top, bottom, so [10, 20, 0, 0] pads only
// the sides of a row.
Padding ReadPadding(const JsonFields& fields) {
    if (!fields.Has("padding"))
        return {};
    const auto& value = fields.json().at("padding");
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }))
        fields.Fail("padding", "must be [left, right, top, bottom]");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

// Reads the settings that any kind of node may carry. Each object that is absent leaves its
// optional empty, which differs from an object written as {}: that one is stored with its
// defaults.
void ReadLayoutParts(const JsonFields& fields, LayoutNode& node) {
    if (auto layout = fields.Object("layout")) {
        LayoutGroupSettings group;
        group.kind = layout->Named("type", kGroupKinds, GroupKind::Vertical);
        // Named has already put Vertical in place of a missing type, so this check is what keeps
        // that fallback from being taken for a choice made in the file.
        if (!layout->Has("type"))
            layout->Fail("type", "is missing");
        if (group.kind == GroupKind::Grid) {
            // The allowed keys depend on the type, so "cell" fails in a row and "control" fails in
            // a grid. "spacing" is allowed in both but differs in form: a pair here, a single
            // number for linear groups.
            layout->Allow({"type", "rtl", "padding", "align", "cell", "spacing", "constraint", "count"});
            group.cellSize = layout->Pair("cell", group.cellSize);
            group.cellSpacing = layout->Pair("spacing", {});
            group.constraint =
                layout->Named("constraint", kConstraints, GridLayoutGroup::Constraint::Flexible);
            group.constraintCount = layout->Get<int>("count", 2);
            // Checked whatever the constraint is, so a count of 0 is refused even on a flexible
            // grid.
            if (group.constraintCount < 1)
                layout->Fail("count", "must be at least 1");
        } else {
            layout->Allow({"type", "rtl", "padding", "align", "spacing", "control", "expand"});
            group.spacing = layout->Get<float>("spacing", 0);
            group.controlSize = FlagPair(*layout, "control", group.controlSize);
            group.forceExpand = FlagPair(*layout, "expand", group.forceExpand);
        }
        group.rtl = layout->Get<bool>("rtl", false);
        // Read before the alignment because that default depends on it: a horizontal group with
        // "rtl" true and no "align" gets UpperRight, and an explicit "align" still wins.
        if (group.rtl && group.kind == GroupKind::Vertical)
            layout->Fail("rtl", "applies to horizontal and grid layouts only");
        group.padding = ReadPadding(*layout);
        // A row from the right starts at the right edge unless told otherwise.
        group.alignment =
            layout->Named("align", kAlignmentNames, group.rtl ? Alignment::UpperRight : Alignment::UpperLeft);
        node.layout = group;
    }
    if (auto fit = fields.Object("fit")) {
        fit->Allow({"horizontal", "vertical"});
        node.fit = FitSettings{fit->Named("horizontal", kFitModes, FitMode::Unconstrained),
                               fit->Named("vertical", kFitModes, FitMode::Unconstrained)};
    }
    if (auto group = fields.Object("group")) {
        group->Allow({"alpha", "interactable", "blocksRaycasts"});
        node.canvasGroup =
            CanvasGroupSettings{group->Get<float>("alpha", 1), group->Get<bool>("interactable", true),
                                group->Get<bool>("blocksRaycasts", true)};
    }
    // The optional says whether there is a mask and the bool inside says whether its graphic
    // shows. With "showGraphic" false the optional holds false and is still engaged, so test
    // has_value() to find out if the node is a mask.
    if (auto mask = fields.Object("mask")) {
        mask->Allow({"showGraphic"});
        node.mask = mask->Get<bool>("showGraphic", true);
    }
    if (auto element = fields.Object("element")) {
        element->Allow({"min", "preferred", "flexible", "ignore"});
        // The fallbacks repeat the defaults of ElementSettings, so a change to one has to be made
        // in the other too.
        node.element =
            ElementSettings{element->Pair("min", {-1, -1}), element->Pair("preferred", {-1, -1}),
                            element->Pair("flexible", {-1, -1}), element->Get<bool>("ignore", false)};
    }
}

// An action is [component, method] on this node or [path, component, method] below it.
NodeAction ReadAction(const JsonFields& fields, const LayoutNode& node, const char* key,
                      const nlohmann::json& value) {
    constexpr std::string_view kShape =
        "must hold actions, each [component, method] or [path, component, method]";
    if (!value.is_array() || value.size() < 2 || value.size() > 3 ||
        !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); }))
        fields.Fail(key, kShape);
    NodeAction action;
    // Steps through the entries so that both shapes share the code below. For ["Panel", "Fader",
    // "Show"] the path takes entry 0, the component entry 1 and the method entry 2; for ["Fader",
    // "Show"] the path stays empty and the component starts at entry 0.
    size_t next = 0;
    if (value.size() == 3)
        action.path = value[next++].get<std::string>();
    action.component = value[next++].get<std::string>();
    action.method = value[next].get<std::string>();
    if (action.component.empty() || action.method.empty())
        fields.Fail(key, kShape);
    // An empty path passes, as it means this node. Only the path is checked here; whether the
    // component and its method exist is not.
    CheckPath(fields, node, key, action.path, false);
    return action;
}

// Keeps the order of the file. An empty list is valid and gives an empty vector, which is how a
// page of "extras" can have no actions.
std::vector<NodeAction> ReadActions(const JsonFields& fields, const LayoutNode& node, const char* key,
                                    const nlohmann::json& value) {
    if (!value.is_array())
        fields.Fail(key, "must be a list of actions");
    std::vector<NodeAction> actions;
    for (const auto& item : value)
        actions.push_back(ReadAction(fields, node, key, item));
    return actions;
}

// Reads the two animation keys, which are independent of each other. Action paths are checked
// against the node's descendants, so this must run after the children are read.
void ReadAnimations(const JsonFields& fields, LayoutNode& node) {
    if (auto lists = fields.Object("animations")) {
        lists->Allow({"open", "close", "onOpened", "onClosed", "extras"});
        AnimationLists read;
        // Pairs each key with the vector it fills, so the four lists go through one loop. A list
        // that is not written stays empty.
        const std::pair<const char*, std::vector<NodeAction>*> named[] = {{"open", &read.open},
                                                                          {"close", &read.close},
                                                                          {"onOpened", &read.onOpened},
                                                                          {"onClosed", &read.onClosed}};
        for (const auto& [key, list] : named)
            if (lists->Has(key))
                *list = ReadActions(*lists, node, key, lists->json().at(key));
        if (lists->Has("extras")) {
            const auto& extras = lists->json().at("extras");
            if (!extras.is_array())
                lists->Fail("extras", "must be a list of pages, each a list of actions");
            // Empty pages are kept, because the position is the page number: [[], [["Fader",
            // "Show"]]] leaves page 0 empty and puts the action on page 1.
            for (const auto& page : extras)
                read.extras.push_back(ReadActions(*lists, node, "extras", page));
        }
        node.animations = std::move(read);
    }
    if (auto animator = fields.Object("animator")) {
        // Called only for its check that "type" is present and a string. The other keys are not
        // passed through Allow, since their meaning belongs to the game layer, and the whole
        // object is copied into the node.
        animator->Need<std::string>("type");
        node.animator = animator->json();
    }
}

// Runs before the node's own path is known, so `where` describes the node by its place among its
// siblings.
std::string NodeName(const nlohmann::json& value, const std::string& where) {
    auto name = JsonFields(value, where).Need<std::string>("name");
    // The slash separates names in paths, so a name holding one could not be told from two nested
    // nodes. An empty name would also make the root look like it has no path, and its children
    // would then be read as roots.
    if (name.empty() || name.find('/') != std::string::npos)
        JsonFields(value, where).Fail("name", "must be a non-empty name without \"/\"");
    return name;
}

} // namespace

// Each level passes its full path down, which serves the messages and tells the root from the
// rest: since names are never empty, only the root is read with an empty parentPath.
LayoutNode ReadLayoutNode(const nlohmann::json& value, const std::string& parentPath, size_t index,
                          const Theme& theme) {
    const std::string prefix = parentPath.empty() ? "" : parentPath + "/";
    // Named by its place until its own name is known good.
    std::string path = prefix + (parentPath.empty() ? "the root" : "children[" + std::to_string(index) + "]");
    LayoutNode node;
    // The third child of "Main/Panel" is called "Main/Panel/children[2]" until this succeeds, and
    // then "Main/Panel/Title" if its name is "Title".
    node.name = NodeName(value, "node \"" + path + "\"");
    path = prefix + node.name;
    const JsonFields fields(value, "node \"" + path + "\"");

    const KindRule& kind = ReadKind(fields);
    node.kind = kind.kind;
    if (node.kind == NodeKind::Canvas && !parentPath.empty())
        fields.Fail("kind", "canvas is only for the file's root node");
    CheckKeys(fields, kind);

    node.active = fields.Get<bool>("active", true);
    ReadAnchors(fields, node);
    // The node's own initial values serve as fallbacks here and below, so the defaults are written
    // once, in LayoutNode.
    node.pivot = fields.Pair("pivot", node.pivot);
    node.size = fields.Pair("size", node.size);
    node.position = fields.Pair("pos", node.position);
    node.referenceResolution = fields.Pair("reference", node.referenceResolution);
    // Only a canvas can fail here, as CheckKeys refuses "reference" on other kinds and the default
    // is positive.
    if (node.referenceResolution.x <= 0 || node.referenceResolution.y <= 0)
        fields.Fail("reference", "must be a positive width and height");
    ReadStyle(fields, theme, kind, node);
    node.text = fields.Get<std::string>("text", "");
    node.overflow = fields.Get<bool>("overflow", false);
    if (fields.Has("bestFit")) {
        node.bestFitMin = fields.Get<int>("bestFit", 1);
        // Needs the style resolved above. With a style size of 40, a bestFit of 12 passes and 41
        // fails. When the style has no font size, value_or compares the number with itself, so
        // only the lower bound counts.
        if (*node.bestFitMin < 1 || *node.bestFitMin > node.style.fontSize.value_or(*node.bestFitMin))
            fields.Fail("bestFit", "must be a font size from 1 to the style's");
    }
    node.sprite = fields.Get<std::string>("sprite", "");
    node.preserveAspect = fields.Get<bool>("aspect", false);
    node.raycastTarget = fields.Get<bool>("raycast", true);
    node.interactable = fields.Get<bool>("interactable", true);
    ReadLayoutParts(fields, node);

    if (fields.Has("children")) {
        const auto& children = fields.json().at("children");
        if (!children.is_array())
            fields.Fail("children", "must be a list of nodes");
        std::set<std::string, std::less<>> names;
        for (size_t i = 0; i < children.size(); ++i) {
            // Recursion finishes the whole subtree before the next sibling starts, so one bad node
            // anywhere below ends the reading of the file.
            node.children.push_back(ReadLayoutNode(children[i], path, i, theme));
            // Names must differ among siblings only, because a path picks one child by name at
            // each level. The same name under two different parents is fine.
            if (!names.insert(node.children.back().name).second)
                fields.Fail("children", "has two nodes named \"" + node.children.back().name + "\"");
        }
    }
    // After the children: the widget settings and the animation lists name descendants.
    ReadWidgetSettings(fields, node);
    ReadAnimations(fields, node);
    return node;
}

} // namespace morvik::engine::ui
