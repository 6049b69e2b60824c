#pragma once
// MenuLinkSeams: what the menu link asks of the menu scene above it: the shell's login step, its
// connecting and lost-connection panels, whether the match scene is loading, whether a registration
// runs, the sponsor downloads that wait for the link, and the dispatch table of received commands. The
// scene builder puts one component implementing them in the scene and gives the link a handle to it; a
// link without one does nothing upward. Main thread only.

#include "engine/Component.h"

namespace morvik::net {

class CMenuSvLink;
class MessageLine;

class MenuLinkSeams : public engine::Component {
public:
    // Releases the sponsor-media downloads that wait for the menu link.
    virtual void StartDownloads() = 0;
    // The shell's login step, called once the connect attempt has ended, opened or failed.
    virtual void Boot() = 0;
    virtual void HideConnecting() = 0;
    // Shows the lost-connection panel.
    virtual void ShowLostConnection() = 0;
    virtual bool IsLoadingGameScene() const = 0;
    virtual bool IsRegistrationInProgress() const = 0;
    // Every received line the link does not consume itself; an exception thrown here is reported to
    // the server like any other failure of a received message.
    virtual void Dispatch(CMenuSvLink& link, const MessageLine& line) = 0;
};

} // namespace morvik::net
