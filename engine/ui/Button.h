#pragma once
// Button: calls its onClick listeners when pressed and released on it, while interactable.

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace morvik::engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

} // namespace morvik::engine::ui
