#pragma once
// ChatSendButton: the chat's send button as a push-to-talk control. A press and a release go to the
// chat's recording; while held, the pointer entering or leaving the delete zone arms or disarms it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace morvik::game {

class CChatManager;

class ChatSendButton final : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IInitializePotentialDragHandler,
                             public engine::ui::IDragHandler {
public:
    engine::Handle<CChatManager> chat;

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;

private:
    bool m_overDelete = false;
};

} // namespace morvik::game
