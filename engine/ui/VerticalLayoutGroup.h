#pragma once
// VerticalLayoutGroup: children stacked top to bottom (LinearLayoutGroup.h).

#include "engine/ui/LinearLayoutGroup.h"

namespace morvik::engine::ui {

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace morvik::engine::ui
