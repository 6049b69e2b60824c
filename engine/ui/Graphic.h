#pragma once
// Graphic: the base of what draws (Image, Text): a colour and whether the pointer can hit it.
// A tint, set by the selectable or toggle that uses this graphic, multiplies the colour when drawn,
// so pressing or disabling a button does not touch the colour the scene gave it.

#include "engine/Component.h"
#include "engine/ui/Geometry.h"

namespace morvik::engine::ui {

class RectTransform;
struct DrawCommand;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    Color drawColor() const { return m_color * m_tint; }

    RectTransform& rectTransform() const;

    // What layout groups and fitters are told this graphic wants (none by default).
    virtual Vector2 PreferredSize() const { return {}; }
    // Describes this graphic to the renderer: kind and its own fields (geometry and alpha are set by the
    // builder). A plain rectangle of the colour by default.
    virtual void FillCommand(DrawCommand& command) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color{};
    Color m_tint{};
    bool m_raycastTarget = true;
};

} // namespace morvik::engine::ui
