/*
 * Flattens the widget trees into drawing commands. Build brings layouts up to date, then walks
 * each canvas in sorting order, emitting a parent before its children so that children draw on
 * top. Rotation, alpha and clip travel down in a Context copied at each level, so a subtree cannot
 * affect its siblings. Describe fills a single command for one graphic without any walk.
 */
#include "engine/ui/DrawListBuilder.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace morvik::engine::ui {

struct DrawListBuilder::Context {
    float rotation;
    float alpha;
    Rect clip;
    // The focused input field, whose text gets its caret.
    const InputField* field;
};

namespace {

// The rect as the renderer draws it: unrotated about the pivot, scaled, on screen.
void Place(DrawCommand& command, const WorldPlacement& placement, float rotation) {
    const Matrix2D& m = placement.localToWorld;
    // The length of each transformed axis is its scale with the rotation taken out: an x axis of
    // (0, 2) is a quarter turn at scale 2.
    float sx = Length({m.a, m.b});
    float sy = Length({m.c, m.d});
    Vector2 pivot{m.tx, m.ty};
    const Rect& r = placement.rect;
    // The local rect is relative to the pivot. Rect (-50, -20, 100, 40) at scale 2 with its pivot
    // at (300, 400) becomes (200, 360, 200, 80).
    Rect world{pivot.x + r.x * sx, pivot.y + r.y * sy, r.width * sx, r.height * sy};
    command.rect = Canvas::WorldToScreen(world);
    command.pivot = Canvas::WorldToScreen(pivot);
    command.rotation = rotation;
}

void Fill(DrawCommand& command, const Graphic& graphic, const WorldPlacement& placement, float rotation,
          float alpha) {
    // Comes first, so the common fields set below win over anything the graphic wrote to them.
    graphic.FillCommand(command);
    command.objectId = graphic.gameObject().id();
    Place(command, placement, rotation);
    command.color = graphic.drawColor();
    command.alpha = alpha;
}

void Emit(const Graphic& graphic, const WorldPlacement& placement, float rotation, float alpha,
          const InputField* field, DrawList& out) {
    // The reference points into the list's vector and is good only until the next Add.
    DrawCommand& command = out.Add(DrawKind::Rect);
    Fill(command, graphic, placement, rotation, alpha);
    // Only the text component of the focused field gets a caret.
    if (field && field->textComponent() == &graphic)
        field->FillCaret(command.caret);
}

// Each live particle as a small square of its colour, over the emitter's own graphic.
void EmitParticles(const ParticleSystem& particles, const WorldPlacement& placement, float alpha,
                   DrawList& out) {
    for (const Particle& particle : particles.particles()) {
        // The matrix moves the centre only; the square keeps the particle's own size and stays
        // upright. Size 8 at (100, 200) spans 96 to 104 and 196 to 204.
        const Vector2 centre = placement.localToWorld.Apply({particle.position.x, particle.position.y});
        const float half = particle.size / 2;
        DrawCommand& command = out.Add(DrawKind::Rect);
        command.objectId = particles.gameObject().id();
        command.rect =
            Canvas::WorldToScreen(Rect{centre.x - half, centre.y - half, particle.size, particle.size});
        command.pivot = Canvas::WorldToScreen(centre);
        command.color = particle.color;
        command.alpha = alpha;
    }
}

} // namespace

void DrawListBuilder::Build(DrawList& out) {
    out.Clear();
    // Must precede the walk, which reads placements that a pending layout would still change.
    Canvas::UpdateAllLayouts();
    static std::vector<Canvas*> canvases;
    Canvas::CollectSorted(canvases);
    Vector2 screen = Canvas::screenSize();
    EventSystem* events = EventSystem::current();
    const InputField* field = events ? events->focusedInputField() : nullptr;
    for (Canvas* canvas : canvases) {
        RectTransform& root = canvas->rectTransform();
        // Each canvas starts unrotated, opaque and clipped to the screen alone.
        Walk(root, root.Placement(), Context{0, 1, {0, 0, screen.x, screen.y}, field}, out);
    }
    canvases.clear();
}

DrawCommand DrawListBuilder::Describe(const Graphic& graphic) {
    DrawCommand command;
    // Uses rotation 0 and alpha 1, so groups above the graphic are not counted, and no caret is
    // filled in.
    Fill(command, graphic, graphic.rectTransform().Placement(), 0, 1);
    return command;
}

void DrawListBuilder::Walk(RectTransform& rect, const WorldPlacement& placement, const Context& outer,
                           DrawList& out) {
    GameObject& object = rect.gameObject();
    const WidgetParts& parts = rect.parts();
    Context context = outer;
    // Gives the same product as EffectiveAlpha, built on the way down: 0.5 under 0.5 is 0.25, or
    // 0.5 when this group ignores its parents.
    if (parts.group)
        context.alpha = parts.group->alpha() * (parts.group->ignoreParentGroups() ? 1 : outer.alpha);
    if (context.alpha <= 0)
        return;
    Rect bounds = Canvas::WorldToScreen(placement.localToWorld.MapRect(placement.rect));
    // A mask with its graphic hidden still clips its children.
    bool drawGraphic = parts.graphic && (!parts.mask || parts.mask->showMaskGraphic());
    if (drawGraphic && bounds.Overlaps(context.clip))
        Emit(*parts.graphic, placement, context.rotation, context.alpha, context.field, out);
    if (const auto* particles = object.GetComponent<ParticleSystem>())
        EmitParticles(*particles, placement, context.alpha, out);
    if (parts.mask) {
        // Narrowed only after the mask's own graphic is emitted, so that graphic is bound by the
        // outer clip alone. An outer clip spanning x 0 to 100 and a mask spanning 80 to 150 leave
        // 80 to 100.
        context.clip = context.clip.Intersect(bounds);
        // Nothing below could show. Returning before the push keeps PushClip and PopClip paired.
        if (context.clip.width <= 0 || context.clip.height <= 0)
            return;
        DrawCommand& push = out.Add(DrawKind::PushClip);
        push.objectId = object.id();
        push.rect = context.clip;
        push.alpha = context.alpha;
    }
    for (RectTransform* childRect : rect.childRects()) {
        if (!childRect || !childRect->gameObject().activeSelf())
            continue;
        Context inner = context;
        // Angles add up along the path, 30 above and 15 here making 45; the fresh copy keeps one
        // child's angle from the next.
        inner.rotation += childRect->rotation();
        Walk(*childRect, childRect->PlaceIn(placement), inner, out);
    }
    // Follows the last child, so the clip covers the whole subtree and the next sibling draws
    // under the outer one again.
    if (parts.mask) {
        DrawCommand& pop = out.Add(DrawKind::PopClip);
        pop.objectId = object.id();
        pop.alpha = context.alpha;
    }
}

} // namespace morvik::engine::ui
