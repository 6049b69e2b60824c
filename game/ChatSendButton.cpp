/*
 * Forwards press and release to the chat and, during a drag, tests the pointer against the delete
 * zone. The last result is kept, so the chat hears of a crossing once and not on each movement.
 */
#include "game/ChatSendButton.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/CChatManager.h"

namespace morvik::game {

void ChatSendButton::OnPointerDown(engine::ui::PointerEventData&) {
    // A release inside the zone leaves the flag set; without this reset the next press would miss
    // its first enter.
    m_overDelete = false;
    if (auto* c = chat.Get())
        c->OnSendPointerDown();
}

void ChatSendButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (auto* c = chat.Get())
        c->OnSendPointerUp();
}

void ChatSendButton::OnInitializePotentialDrag(engine::ui::PointerEventData& event) {
    // The delete zone is watched from the first movement on.
    event.useDragThreshold = false;
}

void ChatSendButton::OnDrag(engine::ui::PointerEventData& event) {
    CChatManager* c = chat.Get();
    engine::GameObject* zone = c ? c->obj_deleteZone.Get() : nullptr;
    auto* rect = zone ? zone->GetComponent<engine::ui::RectTransform>() : nullptr;
    // A hidden zone counts as left, even with the pointer over it.
    const bool over = rect && zone->activeInHierarchy() && rect->ContainsScreenPoint(event.screenPosition);
    if (over == m_overDelete)
        return;
    m_overDelete = over;
    if (over)
        c->OnDeleteVoiceEnter();
    else
        c->OnDeleteVoiceExit();
}

} // namespace morvik::game
