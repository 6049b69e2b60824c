#include "menu/MenuRowTarget.h"

#include "menu/CMenuUIHandle.h"
#include "net/CMenuSvLink.h"

namespace morvik::menu {

bool MenuRowTarget::HasLink() const {
    auto* l = link.Get();
    return l && l->w;
}

void MenuRowTarget::ShowWaiting() {
    if (auto* s = shell.Get())
        s->Waiting(true);
}

void MenuRowTarget::SendLine(const std::string& line) {
    if (auto* l = link.Get(); l && l->w)
        l->w->SendString(line);
}

bool MenuRowTarget::OnRow(ui::RowOperation, engine::GameObject&) {
    return false;
}

} // namespace morvik::menu
