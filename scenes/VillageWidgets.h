#pragma once
// The widgets of the village's own canvas (resources/screens/match/village.json), under the match
// screen: the touch surface the camera is dragged on, the name tag template (one copy per house slot)
// and the black curtain of the transitions.

#include "engine/GameObject.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"

#include <string_view>

namespace morvik::scenes {

inline constexpr std::string_view kVillageScreen = "match/village";

struct VillageWidgets {
    engine::GameObject* touchRect = nullptr;
    engine::ui::RowPool tags;
    // The black curtain of the village's transitions.
    engine::GameObject* img_BlackScreen = nullptr;
};

VillageWidgets BindVillageWidgets(engine::ui::LayoutBinder& binder);

// One name tag's parts, bound by path below the tag; the tag's component gets them.
void BindNameTag(engine::GameObject& tag);

} // namespace morvik::scenes
