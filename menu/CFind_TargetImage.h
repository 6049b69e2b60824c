#pragma once
// CFind_TargetImage: the mark at the tapped spot of the playground. Each pulse restarts: it grows from
// nothing to maxSize over `speed` seconds and shrinks back over as long.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace morvik::menu {

class CFind_TargetImage final : public engine::Component {
public:
    float maxSize = 12.5f;
    float speed = 0.5f;

    // Moves the mark to an interface point of the playground.
    void MoveTo(engine::Vector2 point);
    void Pulse();
    float size() const { return m_size; }

protected:
    void Awake() override;

private:
    engine::Routine PulseRoutine();
    void SetSize(float size);

    engine::RoutineHandle m_pulse;
    float m_size = 0;
};

} // namespace morvik::menu
