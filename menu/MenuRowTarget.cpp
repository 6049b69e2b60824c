#include "menu/MenuRowTarget.h"

#include "menu/CMenuUIHandle.h"
#include "net/CMenuSvLink.h"

namespace morvik::menu {

void MenuRowTarget::ShowWaiting() {
    if (auto* s = shell.Get())
        s->Waiting(true);
}

bool MenuRowTarget::OnRow(ui::RowOperation, engine::GameObject&) {
    return false;
}

} // namespace morvik::menu
