#pragma once
// PlaygroundTapArea: sits on the playground's ground and hands its taps to the playground.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace morvik::menu {

class CFind_PlaygroundHandler;

class PlaygroundTapArea final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Handle<CFind_PlaygroundHandler> playground;

    void OnPointerClick(engine::ui::PointerEventData& event) override;
};

} // namespace morvik::menu
