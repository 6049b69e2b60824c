// The rows of the game link's table for link and connection: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::link {

void OnDisconnected(CSvLink& link, const MessageLine&) {
    link.ShowConnectionLost();
}
void OnExitGame(CSvLink& link, const MessageLine&) {
    // The link may hold no seams, and the message then has no effect.
    if (auto* s = Screen(link))
        s->BackToMenu();
}
void OnHideWaiting(CSvLink&, const MessageLine&) {
    UI().Waiting(false);
}
void OnServerNotify(CSvLink&, const MessageLine& line) {
    UI().Board00Down(line.Item(1));
}
void OnProfileInfo(CSvLink&, const MessageLine& line) {
    UI().SetUpProfile(net::ReadProfileInfo(line));
}
void OnProfileJson(CSvLink&, const MessageLine& line) {
    // The text is kept as received; unlike OnProfileInfo, nothing is parsed here.
    UI().profileJson = line.Item(1);
}
void OnDisableAds(CSvLink&, const MessageLine&) {
    UI().isAded = false;
}
void OnCurrentBooster(CSvLink&, const MessageLine& line) {
    // Read once and given to both the match screen and the end handler, which each keep their own
    // setting and would disagree if only one were updated.
    float m = line.Float(1);
    UI().booster = m;
    TheEnd().SetBooster(m);
}
void OnScrollUsed(CSvLink&, const MessageLine&) {
    UI().obj_scrollUsed = true;
}

} // namespace morvik::game::rows::link
