#include "scenes/MatchRowTarget.h"

#include "game/CUIHandler.h"
#include "net/CSvLink.h"

namespace morvik::scenes {

bool MatchRowTarget::HasLink() const {
    auto* l = link.Get();
    return l && l->w;
}

void MatchRowTarget::ShowWaiting() {
    if (auto* s = screen.Get())
        s->isWaiting = true;
}

void MatchRowTarget::SendLine(const std::string& line) {
    if (auto* l = link.Get(); l && l->w)
        l->w->SendString(line);
}

bool MatchRowTarget::OnRow(ui::RowOperation, engine::GameObject&) {
    return false;
}

} // namespace morvik::scenes
