#include "engine/AnimatedProperties.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTweenTarget.h"

namespace morvik::engine {

namespace {

AnimatedProperties::Resolver& InstalledResolver() {
    static AnimatedProperties::Resolver resolver;
    return resolver;
}

} // namespace

void AnimatedProperties::SetTargetResolver(Resolver resolver) {
    InstalledResolver() = std::move(resolver);
}

TweenTarget AnimatedProperties::Resolve(GameObject& object) {
    auto& resolver = InstalledResolver();
    // Widgets are what the game animates; a test may install its own resolver.
    TweenTarget target = resolver ? resolver(object) : ui::WidgetTweenTarget(object);
    GameObject* self = &object;
    if (!target.getActive)
        target.getActive = [self] { return self->activeSelf(); };
    if (!target.setActive)
        target.setActive = [self](bool active) { self->SetActive(active); };
    return target;
}

} // namespace morvik::engine
