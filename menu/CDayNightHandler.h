#pragma once
// CDayNightHandler: the menu's background by time of day. When the scene starts it shows the day or the
// night pictures, as the start-up record said (net::IpPort::isDay): the main background from spr_BGs
// (0 day, 1 night) and the pictures leading to the clan and find views. The first instance stays; a
// second removes itself.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

#include <array>

namespace morvik::menu {

class CDayNightHandler final : public engine::Component {
public:
    static inline CDayNightHandler* DayNightHandler = nullptr;

    engine::Handle<engine::ui::Image> sr_MainBG;
    // Owned by the resources or the scene's layout tree, which outlive the scene's components.
    std::array<const engine::Sprite*, 2> spr_BGs{};
    engine::Handle<engine::ui::Image> mot_XToClan;
    engine::Handle<engine::ui::Image> mot_XToFind;
    const engine::Sprite* spr_DayToClan = nullptr;
    const engine::Sprite* spr_NightToClan = nullptr;
    const engine::Sprite* spr_DayToFind = nullptr;
    const engine::Sprite* spr_NightToFind = nullptr;

    // Shows the pictures of day or night.
    void Show(bool isDay);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
