/*
 * Turns a node description into an object by adding components in a fixed order and recursing into
 * the children. What concerns only the object itself is set on the way down; links to parts below
 * it are made on the way back up, when their paths can be resolved. The node's kind decides the
 * widget, and its optional settings decide which further components are added. The tree is passed
 * along only to supply sprites.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace morvik::engine::ui {

namespace {

constexpr Color kClear{0, 0, 0, 0};

bool CarriesImage(NodeKind kind) {
    switch (kind) {
    case NodeKind::Image:
    case NodeKind::Button:
    case NodeKind::Toggle:
    case NodeKind::Input:
    case NodeKind::Scroll:
    case NodeKind::Slider:
        return true;
    default:
        return false;
    }
}

void PlaceRect(GameObject& object, const LayoutNode& node) {
    auto& rect = object.AddComponent<RectTransform>();
    if (node.kind == NodeKind::Canvas) {
        // A canvas takes only its reference resolution from the node; the node's anchors, pivot,
        // size and position are not applied.
        object.AddComponent<Canvas>().SetReferenceResolution(node.referenceResolution);
        return;
    }
    rect.SetAnchors(node.anchorMin, node.anchorMax);
    rect.SetPivot(node.pivot);
    rect.SetSizeDelta(node.size);
    rect.SetAnchoredPosition(node.position);
}

void AddImage(GameObject& object, const LayoutNode& node, LayoutTree& tree) {
    auto& image = object.AddComponent<Image>();
    // A scroll with no style still catches drags without being drawn.
    image.SetColor(node.style.color.value_or(node.kind == NodeKind::Scroll ? kClear : image.color()));
    image.SetRaycastTarget(node.raycastTarget);
    image.SetPreserveAspect(node.preserveAspect);
    if (!node.sprite.empty()) {
        image.spriteName = node.sprite;
        image.sprite = tree.SpriteNamed(node.sprite);
    }
    if (node.fill) {
        image.SetType(ImageType::Filled);
        image.SetFillMethod(node.fill->method);
        image.SetFillOrigin(node.fill->origin);
        image.SetFillAmount(node.fill->amount);
    }
}

// Color, font size and alignment are written only when the style has them, so a missing one leaves
// the component's own default; right-to-left is written either way, as false when missing.
void AddText(GameObject& object, const LayoutNode& node) {
    auto& text = object.AddComponent<Text>();
    text.SetText(node.text);
    if (node.style.color)
        text.SetColor(*node.style.color);
    if (node.style.fontSize)
        text.SetFontSize(*node.style.fontSize);
    if (node.style.alignment)
        text.SetAlignment(*node.style.alignment);
    text.SetRtl(node.style.rtl.value_or(false));
    text.SetAllowOverflow(node.overflow);
    // The upper bound is read back from the text, so the font size must be set before this. A
    // style size of 40 with bestFitMin 18 gives the range 18 to 40; with no style size, the
    // component's own size is the upper bound.
    if (node.bestFitMin) {
        text.SetBestFit(true);
        text.SetBestFitRange(*node.bestFitMin, text.fontSize());
    }
    text.SetRaycastTarget(node.raycastTarget);
}

// The widget itself; its links to parts below it wait until the children exist.
void AddWidget(GameObject& object, const LayoutNode& node) {
    // Stays null for scrolls and for kinds without a widget, so node.interactable is not applied
    // to them.
    Selectable* selectable = nullptr;
    switch (node.kind) {
    case NodeKind::Button:
        selectable = &object.AddComponent<Button>();
        break;
    case NodeKind::Toggle:
        selectable = &object.AddComponent<Toggle>();
        break;
    case NodeKind::Input:
        selectable = &object.AddComponent<InputField>();
        break;
    case NodeKind::Slider:
        selectable = &object.AddComponent<Slider>();
        break;
    case NodeKind::Scroll:
        object.AddComponent<ScrollRect>();
        break;
    default:
        break;
    }
    if (selectable)
        selectable->SetInteractable(node.interactable);
}

// A kind that is neither Grid nor Horizontal becomes a vertical group. The last two calls go
// through the base class because padding and child alignment apply to all three.
void AddLayoutGroup(GameObject& object, const LayoutGroupSettings& settings) {
    LayoutGroup* group = nullptr;
    if (settings.kind == GroupKind::Grid) {
        auto& grid = object.AddComponent<GridLayoutGroup>();
        grid.SetCellSize(settings.cellSize);
        grid.SetSpacing(settings.cellSpacing);
        // Right to left is expressed differently per group: a grid starts from the upper right
        // corner, while a linear group reverses its arrangement.
        grid.SetStartCorner(settings.rtl ? GridLayoutGroup::Corner::UpperRight
                                         : GridLayoutGroup::Corner::UpperLeft);
        grid.SetConstraint(settings.constraint);
        grid.SetConstraintCount(settings.constraintCount);
        group = &grid;
    } else {
        LinearLayoutGroup& linear =
            settings.kind == GroupKind::Horizontal
                ? static_cast<LinearLayoutGroup&>(object.AddComponent<HorizontalLayoutGroup>())
                : object.AddComponent<VerticalLayoutGroup>();
        linear.SetSpacing(settings.spacing);
        // These vectors serve as per-axis switches: x is for width, y is for height, and any
        // nonzero value means on.
        linear.SetChildControlWidth(settings.controlSize.x != 0);
        linear.SetChildControlHeight(settings.controlSize.y != 0);
        linear.SetChildForceExpandWidth(settings.forceExpand.x != 0);
        linear.SetChildForceExpandHeight(settings.forceExpand.y != 0);
        linear.SetReverseArrangement(settings.rtl);
        group = &linear;
    }
    group->SetPadding(settings.padding);
    group->SetChildAlignment(settings.alignment);
}

void AddLayoutParts(GameObject& object, const LayoutNode& node) {
    if (node.layout)
        AddLayoutGroup(object, *node.layout);
    if (node.fit) {
        auto& fitter = object.AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(node.fit->horizontal);
        fitter.SetVerticalFit(node.fit->vertical);
    }
    if (node.canvasGroup) {
        auto& group = object.AddComponent<CanvasGroup>();
        group.SetAlpha(node.canvasGroup->alpha);
        group.SetInteractable(node.canvasGroup->interactable);
        group.SetBlocksRaycasts(node.canvasGroup->blocksRaycasts);
    }
    // The presence of the setting adds the mask and its value only goes to SetShowMaskGraphic, so
    // a stored false still adds the component.
    if (node.mask)
        object.AddComponent<Mask>().SetShowMaskGraphic(*node.mask);
    if (node.element) {
        auto& element = object.AddComponent<LayoutElement>();
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            element.SetMinSize(axis, node.element->min[axis]);
            element.SetPreferredSize(axis, node.element->preferred[axis]);
            element.SetFlexibleSize(axis, node.element->flexible[axis]);
        }
        element.SetIgnoreLayout(node.element->ignoreLayout);
    }
}

// The reader checked that every path names a descendant.
template <typename T>
T* Part(const GameObject& object, const std::string& path) {
    // No path means the widget has no such part, and the setter then receives null. A part that
    // lacks the wanted component gives null as well.
    if (path.empty())
        return nullptr;
    GameObject* part = object.Find(path);
    if constexpr (std::is_same_v<T, GameObject>)
        return part;
    else
        return part ? part->GetComponent<T>() : nullptr;
}

// Runs after the children are built, because Part searches below the object. Each block
// dereferences the widget unchecked, so toggle, input, scroll and slider settings may be present
// only on a node of the matching kind, for which AddWidget has added the component.
void LinkParts(GameObject& object, const LayoutNode& node) {
    if (node.toggle) {
        auto& toggle = *object.GetComponent<Toggle>();
        toggle.SetGraphic(Part<Graphic>(object, node.toggle->graphic));
        toggle.SetIsOnWithoutNotify(node.toggle->on);
    }
    if (node.input) {
        auto& input = *object.GetComponent<InputField>();
        input.SetCharacterLimit(node.input->limit);
        input.SetContentType(node.input->content);
        input.SetLineType(node.input->multiLine ? InputField::LineType::MultiLine
                                                : InputField::LineType::SingleLine);
        input.SetTextComponent(Part<Text>(object, node.input->text));
        input.SetPlaceholder(Part<GameObject>(object, node.input->placeholder));
    }
    if (node.scroll) {
        auto& scroll = *object.GetComponent<ScrollRect>();
        scroll.SetContent(Part<RectTransform>(object, node.scroll->content));
        scroll.SetViewport(Part<RectTransform>(object, node.scroll->viewport));
        scroll.SetHorizontal(node.scroll->horizontal);
        scroll.SetVertical(node.scroll->vertical);
        scroll.SetMovementType(node.scroll->movement);
    }
    if (node.slider) {
        auto& slider = *object.GetComponent<Slider>();
        slider.SetFillRect(Part<RectTransform>(object, node.slider->fill));
        slider.SetHandleRect(Part<RectTransform>(object, node.slider->handle));
        slider.SetDirection(node.slider->direction);
        // Range and whole-number mode come before the value, so the value arrives at a slider that
        // already has its limits.
        slider.SetRange(node.slider->min, node.slider->max);
        slider.SetWholeNumbers(node.slider->wholeNumbers);
        slider.SetValueWithoutNotify(node.slider->value);
    }
}

} // namespace

// The object must be new, because the steps add components without looking for existing ones.
void BuildLayoutNode(GameObject& object, const LayoutNode& node, LayoutTree& tree) {
    PlaceRect(object, node);
    if (CarriesImage(node.kind))
        AddImage(object, node, tree);
    if (node.kind == NodeKind::Text)
        AddText(object, node);
    AddWidget(object, node);
    AddLayoutParts(object, node);
    // Children get their node names, which the part paths are made of. Each call finishes
    // completely, so a child marked inactive is already inactive when LinkParts looks for it.
    for (const LayoutNode& child : node.children)
        BuildLayoutNode(object.AddChild(child.name), child, tree);
    LinkParts(object, node);
    // Last, so a hidden node's parts were all made while it was live.
    object.SetActive(node.active);
}

} // namespace morvik::engine::ui
