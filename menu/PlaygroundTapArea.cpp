#include "menu/PlaygroundTapArea.h"

#include "menu/CFind_PlaygroundHandler.h"

namespace morvik::menu {

void PlaygroundTapArea::OnPointerClick(engine::ui::PointerEventData& event) {
    if (auto* ground = playground.Get())
        ground->OnPointerClick(event);
}

} // namespace morvik::menu
