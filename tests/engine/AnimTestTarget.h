#pragma once
// A component with plain animated fields, and a resolver that exposes them, standing in for the widget
// layer in the animator and tween tests.

#include "engine/AnimatedProperties.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace morvik::test {

struct PlainProperties : engine::Component {
    engine::Vector3 position;
    engine::Vector3 scale = engine::Vector3::One();
    float rotationZ = 0;
    float alpha = 1;
    engine::Color color;
};

// Installs the resolver for its lifetime and restores the default afterwards.
class PlainPropertiesResolver {
public:
    PlainPropertiesResolver() {
        engine::AnimatedProperties::SetTargetResolver([](engine::GameObject& object) {
            engine::TweenTarget t;
            auto* p = object.GetComponent<PlainProperties>();
            if (!p)
                return t;
            t.getPosition = [p] { return p->position; };
            t.setPosition = [p](engine::Vector3 v) { p->position = v; };
            t.getScale = [p] { return p->scale; };
            t.setScale = [p](engine::Vector3 v) { p->scale = v; };
            t.getRotationZ = [p] { return p->rotationZ; };
            t.setRotationZ = [p](float v) { p->rotationZ = v; };
            t.getAlpha = [p] { return p->alpha; };
            t.setAlpha = [p](float v) { p->alpha = v; };
            t.getColor = [p] { return p->color; };
            t.setColor = [p](engine::Color c) { p->color = c; };
            return t;
        });
    }
    ~PlainPropertiesResolver() { engine::AnimatedProperties::SetTargetResolver({}); }
    PlainPropertiesResolver(const PlainPropertiesResolver&) = delete;
    PlainPropertiesResolver& operator=(const PlainPropertiesResolver&) = delete;
};

} // namespace morvik::test
