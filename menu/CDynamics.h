#pragma once
// CDynamics: the menu's decorative bird flight. The object rests at x = kRestX; a flight puts it at a
// random height and moves it left once a frame until it passes kEndX, with `count` extra birds (copies
// of obj_bord) around it, then puts it back to rest and destroys the copies. BordHandler starts a flight
// now and then by day; nothing starts BordHandler. Positions are the object's anchored position in its
// parent's units. The newest instance stays; an older one is destroyed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <vector>

namespace morvik::menu {

class CDynamics final : public engine::Component {
public:
    static inline CDynamics* Dynamics = nullptr;

    static constexpr float kRestX = 5.8f;
    static constexpr float kEndX = -6.2f;
    static constexpr float kLowestY = -5.3f;
    static constexpr float kHighestY = 3.3f;
    // Per second: left by 1 / 0.7, up by kClimb / 0.4.
    static constexpr float kClimb = 0.20618556f;
    static constexpr float kSpeedX = -0.7f;
    static constexpr float kClimbTime = 0.4f;

    engine::Handle<engine::GameObject> obj_bord;
    bool isNight = false;

    // The flight now, with `count` extra birds; nothing unless the object is at rest.
    void FlyingBords(int count);
    // Endless: by night looks again after 4 s; by day flies with probability one half, then waits 15 s.
    engine::Routine BordHandler();

    int count = 0;
    std::vector<engine::Handle<engine::GameObject>> bords;
    float x = kRestX;
    float x1 = 0;
    float y1 = 0;
    // The object's x now.
    float PositionX() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Flight();
    void Place(float px, float py);
    void Land();
    engine::GameObject& CopyBord(engine::GameObject& original);
};

} // namespace morvik::menu
