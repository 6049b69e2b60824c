#pragma once
// The handlers of the menu link's table, one per received command, each in the rows file of
// its owner (MenuReceivedList.h names it).

#include "menu/MenuReceived.h"

namespace morvik::net {
class CMenuSvLink;
class MessageLine;
} // namespace morvik::net

#define MORVIK_MENU_RECEIVED(owner, name)                                                                    \
    namespace morvik::menu::rows::owner {                                                                    \
    void On##name(net::CMenuSvLink&, const net::MessageLine&);                                               \
    }
#include "menu/MenuReceivedList.h"
#undef MORVIK_MENU_RECEIVED
