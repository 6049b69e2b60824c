/*
 * Turns on the match screen's waiting indicator while the screen exists, and answers false for
 * every row.
 */
#include "scenes/MatchRowTarget.h"

#include "game/CUIHandler.h"
#include "net/CSvLink.h"

namespace morvik::scenes {

void MatchRowTarget::ShowWaiting() {
    if (auto* s = screen.Get())
        s->Waiting(true);
}

bool MatchRowTarget::OnRow(ui::RowOperation, engine::GameObject&) {
    return false;
}

} // namespace morvik::scenes
