#include "engine/AnimatedProperties.h"

#include "engine/GameObject.h"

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
    TweenTarget target = resolver ? resolver(object) : TweenTarget{};
    GameObject* self = &object;
    if (!target.getActive)
        target.getActive = [self] { return self->activeSelf(); };
    if (!target.setActive)
        target.setActive = [self](bool active) { self->SetActive(active); };
    return target;
}

} // namespace morvik::engine
