/*
 * Accepts a host and port only when both texts are well formed throughout; the host is checked for
 * its characters and length, not looked up.
 */
#include "menu/GameServerAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace morvik::menu {

namespace {

constexpr size_t kMaxHostLength = 253;

bool HostChar(char c) {
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
}

} // namespace

std::optional<GameServerAddress> GameServerAddress::Parse(std::string_view host, std::string_view port) {
    if (host.empty() || host.size() > kMaxHostLength || !std::all_of(host.begin(), host.end(), HostChar))
        return std::nullopt;
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The wider number lets 70000 parse and then fail the range test; longer digit runs fail in
    // from_chars. "0080" gives 80.
    if (error != std::errc{} || end != port.data() + port.size() || number == 0 || number > 65535)
        return std::nullopt;
    return GameServerAddress{std::string(host), static_cast<uint16_t>(number)};
}

} // namespace morvik::menu
