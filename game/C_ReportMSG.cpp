/*
 * Routes a reported line by which text it holds: menu text goes to the menuReport callback if one
 * is set, while match text, or kNoText for an empty line, goes to CUIHandler.
 */
#include "game/C_ReportMSG.h"

#include "game/CUIHandler.h"

namespace morvik::game {

void C_ReportMSG::Report() {
    auto* sender = id.Get();
    const std::string senderId = sender ? sender->name() : std::string();
    auto* screen = CUIHandler::UIHandler;
    if (msg1text.empty() && msg2text.empty()) {
        if (screen)
            screen->ReportThisMessage(std::string(kNoText), senderId);
        return;
    }
    if (!msg2text.empty()) {
        if (menuReport)
            menuReport(msg2text, senderId);
        return;
    }
    if (screen)
        screen->ReportThisMessage(msg1text, senderId);
}

} // namespace morvik::game
