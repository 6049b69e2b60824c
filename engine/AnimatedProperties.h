#pragma once
// AnimatedProperties: how animators and tweens reach the properties they animate on an object, without
// knowing which components hold them. The widget layer installs a resolver that maps a GameObject to
// getters and setters on its RectTransform, Image, CanvasGroup and so on; until then (and in tests) any
// component can back them.
//
// A TweenTarget is resolved afresh each time it is used, so it never outlives the components it wraps:
// do not keep one across frames. An empty accessor means the object has no such property. Main thread only.

#include "engine/Color.h"
#include "engine/Vector3.h"

#include <functional>

namespace morvik::engine {

class GameObject;

struct TweenTarget {
    std::function<Vector3()> getPosition;
    std::function<void(Vector3)> setPosition;
    std::function<Vector3()> getScale;
    std::function<void(Vector3)> setScale;
    // Degrees about the z axis.
    std::function<float()> getRotationZ;
    std::function<void(float)> setRotationZ;
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    // Filled from the GameObject's own active flag when the resolver leaves them empty.
    std::function<bool()> getActive;
    std::function<void(bool)> setActive;
};

class AnimatedProperties {
public:
    using Resolver = std::function<TweenTarget(GameObject&)>;

    // An empty resolver restores the default, which moves widgets (rect transform, canvas group, graphic)
    // and world objects (transform, sprite renderer).
    static void SetTargetResolver(Resolver resolver);
    static TweenTarget Resolve(GameObject& object);
};

} // namespace morvik::engine
