#pragma once
// HorizontalLayoutGroup: children side by side, left to right (LinearLayoutGroup.h).

#include "engine/ui/LinearLayoutGroup.h"

namespace morvik::engine::ui {

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace morvik::engine::ui
