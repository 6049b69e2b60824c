#include "engine/ui/DrawListBuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace morvik::engine::ui {

struct DrawListBuilder::Context {
    float rotation;
    float alpha;
    Rect clip;
};

namespace {

struct Parts {
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
};

Parts FindParts(const GameObject& object) {
    Parts parts;
    for (auto& component : object.components()) {
        Component* c = component.get();
        if (!c->isActiveAndEnabled())
            continue;
        if (!parts.graphic && (parts.graphic = dynamic_cast<Graphic*>(c)))
            continue;
        if (!parts.mask && (parts.mask = dynamic_cast<Mask*>(c)))
            continue;
        if (!parts.group)
            parts.group = dynamic_cast<CanvasGroup*>(c);
    }
    return parts;
}

// The rect as the renderer draws it: unrotated about the pivot, scaled, on screen.
void Place(DrawCommand& command, const WorldPlacement& placement, float rotation) {
    const Matrix2D& m = placement.localToWorld;
    float sx = Length({m.a, m.b});
    float sy = Length({m.c, m.d});
    Vector2 pivot{m.tx, m.ty};
    const Rect& r = placement.rect;
    Rect world{pivot.x + r.x * sx, pivot.y + r.y * sy, r.width * sx, r.height * sy};
    command.rect = Canvas::WorldToScreen(world);
    command.pivot = Canvas::WorldToScreen(pivot);
    command.rotation = rotation;
}

void Emit(const Graphic& graphic, const GameObject& object, const WorldPlacement& placement, float rotation,
          float alpha, DrawList& out) {
    DrawKind kind = DrawKind::Rect;
    auto* image = dynamic_cast<const Image*>(&graphic);
    auto* text = image ? nullptr : dynamic_cast<const Text*>(&graphic);
    if (image && image->sprite)
        kind = DrawKind::Image;
    else if (text)
        kind = DrawKind::Text;
    DrawCommand& command = out.Add(kind);
    command.objectId = object.id();
    Place(command, placement, rotation);
    command.color = graphic.drawColor();
    command.alpha = alpha;
    if (image) {
        command.image = ImageDraw{image->sprite,          image->type(),       image->fillMethod(),
                                  image->fillOrigin(),    image->fillAmount(), image->fillClockwise(),
                                  image->preserveAspect()};
    } else if (text) {
        command.text = TextDraw{text->shownText(), text->fontSize(), text->alignment(), text->bestFit(),
                                text->minSize(),   text->maxSize(),  text->richText()};
    }
}

} // namespace

void DrawListBuilder::Build(DrawList& out) {
    out.Clear();
    Canvas::UpdateAllLayouts();
    static std::vector<Canvas*> canvases;
    Canvas::CollectSorted(canvases);
    Vector2 screen = Canvas::screenSize();
    for (Canvas* canvas : canvases) {
        RectTransform& root = canvas->rectTransform();
        Walk(root, root.Placement(), Context{0, 1, {0, 0, screen.x, screen.y}}, out);
    }
    canvases.clear();
}

void DrawListBuilder::Walk(RectTransform& rect, const WorldPlacement& placement, const Context& outer,
                           DrawList& out) {
    GameObject& object = rect.gameObject();
    Parts parts = FindParts(object);
    Context context = outer;
    if (parts.group)
        context.alpha = parts.group->alpha() * (parts.group->ignoreParentGroups() ? 1 : outer.alpha);
    if (context.alpha <= 0)
        return;
    Rect bounds = Canvas::WorldToScreen(placement.localToWorld.MapRect(placement.rect));
    bool drawGraphic = parts.graphic && (!parts.mask || parts.mask->showMaskGraphic());
    if (drawGraphic && bounds.Overlaps(context.clip))
        Emit(*parts.graphic, object, placement, context.rotation, context.alpha, out);
    if (parts.mask) {
        context.clip = context.clip.Intersect(bounds);
        if (context.clip.width <= 0 || context.clip.height <= 0)
            return;
        DrawCommand& push = out.Add(DrawKind::PushClip);
        push.objectId = object.id();
        push.rect = context.clip;
        push.alpha = context.alpha;
    }
    for (auto& child : object.children()) {
        if (!child->activeSelf())
            continue;
        auto* childRect = child->GetComponent<RectTransform>();
        if (!childRect)
            continue;
        Context inner = context;
        inner.rotation += childRect->rotation();
        Walk(*childRect, childRect->PlaceIn(placement), inner, out);
    }
    if (parts.mask) {
        DrawCommand& pop = out.Add(DrawKind::PopClip);
        pop.objectId = object.id();
        pop.alpha = context.alpha;
    }
}

} // namespace morvik::engine::ui
