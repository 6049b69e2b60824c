/*
 * Builds the tween target through which an object's properties are animated, from an installed
 * resolver or a choice by component, then fills in missing activity accessors.
 */
#include "engine/AnimatedProperties.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTweenTarget.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldTweenTarget.h"

namespace morvik::engine {

namespace {

AnimatedProperties::Resolver& InstalledResolver() {
    static AnimatedProperties::Resolver resolver;
    return resolver;
}

} // namespace

// Installing an empty resolver restores the built-in choice.
void AnimatedProperties::SetTargetResolver(Resolver resolver) {
    InstalledResolver() = std::move(resolver);
}

TweenTarget AnimatedProperties::Resolve(GameObject& object) {
    auto& resolver = InstalledResolver();
    // Widgets and world objects are what the game animates; a test may install its own resolver.
    TweenTarget target = resolver                                  ? resolver(object)
                         : object.GetComponent<world::Transform>() ? world::WorldTweenTarget(object)
                                                                   : ui::WidgetTweenTarget(object);
    // The lambdas keep a bare pointer, so the target must not be used after the object is
    // destroyed.
    GameObject* self = &object;
    // Accessors already supplied are kept, whichever resolver made the target.
    if (!target.getActive)
        target.getActive = [self] { return self->activeSelf(); };
    if (!target.setActive)
        target.setActive = [self](bool active) { self->SetActive(active); };
    return target;
}

} // namespace morvik::engine
