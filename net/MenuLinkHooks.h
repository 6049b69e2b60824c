#pragma once
// What the menu link asks of the parts above it: the menu shell (its login step, its connecting and
// lost-connection panels, whether the match scene is loading, whether a registration runs), the download
// handler waiting for the link, and the dispatch table of received commands. Those parts live in folders
// above net/, so they plug themselves in here when they start; an empty hook does nothing and an empty
// question answers false. Main thread only.

#include <functional>

namespace morvik::net {

class CMenuSvLink;
class MessageLine;

struct MenuLinkHooks {
    // Releases the sponsor-media downloads that wait for the menu link.
    std::function<void()> OnStartDownloads;
    // The shell's login step, called once the connect attempt has ended, opened or failed.
    std::function<void()> OnBoot;
    std::function<void()> OnHideConnecting;
    // Shows the lost-connection panel.
    std::function<void()> OnConnectionLost;
    std::function<bool()> IsLoadingGameScene;
    std::function<bool()> IsRegistrationInProgress;
    // Every received line except "Pong", after the link's own handling; an exception thrown here is
    // reported to the server like any other failure of a received message.
    std::function<void(CMenuSvLink&, const MessageLine&)> OnDispatch;
};

} // namespace morvik::net
