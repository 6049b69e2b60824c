#pragma once
// The game server's address as the menu server names it, checked before anything connects to it: a
// host of letters, digits, dots and dashes, and a decimal port from 1 to 65535.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::menu {

struct GameServerAddress {
    std::string host;
    uint16_t port = 0;

    static std::optional<GameServerAddress> Parse(std::string_view host, std::string_view port);
};

} // namespace morvik::menu
