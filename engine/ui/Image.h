#pragma once
// Image: a sprite (or, without one, a plain rectangle) in its rect, tinted by its colour. A Filled
// image shows only fillAmount of itself, cut horizontally, vertically or as a clockwise (or
// anticlockwise) sweep around its centre starting at fillOrigin.

#include "engine/ui/Graphic.h"

#include <array>
#include <cstddef>
#include <string>

namespace morvik::engine {
class Sprite;
}

namespace morvik::engine::ui {

enum class ImageType { Simple, Filled, Count };
enum class FillMethod { Horizontal, Vertical, Radial360, Count };

// Where the fill starts, per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
inline constexpr std::array<int, static_cast<size_t>(FillMethod::Count)> kFillOriginCount = {2, 2, 4};
static_assert(kFillOriginCount.size() == static_cast<size_t>(FillMethod::Count));

class Image final : public Graphic {
public:
    // Owned by the resources, which outlive every widget that shows them.
    const Sprite* sprite = nullptr;
    // The built-in sprite a layout file asked for; set with no sprite, that sprite is missing.
    std::string spriteName;

    ImageType type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return m_fillOrigin; }
    // Out-of-range origins wrap into the method's range.
    void SetFillOrigin(int origin);
    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    void FillCommand(DrawCommand& command) const override;

private:
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace morvik::engine::ui
