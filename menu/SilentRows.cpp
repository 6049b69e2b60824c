// The rows of the menu link's table for accepted without effect: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::silent {

void OnGemUsed(CMenuSvLink&, const MessageLine&) {}

void OnAdService(CMenuSvLink&, const MessageLine&) {}

void OnSponsers(CMenuSvLink&, const MessageLine& line) {
    for (const auto& r : line.Records()) {
        (void)r.Value(1);
        (void)r.Int(2);
    }
}

} // namespace morvik::menu::rows::silent
